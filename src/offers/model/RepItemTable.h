#pragma once

#include "core/storage/db/StatementCache.h"
#include "offers/model/vo/RepItemVO.h"

#include <QJsonArray>
#include <QString>
#include <QVariantMap>

#include <optional>

class NativeLocalDataModel;

// RepItemVO_Tbl of the native database: the in-app reload of the whole catalogue and the
// look-ups every feature makes on it. Values always go in as bound parameters; while the
// native database is closed (the native loader writes it) every look-up finds nothing.
class RepItemTable {
public:
    explicit RepItemTable(NativeLocalDataModel* native = nullptr)
        : m_native(native)
    {}

    // Each line's column values (RepItemRow::values), in answer order.
    static QList<QVariantList> rowsOf(const QJsonArray& lines);
    // Replaces the table by those rows, in order, with one prepared insert. Dropping, creating
    // (with its campaign index) and every insert run in one transaction: on any failure it
    // rolls back, the previous catalogue stays and lastError() says why.
    bool reload(const QList<QVariantList>& rows);
    QString lastError() const { return m_error; }

    // The first for-sale line in table order of that campaign whose line number is exactly
    // lineNr ("0123" is not "123").
    std::optional<RepItemVO> exactLine(const QString& lineNr, double campaignNr,
                                       double campaignYear) const;
    // The same with both line numbers read as integers ("0123" is "123"); a line number that
    // does not start with a digit matches nothing.
    std::optional<RepItemVO> convertedLine(const QString& lineNr, double campaignNr,
                                           double campaignYear) const;

    // The row's columns that are RepItemVO fields, into a new record; other columns and NULLs
    // are left out.
    static RepItemVO fromRow(const QVariantMap& row);

private:
    bool fail(const QString& what);
    std::optional<RepItemVO> firstRow(const QString& sql, const QVariantMap& values) const;

    NativeLocalDataModel* m_native = nullptr;
    QString m_error;
    // The look-ups run once per typed number: each is prepared once per connection.
    mutable StatementCache m_lookups;
};
