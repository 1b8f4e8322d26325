/*
 * Answers membership in two stages, a 65536-bit filter and then the exact set; assign fills both
 * from the same UTF-8 bytes, so different texts sharing a bit cost only an extra lookup.
 */
#include "LineNumberSet.h"

#include <cstring>

namespace {
constexpr std::uint64_t MIX = 0x9E3779B97F4A7C15ULL;

std::uint64_t mixed(std::uint64_t hash, const char* bytes, size_t count)
{
    std::uint64_t word = 0;
    if (count > 0)
        std::memcpy(&word, bytes, count);
    hash = (hash ^ word) * MIX;
    return hash ^ (hash >> 29);
}
} // namespace

// The top bits of the product: every byte of the text reaches them.
size_t LineNumberSet::bitOf(std::string_view text)
{
    // Starting from the length keeps apart texts whose zero-padded last words are equal, such as
    // "1" and "1" followed by a NUL.
    std::uint64_t hash = std::uint64_t(text.size()) * MIX;
    size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t))
        hash = mixed(hash, text.data() + at, sizeof(std::uint64_t));
    hash = mixed(hash, text.data() + at, text.size() - at) * MIX;
    return size_t(hash >> (64 - FILTER_SHIFT));
}

void LineNumberSet::assign(const QStringList& lines)
{
    m_lines.clear();
    m_filter.assign(FILTER_BITS / 64, 0);
    for (const QString& line : lines) {
        const std::string text = line.toStdString();
        const size_t bit = bitOf(text);
        m_filter[bit / 64] |= std::uint64_t(1) << (bit % 64);
        m_lines.insert(text);
    }
}

bool LineNumberSet::contains(std::string_view line) const
{
    // Before the first assign the filter has no words, so this return also keeps the index below
    // in range.
    if (m_lines.empty())
        return false;
    const size_t bit = bitOf(line);
    if (!(m_filter[bit / 64] >> (bit % 64) & 1))
        return false;
    return m_lines.find(line) != m_lines.end();
}
