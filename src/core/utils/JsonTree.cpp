#include "JsonTree.h"

#include <simdjson.h>

#include <cstring>

namespace {
// Deeper nesting is left to the full parser.
constexpr size_t maxDepth = 64;
// Up to this many members an object's keys are compared pairwise, above it they are hashed.
constexpr quint32 smallObject = 8;
// Integers up to this size are exact as doubles and read as integers by QJsonDocument too.
constexpr qint64 largestInteger = 999'999'999'999'999;

quint32 hashOf(QByteArrayView key)
{
    quint32 hash = 2166136261u;
    for (const char c : key)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
}

// A few workspaces of moderate size are kept per thread, so a read allocates nothing once its
// thread has read a text of that size.
constexpr size_t keptWorkspaces = 4;
constexpr size_t largestKeptCapacity = 512 * 1024;

// Keys are compared for equality only: the length decides most pairs.
bool sameKey(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// Asked of every key and text of an answer: the first byte rules out nearly all of them
// without a call to compare.
bool startsWithByteOrderMark(QByteArrayView bytes)
{
    return bytes.size() >= 3 && bytes[0] == '\xef' && bytes[1] == '\xbb' && bytes[2] == '\xbf';
}
} // namespace

JsonTree::JsonTree() = default;
JsonTree::JsonTree(JsonTree&&) noexcept = default;

JsonTree& JsonTree::operator=(JsonTree&& other) noexcept
{
    releaseWorkspace();
    m_parser = std::move(other.m_parser);
    m_nodes = std::move(other.m_nodes);
    m_slots = std::move(other.m_slots);
    return *this;
}

JsonTree::~JsonTree()
{
    releaseWorkspace();
}

std::vector<JsonTree::Workspace>& JsonTree::spareWorkspaces()
{
    thread_local std::vector<Workspace> spare;
    return spare;
}

bool JsonTree::takeWorkspace()
{
    std::vector<Workspace>& spare = spareWorkspaces();
    if (!spare.empty()) {
        Workspace& work = spare.back();
        m_parser = std::move(work.parser);
        m_nodes = std::move(work.nodes);
        m_slots = std::move(work.keyTables);
        spare.pop_back();
        return true;
    }
    m_parser = std::make_unique<simdjson::dom::parser>();
    return m_parser->allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, maxDepth) ==
           simdjson::SUCCESS;
}

void JsonTree::releaseWorkspace()
{
    std::vector<Workspace>& spare = spareWorkspaces();
    if (!m_parser || spare.size() >= keptWorkspaces || m_parser->capacity() > largestKeptCapacity)
        return;
    m_nodes.clear();
    m_slots.clear();
    spare.push_back({std::move(m_parser), std::move(m_nodes), std::move(m_slots)});
}

bool JsonTree::read(const QByteArray& bytes)
{
    m_nodes.clear();
    m_slots.clear();
    // QJsonDocument passes over a byte-order mark, which simdjson may not do alike.
    if (bytes.size() >= qsizetype(npos) || startsWithByteOrderMark(bytes))
        return false;
    if (!m_parser && !takeWorkspace())
        return false;
    simdjson::dom::element root;
    if (m_parser->parse(bytes.constData(), size_t(bytes.size())).get(root) != simdjson::SUCCESS)
        return false;
    m_nodes.reserve(size_t(bytes.size() / 24 + 4));
    if (add(root, {}))
        return true;
    m_nodes.clear();
    m_slots.clear();
    return false;
}

// Appends the element and its subtree as nodes; false for what is left to the full parser.
// QJsonDocument drops a U+FEFF written as such at the start of a text or a key and keeps an
// escaped one; decoded, the two look alike, so both are left to it.
bool JsonTree::add(const simdjson::dom::element& element, QByteArrayView key)
{
    using simdjson::dom::element_type;
    if (startsWithByteOrderMark(key))
        return false;
    const quint32 index = quint32(m_nodes.size());
    Node node;
    node.key = key.data();
    node.keyLength = quint32(key.size());
    node.end = index + 1;
    switch (element.type()) {
    case element_type::NULL_VALUE:
        node.type = QJsonValue::Null;
        break;
    case element_type::BOOL:
        node.type = QJsonValue::Bool;
        node.flag = element.get_bool().value_unsafe();
        break;
    case element_type::INT64: {
        const qint64 value = element.get_int64().value_unsafe();
        if (value > largestInteger || value < -largestInteger)
            return false;
        node.type = QJsonValue::Double;
        node.number = double(value);
        break;
    }
    case element_type::STRING: {
        const std::string_view text = element.get_string().value_unsafe();
        if (startsWithByteOrderMark(QByteArrayView(text.data(), qsizetype(text.size()))))
            return false;
        node.type = QJsonValue::String;
        node.text = text.data();
        node.length = quint32(text.size());
        break;
    }
    case element_type::ARRAY: {
        node.type = QJsonValue::Array;
        m_nodes.push_back(node);
        simdjson::dom::array items;
        if (element.get_array().get(items) != simdjson::SUCCESS)
            return false;
        quint32 size = 0;
        for (const simdjson::dom::element item : items) {
            if (!add(item, {}))
                return false;
            ++size;
        }
        m_nodes[index].size = size;
        m_nodes[index].end = quint32(m_nodes.size());
        return true;
    }
    case element_type::OBJECT: {
        node.type = QJsonValue::Object;
        m_nodes.push_back(node);
        simdjson::dom::object members;
        if (element.get_object().get(members) != simdjson::SUCCESS)
            return false;
        quint32 size = 0;
        for (const simdjson::dom::key_value_pair member : members) {
            if (!add(member.value, QByteArrayView(member.key.data(), qsizetype(member.key.size()))))
                return false;
            ++size;
        }
        m_nodes[index].size = size;
        m_nodes[index].end = quint32(m_nodes.size());
        return indexKeys(index);
    }
    default:
        // Reals and integers beyond 64 bits: QJsonDocument keeps whole reals as integers.
        return false;
    }
    m_nodes.push_back(node);
    return true;
}

// Builds a large object's key table; false when a key repeats, which any object is checked for.
bool JsonTree::indexKeys(quint32 object)
{
    const Node& node = m_nodes[object];
    if (node.size <= smallObject) {
        for (quint32 i = object + 1; i < node.end; i = m_nodes[i].end) {
            for (quint32 j = m_nodes[i].end; j < node.end; j = m_nodes[j].end) {
                if (sameKey(keyOf(m_nodes[i]), keyOf(m_nodes[j])))
                    return false;
            }
        }
        return true;
    }
    quint32 capacity = 16;
    while (capacity < node.size * 2)
        capacity *= 2;
    const quint32 table = quint32(m_slots.size());
    m_slots.resize(m_slots.size() + capacity, 0);
    for (quint32 i = object + 1; i < node.end; i = m_nodes[i].end) {
        const QByteArrayView key = keyOf(m_nodes[i]);
        quint32 slot = hashOf(key) & (capacity - 1);
        while (m_slots[table + slot] != 0) {
            if (sameKey(keyOf(m_nodes[m_slots[table + slot] - 1]), key))
                return false;
            slot = (slot + 1) & (capacity - 1);
        }
        m_slots[table + slot] = i + 1;
    }
    m_nodes[object].table = table;
    m_nodes[object].tableSize = capacity;
    return true;
}

quint32 JsonTree::find(quint32 object, QByteArrayView key, quint32* after) const
{
    const Node& node = m_nodes[object];
    const quint32 first = object + 1;
    const quint32 start = *after > object && *after < node.end ? *after : first;
    const auto found = [&](quint32 member) {
        *after = m_nodes[member].end;
        return member;
    };
    if (start != first && sameKey(keyOf(m_nodes[start]), key))
        return found(start);
    if (node.table == npos) {
        for (quint32 i = start; i < node.end; i = m_nodes[i].end) {
            if (sameKey(keyOf(m_nodes[i]), key))
                return found(i);
        }
        for (quint32 i = first; i < start; i = m_nodes[i].end) {
            if (sameKey(keyOf(m_nodes[i]), key))
                return found(i);
        }
        return npos;
    }
    const quint32 mask = node.tableSize - 1;
    for (quint32 slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        const quint32 entry = m_slots[node.table + slot];
        if (entry == 0)
            return npos;
        if (sameKey(keyOf(m_nodes[entry - 1]), key))
            return found(entry - 1);
    }
}
