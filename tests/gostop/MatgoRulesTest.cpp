/*
 * Checks the card rules on captured piles built by hand, with no engine and no packets involved.
 * Card numbers go through AddEatCard into a player's piles, and the tests then read the group
 * scores, or pass two players to RefreshScore and read the penalty flags it leaves on both. The
 * final-score cases take a shorter path: they write score, counts and flags straight into the
 * players and hand them to ScoreNormalWin with a mission and a point price. The larger tests are
 * tables, so a new case is one more row.
 */
#include "gostop/rules/Floors.h"
#include "gostop/rules/MUser.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/rules/MatgoScore.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace cardroom::Matgo {
namespace {

// Files the cards in the order listed, which matters to tests that ask which card comes out first.
MUser Holding(std::initializer_list<int> cards) {
    MUser u;
    for (int c : cards) u.AddEatCard(c);
    return u;
}

TEST(MatgoCardTest, GroupsPiValuesAndPiles) {
    struct Case {
        int card;
        bool gukjinIsPi;
        int pi, bright, animal, ribbon;
        EatPae pile;
    };
    // Pile and value are checked separately because they can disagree: card 32 lies in the animal
    // pile yet has an animal value of 0, and card 50 has pile 광 but counts for nothing. With
    // gukjinIsPi set, card 32 moves to the pi pile and is worth 1.
    const Case cases[] = {
        {0, false, 0, 1, 0, 0, EatPae::광},   {44, false, 0, 1, 0, 0, EatPae::광},
        {4, false, 0, 0, 1, 0, EatPae::열끗}, {46, false, 0, 0, 0, 1, EatPae::띠},
        {2, false, 1, 0, 0, 0, EatPae::피},   {41, false, 2, 0, 0, 0, EatPae::피},
        {47, false, 2, 0, 0, 0, EatPae::피},  {48, false, 2, 0, 0, 0, EatPae::피},
        {49, false, 3, 0, 0, 0, EatPae::피},  {32, false, 0, 0, 0, 0, EatPae::열끗},
        {32, true, 1, 0, 0, 0, EatPae::피},   {50, false, 0, 0, 0, 0, EatPae::광},
    };
    for (const Case& c : cases) {
        MatgoCard card(c.card);
        card.gukjinIsPi = c.gukjinIsPi;
        SCOPED_TRACE(c.card);
        EXPECT_EQ(card.Is피(), c.pi);
        EXPECT_EQ(card.Is광(), c.bright);
        EXPECT_EQ(card.Is열끗(), c.animal);
        EXPECT_EQ(card.Is띠(), c.ribbon);
        EXPECT_EQ(card.WhereType(), c.pile);
    }
    // Both results fit card / 4 in whole numbers: 47 / 4 = 11 and 51 / 4 = 12, so cards from 48 up
    // fall in a group after the twelve months 0 to 11.
    EXPECT_EQ(MatgoCard(47).GetDiv(), 11);
    EXPECT_EQ(MatgoCard(51).GetDiv(), 12);
}

TEST(MUserTest, GroupScores) {
    struct Case {
        const char* what;
        // An initializer_list does not own its numbers. The arrays behind these lists live as long
        // as the table because the rows are braced in place; a list stored from elsewhere could
        // dangle.
        std::initializer_list<int> cards;
        int bright, animal, ribbon, pi;
    };
    // Set bonuses and count points add up. Five animals with godori give 5 + 1 = 6; chodan and
    // cheongdan give 3 + 3, plus 2 for six ribbons, so 8. Pi go by value, not by card: 41, 47, 48,
    // 49 and 2 are worth 2 + 2 + 2 + 3 + 1 = 10, which scores 1.
    const Case cases[] = {
        {"three brights with December", {0, 8, 44}, 2, 0, 0, 0},
        {"three brights", {0, 8, 28}, 3, 0, 0, 0},
        {"four brights with December", {0, 8, 28, 44}, 4, 0, 0, 0},
        {"four brights", {0, 8, 28, 40}, 4, 0, 0, 0},
        {"five brights", {0, 8, 28, 40, 44}, 15, 0, 0, 0},
        {"ten single pi", {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, 0, 0, 0, 1},
        {"double and triple pi make ten", {41, 47, 48, 49, 2}, 0, 0, 0, 1},
        {"bonus pair is five pi", {48, 49}, 0, 0, 0, 0},
        {"gukjin is an animal", {32}, 0, 0, 0, 0},
        {"godori alone", {4, 12, 29}, 0, 5, 0, 0},
        {"five animals", {4, 16, 20, 24, 36}, 0, 1, 0, 0},
        {"five animals with godori", {4, 12, 29, 20, 24}, 0, 6, 0, 0},
        {"hongdan", {1, 5, 9}, 0, 0, 3, 0},
        {"hongdan among five", {1, 5, 9, 13, 17}, 0, 0, 4, 0},
        {"chodan and cheongdan", {13, 17, 25, 21, 33, 37}, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MUser u = Holding(c.cards);
        EXPECT_EQ(u.Get광Score(), c.bright);
        EXPECT_EQ(u.Get열끗Score(), c.animal);
        EXPECT_EQ(u.Get띠Score(), c.ribbon);
        EXPECT_EQ(u.Get피Score(), c.pi);
        EXPECT_EQ(u.GetTotalScore(), c.bright + c.animal + c.ribbon + c.pi);
    }
    const MUser bonus = Holding({48, 49});
    // The count for the pi pile is a sum of values: 2 for card 48 plus 3 for card 49, though only
    // two cards lie there.
    EXPECT_EQ(bonus.GetCountEatCard(EatPae::피), 5);
    const MUser gukjin = Holding({32, 32});
    EXPECT_EQ(gukjin.열끗버퍼.size(), 1u);  // a captured card is filed once
    EXPECT_EQ(gukjin.GetCountEatCard(EatPae::피), 0);
}

// RefreshScore writes to both of its arguments, so flags are read from either side after one call.
// The pi cases pin the edge: five pi set 피박, six do not.
TEST(MUserTest, PenaltyFlags) {
    MUser seven = Holding({4, 12, 16, 20, 24, 29, 36});
    MUser six = Holding({45, 0});
    RefreshScore(seven, six);
    EXPECT_EQ(seven.멍따, 1);
    EXPECT_EQ(six.멍박, 1);
    EXPECT_EQ(seven.광박, 1);
    EXPECT_EQ(seven.피박, 0);  // no pi at all is not 피박

    MUser alsoSeven = Holding({4, 12, 16, 20, 24, 29, 36});
    MUser otherSeven = Holding({4, 12, 16, 20, 24, 29, 45});
    RefreshScore(alsoSeven, otherSeven);
    EXPECT_EQ(otherSeven.멍박, 0);

    MUser fivePi = Holding({2, 3, 6, 7, 10, 0});
    MUser none;
    RefreshScore(fivePi, none);
    EXPECT_EQ(fivePi.피박, 1);
    EXPECT_EQ(fivePi.광박, 0);
    MUser sixPi = Holding({2, 3, 6, 7, 10, 11});
    RefreshScore(sixPi, none);
    EXPECT_EQ(sixPi.피박, 0);
}

TEST(MUserTest, StolenPiPrefersSinglesAndLeavesThePile) {
    // The double, 48, is filed first, so taking cards in pile order would fail the first
    // expectation.
    MUser u = Holding({48, 2, 4});
    EXPECT_EQ(u.GetPiCard(), 2);
    EXPECT_EQ(u.GetPiCard(), 48);
    // With no pi left the result is -1, and the animal card 4 is not taken instead.
    EXPECT_EQ(u.GetPiCard(), -1);
    EXPECT_TRUE(u.피버퍼.empty());
    EXPECT_TRUE(u.FindEatCard(4, EatPae::열끗));
}

TEST(ServerMissionTest, RowCardsInAnyPile) {
    ServerMission m;
    m.missionNum = 15;  // 1, 5, 9 and a filler
    EXPECT_EQ(m.SuccessMissionCheck(Holding({1, 5, 9})), 1);
    // Two of the three cards are not enough; card 8 in place of 9 gives 0.
    EXPECT_EQ(m.SuccessMissionCheck(Holding({1, 5, 8})), 0);
    m.missionNum = 2;  // all four March cards, across three piles
    EXPECT_EQ(m.SuccessMissionCheck(Holding({8, 9, 10, 11})), 1);
}

TEST(MatgoScoreTest, FinalScoreWorkedCases) {
    struct Case {
        const char* what;
        int score, goCount, shakeCount;
        int 멍박, 광박, 피박, loserGo;
        bool mission;
        int base, factor;
        const char* goText;
        const char* shakeText;
    };
    // One or two gos add points to the base; from three to seven they double instead, so 3 gives 2
    // and 7 gives 32. Each shake and each penalty flag also doubles. The last row multiplies 2 for
    // gos, 2 for the shake, 2 for 피박, 2 for 광박 and 3 for the mission, which is 48.
    const Case cases[] = {
        {"plain stop", 7, 0, 0, 0, 0, 0, 0, false, 7, 1, "", ""},
        {"one go adds one", 8, 1, 0, 0, 0, 0, 0, false, 9, 1, " +1", ""},
        {"two gos add two", 9, 2, 0, 0, 0, 0, 0, false, 11, 1, " +2", ""},
        {"three gos double", 9, 3, 0, 0, 0, 0, 0, false, 9, 2, " x2", ""},
        {"seven gos", 12, 7, 0, 0, 0, 0, 0, false, 12, 32, " x32", ""},
        {"eight gos count nothing", 12, 8, 0, 0, 0, 0, 0, false, 12, 1, "", ""},
        {"three shakes", 7, 0, 3, 0, 0, 0, 0, false, 7, 8, "", " x8"},
        {"loser went go", 7, 0, 0, 0, 0, 0, 1, false, 7, 2, "", ""},
        {"every flag", 7, 0, 0, 1, 1, 1, 1, false, 7, 16, "", ""},
        {"gos, shake, 피박, 광박, mission", 10, 3, 1, 0, 1, 1, 0, true, 10, 48, " x2", " x2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These cards complete mission 15. They do not set the score under test, which the next
        // line overwrites.
        MUser w = Holding({1, 5, 9});
        w.score = c.score;
        w.goCount = c.goCount;
        w.shakeCount = c.shakeCount;
        MUser l;
        l.멍박 = c.멍박;
        l.광박 = c.광박;
        l.피박 = c.피박;
        l.goCount = c.loserGo;
        ServerMission m;
        m.missionNum = c.mission ? 15 : 0;
        // Set in rows without a mission too, which proves that the multiplier stays out of the
        // factor unless the mission succeeds.
        m.multi = 3;
        const FinalScoreSheet s = ScoreNormalWin(w, l, m, 100);
        EXPECT_EQ(s.base, c.base);
        EXPECT_EQ(s.factor, c.factor);
        EXPECT_EQ(s.total, c.base * c.factor);
        EXPECT_EQ(s.mission, c.mission ? 1 : 0);
        EXPECT_EQ(s.goText, c.goText);
        EXPECT_EQ(s.shakeText, c.shakeText);
        // An output of ScoreNormalWin: it marks the loser, who must therefore be passed as a
        // variable that can change.
        EXPECT_EQ(l.고박, c.loserGo ? 1 : 0);
        EXPECT_EQ(s.money, 100LL * s.total);
        // The text carries no thousands separators: the last row totals 10 x 48 = 480 and reads
        // 48000, not 48,000.
        EXPECT_EQ(s.moneyText, "점100 x " + std::to_string(s.total) + " = " + std::to_string(s.money) + "코인");
    }
}

}  // namespace
}  // namespace cardroom::Matgo
