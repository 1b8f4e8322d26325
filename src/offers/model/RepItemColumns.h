#pragma once

#include "offers/model/vo/RepItemVO.h"

#include <QList>
#include <QVariant>

#include <functional>

class SqlStatement;
struct RecordField;

// A statement's columns matched once to the fields of RepItemVO by name, so each row is read by
// column position into the record RepItemTable::fromRow makes of the row's map: a text into a
// text field and a number into a number field straight from the stored value, anything else (a
// number in a text field, a text in a number field, a blob, a date) by the map's conversion.
class RepItemColumns {
public:
    using Reader = std::function<RepItemVO(const SqlStatement&)>;

    explicit RepItemColumns(const SqlStatement& statement);

    RepItemVO read(const SqlStatement& statement) const;
    // A reader of the statement's rows, its columns matched on this statement.
    static Reader readerOf(const SqlStatement& statement);

    // What fromRow does with one cell: a NULL or a value the field's type cannot take leaves the
    // field as it is.
    static void writeCell(const RecordField& field, const QVariant& cell, RepItemVO& item);

    // The member a field fills without the meta-object; all null for a field without one.
    struct Member {
        QString RepItemVO::*text = nullptr;
        double RepItemVO::*real = nullptr;
        int RepItemVO::*whole = nullptr;
        bool RepItemVO::*flag = nullptr;
    };

private:
    struct Column {
        int position = 0;
        int field = -1;
        Member member;
        // Declared "date" or "boolean": the map holds a converted value.
        bool date = false;
        bool boolean = false;
    };

    bool readStraight(const SqlStatement& statement, const Column& column, RepItemVO& item) const;
    QVariant cellOf(const SqlStatement& statement, const Column& column) const;

    QList<Column> m_columns;
};
