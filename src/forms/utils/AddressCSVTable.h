#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The address reference file split once: the header's two facts that matter and every data
// line as its comma-separated values. No quoting of any kind: a value holds neither a comma
// nor a line break.
//
// Two repairs of the file as it is delivered: a CR before the LF is dropped, so files with
// CR LF line ends read like LF files, and a value that is exactly "null" (how the exporting
// database writes a missing value) reads as empty; "null" inside a name stays.
class AddressCSVTable {
public:
    static inline const QString ORDER_TYPE = QStringLiteral("ORDER_TYPE");
    static inline const QString UNDEFINED = QStringLiteral("undefined");

    AddressCSVTable() = default;
    explicit AddressCSVTable(const QString& text);

    // False when the text has no header line at all.
    bool hasHeader() const { return m_headerColumns > 0; }
    int headerColumns() const { return m_headerColumns; }
    // Whether the header's last name is "ORDER_TYPE".
    bool endsWithOrderType() const { return m_endsWithOrderType; }
    // The data lines, header left out; empty lines hold no address and are left out too.
    const QList<QStringList>& rows() const { return m_rows; }

    // The value in that column, "" when the line is shorter.
    static QString at(const QStringList& row, int column);
    // "" and "undefined" mean no value.
    static bool isBlank(const QString& value) { return value.isEmpty() || value == UNDEFINED; }

private:
    static QString withoutCarriageReturn(const QString& line);
    static QStringList split(const QString& line);

    int m_headerColumns = 0;
    bool m_endsWithOrderType = false;
    QList<QStringList> m_rows;
};
