#include "RepProfileModel.h"

#include "AppConfigVO.h"
#include "AppConstants.h"
#include "AppDataEvent.h"
#include "AppErrorEvent.h"
#include "Context.h"
#include "EncryptedLocalDataModel.h"
#include "EventBus.h"
#include "ISyncRun.h"
#include "Scheduler.h"
#include "SyncStepNames.h"
#include "UserVO.h"

void RepProfileModel::wire(Context& context)
{
    m_bus = &context.bus();
    m_encryptedModel = context.get<EncryptedLocalDataModel>();
}

void RepProfileModel::loadRepProfile()
{
    calls.append(QStringLiteral("loadRepProfile"));
    answerLater();
}

void RepProfileModel::loadRepPublicProfile(const QString& acctNr)
{
    calls.append(QStringLiteral("loadRepPublicProfile(%1)").arg(acctNr));
    answerLater();
}

void RepProfileModel::answerLater()
{
    Scheduler::current().after(0, this, [this, key = answer] { m_bus->raise(key); });
}

void RepProfileModel::saveData()
{
    if (!m_encryptedModel || !m_encryptedModel->saveSingleRow(repProfileVO))
        m_bus->raise(AppErrorEvent::SQL_DATA_SET_ERROR);
}

void RepProfileModel::getData()
{
    if (!m_encryptedModel)
        return;
    const QList<RepProfileVO> rows = m_encryptedModel->getAllItems<RepProfileVO>();
    if (!rows.isEmpty())
        repProfileVO = rows.first();
}

void RepProfileModel::resetModel()
{
    if (m_encryptedModel)
        m_encryptedModel->deleteAllItems<RepProfileVO>();
    repProfileVO = RepProfileVO();
}

bool RepProfileModel::isZantRep() const
{
    return repProfileVO.isZantREP == AppConstants::ZANT_REP;
}

QList<SyncStep> RepProfileModel::syncSteps()
{
    namespace Name = SyncStepNames;
    const SyncStep::Kinds profileKinds = SyncStep::Full | SyncStep::WebOrdering | SyncStep::Light;
    const auto loadPublicProfile = [this](ISyncRun& run) {
        loadRepPublicProfile(run.userRecord().acctNr);
        return true;
    };
    const QList<EventKey> loaded{AppDataEvent::REP_PROFILE_LOADED};
    // A failure answer without code and message is reported by this event alone.
    const QList<EventKey> failed{AppDataEvent::REP_PROFILE_LOAD_FAILURE};
    return {
        {.name = Name::REP_PROFILE,
         .kinds = profileKinds,
         .users = SyncStep::Representative,
         .start =
             [this](ISyncRun&) {
                 loadRepProfile();
                 return true;
             },
         .doneOn = loaded,
         .failOn = failed},
        // Where the web ordering service is rolled out, a customer goes to the translations.
        {.name = Name::PUBLIC_PROFILE,
         .kinds = profileKinds,
         .users = SyncStep::CustomerWithRep,
         .when =
             [](const ISyncRun& run) {
                 return run.kind() == SyncStep::Light || !run.settings() ||
                        run.settings()->isZantRolloutComplete == 0;
             },
         .start = loadPublicProfile,
         .doneOn = loaded,
         .failOn = failed},
        // After a validation that found nothing: its answer ends the data steps.
        {.name = Name::PROFILE_RELOAD,
         .kinds = SyncStep::Full,
         .users = SyncStep::CustomerWithRep,
         .when = [](const ISyncRun& run) { return run.hasMark(Name::REP_PROFILE_RELOAD); },
         .start = loadPublicProfile,
         .doneOn = loaded,
         .failOn = failed,
         .onDone = [](ISyncRun& run, const Event*) { run.clearMark(Name::REP_PROFILE_RELOAD); }},
    };
}
