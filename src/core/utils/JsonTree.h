#pragma once

#include "JsonTreeValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>

#include <memory>
#include <vector>

namespace simdjson::dom {
class element;
class parser;
} // namespace simdjson::dom

// A read-only JSON tree over UTF-8 bytes, parsed by simdjson and kept as one flat list of
// nodes: texts stay in the parser's buffer until read, keys are compared as bytes. It turns
// away anything where its reading and QJsonDocument's could differ (duplicate keys, numbers
// other than integers of up to 15 digits, lone surrogate escapes, deep nesting, a byte-order
// mark) as well as anything that is no JSON; the caller then reads the bytes with
// QJsonDocument instead.
//
//     JsonTree json;
//     if (json.read(body) && json.root().isObject())
//         name = json.root().value(u"name").toString();
class JsonTree {
public:
    JsonTree();
    JsonTree(JsonTree&&) noexcept;
    JsonTree& operator=(JsonTree&&) noexcept;
    ~JsonTree();

    // Whether the bytes are one JSON value, alone but for white space, that reads the same here.
    bool read(const QByteArray& bytes);
    JsonTreeValue root() const { return JsonTreeValue(this, m_nodes.empty() ? npos : 0); }

private:
    friend class JsonTreeValue;
    friend class JsonTreeValue::Children::Iterator;
    static constexpr quint32 npos = JsonTreeValue::npos;

    struct Node {
        QJsonValue::Type type = QJsonValue::Null;
        bool flag = false; // a Bool's value
        quint32 keyLength = 0;
        const char* key = nullptr;  // a member's key, decoded
        const char* text = nullptr; // a String's characters, decoded
        quint32 length = 0;
        quint32 end = 0;      // the node after this one's subtree
        quint32 size = 0;     // children of a container
        quint32 table = npos; // first slot of a large object's key table
        quint32 tableSize = 0;
        double number = 0;
    };

    // A parser and node lists with their capacity, kept for the thread's next tree.
    struct Workspace {
        std::unique_ptr<simdjson::dom::parser> parser;
        std::vector<Node> nodes;
        std::vector<quint32> keyTables;
    };
    static std::vector<Workspace>& spareWorkspaces();
    bool takeWorkspace();
    void releaseWorkspace();

    bool add(const simdjson::dom::element& element, QByteArrayView key);
    static QByteArrayView keyOf(const Node& node)
    {
        return QByteArrayView(node.key, node.keyLength);
    }
    // The member at *after is tried first, a small object is then searched from there on and
    // from its start, a large one by its key table; *after becomes the member after the one
    // found.
    quint32 find(quint32 object, QByteArrayView key, quint32* after) const;
    bool indexKeys(quint32 object);

    // Holds the decoded texts the nodes point into.
    std::unique_ptr<simdjson::dom::parser> m_parser;
    std::vector<Node> m_nodes;
    // Open-addressed key tables of large objects: node index + 1, 0 for an empty slot.
    std::vector<quint32> m_slots;
};
