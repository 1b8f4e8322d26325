#pragma once

#include "RecordType.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Conversions between records and JSON or plain maps, all driven by RecordType.
//
// From JSON (service answers), each key of the object that names a field is assigned by the
// typing rule; keys that are absent leave the field at its default, a key holding null counts
// as present:
// - int: the number cut toward zero to 32 bits; true 1; false, null, "" and other texts 0;
// - uint: the same, wrapped to unsigned 32 bits;
// - double: the number (a numeric text its number, null 0, other texts NaN);
// - bool: truthiness (false, 0, NaN, "" and null are false);
// - QString: the text form (true/false as "true"/"false", 5 as "5"); null gives a null text;
// - QDateTime: milliseconds since the epoch or an ISO 8601 text, else no date;
// - Money: a number by its shortest text, a numeric text by its digits, else invalid (see
//   Money::fromJson); back to JSON as a number, null when invalid;
// - nested record: an object converted field by field; lists of records element by element;
// - QVariantMap, QVariantList, QVariant: the value as it arrives.
//
//     const PupVO pup = Records::fromJson<PupVO>(answer.value("pup").toObject());
//     const QVariantMap body = Records::toMap(pup);
class Records {
public:
    template <class T>
    static T fromJson(const QJsonObject& object)
    {
        T record;
        assign(&record, RecordType::of<T>(), object);
        return record;
    }
    template <class T>
    static QList<T> listFromJson(const QJsonArray& array)
    {
        QList<T> records;
        records.reserve(array.size());
        for (const QJsonValue& item : array)
            records.append(fromJson<T>(item.toObject()));
        return records;
    }
    // A plain map (from the key/value store or QML) read as JSON by the same rule.
    template <class T>
    static T fromMap(const QVariantMap& map)
    {
        return fromJson<T>(toJson(QVariant(map)).toObject());
    }

    // Field name → value for every stored field: nested records become maps, lists of records
    // lists of maps, dates stay QDateTime and a null text stays a null QString.
    template <class T>
    static QVariantMap toMap(const T& record)
    {
        return toMap(&record, RecordType::of<T>());
    }
    static QVariantMap toMap(const void* record, const RecordType& type);
    // A record held in a QVariant; an empty map when it holds none.
    static QVariantMap toMap(const QVariant& record);

    // The JSON form of a record: as toMap, with dates as ISO 8601 texts in UTC.
    template <class T>
    static QJsonObject toJson(const T& record)
    {
        return toJson(QVariant::fromValue(record)).toObject();
    }

    // The untyped building blocks of the above, for code that holds records in QVariants.
    static void assign(void* record, const RecordType& type, const QJsonObject& object);
    static QVariant fromJson(const QJsonValue& value, QMetaType type);
    static QJsonValue toJson(const QVariant& value);
    // Records (at any depth) turned into plain maps.
    static QVariant toPlain(const QVariant& value);

    // Whether both records hold the same value in every field, two unset reals (NaN) counting
    // as the same: the equality of records whose reals start unset, so that a copy equals its
    // original and every field takes part without being listed again.
    template <class T>
    static bool sameFields(const T& a, const T& b)
    {
        return sameFields(&a, &b, RecordType::of<T>());
    }
    static bool sameFields(const void* a, const void* b, const RecordType& type);

    // The stored form of a nested value, one JSON text that keeps each record's class, dates,
    // maps and lists apart; read back with the field's type. A null value is a null text. A
    // record's scalar and text fields that hold their default are left out (read back as it).
    static QString toStoredText(const QVariant& value);
    // The same as UTF-8, as a database column takes it.
    static QByteArray toStoredUtf8(const QVariant& value);
    // The stored form of a record of that type, as UTF-8, in place of out's contents: out keeps
    // its room, so a batch of rows writes their nested records without allocating.
    static void writeStoredRecord(const void* record, const RecordType& type, QByteArray& out);
    static QVariant fromStoredText(const QString& text, QMetaType type);
};
