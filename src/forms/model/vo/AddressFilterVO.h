#pragma once

#include "core/records/RecordMembers.h"

#include <QMetaType>
#include <QString>

// A narrowing of one address level's list that a caller hands to a form: the entries whose
// filterFieldName equals filterFieldValue (without regard to case; "<>" for any non-empty
// value) are offered, when there are any.
struct AddressFilterVO {
    Q_GADGET
    Q_PROPERTY(QString fieldName MEMBER fieldName)
    Q_PROPERTY(QString filterFieldName MEMBER filterFieldName)
    Q_PROPERTY(QString filterFieldValue MEMBER filterFieldValue)

public:
    static inline const QString ANY_VALUE = QStringLiteral("<>");

    // The level whose list is narrowed.
    QString fieldName = QStringLiteral("");
    // The CSVAddressVO field tested.
    QString filterFieldName = QStringLiteral("");
    QString filterFieldValue = QStringLiteral("");

    bool operator==(const AddressFilterVO&) const = default;
};

// The members behind the properties, which every path that stores or reads the record
// writes and reads in place of the properties (RecordMembers.h).
inline const bool ADDRESS_FILTER_MEMBERS = RecordMembers::declare<AddressFilterVO>({
    {"fieldName", &AddressFilterVO::fieldName},
    {"filterFieldName", &AddressFilterVO::filterFieldName},
    {"filterFieldValue", &AddressFilterVO::filterFieldValue},
});
