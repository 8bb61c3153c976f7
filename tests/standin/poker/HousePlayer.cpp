#include "HousePlayer.h"

#include <algorithm>

namespace cardroom::standin::poker {

namespace {

// 0..10: how good the hand is now. Before the flop from the hole cards alone.
int HandStrength(const TurnView& view) {
    if (view.board.size() < 3) {
        std::vector<int> ranks;
        bool suited = true;
        for (const Card card : view.hole) {
            ranks.push_back(Rank(card));
            suited = suited && Suit(card) == Suit(view.hole[0]);
        }
        std::sort(ranks.rbegin(), ranks.rend());
        int strength = (ranks[0] - 2) / 3;  // a high card counts a little
        for (std::size_t i = 0; i + 1 < ranks.size(); ++i) {
            if (ranks[i] == ranks[i + 1]) strength += 3 + ranks[i] / 5;  // a pair
            if (ranks[i] - ranks[i + 1] == 1) strength += 1;             // connected
        }
        if (suited) strength += 1;
        return std::min(strength, 10);
    }
    const HandValue value = BestHand(view.game, view.hole, view.board);
    switch (value.category) {
        case Category::HighCard:
            return value.ranks[0] >= 13 ? 2 : 1;
        case Category::Pair:
            return value.ranks[0] >= 10 ? 5 : 4;
        case Category::TwoPair:
            return 6;
        case Category::Trips:
            return 7;
        case Category::Straight:
        case Category::Flush:
            return 8;
        default:
            return 10;
    }
}

}  // namespace

Decision HouseDecide(const TurnView& view, std::mt19937_64& random) {
    const int strength = HandStrength(view);
    const int roll = static_cast<int>(random() % 100);
    const bool preflop = view.board.size() < 3;
    const int made = preflop ? 5 : 4;  // a pair or better after the flop

    if (view.canRaise && strength >= 7 && roll < 35 + 5 * (strength - 7)) {
        // A raise of about half the pot, at least the minimum.
        std::int64_t to = view.minRaiseTo + view.pot / 2;
        if (view.bigBlind > 0) to = to / view.bigBlind * view.bigBlind;
        return {Move::Raise, std::clamp(to, view.minRaiseTo, view.maxRaiseTo)};
    }
    if (view.toCall == 0) return {Move::Check, 0};
    const bool bigBet = view.toCall > std::max(view.pot / 2, 3 * view.bigBlind) || view.toCall * 2 > view.stack;
    if (strength >= made || (!bigBet && strength >= 2) || (!bigBet && roll < 30)) return {Move::Call, 0};
    return {Move::Fold, 0};
}

}  // namespace cardroom::standin::poker
