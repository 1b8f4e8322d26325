/*
 * Stand in for the profile and brochure models, so a test can see which calls reach them and
 * decide the answers. Calls of interest are logged by name in order of arrival, while the other
 * methods do nothing, keep a value or give a fixed answer. A public profile load finishes inside
 * the call: the record is replaced first and the event raised after it, so a listener already
 * reads the new record.
 */
#pragma once

#include "brochure/catalogue/model/IBrochureModel.h"
#include "content/model/IZantModel.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/AppDataEvent.h"
#include "core/events/EventBus.h"
#include "core/records/Records.h"
#include "launch/model/ISyncBrochures.h"
#include "profile/model/IRepProfileModel.h"
#include "profile/model/IRepPublicProfile.h"

#include <QStringList>

// The profile model as the profile screen drives it: each public load is recorded and
// answered at once with `loaded` (or refused), a parse keeps the record it was given.
class FakeProfiles : public Bean, public IRepProfileModel, public IRepPublicProfile {
public:
    QStringList calls;
    bool refuse = false;
    RepProfileVO loaded;

    // A public load raises an event whether it succeeds or is refused, so the bus must be set
    // before the first one.
    void wire(Context& context) override { m_bus = &context.bus(); }
    const RepProfileVO& repProfile() const override { return m_record; }
    void loadRepProfile() override { calls << "loadRepProfile"; }
    void setRepProfile(const RepProfileVO& profile) override { m_record = profile; }
    void saveData() override { calls << "saveData"; }
    void getData() override {}
    void resetModel() override {}
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

    void loadRepPublicProfile(const QString& acctNr) override
    {
        // Logged before the refusal check, so refused loads appear as well; a refusal leaves the
        // earlier record in place.
        calls << "loadRepPublicProfile(" + acctNr + ")";
        if (refuse) {
            m_bus->raise(AppDataEvent::REP_PROFILE_LOAD_FAILURE);
            return;
        }
        m_record = loaded;
        m_bus->raise(AppDataEvent::REP_PROFILE_LOADED);
    }
    // Replaces the record without raising an event, unlike a public load.
    void parseRepProfile(const QVariantMap& data) override
    {
        calls << "parseRepProfile";
        m_record = Records::fromMap<RepProfileVO>(data);
    }

private:
    EventBus* m_bus = nullptr;
    RepProfileVO m_record;
};

// One object serves three interfaces, so calls made through different ones land in a single log in
// their true order.
class FakeBrochures : public Bean, public IBrochureModel, public ISyncBrochures, public IZantModel {
public:
    QStringList calls;
    bool associationChange = false;

    void getData() override {}
    void resetModel() override { calls << "resetModel"; }
    void resumeBrochuresDownloading() override {}
    void resetForSync() override {}
    bool downloadingPages() const override { return false; }
    void beginDownload() override {}
    bool repAssociationChange() const override { return associationChange; }
    void setRepAssociationChange(bool changed) override { associationChange = changed; }
    bool forceSyncOn() const override { return false; }
    void setForceSyncOn(bool) override {}
    bool holdsBrochures() const override { return true; }
    void loadBrochures() override { calls << "loadBrochures"; }
    bool isWebViewCreated() const override { return webViewCreated; }
    void setWebViewCreated(bool created) override
    {
        webViewCreated = created;
        // The flag is written as a number, so true is logged as "setWebViewCreated(1)".
        calls << QString("setWebViewCreated(%1)").arg(created);
    }
    bool webViewCreated = false;
};
