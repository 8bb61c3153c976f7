// Cards as the wire carries them, the two decks and the shuffle.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace cardroom::standin::poker {

// A card is the wire's code 0..51: suit = code / 13, rank index = code % 13
// with 0 the ace, 1 the deuce, ... 12 the king.
using Card = int;

constexpr int Suit(Card card) {
    return card / 13;
}
// The rank for comparing: 2..14, the ace high.
constexpr int Rank(Card card) {
    return card % 13 == 0 ? 14 : card % 13 + 1;
}
constexpr Card MakeCard(int suit, int rank) {
    return suit * 13 + (rank == 14 ? 0 : rank - 1);
}
constexpr bool ValidCard(int code) {
    return code >= 0 && code < 52;
}

// The rank label the client's hand names carry: "2".."10", "J", "Q", "K", "A".
std::string RankLabel(int rank);

// The 52 cards, or the 36 of the short deck (six to ace).
std::vector<Card> NewDeck(bool shortDeck);

// A fair shuffle: every order equally likely for a good generator.
void Shuffle(std::vector<Card>& deck, std::mt19937_64& random);

}  // namespace cardroom::standin::poker
