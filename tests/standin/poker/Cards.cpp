/*
 * Builds the full or short deck in a fixed order of wire codes and shuffles it in place, so the
 * order dealt depends on the caller's generator alone.
 */
#include "Cards.h"

#include <algorithm>

namespace cardroom::standin::poker {

std::string RankLabel(int rank) {
    switch (rank) {
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        case 14:
            return "A";
        default:
            return std::to_string(rank);
    }
}

std::vector<Card> NewDeck(bool shortDeck) {
    std::vector<Card> deck;
    for (int suit = 0; suit < 4; ++suit) {
        // MakeCard gives the ace index 0, so suit 0 comes out as 1, 2, ... 12, 0.
        for (int rank = shortDeck ? 6 : 2; rank <= 14; ++rank) deck.push_back(MakeCard(suit, rank));
    }
    return deck;
}

void Shuffle(std::vector<Card>& deck, std::mt19937_64& random) {
    std::shuffle(deck.begin(), deck.end(), random);
}

}  // namespace cardroom::standin::poker
