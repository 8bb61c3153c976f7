// The house players that fill seats: simple, honest (they see only their own
// cards and the board) and deterministic for a seeded generator.
#pragma once

#include "HandRank.h"

#include <cstdint>
#include <random>
#include <vector>

namespace cardroom::standin::poker {

// What a player sees on its turn; amounts are chips.
struct TurnView {
    Game game = Game::Holdem;
    std::vector<Card> hole;
    std::vector<Card> board;
    std::int64_t toCall = 0;  // to match the highest bet of the round
    std::int64_t stack = 0;   // chips behind
    std::int64_t pot = 0;     // every chip in the middle, this round's bets included
    std::int64_t bigBlind = 0;
    std::int64_t minRaiseTo = 0;  // the smallest raise, as the round total
    std::int64_t maxRaiseTo = 0;  // the largest (all-in, or the pot limit)
    bool canRaise = false;
};

enum class Move { Fold, Check, Call, Raise };
struct Decision {
    Move move = Move::Fold;
    std::int64_t raiseTo = 0;  // for Raise: the round total
};

// Checks when free, calls with a made hand or a fair price, raises now and
// then with a strong hand, folds weak hands to big bets.
Decision HouseDecide(const TurnView& view, std::mt19937_64& random);

}  // namespace cardroom::standin::poker
