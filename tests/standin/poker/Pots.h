// The main pot and side pots of a hand, and their split among the winners.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace cardroom::standin::poker {

struct Pot {
    std::int64_t amount = 0;
    std::vector<int> eligible;  // seats still in the hand that put in enough, ascending
};

// Layers the chips each seat put in this hand into pots, the main pot first.
// Only `live` seats (not folded) can win; chips of folded seats stay in the
// pots they reached. A layer that no live seat reached joins the pot below it.
std::vector<Pot> BuildPots(const std::map<int, std::int64_t>& contributed, const std::set<int>& live);

// What each seat wins: each pot goes to its eligible seats with the highest
// score, split evenly; odd chips go one by one to those winners from the first
// seat left of the button onward (seats 0..seatCount-1, wrapping).
std::map<int, std::int64_t> SplitPots(const std::vector<Pot>& pots, const std::map<int, std::uint32_t>& scores,
                                      int button, int seatCount);

}  // namespace cardroom::standin::poker
