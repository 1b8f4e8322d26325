/*
 * Reads JSON text into a flat array of nodes that point back into the kept bytes by offset, so a
 * text is decoded only when it is asked for. The scanner appends nodes in document order, a
 * container before its children, and each node's end is the index just past its subtree, which is
 * how siblings are stepped over. It takes a strict subset of JSON and turns any other text away as
 * a whole, leaving no nodes behind. Objects with many members also get a hash table in one shared
 * slot array, built when the object closes and used by find().
 */
#include "FlatJson.h"

#include <array>
#include <cstring>

namespace {
// Deeper nesting is left to the full parser.
constexpr int maxDepth = 64;
// Up to this many members an object's keys are compared pairwise, above it they are hashed.
constexpr quint32 smallObject = 8;
// Integers of up to this many digits are exact as doubles whichever way they are read.
constexpr int maxDigits = 15;

// Building a table and searching it must use this same function, since the slots hold node
// positions and no hashes. The cast to quint8 keeps bytes from 0x80 up from being sign-extended
// into the high bits.
quint32 hashOf(QByteArrayView key)
{
    quint32 hash = 2166136261u;
    for (const char c : key)
        hash = (hash ^ quint8(c)) * 16777619u;
    return hash;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Bytes a text's body cannot pass over plainly: the quote, the backslash, control characters
// and the start of any multi-byte UTF-8 sequence.
constexpr auto specialBytes = [] {
    std::array<bool, 256> special{};
    for (int c = 0; c < 256; ++c)
        special[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return special;
}();

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

// Recursive descent over the bytes; every method returns false to turn the text away.
class FlatJson::Scanner {
public:
    Scanner(FlatJson& json)
        : m_json(json)
        , m_at(json.m_bytes.constData())
        , m_begin(m_at)
        , m_end(m_at + json.m_bytes.size())
    {}

    bool document()
    {
        skipBlanks();
        if (!value(0, 0, 0))
            return false;
        skipBlanks();
        // Only blanks may follow the root value, so "{} x" is turned away.
        return m_at == m_end;
    }

private:
    void skipBlanks()
    {
        while (m_at < m_end && isBlank(*m_at))
            ++m_at;
    }

    quint32 offset() const { return quint32(m_at - m_begin); }

    // Gives back an index, not a reference: the node array may be reallocated while children are
    // read, which would leave a reference dangling.
    quint32 push(QJsonValue::Type type, quint32 keyBegin, quint32 keyLength)
    {
        Node node;
        node.type = type;
        node.keyBegin = keyBegin;
        node.keyLength = keyLength;
        m_json.m_nodes.push_back(node);
        return quint32(m_json.m_nodes.size() - 1);
    }

    // The node is pushed before its value is scanned, so a container precedes its children. When
    // the scan then fails the node stays behind, and read() clears the whole array.
    bool value(int depth, quint32 keyBegin, quint32 keyLength)
    {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return object(depth, push(QJsonValue::Object, keyBegin, keyLength));
        case '[':
            return array(depth, push(QJsonValue::Array, keyBegin, keyLength));
        case '"':
            return string(push(QJsonValue::String, keyBegin, keyLength));
        case 't':
            return literal("true", push(QJsonValue::Bool, keyBegin, keyLength), true);
        case 'f':
            return literal("false", push(QJsonValue::Bool, keyBegin, keyLength), false);
        case 'n':
            return literal("null", push(QJsonValue::Null, keyBegin, keyLength), false);
        default:
            return number(push(QJsonValue::Double, keyBegin, keyLength));
        }
    }

    bool literal(const char* word, quint32 index, bool flag)
    {
        const size_t length = std::strlen(word);
        // The length test comes first so that memcmp cannot run past the end. What follows the
        // word is not checked here: in "[truex]" the container finds neither a comma nor the
        // bracket and fails.
        if (size_t(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0)
            return false;
        m_at += length;
        Node& node = m_json.m_nodes[index];
        node.flag = flag;
        node.end = index + 1;
        return true;
    }

    // An optional minus and 1 to 15 digits without a leading zero; "-0" and anything with a
    // fraction or an exponent are left to the full parser.
    bool number(quint32 index)
    {
        const bool negative = *m_at == '-';
        if (negative)
            ++m_at;
        const char* digits = m_at;
        qint64 value = 0;
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9') {
            // A sixteenth digit turns the number away, so the sum cannot overflow qint64 and stays
            // below 2^53, where doubles hold integers exactly.
            if (m_at - digits == maxDigits)
                return false;
            value = value * 10 + (*m_at++ - '0');
        }
        const qsizetype count = m_at - digits;
        // As number() is the default case of value(), any character that starts no value also ends
        // here, with a count of 0; so does a lone minus.
        if (count == 0 || (*digits == '0' && (count > 1 || negative)))
            return false;
        // Without this check "12.5" would leave a finished node of 12 with the scan standing at
        // the point.
        if (m_at < m_end && (*m_at == '.' || *m_at == 'e' || *m_at == 'E'))
            return false;
        Node& node = m_json.m_nodes[index];
        node.number = double(negative ? -value : value);
        node.end = index + 1;
        return true;
    }

    bool string(quint32 index)
    {
        ++m_at;
        const quint32 begin = offset();
        bool escaped = false;
        if (!stringBody(&escaped))
            return false;
        Node& node = m_json.m_nodes[index];
        node.begin = begin;
        // The scan already stands past the closing quote, hence the minus one. For "ab" with its
        // opening quote at offset 0, begin is 1, the offset is 4 and the length is 2.
        node.length = offset() - begin - 1;
        node.escaped = escaped;
        node.end = index + 1;
        return true;
    }

    // Up to and past the closing quote.
    bool stringBody(bool* escaped)
    {
        while (m_at < m_end) {
            // Passes over plain ASCII with one table lookup per byte; only special bytes reach the
            // checks below.
            while (m_at < m_end && !specialBytes[quint8(*m_at)])
                ++m_at;
            if (m_at == m_end)
                return false;
            const quint8 c = quint8(*m_at);
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                *escaped = true;
                if (!escape())
                    return false;
            } else if (!utf8Sequence()) {
                return false;
            }
        }
        return false;
    }

    bool escape()
    {
        ++m_at;
        if (m_at == m_end)
            return false;
        switch (*m_at++) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u':
            return unicodeEscape();
        default:
            return false;
        }
    }

    int hex4()
    {
        // Checked once for all four digits, so the loop can read without testing for the end.
        if (m_end - m_at < 4)
            return -1;
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(*m_at++);
            if (digit < 0)
                return -1;
            code = code * 16 + digit;
        }
        return code;
    }

    // A \u escape past its "u"; a surrogate only as a whole pair.
    bool unicodeEscape()
    {
        const int code = hex4();
        // A low surrogate cannot come first. appendCodePoint() decodes without checks of its own
        // and relies on the pairs having been verified here.
        if (code < 0 || (code >= 0xDC00 && code <= 0xDFFF))
            return false;
        if (code < 0xD800 || code > 0xDBFF)
            return true;
        if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
            return false;
        m_at += 2;
        const int low = hex4();
        return low >= 0xDC00 && low <= 0xDFFF;
    }

    // A well-formed UTF-8 sequence of a non-ASCII code point: no overlong form, no surrogate,
    // nothing beyond U+10FFFF.
    bool utf8Sequence()
    {
        const quint8 lead = quint8(*m_at);
        int extra = 0;
        char32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The lead byte and its continuation bytes must all lie within the text, so more than
        // extra bytes have to remain.
        if (m_end - m_at <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            const quint8 next = quint8(m_at[i]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
        // The lead byte alone does not rule out every bad form: E0 80 80 yields 0, below the least
        // value 0x800 for three bytes. E2 82 AC yields 0x20AC and passes.
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        m_at += extra + 1;
        return true;
    }

    // A member's key: a string without escapes.
    bool key(quint32* begin, quint32* length)
    {
        if (m_at == m_end || *m_at != '"')
            return false;
        ++m_at;
        *begin = offset();
        bool escaped = false;
        // Keys are later compared and hashed as raw bytes, where an escaped spelling of "a" would
        // differ from a plain one, so a key with any escape is refused.
        if (!stringBody(&escaped) || escaped)
            return false;
        *length = offset() - *begin - 1;
        return true;
    }

    bool array(int depth, quint32 index)
    {
        return container(depth, index, ']', [this, depth] { return value(depth + 1, 0, 0); });
    }

    bool object(int depth, quint32 index)
    {
        const auto member = [this, depth] {
            quint32 keyBegin = 0;
            quint32 keyLength = 0;
            if (!key(&keyBegin, &keyLength))
                return false;
            skipBlanks();
            if (m_at == m_end || *m_at++ != ':')
                return false;
            skipBlanks();
            return value(depth + 1, keyBegin, keyLength);
        };
        // The order matters: indexKeys() walks the members by the size and end that container()
        // sets once the closing brace is read.
        return container(depth, index, '}', member) && m_json.indexKeys(index);
    }

    // A list or an object from its opening bracket: children read by child() and separated by
    // commas, up to the closing one.
    template <class Child>
    bool container(int depth, quint32 index, char close, const Child& child)
    {
        // The root has depth 0, so 64 nested containers pass and the 65th is refused, which also
        // bounds the recursion.
        if (depth >= maxDepth)
            return false;
        ++m_at;
        skipBlanks();
        quint32 size = 0;
        if (m_at < m_end && *m_at == close) {
            ++m_at;
        } else {
            // A comma must be followed by another child. In "[1,]" value() meets the bracket,
            // number() finds no digit and the text is turned away.
            for (;;) {
                skipBlanks();
                if (!child())
                    return false;
                ++size;
                skipBlanks();
                if (m_at == m_end)
                    return false;
                const char c = *m_at++;
                if (c == close)
                    break;
                if (c != ',')
                    return false;
            }
        }
        // Fetched only now, after the children have been pushed. For [1,[2],3] the nodes are 0 to
        // 4: the outer list has size 3 and end 5, the inner one at 2 has end 4, so its children
        // are visited as 1, 2, 4.
        Node& node = m_json.m_nodes[index];
        node.size = size;
        node.end = quint32(m_json.m_nodes.size());
        return true;
    }

    FlatJson& m_json;
    const char* m_at;
    const char* m_begin;
    const char* m_end;
};

bool FlatJson::read(const QByteArray& bytes)
{
    // Nodes hold offsets into these bytes, so both have to be replaced together.
    m_bytes = bytes;
    m_nodes.clear();
    m_slots.clear();
    // Offsets and node indices are 32-bit, and npos is reserved for "none". Each node takes at
    // least one byte of text, so this limit covers the indices too.
    if (bytes.size() >= qsizetype(npos))
        return false;
    // A starting guess of one node per 24 bytes, 104 for a text of 2400; the array still grows
    // when there are more.
    m_nodes.reserve(size_t(bytes.size() / 24 + 4));
    if (Scanner(*this).document())
        return true;
    m_nodes.clear();
    m_slots.clear();
    return false;
}

// Builds a large object's key table; false when a key repeats, which any object is checked for.
bool FlatJson::indexKeys(quint32 object)
{
    const Node& node = m_nodes[object];
    if (node.size <= smallObject) {
        // The inner loop starts after the outer member's subtree, so each pair is compared once
        // and nested keys are left out. That is at most 28 comparisons for 8 members. No table is
        // set, which sends find() to its linear scan.
        for (quint32 i = object + 1; i < node.end; i = m_nodes[i].end) {
            for (quint32 j = m_nodes[i].end; j < node.end; j = m_nodes[j].end) {
                if (keyOf(m_nodes[i]) == keyOf(m_nodes[j]))
                    return false;
            }
        }
        return true;
    }
    // A power of two, so that a mask can replace the modulo, and at least twice the member count,
    // so that free slots remain to end a search. Nine members need 18 and get 32.
    quint32 capacity = 16;
    while (capacity < node.size * 2)
        capacity *= 2;
    // Inner objects close first, so their tables already lie in the shared array; this one starts
    // behind them and is addressed from its own start.
    const quint32 table = quint32(m_slots.size());
    m_slots.resize(m_slots.size() + capacity, 0);
    for (quint32 i = object + 1; i < node.end; i = m_nodes[i].end) {
        const QByteArrayView key = keyOf(m_nodes[i]);
        quint32 slot = hashOf(key) & (capacity - 1);
        // A taken slot holds either the same key, which turns the text away, or another key, which
        // moves the probe on to the next slot, wrapping at the end.
        while (m_slots[table + slot] != 0) {
            if (keyOf(m_nodes[m_slots[table + slot] - 1]) == key)
                return false;
            slot = (slot + 1) & (capacity - 1);
        }
        // Stored as index plus one, because 0 marks a free slot.
        m_slots[table + slot] = i + 1;
    }
    m_nodes[object].table = table;
    m_nodes[object].tableSize = capacity;
    return true;
}

quint32 FlatJson::find(quint32 object, QByteArrayView key) const
{
    const Node& node = m_nodes[object];
    if (node.table == npos) {
        for (quint32 i = object + 1; i < node.end; i = m_nodes[i].end) {
            if (keyOf(m_nodes[i]) == key)
                return i;
        }
        return npos;
    }
    const quint32 mask = node.tableSize - 1;
    // Must probe in the same order as indexKeys(). A free slot proves the key absent, as insertion
    // would have used it, and the spare capacity guarantees that one is met.
    for (quint32 slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        const quint32 entry = m_slots[node.table + slot];
        if (entry == 0)
            return npos;
        if (keyOf(m_nodes[entry - 1]) == key)
            return entry - 1;
    }
}

QByteArray FlatJson::utf8(const Node& node) const
{
    const char* at = m_bytes.constData() + node.begin;
    const char* end = at + node.length;
    if (!node.escaped)
        return QByteArray(at, node.length);
    QByteArray bytes;
    bytes.reserve(node.length);
    while (at < end) {
        const char* run = at;
        // A bytewise search is enough: the bytes of a multi-byte UTF-8 sequence are all 0x80 or
        // above and cannot be mistaken for a backslash.
        while (at < end && *at != '\\')
            ++at;
        bytes.append(run, at - run);
        if (at == end)
            break;
        // The byte after the backslash exists because the scanner accepts only complete escapes.
        const char c = at[1];
        at += 2;
        switch (c) {
        case 'b':
            bytes.append('\b');
            break;
        case 'f':
            bytes.append('\f');
            break;
        case 'n':
            bytes.append('\n');
            break;
        case 'r':
            bytes.append('\r');
            break;
        case 't':
            bytes.append('\t');
            break;
        case 'u':
            appendCodePoint(bytes, &at);
            break;
        // A quote, a backslash or a slash stands for itself.
        default:
            bytes.append(c);
            break;
        }
    }
    return bytes;
}

// A \u escape past its "u" (a surrogate pair as a whole, checked when read) as UTF-8.
void FlatJson::appendCodePoint(QByteArray& bytes, const char** at)
{
    // Moves the caller's position past the four digits, so the order of the calls matters.
    const auto hex4 = [at] {
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i)
            unit = unit * 16 + char32_t(hexValue(*(*at)++));
        return unit;
    };
    char32_t code = hex4();
    // A high surrogate is followed by a second escape, whose backslash and "u" are skipped first.
    // D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (code >= 0xD800 && code <= 0xDBFF) {
        *at += 2;
        code = 0x10000 + ((code - 0xD800) << 10) + (hex4() - 0xDC00);
    }
    // Six bits go into each continuation byte and the rest into the lead byte: 0xE9 becomes C3 A9.
    if (code < 0x80) {
        bytes.append(char(code));
    } else if (code < 0x800) {
        bytes.append(char(0xC0 | (code >> 6)));
        bytes.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        bytes.append(char(0xE0 | (code >> 12)));
        bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
        bytes.append(char(0x80 | (code & 0x3F)));
    } else {
        bytes.append(char(0xF0 | (code >> 18)));
        bytes.append(char(0x80 | ((code >> 12) & 0x3F)));
        bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
        bytes.append(char(0x80 | (code & 0x3F)));
    }
}

QString FlatJson::text(const Node& node) const
{
    // Without escapes the kept bytes are already the text and are decoded in place, with no copy
    // in between.
    if (!node.escaped)
        return QString::fromUtf8(m_bytes.constData() + node.begin, node.length);
    return QString::fromUtf8(utf8(node));
}
