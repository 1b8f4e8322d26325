/*
 * Counts matches in two stores, slots indexed by campaign number and a sorted list for the rest,
 * which counts() merges into one ascending list.
 */
#include "CampaignTally.h"

#include <algorithm>

int CampaignTally::add(double campaign)
{
    // The range is tested before the cast, as converting a double outside int's range is
    // undefined. 12.5 becomes slot 12, fails the comparison and goes to the list.
    if (campaign >= 1 && campaign < SLOTS) {
        const int slot = int(campaign);
        if (double(slot) == campaign) {
            if (size_t(slot) >= m_slots.size())
                m_slots.resize(size_t(slot) + 1, 0);
            return ++m_slots[size_t(slot)];
        }
    }
    // Equal numbers share an entry: the one met first names it (0 and -0 are one campaign).
    auto found = std::lower_bound(m_others.begin(), m_others.end(), campaign,
                                  [](const auto& entry, double key) { return entry.first < key; });
    if (found == m_others.end() || found->first != campaign)
        found = m_others.insert(found, {campaign, 0});
    return ++found->second;
}

std::vector<std::pair<double, int>> CampaignTally::counts() const
{
    std::vector<std::pair<double, int>> out;
    out.reserve(m_others.size() + m_slots.size());
    auto other = m_others.cbegin();
    for (size_t slot = 1; slot < m_slots.size(); ++slot) {
        if (m_slots[slot] == 0)
            continue;
        const double campaign = double(slot);
        // No number is in both stores, so a strict comparison is enough: 2.5 comes out between
        // slots 2 and 3.
        for (; other != m_others.cend() && other->first < campaign; ++other)
            out.push_back(*other);
        out.emplace_back(campaign, m_slots[slot]);
    }
    out.insert(out.end(), other, m_others.cend());
    return out;
}
