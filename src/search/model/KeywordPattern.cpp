#include "KeywordPattern.h"

#include <sqlite3.h>

#include <cstring>

namespace {
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// "%", then ASCII without "%" or "_", then "%": the keyword between, else nothing.
std::optional<std::string> plainKeywordOf(const std::string& pattern)
{
    if (pattern.size() < 2 || pattern.front() != '%' || pattern.back() != '%')
        return std::nullopt;
    std::string keyword;
    keyword.reserve(pattern.size() - 2);
    for (size_t i = 1; i + 1 < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' || c == '_' || static_cast<unsigned char>(c) >= 0x80)
            return std::nullopt;
        keyword.push_back(lowerAscii(c));
    }
    return keyword;
}

// The keyword's bytes at `at`, ASCII letters in either case.
bool keywordAt(const char* at, const std::string& keyword)
{
    for (size_t i = 0; i < keyword.size(); ++i) {
        if (lowerAscii(at[i]) != keyword[i])
            return false;
    }
    return true;
}
} // namespace

KeywordPattern::KeywordPattern(const char* pattern)
    : m_pattern(pattern ? pattern : "")
    , m_keyword(plainKeywordOf(m_pattern))
{}

bool KeywordPattern::matches(const char* text, int bytes) const
{
    if (!text)
        return false;
    if (!m_keyword)
        return sqlite3_strlike(m_pattern.c_str(), text, 0) == 0;
    return containsKeyword(text, bytes > 0 ? size_t(bytes) : 0);
}

// An ASCII keyword meets a text's characters only where the text has the same ASCII bytes:
// the bytes of any other character are all 0x80 or above, however the text is encoded. Texts
// are short: a plain pass over their bytes beats the library's vector searches.
bool KeywordPattern::containsKeyword(const char* text, size_t length) const
{
    const std::string& keyword = *m_keyword;
    const size_t size = keyword.size();
    if (size == 0)
        return true;
    const char first = keyword.front();
    for (size_t at = 0; at + size <= length; ++at) {
        if (lowerAscii(text[at]) != first || !keywordAt(text + at, keyword))
            continue;
        // LIKE reads the text up to its first NUL: the first match must end before it.
        return std::memchr(text, 0, at + size) == nullptr;
    }
    return false;
}
