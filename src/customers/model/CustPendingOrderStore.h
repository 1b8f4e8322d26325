#pragma once

#include "customers/model/vo/CustPendingOrderVO.h"

#include <QList>

#include <optional>

class LocalDataModel;

// The stored side of the customers' pending orders, "CustPendingOrderVO_Tbl" in the plain
// database: a new list replaces the rows in one transaction after each order took the viewed
// flag of its stored row, a detail goes into its own row, and the count of orders not opened
// yet is read from the rows. Look-up and count failures read as "none".
class CustPendingOrderStore {
public:
    explicit CustPendingOrderStore(LocalDataModel* database = nullptr)
        : m_database(database)
    {}

    void setDatabase(LocalDataModel* database) { m_database = database; }

    // Each order takes isDetailViewed of the stored row with its ordId (0 when none), read
    // before the rows change; then every row is replaced by the list, in list order, or, on a
    // failure, none is (the orders keep id 0).
    bool replaceList(QList<CustPendingOrderVO>& orders);
    // The row of that order, inserted or updated by its id, without waiting for the disk.
    bool saveRow(CustPendingOrderVO& order);
    // The rows whose isDetailViewed is 0; none when the count cannot be read.
    std::optional<int> newOrderCount();
    // Every stored row, in row order.
    QList<CustPendingOrderVO> storedRows();
    bool deleteAll();

private:
    int viewedFlag(double ordId);
    bool hasTable() const;

    LocalDataModel* m_database = nullptr;
};
