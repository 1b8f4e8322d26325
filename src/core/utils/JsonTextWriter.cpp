/*
 * Appends JSON tokens to one growing string, with no tree in between. Every value, and every
 * opening bracket, goes through beforeValue, which puts the comma; key does so for itself. Two
 * pieces of state carry the structure: the nesting depth and whether the next item needs a comma.
 * Misuse does not throw but sets a lasting broken mark, so the caller asks isComplete before using
 * the bytes.
 */
#include "JsonTextWriter.h"

#include "FixedDateText.h"

#include <QStringView>

#include <charconv>
#include <cmath>
#include <iterator>

namespace {
// Integral doubles up to 2^53 are written as integers, as a JSON reader keeps them.
constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;

void appendEscaped(std::string& out, char16_t c)
{
    switch (c) {
    case u'"':
        out.append("\\\"");
        return;
    case u'\\':
        out.append("\\\\");
        return;
    case u'\b':
        out.append("\\b");
        return;
    case u'\f':
        out.append("\\f");
        return;
    case u'\n':
        out.append("\\n");
        return;
    case u'\r':
        out.append("\\r");
        return;
    case u'\t':
        out.append("\\t");
        return;
    default:
        break;
    }
    static const char hex[] = "0123456789abcdef";
    const char escape[] = {'\\', 'u', '0', '0', hex[(c >> 4) & 0xf], hex[c & 0xf]};
    out.append(escape, sizeof(escape));
}

bool needsEscape(char16_t c)
{
    return c < 0x20 || c == u'"' || c == u'\\';
}

bool isPlainAscii(char16_t c)
{
    // These characters are the same single byte in UTF-8, which is what lets appendPlainRun narrow
    // them one by one.
    return c < 0x80 && !needsEscape(c);
}

// The plain ASCII characters from i on, copied in one step; the index after them.
qsizetype appendPlainRun(std::string& out, QStringView text, qsizetype i)
{
    qsizetype end = i;
    while (end < text.size() && isPlainAscii(text[end].unicode()))
        ++end;
    const size_t at = out.size();
    // Growing once and filling in place saves a capacity check for each character.
    out.resize(at + size_t(end - i));
    for (qsizetype k = i; k < end; ++k)
        out[at + size_t(k - i)] = char(text[k].unicode());
    return end;
}

// ASCII as it is, other characters in runs as UTF-8 (a surrogate pair stays in one run).
void appendQuoted(std::string& out, QStringView text)
{
    out.push_back('"');
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = text[i].unicode();
        if (isPlainAscii(c)) {
            i = appendPlainRun(out, text, i);
            continue;
        }
        if (c >= 0x80) {
            // Both halves of a surrogate pair are above 0x80, so the run cannot end between them;
            // converted apart, each half would be lost.
            qsizetype end = i + 1;
            while (end < size && text[end].unicode() >= 0x80)
                ++end;
            const QByteArray utf8 = text.sliced(i, end - i).toUtf8();
            out.append(utf8.constData(), size_t(utf8.size()));
            i = end;
            continue;
        }
        appendEscaped(out, c);
        ++i;
    }
    out.push_back('"');
}
} // namespace

JsonTextWriter::JsonTextWriter(qsizetype reserve)
{
    m_text.reserve(size_t(reserve));
}

void JsonTextWriter::beforeValue()
{
    // Text at depth 0 means a whole value is already there. The second one is still written, but
    // isComplete stays false from now on.
    if (m_depth == 0 && !m_text.empty())
        m_broken = true;
    if (m_needsComma)
        m_text.push_back(',');
    // Set after each value and cleared by open and key: an array of 1 and 2 gives "[", "1", ",2",
    // "]", with no comma after the bracket.
    m_needsComma = true;
}

void JsonTextWriter::open(char bracket)
{
    beforeValue();
    m_text.push_back(bracket);
    ++m_depth;
    m_needsComma = false;
}

void JsonTextWriter::close(char bracket)
{
    // A close too many writes nothing and keeps the depth from going below zero.
    if (m_depth == 0) {
        m_broken = true;
        return;
    }
    m_text.push_back(bracket);
    --m_depth;
    // The closed object or array is itself a value, so a sibling after it needs a comma, even if
    // it was empty.
    m_needsComma = true;
}

void JsonTextWriter::beginObject()
{
    open('{');
}

void JsonTextWriter::endObject()
{
    close('}');
}

void JsonTextWriter::beginArray()
{
    open('[');
}

void JsonTextWriter::endArray()
{
    close(']');
}

void JsonTextWriter::key(QLatin1StringView name)
{
    if (m_depth == 0)
        m_broken = true;
    if (m_needsComma)
        m_text.push_back(',');
    m_text.push_back('"');
    // The name is copied without escaping, so a quote or backslash in it would break the text.
    m_text.append(name.data(), size_t(name.size()));
    m_text.append("\":");
    // The value belonging to this key must follow the colon directly; beforeValue then sets the
    // comma again for the next key.
    m_needsComma = false;
}

void JsonTextWriter::text(const QString& value)
{
    // A null QString becomes null, while an empty one that is not null becomes "".
    if (value.isNull()) {
        null();
        return;
    }
    beforeValue();
    appendQuoted(m_text, value);
}

void JsonTextWriter::number(double value)
{
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        null();
        return;
    }
    beforeValue();
    // The longest shortest-form double takes 24 characters, so to_chars cannot run out of room.
    char digits[32];
    // 42.0 is written as 42, while 0.25 takes the double form. The range test also keeps the cast
    // to qint64 defined: 1e300 never reaches it.
    const bool integral = std::abs(value) <= LARGEST_EXACT_INTEGER && value == std::trunc(value);
    const std::to_chars_result written =
        integral ? std::to_chars(digits, std::end(digits), qint64(value))
                 : std::to_chars(digits, std::end(digits), value);
    m_text.append(digits, size_t(written.ptr - digits));
}

void JsonTextWriter::flag(bool value)
{
    beforeValue();
    m_text.append(value ? "true" : "false");
}

void JsonTextWriter::date(const QDateTime& value)
{
    if (!value.isValid()) {
        null();
        return;
    }
    const QDateTime utc = value.toUTC();
    char fixed[FixedDateText::UTC_TEXT_SIZE];
    // Called once for both ways below, as appendQuoted adds no comma of its own.
    beforeValue();
    // Always a text, as the records' conversion gives: "" where the formatter writes none.
    if (!FixedDateText::writeUtc(utc, fixed)) {
        appendQuoted(m_text, utc.toString(Qt::ISODateWithMs));
        return;
    }
    m_text.push_back('"');
    // The buffer has no terminating zero, so the length must be given; its digits and marks need
    // no escaping.
    m_text.append(fixed, FixedDateText::UTC_TEXT_SIZE);
    m_text.push_back('"');
}

void JsonTextWriter::null()
{
    beforeValue();
    m_text.append("null");
}
