/*
 * Converts records to and from JSON, stored text and plain maps. Encoding has a plain form for
 * toJson and a tagged form for storage, whose tags let the reader recover dates and classes inside
 * untyped values. Records and lists are stored through StoredTextWriter, which must give the same
 * text as encode followed by QJsonDocument, so a change to the tagged form belongs in both.
 * Reading goes from fromStoredText through fromJson to assign, which sets only the fields an
 * object names on a record that starts from its defaults. RecordRegistry supplies the class
 * descriptions in both directions.
 */
#include "Records.h"

#include "core/utils/FixedDateText.h"
#include "core/utils/Money.h"
#include "JsConv.h"
#include "RecordRegistry.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QSequentialIterable>
#include <QStringList>
#include <QVariantHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Tags of the stored form: a record's class, a date, an escaped map, a lone scalar value.
const QString TYPE_TAG = QStringLiteral("__t");
const QString DATE_TAG = QStringLiteral("__d");
const QString MAP_TAG = QStringLiteral("__m");
const QString VALUE_TAG = QStringLiteral("__v");

enum class Form { Plain, Tagged };

// Declared ahead because the functions for records, maps and sequences call it for what they hold,
// and it calls them in turn.
QJsonValue encode(const QVariant& value, Form form);

// The stored form leaves out the scalar and text fields that hold their default: a record read
// back starts from its defaults, and most fields of a nested record (an address) are empty.
QJsonObject encodeRecord(const void* record, const RecordType& type, Form form)
{
    QJsonObject object;
    if (form == Form::Tagged)
        object.insert(TYPE_TAG, type.className());
    for (const RecordField& field : type.fields()) {
        if (!field.stored)
            continue;
        const QVariant value = field.read(record);
        // The comparison is with the declared default and not with zero: an integer field
        // initialised to 1 is left out at 1 and written at 0. The plain form keeps every stored
        // field, since its receiver may not know the defaults.
        if (form == Form::Tagged && field.holdsDefault(value))
            continue;
        object.insert(field.name, encode(value, form));
    }
    return object;
}

bool collidesWithTags(const QJsonObject& object)
{
    return object.contains(TYPE_TAG) || object.contains(DATE_TAG) || object.contains(MAP_TAG) ||
           object.contains(VALUE_TAG);
}

template <class Map>
QJsonValue encodeMap(const Map& map, Form form)
{
    QJsonObject object;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        object.insert(it.key(), encode(it.value(), form));
    if (form == Form::Tagged && collidesWithTags(object))
        return QJsonObject{{MAP_TAG, object}};
    return object;
}

// The general formatter costs more than the rest of a record's encoding.
QString isoText(const QDateTime& utc)
{
    char text[FixedDateText::UTC_TEXT_SIZE];
    if (!FixedDateText::writeUtc(utc, text))
        return utc.toString(Qt::ISODateWithMs);
    // The length is passed along, so the buffer needs no closing zero.
    return QString::fromLatin1(text, FixedDateText::UTC_TEXT_SIZE);
}

QJsonValue encodeDate(const QDateTime& date, Form form)
{
    if (!date.isValid())
        return QJsonValue::Null;
    // One second after the epoch becomes {"__d":1000}. Only the instant is kept: whatever zone the
    // date had, it reads back in UTC. Milliseconds up to 2^53 fit a double exactly.
    if (form == Form::Tagged)
        return QJsonObject{{DATE_TAG, double(date.toMSecsSinceEpoch())}};
    return isoText(date.toUTC());
}

QJsonValue encodeSequence(const QVariant& value, Form form)
{
    QJsonArray array;
    for (const QVariant& item : value.value<QSequentialIterable>())
        array.append(encode(item, form));
    return array;
}

// A JSON number for the services; the exact text in the stored form, which reads back typed.
QJsonValue encodeMoney(const Money& amount, Form form)
{
    // An invalid amount takes its toJson() form in both cases; writeMoney makes the same split.
    if (form == Form::Plain || !amount.isValid())
        return amount.toJson();
    return amount.toText();
}

QJsonValue encode(const QVariant& value, Form form)
{
    if (!value.isValid() || value.isNull())
        return QJsonValue::Null;
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<Money>())
        return encodeMoney(value.value<Money>(), form);
    if (JsConv::isNumberType(type)) {
        // JSON has no NaN; a text reads back as NaN into a real field, where 0 would be a value.
        if (form == Form::Tagged && std::isnan(value.toDouble()))
            return QStringLiteral("NaN");
        // Each number type passes through a double, which holds whole numbers exactly up to 2^53.
        return value.toDouble();
    }
    switch (type.id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString: {
        const QString text = value.toString();
        // A null text inside a variant does not make the variant null in Qt 6, so the test at the
        // top lets it through. Here it becomes JSON null, while "" stays a text, and the two
        // remain distinct in storage.
        return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
    }
    case QMetaType::QDateTime:
        return encodeDate(value.toDateTime(), form);
    case QMetaType::QVariantMap:
        return encodeMap(value.toMap(), form);
    case QMetaType::QVariantHash:
        return encodeMap(value.toHash(), form);
    default:
        break;
    }
    // Asking the registry also describes a class met here for the first time. A type that is
    // neither a record nor a list is left to Qt's own conversion.
    if (const RecordType* record = RecordRegistry::add(type))
        return encodeRecord(value.constData(), *record, form);
    if (RecordType::kindOf(type) == FieldKind::List)
        return encodeSequence(value, form);
    return QJsonValue::fromVariant(value);
}

// The stored form written straight as compact JSON text, the very text QJsonDocument gives for
// encode(value, Form::Tagged): keys in the same (code unit) order, numbers, escapes and
// nesting alike. Building the QJsonObject tree first cost most of a large record's save. Values
// of other kinds go through encode and QJsonDocument.
class StoredTextWriter {
public:
    explicit StoredTextWriter(QByteArray& out)
        : m_out(out)
    {}

    // Whether the value is one the writer takes whole (a record or a list); only those are
    // written at the top, where the stored form is an object or an array.
    static bool takes(const QVariant& value)
    {
        if (!value.isValid() || value.isNull())
            return false;
        const QMetaType type = value.metaType();
        return RecordRegistry::add(type) || RecordType::kindOf(type) == FieldKind::List;
    }

    void write(const QVariant& value)
    {
        // The branches follow those of encode in the same order. A kind treated differently in one
        // of them would make the stored text depend on whether the value was written directly or
        // through the JSON tree.
        if (!value.isValid() || value.isNull()) {
            m_out.append("null");
            return;
        }
        const QMetaType type = value.metaType();
        if (type == QMetaType::fromType<Money>()) {
            writeMoney(value.value<Money>());
            return;
        }
        if (JsConv::isNumberType(type)) {
            writeNumber(value.toDouble());
            return;
        }
        switch (type.id()) {
        case QMetaType::Bool:
            m_out.append(value.toBool() ? "true" : "false");
            return;
        case QMetaType::QString:
            writeText(value.toString());
            return;
        case QMetaType::QDateTime:
            writeDate(value.toDateTime());
            return;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            writeEncoded(value);
            return;
        default:
            break;
        }
        if (const RecordType* record = RecordRegistry::add(type))
            writeRecord(value.constData(), *record);
        else if (RecordType::kindOf(type) == FieldKind::List)
            writeList(value);
        else
            writeEncoded(value);
    }

    void writeRecord(const void* record, const RecordType& type)
    {
        m_out.append('{');
        bool first = true;
        // Walked const: a non-const walk detaches the shared copy, copying the whole table for
        // every record written.
        const QList<Member> members = membersOf(type);
        for (const Member& member : members) {
            // The class tag has no field behind it, so it is handled before the index is used on
            // fields().
            if (member.field < 0) {
                appendKey(member, first);
                writeText(type.className());
                continue;
            }
            const RecordField& field = type.fields().at(member.field);
            // Texts take a route of their own that compares and writes them without building a
            // variant when the field has a member.
            if (member.text) {
                writeTextField(member, first, field, record);
                continue;
            }
            const QVariant value = field.read(record);
            if (field.holdsDefault(value))
                continue;
            appendKey(member, first);
            write(value);
        }
        m_out.append('}');
    }

private:
    // A record's members in the order QJsonObject keeps them; -1 stands for the class tag.
    struct Member {
        QString name;
        QByteArray key; // the quoted name and ':'
        int field = -1;
        // A text, and the fresh record's text: a record's many empty texts are told apart with
        // no look-up.
        bool text = false;
        // Meaningful only when text is set; other fields are compared through holdsDefault.
        QString fresh;
    };

    // A shared copy: the table may grow (and move) while a nested record is written.
    static QList<Member> membersOf(const RecordType& type)
    {
        // One table per thread, so no lock is needed. It is keyed by the description's address, so
        // a description must stay where it is, unchanged, for as long as the thread goes on
        // writing records of it.
        thread_local QHash<const RecordType*, QList<Member>> known;
        const auto found = known.constFind(&type);
        if (found != known.constEnd())
            return *found;
        QList<Member> members{{TYPE_TAG, {}, -1, false, {}}};
        for (qsizetype i = 0; i < type.fields().size(); ++i) {
            const RecordField& field = type.fields().at(i);
            if (!field.stored)
                continue;
            Member member{field.name, {}, int(i), false, {}};
            // The default is missing when the class could not be default-constructed. Such a text
            // field is left to the general route in writeRecord, since there is no fresh text to
            // compare with.
            const bool freshText = field.defaultValue.metaType() == QMetaType::fromType<QString>();
            if (field.kind == FieldKind::Text && freshText) {
                member.text = true;
                member.fresh = field.defaultValue.toString();
            }
            members.append(member);
        }
        // Plain code unit order puts the tag between capitals and small letters, as '_' is 0x5F:
        // the fields Name and id give the order Name, __t, id. Putting the tag first would make
        // the text differ from QJsonDocument's.
        std::sort(members.begin(), members.end(),
                  [](const Member& a, const Member& b) { return a.name < b.name; });
        for (Member& member : members) {
            QByteArray key;
            // A second writer on a local array quotes and escapes the name, so the field id is
            // kept as "id": and copied whole for each record.
            StoredTextWriter(key).writeText(member.name);
            member.key = key + ':';
        }
        known.insert(&type, members);
        return members;
    }

    void writeTextField(const Member& member, bool& first, const RecordField& field,
                        const void* record)
    {
        // With a declared member the text is used where it lies in the record. Otherwise the
        // property is read into a variant, and the field is left out if valueIn finds no QString
        // there.
        if (const QString* text = field.memberValue<QString>(record)) {
            writeTextUnlessFresh(member, first, *text);
            return;
        }
        const QVariant value = field.read(record);
        if (const QString* text = RecordField::valueIn<QString>(value))
            writeTextUnlessFresh(member, first, *text);
    }

    void writeTextUnlessFresh(const Member& member, bool& first, const QString& text)
    {
        if (RecordField::sameText(text, member.fresh))
            return;
        appendKey(member, first);
        writeText(text);
    }

    void appendKey(const Member& member, bool& first)
    {
        // The caller's flag changes only when a key is really written, so a skipped field leaves
        // no stray comma, even when the first ones are all skipped.
        if (!first)
            m_out.append(',');
        first = false;
        m_out.append(member.key);
    }

    void writeList(const QVariant& value)
    {
        m_out.append('[');
        bool first = true;
        for (const QVariant& item : value.value<QSequentialIterable>()) {
            if (!first)
                m_out.append(',');
            first = false;
            // Items go through write, so a record in the list carries its own class tag, and a
            // null item is written as null and keeps its place. An empty list gives [].
            write(item);
        }
        m_out.append(']');
    }

    void writeMoney(const Money& amount)
    {
        if (amount.isValid())
            writeText(amount.toText());
        else
            writeJson(amount.toJson());
    }

    void writeDate(const QDateTime& date)
    {
        if (!date.isValid()) {
            m_out.append("null");
            return;
        }
        m_out.append("{\"").append(DATE_TAG.toLatin1()).append("\":");
        // Milliseconds are whole numbers, so they come out as plain digits and the result matches
        // encodeDate's tagged object.
        writeNumber(double(date.toMSecsSinceEpoch()));
        m_out.append('}');
    }

    // As QJsonValue keeps a double: whole numbers that a double holds exactly as integers, the
    // rest in the shortest form that reads back the same; no NaN or infinity in JSON.
    void writeNumber(double number)
    {
        constexpr double EXACT = 9007199254740992.0; // 2^53
        // NaN equals nothing, itself included, so without this test it would fall through to the
        // last branch and be written as a bare nan, which is not JSON.
        if (std::isnan(number)) {
            writeText(QStringLiteral("NaN"));
            return;
        }
        // The bound is checked before the cast, so the number fits a qint64. 3.0 gives 3, -0.0
        // gives 0, and 0.5 goes to the last branch and stays 0.5.
        if (std::isinf(number))
            m_out.append("null");
        else if (std::trunc(number) == number && std::fabs(number) <= EXACT)
            m_out.append(QByteArray::number(qint64(number)));
        else
            m_out.append(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    }

    void writeText(const QString& text)
    {
        // A null text is written as null and an empty one as a pair of quotes, the same
        // distinction encode makes.
        if (text.isNull()) {
            m_out.append("null");
            return;
        }
        m_out.append('"');
        const char16_t* at = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = at + text.size();
        // Each turn copies a run of plain characters and then handles the one character that
        // stopped it. For a"b that is the run a, the escaped quote, then the run b.
        while (at != end) {
            const char16_t* plain = at;
            while (plain != end && *plain >= 0x20 && *plain < 0x80 && *plain != u'"' &&
                   *plain != u'\\')
                ++plain;
            const qsizetype run = plain - at;
            const qsizetype written = m_out.size();
            // The array grows once for the whole run. Characters below 0x80 take one byte in
            // UTF-8, so the run's length is also its size in bytes.
            m_out.resize(written + run);
            for (char* out = m_out.data() + written; at != plain; ++at)
                *out++ = char(*at);
            // The run may have reached the end, and writeSpecial reads the character it is given,
            // so it must not be called there.
            if (at == end)
                break;
            at = writeSpecial(at, end);
        }
        m_out.append('"');
    }

    // One character that is not plain ASCII; the position after it.
    const char16_t* writeSpecial(const char16_t* at, const char16_t* end)
    {
        static const char HEX[] = "0123456789abcdef";
        const char16_t c = *at;
        if (c >= 0x80) {
            // The end is tested before at[1] is read, so a high surrogate in last place does not
            // read past the text.
            const bool pair =
                QChar::isHighSurrogate(c) && at + 1 != end && QChar::isLowSurrogate(at[1]);
            if (pair || !QChar::isSurrogate(c)) {
                const qsizetype length = pair ? 2 : 1;
                m_out.append(QStringView(at, length).toUtf8());
                return at + length;
            }
        }
        static constexpr std::pair<char16_t, char> SHORT_FORMS[] = {
            {u'"', '"'},  {u'\\', '\\'}, {u'\b', 'b'}, {u'\f', 'f'},
            {u'\n', 'n'}, {u'\r', 'r'},  {u'\t', 't'}};
        // Both escape forms start with this backslash; the loop adds one letter or the lines after
        // it add u and four digits.
        m_out.append('\\');
        for (const auto& [character, form] : SHORT_FORMS) {
            if (c == character) {
                m_out.append(form);
                return at + 1;
            }
        }
        m_out.append('u')
            .append(HEX[(c >> 12) & 0xf])
            .append(HEX[(c >> 8) & 0xf])
            .append(HEX[(c >> 4) & 0xf])
            .append(HEX[c & 0xf]);
        return at + 1;
    }

    void writeEncoded(const QVariant& value) { writeJson(encode(value, Form::Tagged)); }

    // Any JSON value, written by QJsonDocument inside a one-element array.
    void writeJson(const QJsonValue& value)
    {
        // QJsonDocument takes only an object or an array at the top, hence the wrapping. The
        // brackets are then cut off by skipping the first byte and leaving out the last: 5 becomes
        // [5] and then 5 again.
        const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        m_out.append(text.constData() + 1, text.size() - 2);
    }

    QByteArray& m_out;
};

QVariant untyped(const QJsonValue& value);

QVariant untypedObject(const QJsonObject& object)
{
    // The size first: most objects are no tag, and a size costs no key comparison.
    if (object.size() == 1 && object.contains(DATE_TAG))
        return QDateTime::fromMSecsSinceEpoch(qint64(object.value(DATE_TAG).toDouble()), Qt::UTC);
    if (object.size() == 1 && object.contains(MAP_TAG))
        return untypedObject(object.value(MAP_TAG).toObject()).toMap();
    // Takes off the wrapper that toStoredUtf8 puts around a lone scalar.
    if (object.size() == 1 && object.contains(VALUE_TAG))
        return untyped(object.value(VALUE_TAG));
    // A class the registry can find gives a record that starts from its defaults, which fills in
    // the fields the stored form left out. An unknown class name is no error: the object becomes
    // an ordinary map that still holds the tag as one of its entries.
    if (object.value(TYPE_TAG).isString()) {
        if (const RecordType* type = RecordRegistry::find(object.value(TYPE_TAG).toString())) {
            QVariant record = type->create();
            Records::assign(record.data(), *type, object);
            return record;
        }
    }
    QVariantMap map;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        map.insert(it.key(), untyped(it.value()));
    return map;
}

QVariant untyped(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue& item : value.toArray())
            list.append(untyped(item));
        return list;
    }
    case QJsonValue::Object:
        return untypedObject(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        // Null becomes an invalid variant, so a null text inside an untyped map loses its type
        // when it is read back.
        return {};
    default:
        return value.toVariant();
    }
}

QVariantMap untypedMap(const QJsonValue& value)
{
    return value.isObject() ? untypedObject(value.toObject()).toMap() : QVariantMap();
}

// The script runtime's dates reach this many milliseconds either side of the epoch; a number
// beyond them is no date (and would not fit the milliseconds' integer).
constexpr double MAX_DATE_MS = 8.64e15;

QDateTime toDate(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double ms = value.toDouble();
        // Written as a negated test so that NaN is refused too, since each comparison with it is
        // false. The check has to come before the cast to qint64.
        if (!(std::abs(ms) <= MAX_DATE_MS))
            return {};
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    }
    if (value.isString()) {
        const QString text = value.toString();
        // The form the store writes, read without the general ISO parser.
        if (const auto fixed = FixedDateText::read(text); fixed && fixed->utcMark)
            return QDateTime(fixed->date, fixed->time, Qt::UTC);
        // A text in another layout or without the UTC mark is left to Qt's parser, which takes a
        // text that names no zone as local time. A text it cannot read gives an invalid date.
        return QDateTime::fromString(text, Qt::ISODateWithMs);
    }
    // Unwraps the tagged form, so a typed date field reads a number, an ISO text or a stored tag
    // alike.
    if (value.isObject() && value.toObject().contains(DATE_TAG))
        return toDate(value.toObject().value(DATE_TAG));
    return {};
}

QVariant toList(const QJsonValue& value, QMetaType type)
{
    // A value that is no array gives an empty array here, and so an empty list.
    const QJsonArray array = value.toArray();
    if (type.id() == QMetaType::QVariantList)
        return untyped(array);
    if (type.id() == QMetaType::QStringList) {
        QStringList texts;
        for (const QJsonValue& item : array)
            texts.append(JsConv::toText(item));
        return texts;
    }
    QVariant list(type);
    QSequentialIterable iterable;
    // The view refers to the container inside the variant, so the values added through it below
    // land in the list that is returned. A type that cannot be viewed comes back empty.
    if (!QMetaType::view(type, list.data(), QMetaType::fromType<QSequentialIterable>(), &iterable))
        return list;
    const QMetaType element = iterable.metaContainer().valueMetaType();
    // Each item is converted to the list's element type, so the items of a record list become
    // records of that class, each started from its own defaults.
    for (const QJsonValue& item : array)
        iterable.addValue(Records::fromJson(item, element));
    return list;
}

// A scalar, text or amount by the typing rule, without the look-up of the field's kind by type;
// invalid for the other kinds.
QVariant scalarFromJson(const RecordField& field, QJsonValueConstRef value)
{
    // An invalid result tells assign to go through fromJson instead, so a kind handled here must
    // always give a valid variant. A null text meets that: the variant holding it is valid.
    switch (field.kind) {
    case FieldKind::Integer:
        return JsConv::toInt32(value);
    case FieldKind::UnsignedInteger:
        return JsConv::toUInt32(JsConv::toNumber(value));
    case FieldKind::Real:
        return JsConv::toNumber(value);
    case FieldKind::Flag:
        return JsConv::toFlag(value);
    case FieldKind::Text:
        return JsConv::toText(value);
    case FieldKind::Money:
        return QVariant::fromValue(Money::fromJson(value));
    default:
        return {};
    }
}

QVariant toRecord(const QJsonValue& value, const RecordType& type)
{
    QVariant record = type.create();
    // Anything but an object leaves the record with its declared defaults.
    if (value.isObject())
        Records::assign(record.data(), type, value.toObject());
    return record;
}
} // namespace

// One pass over the object's own keys, each decoded once and matched to its field by the type's
// index: looking every field up in the object instead compares it against the object's stored
// keys over and over.
void Records::assign(void* record, const RecordType& type, const QJsonObject& object)
{
    const QList<RecordField>& fields = type.fields();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // A key that names no field, such as the class tag, gives -1 and is passed over. Fields
        // the object does not name are not touched, so a record that already holds values keeps
        // them.
        const int index = type.fieldIndex(it.key());
        if (index < 0)
            continue;
        const RecordField& field = fields.at(index);
        if (!field.property.isWritable())
            continue;
        const QVariant scalar = scalarFromJson(field, it.value());
        // The cheap conversion is tried first; dates, lists, maps and nested records come back
        // from it invalid and are decoded by the field's type.
        field.write(record, scalar.isValid() ? scalar : fromJson(it.value(), field.type));
    }
}

QVariant Records::fromJson(const QJsonValue& value, QMetaType type)
{
    switch (RecordType::kindOf(type)) {
    case FieldKind::Integer:
        return JsConv::toInt32(value);
    case FieldKind::UnsignedInteger:
        return JsConv::toUInt32(value);
    case FieldKind::Real:
        return JsConv::toNumber(value);
    case FieldKind::Flag:
        return JsConv::toFlag(value);
    case FieldKind::Text:
        return JsConv::toText(value);
    case FieldKind::Date:
        return toDate(value);
    case FieldKind::Record:
        // kindOf has just answered Record, which is the same test the registry makes, so the
        // pointer is not null here.
        return toRecord(value, *RecordType::of(type));
    case FieldKind::List:
        return toList(value, type);
    case FieldKind::Map: {
        // Decoded as a map first, as that is what the untyped reader produces, and copied entry by
        // entry when the field is a hash.
        const QVariantMap map = untypedMap(value);
        if (type.id() != QMetaType::QVariantHash)
            return map;
        QVariantHash hash;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            hash.insert(it.key(), it.value());
        return hash;
    }
    case FieldKind::Value:
        return QVariant::fromValue(untyped(value));
    case FieldKind::Money:
        return QVariant::fromValue(Money::fromJson(value));
    case FieldKind::Unsupported:
        break;
    }
    // A type that cannot be stored gets its default-constructed value, whatever the JSON held.
    return QVariant(type);
}

QJsonValue Records::toJson(const QVariant& value)
{
    return encode(value, Form::Plain);
}

QVariantMap Records::toMap(const void* record, const RecordType& type)
{
    QVariantMap map;
    for (const RecordField& field : type.fields()) {
        // Defaults are kept here, unlike in the stored form. Nested records become maps as well,
        // because toPlain calls this function again for them.
        if (field.stored)
            map.insert(field.name, toPlain(field.read(record)));
    }
    return map;
}

QVariantMap Records::toMap(const QVariant& record)
{
    const RecordType* type = RecordRegistry::add(record.metaType());
    // The meta-type decides: a variant that holds no record gives an empty map.
    return type ? toMap(record.constData(), *type) : QVariantMap();
}

bool Records::sameFields(const void* a, const void* b, const RecordType& type)
{
    // Every property is compared, including those declared STORED false. A null text and "" count
    // as the same here, since QString compares them as equal.
    for (const RecordField& field : type.fields()) {
        const QVariant left = field.read(a);
        const QVariant right = field.read(b);
        // NaN differs from itself, so without this a record with an unset real field would differ
        // from its own copy.
        if (field.kind == FieldKind::Real && std::isnan(left.toDouble()) &&
            std::isnan(right.toDouble()))
            continue;
        if (left != right)
            return false;
    }
    return true;
}

QVariant Records::toPlain(const QVariant& value)
{
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QDateTime:
        return value;
    case QMetaType::QVariantMap: {
        QVariantMap map = value.toMap();
        // A map may hold records or lists at any depth, so each value is converted in place in the
        // copy.
        for (auto it = map.begin(); it != map.end(); ++it)
            it.value() = toPlain(it.value());
        return map;
    }
    default:
        break;
    }
    if (const RecordType* record = RecordRegistry::add(type))
        return toMap(value.constData(), *record);
    if (RecordType::kindOf(type) == FieldKind::List) {
        QVariantList list;
        for (const QVariant& item : value.value<QSequentialIterable>())
            list.append(toPlain(item));
        return list;
    }
    // Numbers and flags end here, and so does an amount, which stays a Money because the registry
    // does not count it as a record.
    return value;
}

QString Records::toStoredText(const QVariant& value)
{
    const QByteArray utf8 = toStoredUtf8(value);
    // Keeps a null result apart from an empty text, so a caller can still see that there was
    // nothing to store.
    return utf8.isNull() ? QString() : QString::fromUtf8(utf8);
}

QByteArray Records::toStoredUtf8(const QVariant& value)
{
    // Records and lists are written straight to text; other values, maps among them, go through
    // the JSON tree below.
    if (StoredTextWriter::takes(value)) {
        QByteArray text;
        text.reserve(1024);
        StoredTextWriter(text).write(value);
        return text;
    }
    const QJsonValue json = encode(value, Form::Tagged);
    // An invalid variant, a null text and an invalid date all encode to null and give a null
    // array, not the word null.
    if (json.isNull() || json.isUndefined())
        return {};
    if (json.isObject())
        return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
    if (json.isArray())
        return QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact);
    // A JSON document needs an object or an array at the top, so a lone number 5 is stored as
    // {"__v":5}.
    const QJsonObject wrapped{{VALUE_TAG, json}};
    return QJsonDocument(wrapped).toJson(QJsonDocument::Compact);
}

void Records::writeStoredRecord(const void* record, const RecordType& type, QByteArray& out)
{
    // Drops the old content but keeps the memory of an unshared buffer, which clear() would
    // release, so one buffer can serve many records without a new allocation for each.
    out.resize(0);
    StoredTextWriter(out).writeRecord(record, type);
}

QVariant Records::fromStoredText(const QString& text, QMetaType type)
{
    // A null text reads as JSON null, which for a record type gives a fresh record with its
    // defaults.
    if (text.isNull())
        return fromJson(QJsonValue::Null, type);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isArray())
        return fromJson(document.array(), type);
    if (document.isObject())
        return fromJson(document.object(), type);
    // Text that does not parse gives a document that is neither array nor object and ends here, so
    // broken text reads exactly like null and no error is reported.
    return fromJson(QJsonValue::Null, type);
}
