// Hand evaluation for Hold'em, Omaha and the short deck.
//
// Short deck (36 cards, six to ace) ranks as commonly played: a flush beats a
// full house, three of a kind beats a straight, and A-6-7-8-9 is the lowest
// straight (the ace plays below the six).
#pragma once

#include "Cards.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cardroom::standin::poker {

enum class Game { Holdem, Omaha, ShortDeck };

// The game of a room kind as the lobby carries it (0 Hold'em, 1 Omaha, 8 short deck).
Game GameOfKind(int kind);
int HoleCards(Game game);  // 2, or 4 for Omaha

enum class Category { HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

struct HandValue {
    Category category = Category::HighCard;
    std::array<int, 5> ranks{};   // tie-break ranks, most significant first (0 where unused)
    std::array<Card, 5> cards{};  // the five cards that make the hand
    std::uint32_t score = 0;      // within one game: higher wins, equal splits
};

// The value of exactly five cards.
HandValue EvaluateFive(const std::array<Card, 5>& cards, Game game);

// The best hand from hole cards and board: Hold'em and short deck use any five
// of them; Omaha exactly two hole cards and three board cards. Needs at least
// five cards to choose from (Omaha: two hole and three board).
HandValue BestHand(Game game, const std::vector<Card>& hole, const std::vector<Card>& board);

// The hand's name as the client shows it, e.g. "A 원페어", "K 풀하우스", "로티플".
std::string HandName(const HandValue& value);

}  // namespace cardroom::standin::poker
