#pragma once

#include "AppDataEvent.h"
#include "BaseService.h"
#include "EventKey.h"
#include "ISyncStepProvider.h"
#include "IWebOrderingRep.h"
#include "RepProfileVO.h"

#include <QStringList>

class EncryptedLocalDataModel;
class EventBus;

// The signed-in representative's profile, or a customer's representative's public profile.
// Stands in until the profile feature is built: it keeps the record and its stored row, records
// the loads asked of it and answers each one after a turn with `answer` (the profile stays as
// it is), as the profile service's answer comes. Takes the profile steps of the sync.
class RepProfileModel : public BaseService, public ISyncStepProvider, public IWebOrderingRep {
    Q_OBJECT
    Q_PROPERTY(RepProfileVO repProfileVO MEMBER repProfileVO)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepProfile();
    Q_INVOKABLE void loadRepPublicProfile(const QString& acctNr);
    // Stores repProfileVO as the one row of its table; SQL_DATA_SET_ERROR on failure.
    Q_INVOKABLE void saveData();
    Q_INVOKABLE void getData();
    Q_INVOKABLE void resetModel();

    bool isZantRep() const override;
    QList<SyncStep> syncSteps() override;

    RepProfileVO repProfileVO;
    // What the next loads answer: AppDataEvent::REP_PROFILE_LOADED or REP_PROFILE_LOAD_FAILURE.
    EventKey answer = AppDataEvent::REP_PROFILE_LOADED;
    // Every call made, in order, with its argument.
    QStringList calls;

private:
    void answerLater();

    EventBus* m_bus = nullptr;
    EncryptedLocalDataModel* m_encryptedModel = nullptr;
};
