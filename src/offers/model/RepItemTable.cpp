/*
 * Rebuilds RepItemVO_Tbl from catalogue rows and finds single for-sale lines in it. The rows come
 * from rowsOf with their values in the order of RepItemRow::columns(), and reload binds them by
 * that order, so the two must stay in step. Every failure in reload leaves through fail, which
 * records the reason and undoes the open transaction. The look-ups share firstRow, which runs a
 * cached statement and turns its row into a record through fromRow.
 */
#include "RepItemTable.h"

#include "core/model/NativeLocalDataModel.h"
#include "core/records/RecordType.h"
#include "core/storage/db/SqlConnection.h"
#include "core/storage/db/SQLUtils.h"
#include "RepItemColumns.h"
#include "RepItemRow.h"

#include <QRegularExpression>

namespace {
const QString DROP = QStringLiteral("drop table if exists RepItemVO_Tbl;");
// Several stored lines may match; the lowest id wins, so the answer does not depend on the order
// SQLite happens to scan in.
const QString SELECT_EXACT = QStringLiteral(
    "SELECT * FROM RepItemVO_Tbl WHERE upper(forSaleInd) = 'Y' AND campaignNumber = "
    "@campaignNumber AND cmpgnYrNr = @cmpgnYrNr AND lineNr = @lineNr ORDER BY id LIMIT 1;");
// CAST reads a text without leading digits as 0; such stored lines are kept out by the GLOB.
const QString SELECT_CONVERTED =
    QStringLiteral("SELECT * FROM RepItemVO_Tbl WHERE upper(forSaleInd) = 'Y' AND campaignNumber = "
                   "@campaignNumber AND cmpgnYrNr = @cmpgnYrNr AND ltrim(lineNr) GLOB '[0-9]*' AND "
                   "CAST(lineNr AS INTEGER) = @lineNr ORDER BY id LIMIT 1;");

// The integer a line number starts with, as parseInt reads it; none without leading digits.
std::optional<qint64> leadingInteger(const QString& lineNr)
{
    // Leading blanks and trailing text are accepted: " 0123A" gives 123, while "A12" and "-5" give
    // none.
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch match = digits.match(lineNr);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 number = match.captured(1).toLongLong(&ok);
    // A run of digits too long for qint64 fails the conversion and counts as no number.
    return ok ? std::optional<qint64>(number) : std::nullopt;
}
} // namespace

// Returns false in every case, so reload can end with it. The connection's error is read before
// the rollback, which could replace it, and a begin that failed leaves no transaction to roll
// back.
bool RepItemTable::fail(const QString& what)
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    m_error = db ? what + QStringLiteral(": ") + db->lastError() : what;
    if (db && db->inTransaction())
        db->rollback();
    return false;
}

QList<QVariantList> RepItemTable::rowsOf(const QJsonArray& lines)
{
    QList<QVariantList> rows;
    rows.reserve(lines.size());
    // An element that is no object becomes an empty one, so there is still one row for each line.
    for (const QJsonValue& line : lines)
        rows.append(RepItemRow::values(line.toObject()));
    return rows;
}

bool RepItemTable::reload(const QList<QVariantList>& rows)
{
    m_error.clear();
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    if (!db)
        return fail(QStringLiteral("the native database is closed"));
    if (!db->begin())
        return fail(QStringLiteral("begin"));
    if (!db->execute(DROP) || !db->execute(SQLUtils::getCreateTableQuery<RepItemVO>()) ||
        !db->execute(RepItemVO::CREATE_INDEX))
        return fail(QStringLiteral("create"));
    // Prepared only after the create, because the statement is compiled against the new table.
    SqlStatement insert = db->prepare(SQLUtils::getParameteriesInsertQuery<RepItemVO>());
    if (!insert.isValid())
        return fail(QStringLiteral("prepare"));
    // The positions are looked up once for all rows: positions[i] belongs to values[i] of each
    // row. Position 0 means the insert has no parameter of that name.
    QList<int> positions;
    for (const QString& column : RepItemRow::columns())
        positions.append(insert.parameterPosition(QLatin1Char('@') + column));
    if (positions.contains(0))
        return fail(QStringLiteral("the insert lacks a column"));
    for (const QVariantList& values : rows) {
        // A row must not hold more values than there are columns, or positions.at(i) runs out of
        // range.
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (!insert.bind(positions.at(i), values.at(i)))
                return fail(QStringLiteral("bind: ") + insert.lastError());
        }
        if (!insert.exec())
            return fail(QStringLiteral("insert: ") + insert.lastError());
        // The reset lets the statement run again; clearing the bindings keeps a value of this row
        // from reaching the next one.
        insert.reset();
        insert.clearBindings();
    }
    if (!db->commit())
        return fail(QStringLiteral("commit"));
    return true;
}

// A missing statement or a failed bind gives the same empty answer as no match, and m_error is not
// touched.
std::optional<RepItemVO> RepItemTable::firstRow(const QString& sql, const QVariantMap& values) const
{
    SqlConnection* db = m_native ? m_native->sqlc() : nullptr;
    SqlStatement* statement = m_lookups.statement(db, sql);
    if (!statement || !statement->bindAll(values))
        return std::nullopt;
    std::optional<RepItemVO> item;
    if (statement->step() == SqlStatement::Step::Row)
        item = fromRow(statement->row());
    // The row has been copied into item by now. A SELECT left in mid-step would stay active on the
    // connection and block the drop in a later reload.
    statement->reset();
    return item;
}

std::optional<RepItemVO> RepItemTable::exactLine(const QString& lineNr, double campaignNr,
                                                 double campaignYear) const
{
    return firstRow(SELECT_EXACT, {{QStringLiteral("@campaignNumber"), campaignNr},
                                   {QStringLiteral("@cmpgnYrNr"), campaignYear},
                                   {QStringLiteral("@lineNr"), lineNr}});
}

std::optional<RepItemVO> RepItemTable::convertedLine(const QString& lineNr, double campaignNr,
                                                     double campaignYear) const
{
    const std::optional<qint64> number = leadingInteger(lineNr);
    if (!number)
        return std::nullopt;
    // Bound as an integer, to compare with the CAST: a typed "0123" becomes 123 and finds a stored
    // "00123A", which also casts to 123.
    return firstRow(SELECT_CONVERTED, {{QStringLiteral("@campaignNumber"), campaignNr},
                                       {QStringLiteral("@cmpgnYrNr"), campaignYear},
                                       {QStringLiteral("@lineNr"), *number}});
}

RepItemVO RepItemTable::fromRow(const QVariantMap& row)
{
    RepItemVO item;
    for (const RecordField& field : RecordType::of<RepItemVO>().fields()) {
        // A stored field whose column is missing from the row reaches writeCell as an invalid
        // QVariant.
        if (field.stored)
            RepItemColumns::writeCell(field, row.value(field.name), item);
    }
    return item;
}
