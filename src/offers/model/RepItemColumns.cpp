/*
 * Turns the rows of a query into RepItemVO records. The constructor resolves each column name once
 * to a field index, a member pointer and two flags for the declared type; read() then walks that
 * list for every row. Each cell is tried by readStraight() first, and when that declines, cellOf()
 * and writeCell() carry it through a QVariant conversion. Both paths must end in the same record,
 * so a shortcut belongs in readStraight() only where the conversion would give the same value.
 */
#include "RepItemColumns.h"

#include "core/records/RecordType.h"
#include "core/storage/db/SqlStatement.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <limits>

namespace {
using Member = RepItemColumns::Member;

// These four helpers fill Member by position (text, real, whole, flag), so a change of that order
// in the struct has to be made in each of them.
Member text(QString RepItemVO::*member)
{
    return {member, nullptr, nullptr, nullptr};
}
Member real(double RepItemVO::*member)
{
    return {nullptr, member, nullptr, nullptr};
}
Member whole(int RepItemVO::*member)
{
    return {nullptr, nullptr, member, nullptr};
}
Member flag(bool RepItemVO::*member)
{
    return {nullptr, nullptr, nullptr, member};
}

// Looked up by column name. A name absent here yields a Member of null pointers, and its cells,
// NULL aside, then go through writeCell(), so a new stored field is still read without an entry.
const QHash<QString, Member>& members()
{
    static const QHash<QString, Member> all{
        {QStringLiteral("id"), whole(&RepItemVO::id)},
        {QStringLiteral("cmpgnYrNr"), real(&RepItemVO::cmpgnYrNr)},
        {QStringLiteral("campaignNumber"), real(&RepItemVO::campaignNumber)},
        {QStringLiteral("lineNr"), text(&RepItemVO::lineNr)},
        {QStringLiteral("brchrPrcAmt"), real(&RepItemVO::brchrPrcAmt)},
        {QStringLiteral("ccaInd"), text(&RepItemVO::ccaInd)},
        {QStringLiteral("coordtrInd"), text(&RepItemVO::coordtrInd)},
        {QStringLiteral("dscntndItemInd"), text(&RepItemVO::dscntndItemInd)},
        {QStringLiteral("empleInd"), text(&RepItemVO::empleInd)},
        {QStringLiteral("forSaleInd"), text(&RepItemVO::forSaleInd)},
        {QStringLiteral("tevarBrchrPgNr"), real(&RepItemVO::tevarBrchrPgNr)},
        {QStringLiteral("maxQty"), real(&RepItemVO::maxQty)},
        {QStringLiteral("currQty"), whole(&RepItemVO::currQty)},
        {QStringLiteral("mgrInd"), text(&RepItemVO::mgrInd)},
        {QStringLiteral("prodTyp"), text(&RepItemVO::prodTyp)},
        {QStringLiteral("repInd"), text(&RepItemVO::repInd)},
        {QStringLiteral("itemFscNr"), real(&RepItemVO::itemFscNr)},
        {QStringLiteral("lineNrShrtDescTxt"), text(&RepItemVO::lineNrShrtDescTxt)},
        {QStringLiteral("lineNrNm"), text(&RepItemVO::lineNrNm)},
        {QStringLiteral("isSupportFullRepOrd"), flag(&RepItemVO::isSupportFullRepOrd)},
        {QStringLiteral("busId"), whole(&RepItemVO::busId)},
        {QStringLiteral("greyedOut"), text(&RepItemVO::greyedOut)},
        {QStringLiteral("checkboxTicked"), text(&RepItemVO::checkboxTicked)}};
    return all;
}

// 2147483647 fits; 2147483648 does not and is left to the conversion instead of being cut by the
// cast to int.
bool fitsWhole(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}
} // namespace

RepItemColumns::RepItemColumns(const SqlStatement& statement)
{
    const RecordType& type = RecordType::of<RepItemVO>();
    for (int c = 0; c < statement.columnCount(); ++c) {
        const QString name = statement.columnName(c);
        const int field = type.fieldIndex(name);
        // Skipped columns never enter m_columns, which keeps each index held there valid for
        // fields.at() in read().
        if (field < 0 || !type.fields().at(field).stored)
            continue;
        const QString declared = statement.declaredType(c).toLower();
        const Column column{c, field, members().value(name), declared == QLatin1String("date"),
                            declared == QLatin1String("boolean")};
        // As in the map, the last column of a name is the one read.
        auto same = std::find_if(m_columns.begin(), m_columns.end(),
                                 [field](const Column& other) { return other.field == field; });
        // With one name at positions 2 and 7, the entry ends with position 7 and that column's
        // declared type; a NULL there leaves the field's default even when position 2 holds a
        // value.
        if (same != m_columns.end())
            *same = column;
        else
            m_columns.append(column);
    }
}

RepItemColumns::Reader RepItemColumns::readerOf(const SqlStatement& statement)
{
    // The lambda owns its copy of the matched columns and keeps no reference to the statement.
    // Rows passed to it must have the same column order, since cells are fetched by position.
    return [columns = RepItemColumns(statement)](const SqlStatement& row) {
        return columns.read(row);
    };
}

RepItemVO RepItemColumns::read(const SqlStatement& statement) const
{
    RepItemVO item;
    const QList<RecordField>& fields = RecordType::of<RepItemVO>().fields();
    for (const Column& column : m_columns) {
        if (!readStraight(statement, column, item))
            writeCell(fields.at(column.field), cellOf(statement, column), item);
    }
    return item;
}

// False when the stored value needs the map's conversion.
bool RepItemColumns::readStraight(const SqlStatement& statement, const Column& column,
                                  RepItemVO& item) const
{
    const int at = column.position;
    const SqlStatement::Stored stored = statement.storedAs(at);
    // True means the cell is dealt with: the field keeps the default it got when the record was
    // created.
    if (stored == SqlStatement::Stored::Null)
        return true;
    if (column.date)
        return false;
    const Member& member = column.member;
    if (stored == SqlStatement::Stored::Text && member.text && !column.boolean) {
        QString text = statement.textAt(at);
        if (text.isEmpty())
            return false;
        item.*member.text = std::move(text);
        return true;
    }
    if (stored == SqlStatement::Stored::Real && member.real && !column.boolean) {
        item.*member.real = statement.realAt(at);
        return true;
    }
    if (stored != SqlStatement::Stored::Integer)
        return false;
    const qint64 number = statement.integerAt(at);
    // Tested before the boolean check because a flag ends the same either way: 5 becomes true here
    // and through cellOf().
    if (member.flag) {
        item.*member.flag = number != 0;
        return true;
    }
    // The map holds true for a stored 5 in a boolean column, so a number field has to receive 1;
    // read straight it would get 5.
    if (column.boolean)
        return false;
    if (member.real) {
        item.*member.real = double(number);
        return true;
    }
    if (member.whole && fitsWhole(number)) {
        item.*member.whole = int(number);
        return true;
    }
    return false;
}

// The column's value as SqlStatement::row() gives it.
QVariant RepItemColumns::cellOf(const SqlStatement& statement, const Column& column) const
{
    QVariant cell = statement.value(column.position);
    const bool integer = cell.metaType().id() == QMetaType::LongLong;
    // An integer date counts milliseconds from 1970 in UTC. A date stored as text passes through
    // unchanged and is left to convert().
    if (integer && column.date)
        return QDateTime::fromMSecsSinceEpoch(cell.toLongLong(), Qt::UTC);
    if (integer && column.boolean)
        return cell.toLongLong() != 0;
    return cell;
}

void RepItemColumns::writeCell(const RecordField& field, const QVariant& cell, RepItemVO& item)
{
    if (!cell.isValid() || cell.isNull())
        return;
    // convert() alters the variant it is called on, even when it fails, hence the copy. Text such
    // as "abc" for a number field fails and nothing is written.
    QVariant converted = cell;
    if (converted.convert(field.type))
        field.write(&item, converted);
}
