#pragma once

#include "configuration/model/vo/FieldItemVO.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// How the form engine reads its fill object and writes its read-back object: where a field's
// value lives (type "base" at the top level, any other type T inside member T), which values
// count as empty, and the telephone split and join of the public profile.
class FormDataRules {
public:
    static inline const QString BASE = QStringLiteral("base");
    static inline const QString PHONE_NR = QStringLiteral("phoneNr");
    static inline const QString STD_PHONE_CD = QStringLiteral("stdPhoneCd");

    // The fill value of the field: its member in data (or in data's member named after its
    // type, when data has that member), as text; "" when missing, null, "", 0, false or NaN.
    static QString fillValue(const QVariantMap& data, const FieldItemVO& field);
    // A value as the script runtime writes it: numbers in their shortest form, flags as
    // "true"/"false".
    static QString valueText(const QVariant& value);
    // Whether the runtime counts the value as false.
    static bool isBlank(const QVariant& value);

    // Adds the value for the field: at the top level for type "base", else inside the member
    // named after the type (made when missing).
    static void putValue(QVariantMap& data, const FieldItemVO& field, const QString& value);

    // A phoneNr of at least 4 characters becomes stdPhoneCd (its first 3) and phoneNr (the
    // rest); otherwise both become "".
    static void splitPhone(QVariantMap& data);
    // phoneNr becomes stdPhoneCd followed by phoneNr, a part missing from data taken from the
    // previous object ("" when it has none either); nothing when data has neither part.
    static void joinPhone(QVariantMap& data, const QVariantMap& previous);

    // The digits of value laid into the pattern: each "#" takes the next character of value,
    // other characters are copied. A value longer than the pattern's "#" places keeps its
    // remaining characters at the end; a shorter one leaves the unused places out.
    static QString formatTelephone(const QString& value, const QString& pattern);
};
