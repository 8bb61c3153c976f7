/*
 * Layers the chips of one hand into pots by how much each seat put in, then pays each pot by
 * score. The eligible seats that BuildPots records are the ones SplitPots compares. Neither
 * function keeps state between calls.
 */
#include "Pots.h"

#include <algorithm>

namespace cardroom::standin::poker {

std::vector<Pot> BuildPots(const std::map<int, std::int64_t>& contributed, const std::set<int>& live) {
    std::set<std::int64_t> levels;
    for (const auto& [seat, amount] : contributed) {
        if (amount > 0) levels.insert(amount);
    }
    std::vector<Pot> pots;
    std::int64_t below = 0;
    std::int64_t carry = 0;  // chips of a lowest layer that no live seat reached
    for (const std::int64_t level : levels) {
        Pot pot;
        for (const auto& [seat, amount] : contributed) {
            // Each seat adds only its slice between below and level: with 100, 300 and 300 in,
            // level 100 takes 300 and level 300 takes 0 + 200 + 200.
            pot.amount += std::min(amount, level) - std::min(amount, below);
            if (amount >= level && live.contains(seat)) pot.eligible.push_back(seat);
        }
        below = level;
        if (pot.eligible.empty()) {
            if (pots.empty()) {
                carry += pot.amount;
            } else {
                // Only folded seats put in this much, so the excess goes to the last pot.
                pots.back().amount += pot.amount;
            }
        } else if (!pots.empty() && pots.back().eligible == pot.eligible) {
            pots.back().amount += pot.amount;  // the same contenders: one pot
        } else {
            pot.amount += carry;
            carry = 0;
            pots.push_back(std::move(pot));
        }
    }
    return pots;
}

std::map<int, std::int64_t> SplitPots(const std::vector<Pot>& pots, const std::map<int, std::uint32_t>& scores,
                                      int button, int seatCount) {
    std::map<int, std::int64_t> won;
    for (const Pot& pot : pots) {
        std::uint32_t best = 0;
        // A seat without a score counts as 0 and can still win if no other scores higher.
        for (const int seat : pot.eligible) best = std::max(best, scores.contains(seat) ? scores.at(seat) : 0u);
        std::vector<int> winners;
        for (const int seat : pot.eligible) {
            if ((scores.contains(seat) ? scores.at(seat) : 0u) == best) winners.push_back(seat);
        }
        // Without a winner the division by count would be by zero.
        if (winners.empty()) continue;
        // From the first seat left of the button: that order takes the odd chips.
        const auto distance = [&](int seat) { return ((seat - button - 1) % seatCount + seatCount) % seatCount; };
        // With button 2 of 6 seats, seat 3 sorts first (distance 0) and seat 2 last (5).
        std::sort(winners.begin(), winners.end(), [&](int a, int b) { return distance(a) < distance(b); });
        const auto count = static_cast<std::int64_t>(winners.size());
        const std::int64_t share = pot.amount / count;
        std::int64_t odd = pot.amount % count;
        for (const int seat : winners) {
            // 200 among three pays 67, 67 and 66.
            won[seat] += share + (odd > 0 ? 1 : 0);
            if (odd > 0) --odd;
        }
    }
    return won;
}

}  // namespace cardroom::standin::poker
