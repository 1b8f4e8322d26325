#pragma once

#include <cstddef>
#include <optional>
#include <string>

// A search's LIKE pattern, matched against a text exactly as the database's LIKE without an
// escape character matches it: "%" any run of characters, "_" one character, ASCII letters in
// either case, the text read up to its first NUL. The search's usual pattern, "%" + an ASCII
// keyword without wildcards + "%", is a case-blind search for the keyword, done here; any other
// pattern goes to the database's own matcher.
class KeywordPattern {
public:
    // The pattern as the database reads a bound text: up to its first NUL.
    explicit KeywordPattern(const char* pattern);

    // The text as the database gives it: its bytes, then a NUL. False for a null text, as LIKE
    // gives no match for NULL.
    bool matches(const char* text, int bytes) const;

    // True when the pattern is matched here rather than by the database.
    bool isPlainKeyword() const { return m_keyword.has_value(); }

private:
    bool containsKeyword(const char* text, size_t length) const;

    std::string m_pattern;
    // The plain keyword, lower-cased.
    std::optional<std::string> m_keyword;
};
