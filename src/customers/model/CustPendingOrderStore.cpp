#include "CustPendingOrderStore.h"

#include "core/model/LocalDataModel.h"
#include "core/storage/db/SqlConnection.h"

namespace {
const QString TABLE = QStringLiteral("CustPendingOrderVO_Tbl");
const QString VIEWED_FLAG = QStringLiteral(
    "SELECT isDetailViewed FROM CustPendingOrderVO_Tbl WHERE ordId = @ordId LIMIT 1;");
const QString NEW_ORDER_COUNT = QStringLiteral(
    "SELECT COUNT(*) AS count FROM CustPendingOrderVO_Tbl WHERE isDetailViewed = 0;");
} // namespace

bool CustPendingOrderStore::replaceList(QList<CustPendingOrderVO>& orders)
{
    for (CustPendingOrderVO& order : orders)
        order.isDetailViewed = viewedFlag(order.ordId);
    return m_database && m_database->replaceAllItems(orders);
}

// The detail is the service's and is asked for again; losing the flag to a power cut only
// shows the order as new once more, so the save does not wait for the disk.
bool CustPendingOrderStore::saveRow(CustPendingOrderVO& order)
{
    return m_database && m_database->saveItemUnsynced(order);
}

std::optional<int> CustPendingOrderStore::newOrderCount()
{
    if (!hasTable())
        return std::nullopt;
    const SqlResult result = m_database->getItemsByQuery(NEW_ORDER_COUNT);
    if (!result.ok || result.data.isEmpty())
        return std::nullopt;
    return result.data.first().toMap().value(QStringLiteral("count")).toInt();
}

QList<CustPendingOrderVO> CustPendingOrderStore::storedRows()
{
    return m_database ? m_database->getAllItems<CustPendingOrderVO>() : QList<CustPendingOrderVO>();
}

bool CustPendingOrderStore::deleteAll()
{
    return m_database && m_database->deleteAllItems<CustPendingOrderVO>();
}

int CustPendingOrderStore::viewedFlag(double ordId)
{
    if (!hasTable())
        return 0;
    const SqlResult result =
        m_database->getItemsByQuery(VIEWED_FLAG, {{QStringLiteral("@ordId"), ordId}});
    if (!result.ok || result.data.isEmpty())
        return 0;
    return result.data.first().toMap().value(QStringLiteral("isDetailViewed")).toInt();
}

// Before the first list was stored there is nothing to look up.
bool CustPendingOrderStore::hasTable() const
{
    SqlConnection* db = m_database ? m_database->sqlConnection() : nullptr;
    return db && db->hasTable(TABLE);
}
