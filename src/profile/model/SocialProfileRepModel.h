#pragma once

#include "BaseService.h"
#include "EventKey.h"
#include "ISocialProfileRepModel.h"
#include "ISyncStepProvider.h"
#include "SocialProfileModelEvent.h"

#include <QtNumeric>
#include <QStringList>
#include <QVariantMap>

class EventBus;

// The signed-in representative's public profile. Stands in until the profile feature is
// built: it records the loads asked of it and answers each one after a turn with `answer`, as
// the service's answer comes; a loaded answer notes the time in lastUpdated. Takes the public-profile step of a representative's sync.
class SocialProfileRepModel : public BaseService,
                              public ISyncStepProvider,
                              public ISocialProfileRepModel {
    Q_OBJECT
    Q_PROPERTY(QVariantMap socialProfileRepVO MEMBER socialProfileRepVO)
    Q_PROPERTY(double lastUpdated READ lastUpdated WRITE setLastUpdated)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    QList<SyncStep> syncSteps() override;

    QVariantMap socialProfileRep() const override { return socialProfileRepVO; }
    void loadSocialProfileRep() override;
    double lastUpdated() const override { return m_lastUpdated; }
    void setLastUpdated(double time) override { m_lastUpdated = time; }

    QVariantMap socialProfileRepVO;
    // What the next load answers: SOCIAL_PROFILE_DATA_LOADED or SOCIAL_PROFILE_DATA_FAILED.
    EventKey answer = SocialProfileModelEvent::SOCIAL_PROFILE_DATA_LOADED;
    QStringList calls;

private:
    EventBus* m_bus = nullptr;
    double m_lastUpdated = qQNaN();
};
