/*
 * Reads values out of a JsonTree's flat node list. A value is just a tree pointer and a node
 * index, with npos for an absent one, so the accessors test the type or index before they touch a
 * node. Containers are walked by jumping from a child to the end of its subtree, and lookups by
 * key go through JsonTree::find. The conversions to QJsonValue and QVariant recurse over these
 * same accessors.
 */
#include "JsonTreeValue.h"

#include "core/records/Records.h"
#include "JsonTree.h"

#include <QJsonArray>
#include <QJsonObject>

JsonTreeValue::Children::Iterator& JsonTreeValue::Children::Iterator::operator++()
{
    // Jumps over the whole subtree, so nested nodes are not visited: in [[1,2],3] the inner list
    // is node 1 and its end is 4, the node of the 3.
    m_index = m_json->m_nodes[m_index].end;
    return *this;
}

QJsonValue::Type JsonTreeValue::type() const
{
    // The npos test comes first because a default value has no tree to read. A true isBool(),
    // isString() and so on therefore also proves that the index is usable.
    return m_index == npos ? QJsonValue::Undefined : m_json->m_nodes[m_index].type;
}

bool JsonTreeValue::toBool() const
{
    return isBool() && m_json->m_nodes[m_index].flag;
}

double JsonTreeValue::toDouble() const
{
    return isDouble() ? m_json->m_nodes[m_index].number : 0;
}

QString JsonTreeValue::toString() const
{
    if (!isString())
        return {};
    const JsonTree::Node& node = m_json->m_nodes[m_index];
    return QString::fromUtf8(node.text, node.length);
}

QByteArray JsonTreeValue::toUtf8() const
{
    if (!isString())
        return {};
    const JsonTree::Node& node = m_json->m_nodes[m_index];
    return QByteArray(node.text, node.length);
}

bool JsonTreeValue::isEmptyString() const
{
    return isString() && m_json->m_nodes[m_index].length == 0;
}

JsonTreeValue::Children JsonTreeValue::toArray() const
{
    if (!isArray())
        return Children(m_json, npos, npos, 0);
    // The first child directly follows its container. For an empty list that index equals end, so
    // a loop over it does not run.
    return Children(m_json, m_index + 1, m_json->m_nodes[m_index].end, quint32(size()));
}

JsonTreeValue::Children JsonTreeValue::members() const
{
    if (!isObject())
        return Children(m_json, npos, npos, 0);
    return Children(m_json, m_index + 1, m_json->m_nodes[m_index].end, quint32(size()));
}

qsizetype JsonTreeValue::size() const
{
    return isArray() || isObject() ? m_json->m_nodes[m_index].size : 0;
}

JsonTreeValue JsonTreeValue::value(QStringView key) const
{
    if (!isObject())
        return {};
    // Known keys are short and ASCII: narrowed in place; any other is encoded.
    char narrow[64];
    if (key.size() <= qsizetype(sizeof narrow)) {
        bool ascii = true;
        for (qsizetype i = 0; i < key.size() && ascii; ++i) {
            // A character outside ASCII ends the loop, and what was narrowed so far is dropped for
            // the encoded key below.
            ascii = key[i].unicode() < 0x80;
            narrow[i] = char(key[i].unicode());
        }
        if (ascii)
            return JsonTreeValue(
                m_json, m_json->find(m_index, QByteArrayView(narrow, key.size()), &m_after));
    }
    const QByteArray encoded = key.toUtf8();
    return JsonTreeValue(m_json, m_json->find(m_index, encoded, &m_after));
}

QByteArrayView JsonTreeValue::keyBytes() const
{
    // The view points into the tree's storage and copies nothing, so it must not outlive the tree.
    return m_index == npos ? QByteArrayView() : m_json->keyOf(m_json->m_nodes[m_index]);
}

QJsonValue JsonTreeValue::toJsonValue() const
{
    switch (type()) {
    case QJsonValue::Null:
        return QJsonValue(QJsonValue::Null);
    case QJsonValue::Bool:
        return toBool();
    // Integers of up to 15 digits lie below 2^53, so the double holds them exactly.
    case QJsonValue::Double:
        // Only integers are taken, and QJsonDocument keeps those as integers.
        return qint64(toDouble());
    case QJsonValue::String:
        return toString();
    case QJsonValue::Array: {
        QJsonArray array;
        for (const JsonTreeValue item : toArray())
            array.append(item.toJsonValue());
        return array;
    }
    case QJsonValue::Object: {
        QJsonObject object;
        for (const JsonTreeValue member : members())
            object.insert(QString::fromUtf8(member.keyBytes()), member.toJsonValue());
        return object;
    }
    default:
        return QJsonValue(QJsonValue::Undefined);
    }
}

// Objects the records' tagged form may claim: a lone date, map or value tag, or a type name.
bool JsonTreeValue::mayBeTagged() const
{
    if (size() == 1) {
        // A size of 1 means a container whose only child is the next node, so no lookup is needed.
        const QByteArrayView key = JsonTreeValue(m_json, m_index + 1).keyBytes();
        if (key == "__d" || key == "__m" || key == "__v")
            return true;
    }
    return value(u"__t").isString();
}

QVariant JsonTreeValue::toVariant() const
{
    switch (type()) {
    case QJsonValue::Bool:
        return toBool();
    case QJsonValue::Double:
        return qlonglong(toDouble());
    case QJsonValue::String:
        return toString();
    case QJsonValue::Array: {
        QVariantList list;
        list.reserve(size());
        for (const JsonTreeValue item : toArray())
            list.append(item.toVariant());
        return list;
    }
    case QJsonValue::Object: {
        // A tagged object goes to Records whole, with all it holds; in any other, each member is
        // tested again as the recursion reaches it.
        if (mayBeTagged())
            return Records::fromJson(toJsonValue(), QMetaType::fromType<QVariant>());
        QVariantMap map;
        for (const JsonTreeValue member : members())
            map.insert(QString::fromUtf8(member.keyBytes()), member.toVariant());
        return map;
    }
    default:
        return {};
    }
}
