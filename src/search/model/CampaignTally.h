#pragma once

#include <utility>
#include <vector>

// Matches counted per campaign number as a scan meets them. Whole campaign numbers from 1 up to
// a few thousand, which are what the tables hold, are counted in a slot of their own; any other
// number (0, negative, fractional, large) in a sorted list. A scan meets thousands of matches
// over a few hundred campaigns in table order, so a search of the list for every match would
// cost a good part of the scan.
class CampaignTally {
public:
    // The campaign's count with this match.
    int add(double campaign);
    // Each campaign met, with its count, in ascending campaign number.
    std::vector<std::pair<double, int>> counts() const;

private:
    static constexpr int SLOTS = 4096;
    // Index: the campaign number; 0 for campaigns not met.
    std::vector<int> m_slots;
    std::vector<std::pair<double, int>> m_others;
};
