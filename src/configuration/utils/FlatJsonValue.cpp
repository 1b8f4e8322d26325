/*
 * Each value is a position in the flat node list of a FlatJson, and the accessors check the node's
 * type first, so an absent value (npos) or one of another type gives an empty result. Walking a
 * container relies on the list's layout: the first child follows its parent directly, and a node's
 * end is the position after its whole subtree. Nodes and bytes are read through a pointer to the
 * FlatJson, which must outlive the values.
 */
#include "FlatJsonValue.h"

#include "FlatJson.h"

#include <QJsonArray>
#include <QJsonObject>

FlatJsonValue::Children::Iterator& FlatJsonValue::Children::Iterator::operator++()
{
    // Steps over the whole subtree, so grandchildren are not visited. In [[1,2],3] the inner array
    // is node 1 with end 4, and the step goes from 1 to 4, the node of 3.
    m_index = m_json->m_nodes[m_index].end;
    return *this;
}

QJsonValue::Type FlatJsonValue::type() const
{
    return m_index == npos ? QJsonValue::Undefined : m_json->m_nodes[m_index].type;
}

bool FlatJsonValue::toBool() const
{
    // No conversion takes place: a number 1 or a string "true" gives false.
    return isBool() && m_json->m_nodes[m_index].flag;
}

double FlatJsonValue::toDouble() const
{
    return isDouble() ? m_json->m_nodes[m_index].number : 0;
}

QString FlatJsonValue::toString() const
{
    return isString() ? m_json->text(m_json->m_nodes[m_index]) : QString();
}

QByteArray FlatJsonValue::toUtf8() const
{
    return isString() ? m_json->utf8(m_json->m_nodes[m_index]) : QByteArray();
}

bool FlatJsonValue::isEmptyString() const
{
    // An escape always stands for at least one character.
    return isString() && m_json->m_nodes[m_index].length == 0;
}

FlatJsonValue::Children FlatJsonValue::toArray() const
{
    if (!isArray())
        return Children(m_json, npos, npos, 0);
    // An empty array's end is m_index + 1 too, so begin and end meet and nothing is visited.
    return Children(m_json, m_index + 1, m_json->m_nodes[m_index].end, quint32(size()));
}

FlatJsonValue::Children FlatJsonValue::members() const
{
    if (!isObject())
        return Children(m_json, npos, npos, 0);
    return Children(m_json, m_index + 1, m_json->m_nodes[m_index].end, quint32(size()));
}

qsizetype FlatJsonValue::size() const
{
    return isArray() || isObject() ? m_json->m_nodes[m_index].size : 0;
}

FlatJsonValue FlatJsonValue::value(QStringView key) const
{
    if (!isObject())
        return {};
    // Known keys are short and ASCII: narrowed in place; any other is encoded.
    char narrow[64];
    // The size test must come before the loop, as it keeps the writes inside the buffer. A
    // non-ASCII character is cut to one char, but it also ends the loop with ascii false, so the
    // buffer is then not used.
    if (key.size() <= qsizetype(sizeof narrow)) {
        bool ascii = true;
        for (qsizetype i = 0; i < key.size() && ascii; ++i) {
            ascii = key[i].unicode() < 0x80;
            narrow[i] = char(key[i].unicode());
        }
        if (ascii)
            return FlatJsonValue(m_json, m_json->find(m_index, QByteArrayView(narrow, key.size())));
    }
    const QByteArray encoded = key.toUtf8();
    return FlatJsonValue(m_json, m_json->find(m_index, encoded));
}

QByteArrayView FlatJsonValue::keyBytes() const
{
    return m_index == npos ? QByteArrayView() : m_json->keyOf(m_json->m_nodes[m_index]);
}

QJsonValue FlatJsonValue::toJsonValue() const
{
    switch (type()) {
    case QJsonValue::Null:
        return QJsonValue(QJsonValue::Null);
    case QJsonValue::Bool:
        return toBool();
    case QJsonValue::Double:
        // Only integers are taken, and QJsonDocument keeps those as integers.
        return qint64(toDouble());
    case QJsonValue::String:
        return toString();
    case QJsonValue::Array: {
        QJsonArray array;
        for (const FlatJsonValue item : toArray())
            array.append(item.toJsonValue());
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object;
        for (const FlatJsonValue member : members())
            object.insert(QString::fromUtf8(member.keyBytes()), member.toJsonValue());
        return object;
    }
    // An absent value stays Undefined, which keeps it apart from a JSON null.
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}
