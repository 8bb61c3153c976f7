/*
 * Checks how GameSlot turns server seats into screen positions and back, what Init() and
 * GameReset() change, and the captions for game types, speeds and antes. The seat functions depend
 * on sitCount and slot, so the tests set both through Table() before asking.
 */
#include "shell/state/GameSlot.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

GameSlot& Table(GameSlot& g, int seats, int own) {
    g.sitCount = seats;
    g.slot = own;
    g.Init();
    return g;
}

TEST(GameSlotTest, SeatsMapToScreenPositionsAndBack) {
    struct Case {
        int seats, own;
        // The own seat goes to the main position and the others follow in a circle. With 9 seats
        // that is (seat - own + 4) mod 9: for own seat 7, seat 0 gives -3, which wraps to 6.
        std::vector<int> positions;  // screen position of server seat 0..N-1
    } cases[] = {
        {9, 0, {4, 5, 6, 7, 8, 0, 1, 2, 3}},
        {9, 7, {6, 7, 8, 0, 1, 2, 3, 4, 5}},
        {6, 4, {5, 0, 1, 2, 3, 4}},
        {3, 0, {1, 2, 0}},
        {2, 1, {1, 0}},
        {2, 0, {0, 1}},
        {9, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {6, -1, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        GameSlot g;
        Table(g, c.seats, c.own);
        for (int seat = 0; seat < c.seats; ++seat) {
            EXPECT_EQ(g.GetRealSlot(seat), c.positions[seat])
                << c.seats << " seats, own " << c.own << ", seat " << seat;
            // Only a seated player has a way back; with own seat -1 GetConvertSlot() gives 0.
            if (c.own >= 0) {
                EXPECT_EQ(g.GetConvertSlot(c.positions[seat]), seat) << c.seats << "/" << c.own;
            }
        }
        if (c.own >= 0) {
            EXPECT_EQ(g.GetRealSlot(c.own), g.mainSlot);
        }
    }
}

TEST(GameSlotTest, InputsOutsideTheSeatsGiveTheStatedResults) {
    GameSlot g;
    Table(g, 9, -1);
    EXPECT_EQ(g.GetConvertSlot(3), 0);  // not seated
    Table(g, 9, 0);
    EXPECT_EQ(g.GetRealSlot(9), 4);    // d = 9: (9 + 4) mod 9
    EXPECT_EQ(g.GetRealSlot(11), 15);  // d beyond 10: d + 4
    EXPECT_EQ(g.GetConvertSlot(9), 0);
    Table(g, 3, 0);
    EXPECT_EQ(g.GetRealSlot(5), 1);
    Table(g, 6, 2);
    EXPECT_EQ(g.GetRealSlot(-1), -1);
    Table(g, 2, 5);
    EXPECT_EQ(g.GetRealSlot(1), 0);
    EXPECT_EQ(g.GetConvertSlot(1), 1);
    Table(g, 7, 2);
    EXPECT_EQ(g.GetRealSlot(3), 0);  // seven seats fall under "any other"
    // The variant for seven seats puts own seat 2 at position 3, and returns a position outside
    // the table unchanged.
    EXPECT_EQ(g.GetRealSlot7(2), 3);
    EXPECT_EQ(g.GetConvertSlot7(3), 2);
    EXPECT_EQ(g.GetConvertSlot7(9), 9);
}

TEST(GameSlotTest, InitAndResetTouchOnlyTheirFields) {
    // A preset main position survives Init() at seven seats.
    GameSlot g;
    g.mainSlot = 7;
    g.sitCount = 7;
    g.holdemType = HoldemType::ShortDeck;
    g.Init();
    EXPECT_EQ(g.mainSlot, 7);
    EXPECT_EQ(g.cardTot, 4);
    g.ready = false;
    // The position matches, so it is the ready flag that decides here.
    EXPECT_FALSE(g.IsMainSlot(7));
    g.ready = true;
    EXPECT_TRUE(g.IsMainSlot(7));

    g.sBlind = 500;
    g.minValue = 1000;
    g.maxValue = 9000;
    g.money = 77;
    g.slot = 3;
    // Keeps the blind and the limits but clears the money and the own seat, and goes back to nine
    // seats with main position 4.
    g.GameReset();
    EXPECT_EQ(g.sBlind, 500);
    EXPECT_EQ(g.minValue, 1000);
    EXPECT_EQ(g.maxValue, 9000);
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.slot, -1);
    EXPECT_EQ(g.mainSlot, 4);
    EXPECT_EQ(g.sitCount, 9);
}

TEST(GameSlotTest, Captions) {
    EXPECT_EQ(GameSlot::GetHoldemType2String(1), "Omaha");
    // Unknown codes give an empty caption, and so does an ante of 0; other antes get a minus sign
    // and grouped digits.
    EXPECT_EQ(GameSlot::GetHoldemType2String(8), "");
    EXPECT_EQ(GameSlot::GetGameSpeed2String(2), "빠름");
    EXPECT_EQ(GameSlot::GetGameSpeed2String(3), "");
    EXPECT_EQ(GameSlot::GetEnti2String(0), "");
    EXPECT_EQ(GameSlot::GetEnti2String(1000), "-1,000");
}

}  // namespace
}  // namespace cardroom
