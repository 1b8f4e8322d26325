#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "IBrochureModel.h"
#include "ISyncBrochures.h"

#include <QStringList>
#include <QVariantList>

class EventBus;

// The brochures of the user's campaigns, their downloads and their sync. Stands in until the
// brochure catalogue is built: it holds the list it is given, records the calls made to it and
// ends each list load with BrochureModelEvents::BROCHURE_LOAD_COMPLETE after a turn, as a
// gateway answer comes.
class BrochureModel : public BaseService, public ISyncBrochures, public IBrochureModel {
    Q_OBJECT
    Q_PROPERTY(QVariantList brochuresCollection MEMBER brochuresCollection)
    Q_PROPERTY(bool isRepAssociationChange MEMBER isRepAssociationChange)
    Q_PROPERTY(bool isForceSyncOn MEMBER isForceSyncOn)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    // Refreshes the held brochures (merged during a sync) and ends with BROCHURE_LOAD_COMPLETE.
    Q_INVOKABLE void loadBrochures() override;
    // Stops the downloads and forgets their state; the stored brochures stay.
    Q_INVOKABLE void resetForSync() override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;
    // The download queues come with the brochure downloads; until then nothing waits.
    void resumeBrochuresDownloading() override {}
    bool repAssociationChange() const override { return isRepAssociationChange; }
    void setRepAssociationChange(bool changed) override { isRepAssociationChange = changed; }
    bool forceSyncOn() const override { return isForceSyncOn; }
    void setForceSyncOn(bool on) override { isForceSyncOn = on; }

    bool holdsBrochures() const override { return !brochuresCollection.isEmpty(); }

    // The brochures held; none before the first list load.
    QVariantList brochuresCollection;
    // A customer took a new representative, whose brochures the list now shows.
    bool isRepAssociationChange = false;
    // The developer's force sync asked for the brochures anew.
    bool isForceSyncOn = false;
    // Every call made, in order.
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
};
