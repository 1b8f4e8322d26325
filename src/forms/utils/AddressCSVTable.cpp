/*
 * Parses the whole text in the constructor: the first line gives the header facts, and each later
 * non-empty line becomes one list of values.
 */
#include "AddressCSVTable.h"

namespace {
const QString NULL_VALUE = QStringLiteral("null");
} // namespace

AddressCSVTable::AddressCSVTable(const QString& text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString header = withoutCarriageReturn(lines.value(0));
    // An empty first line ends the parse, so no rows are kept even if data lines follow.
    if (header.isEmpty())
        return;
    const QStringList names = header.split(QLatin1Char(','));
    m_headerColumns = int(names.size());
    // Relies on the CR being gone already; "ORDER_TYPE\r" would not match.
    m_endsWithOrderType = names.last() == ORDER_TYPE;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = withoutCarriageReturn(lines.at(i));
        if (!line.isEmpty())
            m_rows.append(split(line));
    }
}

QString AddressCSVTable::at(const QStringList& row, int column)
{
    // Rows are not padded to the header's width, so the column is checked against each row.
    return column >= 0 && column < row.size() ? row.at(column) : QStringLiteral("");
}

QString AddressCSVTable::withoutCarriageReturn(const QString& line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
}

QStringList AddressCSVTable::split(const QString& line)
{
    QStringList values = line.split(QLatin1Char(','));
    for (QString& value : values) {
        if (value == NULL_VALUE)
            value = QStringLiteral("");
    }
    return values;
}
