/*
 * Reduces a poker hand to one integer, so that comparing two hands of the same game is a plain
 * comparison of scores. BestHand tries the card choices the game allows and passes each to
 * EvaluateFive, which groups the ranks, picks the category and packs both into the score. The
 * short deck changes the weight of a category but not the category itself, so HandName still names
 * the hand for what it is.
 */
#include "HandRank.h"

#include <algorithm>
#include <map>

namespace cardroom::standin::poker {

namespace {

// Category strength: the short deck swaps straight below trips and flush above full house.
int Strength(Category category, Game game) {
    // The enum's own order is the usual ranking. In the short deck trips count 4 and a straight 3,
    // a flush 6 and a full house 5.
    if (game != Game::ShortDeck) return static_cast<int>(category);
    switch (category) {
        case Category::Straight:
            return static_cast<int>(Category::Trips);
        case Category::Trips:
            return static_cast<int>(Category::Straight);
        case Category::Flush:
            return static_cast<int>(Category::FullHouse);
        case Category::FullHouse:
            return static_cast<int>(Category::Flush);
        default:
            return static_cast<int>(category);
    }
}

// The top rank of a straight among five distinct ranks (sorted high first), 0 for none.
int StraightTop(const std::array<int, 5>& high, Game game) {
    // Five distinct ranks that span exactly 4 must be consecutive; with a pair among them this
    // test would prove nothing.
    if (high[0] - high[4] == 4) return high[0];
    // The wheel: A-2-3-4-5, or A-6-7-8-9 with the short deck.
    const int low = game == Game::ShortDeck ? 6 : 2;
    // The ace sorts first as 14, so the wheel arrives as 14, 5, 4, 3, 2 and returns 5; the short
    // deck's 14, 9, 8, 7, 6 returns 9.
    if (high[0] == 14 && high[1] == low + 3 && high[4] == low) return low + 3;
    return 0;
}

}  // namespace

Game GameOfKind(int kind) {
    // A kind other than 1 and 8 plays as Hold'em.
    return kind == 1 ? Game::Omaha : kind == 8 ? Game::ShortDeck : Game::Holdem;
}

int HoleCards(Game game) {
    return game == Game::Omaha ? 4 : 2;
}

HandValue EvaluateFive(const std::array<Card, 5>& cards, Game game) {
    HandValue value;
    value.cards = cards;
    std::map<int, int> counts;  // rank -> how many
    bool flush = true;
    for (const Card card : cards) {
        ++counts[Rank(card)];
        flush = flush && Suit(card) == Suit(cards[0]);
    }
    // Ranks ordered by count, then by rank, both high first: the tie-break order.
    std::vector<std::pair<int, int>> groups;  // (count, rank)
    for (const auto& [rank, count] : counts) groups.emplace_back(count, rank);
    // Sorting through reverse iterators gives descending order. K K K 5 5 becomes (3,13), (2,5),
    // hence the ranks 13, 5, 0, 0, 0.
    std::sort(groups.rbegin(), groups.rend());
    std::size_t i = 0;
    for (const auto& [count, rank] : groups) value.ranks[i++] = rank;

    int straight = 0;
    // Five groups mean no rank repeats, which StraightTop relies on.
    if (groups.size() == 5) straight = StraightTop(value.ranks, game);
    if (straight && flush) {
        value.category = Category::StraightFlush;
        // The top rank alone decides between straights; keeping the ace of a wheel in front would
        // score it above a six-high straight.
        value.ranks = {straight, 0, 0, 0, 0};
    } else if (groups[0].first == 4) {
        // Five cards with three or four of a rank leave at least one more group, so groups[1]
        // exists where the tests below read it.
        value.category = Category::Quads;
    } else if (groups[0].first == 3 && groups[1].first == 2) {
        value.category = Category::FullHouse;
    } else if (flush) {
        value.category = Category::Flush;
    } else if (straight) {
        value.category = Category::Straight;
        value.ranks = {straight, 0, 0, 0, 0};
    } else if (groups[0].first == 3) {
        value.category = Category::Trips;
    } else if (groups[0].first == 2 && groups[1].first == 2) {
        value.category = Category::TwoPair;
    } else if (groups[0].first == 2) {
        value.category = Category::Pair;
    }
    value.score = static_cast<std::uint32_t>(Strength(value.category, game)) << 20;
    // A rank is at most 14 and fits four bits, the first one at bit 16 and the last at bit 0,
    // below the strength at bit 20. Kings full of fives in Hold'em give 0x6D5000.
    for (std::size_t k = 0; k < 5; ++k) value.score |= static_cast<std::uint32_t>(value.ranks[k]) << (16 - 4 * k);
    return value;
}

HandValue BestHand(Game game, const std::vector<Card>& hole, const std::vector<Card>& board) {
    HandValue best;
    bool found = false;
    const auto consider = [&](const std::array<Card, 5>& five) {
        const HandValue value = EvaluateFive(five, game);
        // Equal scores keep the first five found. With too few cards nothing is considered and the
        // default high card with score 0 comes back.
        if (!found || value.score > best.score) best = value;
        found = true;
    };
    if (game == Game::Omaha) {
        // Exactly two hole cards and three from the board.
        for (std::size_t a = 0; a < hole.size(); ++a)
            for (std::size_t b = a + 1; b < hole.size(); ++b)
                for (std::size_t c = 0; c < board.size(); ++c)
                    for (std::size_t d = c + 1; d < board.size(); ++d)
                        for (std::size_t e = d + 1; e < board.size(); ++e)
                            consider({hole[a], hole[b], board[c], board[d], board[e]});
        return best;
    }
    std::vector<Card> all = hole;
    all.insert(all.end(), board.begin(), board.end());
    // Two hole cards and a full board make seven cards and 21 choices.
    const std::size_t n = all.size();
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                for (std::size_t d = c + 1; d < n; ++d)
                    for (std::size_t e = d + 1; e < n; ++e) consider({all[a], all[b], all[c], all[d], all[e]});
    return best;
}

std::string HandName(const HandValue& value) {
    // The first tie-break rank is that of the largest group, so a full house is named after its
    // trips and a wheel after its five.
    const std::string top = RankLabel(value.ranks[0]);
    switch (value.category) {
        case Category::HighCard:
            return top + " 탑";
        case Category::Pair:
            return top + " 원페어";
        case Category::TwoPair:
            return top + " 투페어";
        case Category::Trips:
            return top + " 트리플";
        case Category::Straight:
            return top + " 스트레이트";
        case Category::Flush:
            return top + " 플러쉬";
        case Category::FullHouse:
            return top + " 풀하우스";
        case Category::Quads:
            return top + " 포카드";
        case Category::StraightFlush:
            return value.ranks[0] == 14 ? "로티플" : top + " 스티플";
    }
    return {};
}

}  // namespace cardroom::standin::poker
