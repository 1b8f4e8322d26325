#pragma once

#include "account/model/ILoginModel.h"
#include "app/Beans.h"
#include "configuration/model/AppConfigModel.h"
#include "configuration/model/IPublicProfileSource.h"
#include "core/constants/AppConstants.h"
#include "core/context/Bean.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/managers/AlertManager.h"
#include "core/model/EncryptedLocalDataModel.h"
#include "core/model/LocalDataModel.h"
#include "core/model/LogModel.h"
#include "core/model/PersistenceModel.h"
#include "profile/model/ISocialProfileRepModel.h"
#include "shell/managers/IPageLoadTracker.h"
#include "support/BusRecorder.h"
#include "support/FakeTime.h"
#include "support/TempAppStorage.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

// An element of the open password dialog, or null.
inline AlertElement* pinDialogElement(AlertElement::Kind kind)
{
    if (!AlertManager::alertPopupNew())
        return nullptr;
    for (AlertElement* element : AlertManager::alertPopupNew()->elements()) {
        if (element->kind() == kind)
            return element;
    }
    return nullptr;
}

// Types the password into the open dialog and taps its button.
inline void submitPinDialogPassword(const QString& password)
{
    AlertElement* field = pinDialogElement(AlertElement::Kind::InputBox);
    QVERIFY(field);
    field->setText(password);
    pinDialogElement(AlertElement::Kind::ActionButton)->tap();
}

// Records what analytics is asked to track.
class RecordingTracker : public Bean, public IPageLoadTracker {
public:
    struct Record {
        QString section;
        QString view;
        QString action;
        QVariantMap data;
    };
    QList<Record> records;

    void track(const QString& section, const QString& view, const QString& action,
               const QVariantMap& data) override
    {
        records.append({section, view, action, data});
    }
};

// Takes password checks without sending them; the test answers them on the bus.
class RecordingLogin : public Bean, public ILoginModel {
public:
    QString mark;
    QStringList checks;

    void getData() override {}
    void resetModel() override {}
    void validatePassword(const QString& userId, const QString& password) override
    {
        checks.append(userId + "/" + password);
    }
    void validateRepUser(const QString&, const QString&) override {}
    void chngPwd(const QString&, const QString&, const QString&) override {}
    QString callFrom() const override { return mark; }
    void setCallFrom(const QString& caller) override { mark = caller; }
};

// The representative's public profile with only its find-a-representative opt-in; null until a
// test gives it one.
class StubPublicProfile : public Bean, public IPublicProfileSource, public ISocialProfileRepModel {
public:
    QString optIn;
    int loads = 0;

    QString findRepOptIn() const override { return optIn; }
    QVariantMap socialProfileRep() const override
    {
        return optIn.isNull() ? QVariantMap() : QVariantMap{{"findRepOptIn", optIn}};
    }
    void loadSocialProfileRep() override { ++loads; }
    double lastUpdated() const override { return 0; }
    void setLastUpdated(double) override {}
    void getData() override {}
    void resetModel() override {}
};

// The app's beans as its composition root makes them, with the recording tracker, sign-in model
// and public profile found ahead of the real ones, both local databases in a temporary app storage
// and virtual time. The user is a signed-in representative who never chose about a PIN.
class PinFixture {
public:
    PinFixture()
        : recorder(bus)
        , context(std::make_unique<Context>(bus))
    {
        tracker = context->add<RecordingTracker>("recordingTracker");
        login = context->add<RecordingLogin>("recordingLogin");
        publicProfile = context->add<StubPublicProfile>("stubPublicProfile");
        Beans::populate(*context);
        context->start();
        QVERIFY(context->require<LocalDataModel>().connect());
        QVERIFY(context->require<EncryptedLocalDataModel>().connect());
        config = context->get<AppConfigModel>();
        config->setSettings(AppConfigVO());
        config->userVO().isRep = 1;
        config->userVO().userId = "rep42";
        AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
        AppConstants::supportFullRepOrd = false;
    }

    ~PinFixture()
    {
        context.reset();
        LogModel::dispatcher = nullptr;
        AppConstants::IS_RESETUP_PIN_AFTER_MAX_PIN_ATTEMPT = true;
        AppConstants::supportFullRepOrd = false;
    }

    PinFixture(const PinFixture&) = delete;
    PinFixture& operator=(const PinFixture&) = delete;

    TempAppStorage storage;
    FakeTime time;
    EventBus bus;
    BusRecorder recorder;
    std::unique_ptr<Context> context;
    RecordingTracker* tracker = nullptr;
    RecordingLogin* login = nullptr;
    StubPublicProfile* publicProfile = nullptr;
    AppConfigModel* config = nullptr;
};
