#pragma once

#include "AppDataEvent.h"
#include "BaseService.h"
#include "EventKey.h"
#include "IRepProfileModel.h"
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
class RepProfileModel : public BaseService,
                        public ISyncStepProvider,
                        public IWebOrderingRep,
                        public IRepProfileModel {
    Q_OBJECT
    Q_PROPERTY(RepProfileVO repProfileVO MEMBER repProfileVO)
public:
    using BaseService::BaseService;

    void wire(Context& context) override;

    Q_INVOKABLE void loadRepProfile();
    Q_INVOKABLE void loadRepPublicProfile(const QString& acctNr);
    // Stores repProfileVO as the one row of its table; SQL_DATA_SET_ERROR on failure.
    Q_INVOKABLE void saveData() override;
    Q_INVOKABLE void getData() override;
    Q_INVOKABLE void resetModel() override;

    bool isZantRep() const override;
    QList<SyncStep> syncSteps() override;

    const RepProfileVO& repProfile() const override { return repProfileVO; }
    void setRepProfile(const RepProfileVO& profile) override { repProfileVO = profile; }
    // The profile record gains the quick-pay fields with the payment screens; until then the
    // representative counts as not enrolled.
    bool repQPEnrlmntStatus() const override { return false; }
    QString payByChkStusCd() const override { return {}; }
    bool pymtPinStusCdAvlblty() const override { return false; }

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
