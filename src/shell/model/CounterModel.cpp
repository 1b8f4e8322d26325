/*
 * Moves the five badge counts between AppConstants' live counters and the single stored row:
 * setCounter goes from live to stored, getData from stored to live. Both fetch the rows through
 * readRows, which also refreshes the list that counterList() returns. wire has to run before
 * setCounter, which uses the bus unconditionally; the store, by contrast, may be absent.
 */
#include "CounterModel.h"

#include "core/constants/AppConstants.h"
#include "core/context/Context.h"
#include "core/events/EventBus.h"
#include "core/model/LocalDataModel.h"
#include "shell/events/PushEvent.h"

namespace {
// The first three live counts are unset until something counts them; unset is 0.
int count(const QVariant& value)
{
    return value.toInt();
}
} // namespace

void CounterModel::wire(Context& context)
{
    m_localModel = context.get<LocalDataModel>();
    m_bus = &context.bus();
}

QList<CounterVO> CounterModel::readRows()
{
    m_counterList = m_localModel ? m_localModel->getAllItems<CounterVO>() : QList<CounterVO>();
    return m_counterList;
}

void CounterModel::setCounter()
{
    const QList<CounterVO> rows = readRows();
    // Starts from the row already stored so that its id is carried into the save; a new CounterVO
    // is used only when nothing was read.
    CounterVO row = rows.isEmpty() ? CounterVO() : rows.constFirst();
    row.newMessages = count(AppConstants::MESSAGE_COUNTER());
    row.newOffers = count(AppConstants::OFFERS_COUNTER());
    row.newOrders = count(AppConstants::ORDER_COUNTER());
    row.newDeals = int(AppConstants::DEALS_COUNTER());
    row.newRepOrders = int(AppConstants::REP_ORDER_COUNTER());
    if (m_localModel)
        m_localModel->saveItem(row);
    m_bus->dispatch(PushEvent(PushEvent::UPDATE_BADGE_COUNT));
}

void CounterModel::getData()
{
    const QList<CounterVO> rows = readRows();
    if (rows.isEmpty())
        return;
    // The first row, the one setCounter keeps, should a stray second row ever exist.
    const CounterVO& row = rows.constFirst();
    AppConstants::setMESSAGE_COUNTER(row.newMessages);
    AppConstants::setOFFERS_COUNTER(row.newOffers);
    AppConstants::setORDER_COUNTER(row.newOrders);
    AppConstants::setDEALS_COUNTER(row.newDeals);
    AppConstants::setREP_ORDER_COUNTER(row.newRepOrders);
}

void CounterModel::resetModel()
{
    if (m_localModel)
        m_localModel->deleteAllItems<CounterVO>();
    // The live counters are zeroed even without a store. Unlike setCounter, this method dispatches
    // no UPDATE_BADGE_COUNT itself.
    AppConstants::setMESSAGE_COUNTER(0);
    AppConstants::setOFFERS_COUNTER(0);
    AppConstants::setORDER_COUNTER(0);
    AppConstants::setDEALS_COUNTER(0);
    AppConstants::setREP_ORDER_COUNTER(0);
    m_counterList.clear();
}
