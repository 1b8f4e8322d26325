#include "LineNumberSet.h"

void LineNumberSet::assign(const QStringList& lines)
{
    m_lines.clear();
    m_filter.assign(FILTER_BITS / 64, 0);
    for (const QString& line : lines) {
        const std::string text = line.toStdString();
        const size_t bit = bitOf(Hash{}(text));
        m_filter[bit / 64] |= std::uint64_t(1) << (bit % 64);
        m_lines.insert(text);
    }
}

bool LineNumberSet::contains(std::string_view line) const
{
    if (m_lines.empty())
        return false;
    const size_t bit = bitOf(Hash{}(line));
    if (!(m_filter[bit / 64] >> (bit % 64) & 1))
        return false;
    return m_lines.find(line) != m_lines.end();
}
