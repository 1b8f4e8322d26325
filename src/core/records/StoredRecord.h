#pragma once

#include "RecordMembers.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// The base of every record kept in a table: the 32-bit id the database assigns at insert, and
// `uid`, the same id as text, which is never stored.
//
//     struct PupVO : StoredRecord {
//         Q_GADGET
//         Q_CLASSINFO("Table", "Pup_Tbl")              // only when it differs from "PupVO_Tbl"
//         Q_CLASSINFO("Column:addrTxt", "address")     // only when it differs from the field
//         Q_PROPERTY(QString addrTxt MEMBER addrTxt)
//         Q_PROPERTY(QList<SpreadVO> spreads MEMBER spreads)
//     public:
//         QString addrTxt;
//         QList<SpreadVO> spreads;
//
//         bool operator==(const PupVO&) const = default;
//     };
//
// Records hold no SQL; RecordType reads this declaration and the databases store by it.
struct StoredRecord {
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString uid READ uid WRITE setUid STORED false)

public:
    int id = 0;

    QString uid() const { return QString::number(id); }
    void setUid(const QString& text) { id = text.toInt(); }

    bool operator==(const StoredRecord&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool STORED_RECORD_MEMBERS = RecordMembers::declare<StoredRecord>({
    {"id", &StoredRecord::id},
});
