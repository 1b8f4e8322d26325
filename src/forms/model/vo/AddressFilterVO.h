#pragma once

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
