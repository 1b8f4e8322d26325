#pragma once

#include "FlatJsonValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <vector>

// A read-only JSON tree over UTF-8 bytes, kept as one flat list of nodes: strings stay as byte
// ranges until read, keys are compared as bytes. It takes only the plain form of JSON and turns
// away anything where a full parser's reading could be in doubt (duplicate keys, numbers other
// than short integers, lone surrogate escapes, control characters, deep nesting, a byte-order
// mark); the caller then reads the bytes with QJsonDocument instead.
//
//     FlatJson json;
//     if (json.read(body) && json.root().isObject())
//         name = json.root().value(u"name").toString();
class FlatJson {
public:
    // Whether the bytes are one JSON value, alone but for white space, of the plain form.
    bool read(const QByteArray& bytes);
    FlatJsonValue root() const { return FlatJsonValue(this, m_nodes.empty() ? npos : 0); }

private:
    friend class FlatJsonValue;
    friend class FlatJsonValue::Children::Iterator;
    static constexpr quint32 npos = FlatJsonValue::npos;

    struct Node {
        QJsonValue::Type type = QJsonValue::Null;
        bool flag = false;    // a Bool's value
        bool escaped = false; // a String with escapes
        quint32 keyBegin = 0; // a member's key, its raw bytes
        quint32 keyLength = 0;
        quint32 begin = 0; // a String's raw bytes between the quotes
        quint32 length = 0;
        quint32 end = 0;      // the node after this one's subtree
        quint32 size = 0;     // children of a container
        quint32 table = npos; // first slot of a large object's key table
        quint32 tableSize = 0;
        double number = 0;
    };

    class Scanner;

    QByteArrayView keyOf(const Node& node) const
    {
        return QByteArrayView(m_bytes.constData() + node.keyBegin, node.keyLength);
    }
    quint32 find(quint32 object, QByteArrayView key) const;
    bool indexKeys(quint32 object);
    QString text(const Node& node) const;
    QByteArray utf8(const Node& node) const;
    static void appendCodePoint(QByteArray& bytes, const char** at);

    QByteArray m_bytes;
    std::vector<Node> m_nodes;
    // Open-addressed key tables of large objects: node index + 1, 0 for an empty slot.
    std::vector<quint32> m_slots;
};
