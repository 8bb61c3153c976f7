// The sums of the betting menu: the limits of an offer and the amount each
// control sets. Every amount a control sets lies at or below `maxMoney`, also
// when that is below the bet step; a step of 0 rounds nothing.
#pragma once

#include "shell/state/GameSlot.h"

namespace cardroom {

// The amounts of one offer (packet 600) that the sums read.
struct BetOffer {
    double callMoney = 0;
    double betMoney = 0;  // the smallest bet
    double potMoney = 0;
    double userMoney = 0;
    double raiseMoney = 0;
};

namespace BetLimits {

// The smallest bet: at least twice the small blind.
double MinimumBet(double betMoney, int sBlind);
// The largest bet: all the player's chips at no-limit kinds (Hold'em and
// short deck), else the pot limit when that is smaller.
double MaxMoney(HoldemType kind, const BetOffer& offer);
bool IsNoLimit(HoldemType kind);

// `money` rounded down to a multiple of `step`; unrounded when `step` ≤ 0.
double RoundDown(double money, double step);
// `money` raised to `lowest`, then lowered to `maxMoney`.
double Clamp(double money, double lowest, double maxMoney);

// A fraction `mul` of the pot after calling, on top of the call.
double PotBet(const BetOffer& offer, double mul, double fixBlind, double maxMoney);
// `mul` times the smallest bet.
double MultipleBet(const BetOffer& offer, double mul, double fixBlind, double maxMoney);
double Plus(double money, double fixBlind, double maxMoney);
// One step down, never below the smallest bet.
double Minus(double money, double fixBlind, double betMoney, double maxMoney);
// The slider at `value` (0..1) between the smallest and the largest bet.
double SliderBet(double value, double betMoney, double fixBlind, double maxMoney);
// The pixels of drag along the bar that make one step of the bet.
inline constexpr double kDragPixelsPerStep = 8;
// The bar dragged `pixels` up (down when negative) from where it was
// pressed at `pressMoney`: one step per `kDragPixelsPerStep`, from the
// smallest bet to the largest; within 10 of the largest it is all-in.
double DragBet(double pressMoney, double pixels, double betMoney, double fixBlind, double maxMoney);

}  // namespace BetLimits

}  // namespace cardroom
