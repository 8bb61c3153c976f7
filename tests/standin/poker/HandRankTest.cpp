// The evaluator on worked hands, and pots and splits on small fixtures.
#include "HandRank.h"
#include "Pots.h"

#include <gtest/gtest.h>

#include <sstream>

namespace cardroom::standin::poker {
namespace {

// "As Td 9c" -> cards; suits s h d c are 0..3 (any fixed order serves).
std::vector<Card> Parse(const std::string& text) {
    std::vector<Card> cards;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const std::string ranks = "23456789TJQKA";
        const int rank = static_cast<int>(ranks.find(word[0])) + 2;
        const int suit = static_cast<int>(std::string("shdc").find(word[1]));
        cards.push_back(MakeCard(suit, rank));
    }
    return cards;
}

TEST(HandRankTest, WorkedHandsGetTheirNames) {
    struct Case {
        Game game;
        const char* hole;
        const char* board;
        const char* name;
    };
    for (const Case& c : {
             Case{Game::Holdem, "As 2d", "3c 4h 5s Kd Qc", "5 스트레이트"},  // the wheel
             Case{Game::Holdem, "6s 2d", "3c 4h 5s Ad Qc", "6 스트레이트"},
             Case{Game::Holdem, "As 2s", "3s 4s 5s Kd Qc", "5 스티플"},
             Case{Game::Holdem, "As Ks", "Qs Js Ts 2d 3c", "로티플"},
             Case{Game::Holdem, "9s 9d", "9c 9h 5s Kd Qc", "9 포카드"},
             Case{Game::Holdem, "Ks Kd", "Kc 5h 5s 2d 3c", "K 풀하우스"},
             Case{Game::Holdem, "2h 7h", "Jh 9h 5h Kd Qc", "J 플러쉬"},
             Case{Game::Holdem, "Qs Qd", "Qc 7h 5s 2d 3c", "Q 트리플"},
             Case{Game::Holdem, "Js 7d", "Jc 7h 5s 2d 3c", "J 투페어"},
             Case{Game::Holdem, "As 8d", "Ac 7h 5s 2d 3c", "A 원페어"},
             Case{Game::Holdem, "Ks 8d", "Jc 7h 5s 2d 3c", "K 탑"},
             // Omaha: exactly two hole cards and three of the board.
             Case{Game::Omaha, "As Ks Qs Js", "Ts 9s 2d 3c 4h", "A 탑"},
             Case{Game::Omaha, "Ah 3c 4d 6s", "2h 5h 8h Jh Qh", "A 탑"},  // one heart held: no flush
             Case{Game::Omaha, "2c 3d 7s 8s", "Kh Kd Kc Ks 9d", "K 트리플"},
             Case{Game::Omaha, "Kh Qd 2c 3c", "Kc Ks 7d 7h 2h", "K 풀하우스"},
             // Short deck: A-6-7-8-9 is the low straight.
             Case{Game::ShortDeck, "As 6d", "7c 8h 9s Kd Qc", "9 스트레이트"},
             Case{Game::ShortDeck, "As 6s", "7s 8s 9s Kd Qc", "9 스티플"},
         }) {
        EXPECT_EQ(HandName(BestHand(c.game, Parse(c.hole), Parse(c.board))), c.name) << c.hole << " | " << c.board;
    }
}

TEST(HandRankTest, HandsCompareByTheGamesOrder) {
    struct Case {
        Game game;
        const char* better;
        const char* worse;
    };
    for (const Case& c : {
             Case{Game::Holdem, "2s 3d 4c 5h 6s", "As 2d 3c 4h 5s"},     // six high beats the wheel
             Case{Game::Holdem, "Ks Kd Kc 5h 5s", "As Js 9s 5s 2s"},     // full house beats flush
             Case{Game::Holdem, "9s 9d 4c 4h Ks", "9c 9h 4s 4d Qs"},     // the kicker decides
             Case{Game::Holdem, "Ts Jd Qc Kh As", "Qs Qd Qc 7h 2s"},     // straight beats trips
             Case{Game::ShortDeck, "As Js 9s 7s 6s", "Ks Kd Kc 7h 7s"},  // flush beats full house
             Case{Game::ShortDeck, "Qs Qd Qc 7h 6s", "Ts Jd Qc Kh As"},  // trips beat a straight
             Case{Game::ShortDeck, "6s 7d 8c 9h Ts", "As 6d 7c 8h 9s"},  // six to ten beats A-6-7-8-9
         }) {
        const auto better = Parse(c.better);
        const auto worse = Parse(c.worse);
        const auto score = [&](const std::vector<Card>& five) {
            return EvaluateFive({five[0], five[1], five[2], five[3], five[4]}, c.game).score;
        };
        EXPECT_GT(score(better), score(worse)) << c.better << " > " << c.worse;
    }
}

TEST(HandRankTest, TheBoardPlayingForBothIsATie) {
    const auto board = Parse("As Ks Qd Jc Th");
    const auto a = BestHand(Game::Holdem, Parse("2c 3d"), board);
    const auto b = BestHand(Game::Holdem, Parse("4h 5s"), board);
    EXPECT_EQ(a.score, b.score);
    // Two pair on the board: the better kicker wins, the same kicker splits.
    const auto pairs = Parse("9s 9d 4c 4h 2s");
    EXPECT_GT(BestHand(Game::Holdem, Parse("Ac 3d"), pairs).score, BestHand(Game::Holdem, Parse("Kc 3h"), pairs).score);
    EXPECT_EQ(BestHand(Game::Holdem, Parse("Ac 3d"), pairs).score, BestHand(Game::Holdem, Parse("Ad 3h"), pairs).score);
}

TEST(PotsTest, ThreeAllInsMakeAMainPotAndTwoSidePots) {
    // Seats 0, 1 and 2 all in for 100, 300 and 600; seat 3 covers; seat 4 folded after 50.
    const std::map<int, std::int64_t> put = {{0, 100}, {1, 300}, {2, 600}, {3, 600}, {4, 50}};
    const auto pots = BuildPots(put, {0, 1, 2, 3});
    ASSERT_EQ(pots.size(), 3u);
    EXPECT_EQ(pots[0].amount, 450);
    EXPECT_EQ(pots[0].eligible, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(pots[1].amount, 600);
    EXPECT_EQ(pots[1].eligible, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pots[2].amount, 600);
    EXPECT_EQ(pots[2].eligible, (std::vector<int>{2, 3}));
    // Seat 0 has the best hand, seat 1 the second, seats 2 and 3 tie.
    const auto won = SplitPots(pots, {{0, 9}, {1, 8}, {2, 5}, {3, 5}}, 0, 9);
    EXPECT_EQ(won.at(0), 450);
    EXPECT_EQ(won.at(1), 600);
    EXPECT_EQ(won.at(2), 300);
    EXPECT_EQ(won.at(3), 300);
    EXPECT_FALSE(won.contains(4));
}

TEST(PotsTest, TheOddChipGoesToTheFirstWinnerLeftOfTheButton) {
    const auto pots = BuildPots({{2, 50}, {5, 51}, {7, 0}}, {2, 5});
    // 5's extra chip is uncalled: it comes back as a pot of its own.
    ASSERT_EQ(pots.size(), 2u);
    struct Case {
        int button, odd, even;
    };
    for (const Case& c : {Case{3, 5, 2}, Case{6, 2, 5}, Case{1, 2, 5}}) {
        const auto won = SplitPots({Pot{101, {2, 5}}}, {{2, 7}, {5, 7}}, c.button, 9);
        EXPECT_EQ(won.at(c.odd), 51) << "button " << c.button;
        EXPECT_EQ(won.at(c.even), 50) << "button " << c.button;
    }
}

TEST(PotsTest, ChipsOfFoldedSeatsAboveEveryLiveSeatStayInThePot) {
    // Seat 1 bet 500 and folded to seat 0's all-in of 200; seat 2 called 200.
    const auto pots = BuildPots({{0, 200}, {1, 500}, {2, 200}}, {0, 2});
    ASSERT_EQ(pots.size(), 1u);
    EXPECT_EQ(pots[0].amount, 900);
    EXPECT_EQ(SplitPots(pots, {{0, 3}, {2, 1}}, 0, 3).at(0), 900);
}

TEST(CardsTest, DecksHoldEachCardOnceAndTheShuffleIsSeeded) {
    EXPECT_EQ(NewDeck(false).size(), 52u);
    const auto shortDeck = NewDeck(true);
    EXPECT_EQ(shortDeck.size(), 36u);
    for (const Card card : shortDeck) EXPECT_GE(Rank(card), 6);
    auto a = NewDeck(false), b = NewDeck(false);
    std::mt19937_64 r1(42), r2(42);
    Shuffle(a, r1);
    Shuffle(b, r2);
    EXPECT_EQ(a, b);
    std::sort(a.begin(), a.end());
    for (int i = 0; i < 52; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)], i);
}

}  // namespace
}  // namespace cardroom::standin::poker
