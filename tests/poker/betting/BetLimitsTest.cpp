/*
 * Checks the pure betting arithmetic of BetLimits with amounts small enough to work out by hand.
 * The tests cover the largest and smallest bet, then the controls that move a bet between them,
 * and last the case where the blind, and with it the step, is zero.
 */
#include "poker/betting/BetLimits.h"

#include <gtest/gtest.h>
#include <cmath>

namespace cardroom {
namespace {

using namespace BetLimits;

BetOffer Offer(double call, double bet, double pot, double user, double raise = 0) {
    BetOffer o;
    o.callMoney = call;
    o.betMoney = bet;
    o.potMoney = pot;
    o.userMoney = user;
    o.raiseMoney = raise;
    return o;
}

TEST(BetLimitsTest, TheLargestBetIsThePotAtPotLimitAndEveryChipAtNoLimit) {
    // Pot limit by hand: calling 200 makes the pot 1200, and 200 + 1200 = 1400. The other kinds
    // allow the whole 5000.
    const BetOffer o = Offer(200, 400, 1000, 5000);
    EXPECT_EQ(MaxMoney(HoldemType::Omaha, o), 1400);
    EXPECT_EQ(MaxMoney(HoldemType::Normal, o), 5000);
    EXPECT_EQ(MaxMoney(HoldemType::ShortDeck, o), 5000);
    // A short stack at pot limit: all its chips are less than the pot.
    EXPECT_EQ(MaxMoney(HoldemType::Omaha, Offer(200, 400, 1000, 900, 100)), 1000);
    // The second argument counts twice: 2 x 200 lifts 100 to 400, while 600 is above that already
    // and stays.
    EXPECT_EQ(MinimumBet(100, 200), 400);
    EXPECT_EQ(MinimumBet(600, 200), 600);
}

TEST(BetLimitsTest, EveryControlStaysWithinTheLimits) {
    struct Case {
        const char* what;
        double got, want;
    };
    // For half the pot, the 500 before rounding is the call plus half of pot and call: 100 + (700
    // + 100) x 0.5.
    const BetOffer o = Offer(100, 200, 700, 5000);
    // Drags move one step per 8 pixels: 45 pixels are 5 whole steps, so 200 + 5 x 200 = 1200, and
    // 7 pixels are none. The all-in row reaches 4600 + 200 = 4800, which is 5 short of 4805 and so
    // becomes 4805.
    const Case cases[] = {
        {"half pot: 200 x floor(500 / 200)", PotBet(o, 0.5, 200, 5000), 400},
        {"a pot fraction below the step gives the step", PotBet(Offer(0, 0, 100, 5000), 0.25, 200, 5000), 200},
        {"a pot above the largest bet gives the largest", PotBet(Offer(0, 200, 9000, 3000), 1, 200, 3000), 3000},
        {"the largest bet below the step wins over the step", PotBet(o, 0.25, 200, 150), 150},
        {"twice the smallest bet", MultipleBet(o, 2, 200, 5000), 400},
        {"a multiple above the largest bet", MultipleBet(o, 2, 200, 300), 300},
        {"plus one step", Plus(400, 200, 5000), 600},
        {"plus stops at the largest bet", Plus(4900, 200, 5000), 5000},
        {"minus one step", Minus(800, 200, 200, 5000), 600},
        {"minus stops at the smallest bet", Minus(300, 200, 200, 5000), 200},
        {"minus never goes above the largest bet", Minus(1400, 200, 1600, 1400), 1400},
        {"the slider halfway, rounded down to the step", SliderBet(0.5, 200, 200, 5000), 2600},
        {"the slider beyond its end", SliderBet(1.7, 200, 200, 5000), 5000},
        {"the slider's top rounds down like its middle", SliderBet(1, 200, 200, 5100), 5000},
        {"a 45-pixel drag is five steps, not half the stack", DragBet(200, 45, 200, 200, 27050), 1200},
        {"a drag shorter than a step moves nothing", DragBet(600, 7, 200, 200, 5000), 600},
        {"down from where it was pressed", DragBet(1600, -16, 200, 200, 5000), 1200},
        {"never below the smallest bet", DragBet(600, -400, 400, 200, 5000), 400},
        {"far up is all-in, to the chip", DragBet(400, 4000, 400, 200, 4990), 4990},
        {"within 10 of the largest is all-in", DragBet(4600, 8, 400, 200, 4805), 4805},
        {"the largest bet below the step", DragBet(150, 80, 150, 200, 150), 150},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(BetLimitsTest, ABlindOfZeroRoundsNothingAndDividesNothing) {
    const BetOffer o = Offer(100, 0, 700, 5000);
    // 100 + (700 + 100) x 0.5 = 500, kept as it is because a step of zero rounds nothing.
    EXPECT_EQ(PotBet(o, 0.5, 0, 5000), 500);
    EXPECT_EQ(SliderBet(0.5, 0, 0, 5000), 2500);
    // Without a step even 800 pixels leave the bet where it was.
    EXPECT_EQ(DragBet(300, 800, 0, 0, 5000), 300);
    EXPECT_EQ(Plus(300, 0, 5000), 300);
    EXPECT_EQ(Minus(300, 0, 0, 5000), 300);
    EXPECT_EQ(RoundDown(1234, 0), 1234);
    EXPECT_EQ(RoundDown(1234, -5), 1234);
}

}  // namespace
}  // namespace cardroom
