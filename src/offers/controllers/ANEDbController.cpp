#include "ANEDbController.h"

#include "BexaANEDBSingleton.h"
#include "core/constants/ErrorConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/NativeLocalDataModel.h"
#include "core/service/ITokenRenewal.h"
#include "offers/events/ANEDatabaseEvent.h"
#include "offers/model/OffersModel.h"
#include "offers/model/vo/RepItemVO.h"
#include "platform/database/NativeDbLoader.h"
#include "shell/events/OffersModelEvent.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAneDb, "bexa.offers.anedb")

void ANEDbController::wire(Context& context)
{
    m_native = context.get<NativeLocalDataModel>();
    m_offers = context.get<OffersModel>();
    m_renewal = context.get<ITokenRenewal>();
}

void ANEDbController::subscribe(EventBus& bus)
{
    m_bus = &bus;
    bus.on(ANEDatabaseEvent::LOAD_AND_PARSE_REP_ITEMS_USING_ANE, this,
           [this](const Event& event) { onLoadAndParse(event); });
    connect(BexaANEDBSingleton::getInstance(), &BexaANEDBSingleton::notified, this,
            &ANEDbController::onNotified, Qt::UniqueConnection);
}

void ANEDbController::onLoadAndParse(const Event& event)
{
    if (m_running && !m_awaitingRenewal) {
        // Its outcome answers this trigger too: one job at a time works on the file.
        qCDebug(lcAneDb) << "catalogue load already running; trigger ignored";
        return;
    }
    m_renewed = m_awaitingRenewal;
    m_awaitingRenewal = false;
    m_running = true;
    // The extension replaces the table in its own transaction, so the old catalogue stays
    // until the new one is complete; the connection is only closed, never the table dropped.
    if (m_native && m_native->dbNativePath().isEmpty())
        m_native->connect(); // only to learn the file's path
    if (m_native)
        m_native->tearDown();
    const QVariantMap data = event.data().toMap();
    BexaANEDBSingleton::getInstance()->loadAndParseRepData(
        m_native ? m_native->dbNativePath() : QString(), RepItemVO::TABLE,
        data.value(QStringLiteral("url")).toString(),
        data.value(QStringLiteral("request")).toString());
}

void ANEDbController::onNotified(const QString& status, const QString& result)
{
    if (!m_running)
        return;
    const bool expired =
        status == NativeDbLoader::ACTION_FAILED && result == ErrorConstants::CODE_600;
    if (expired && !m_renewed && m_renewal) {
        // The renewal re-raises the trigger with the new token; no result in between.
        m_awaitingRenewal = true;
        m_renewal->getNewToken(m_offers);
        return;
    }
    finish(status == NativeDbLoader::ACTION_SUCCESS ? OffersModelEvent::GET_ITEM_DATA_SUCCESS
                                                    : OffersModelEvent::GET_ITEM_DATA_FAILURE);
}

void ANEDbController::finish(const EventKey& outcome)
{
    m_running = false;
    m_renewed = false;
    // Open again before the result, so a handler of it can read the table at once.
    reopen();
    if (m_bus)
        m_bus->raise(outcome);
}

void ANEDbController::reopen()
{
    if (!m_native || !m_native->connect())
        return;
    if (m_native->isTableExist(RepItemVO::TABLE))
        m_native->getItemsByQuery(RepItemVO::CREATE_INDEX);
}
