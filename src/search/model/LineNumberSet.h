#pragma once

#include <QStringList>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Line numbers as UTF-8 texts, looked up by the stored bytes of a scanned row. A bit per hash
// value stands in front of the set: most lines a scan tests are not in it, and a clear bit
// tells that without walking a bucket of the set. The bit's hash is a multiply over the text's
// words, a fraction of the set's own hash: the scan asks once per match.
class LineNumberSet {
public:
    void assign(const QStringList& lines);
    bool contains(std::string_view line) const;

private:
    static constexpr int FILTER_SHIFT = 16;
    static constexpr size_t FILTER_BITS = size_t(1) << FILTER_SHIFT;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    static size_t bitOf(std::string_view text);

    std::unordered_set<std::string, Hash, std::equal_to<>> m_lines;
    std::vector<std::uint64_t> m_filter;
};
