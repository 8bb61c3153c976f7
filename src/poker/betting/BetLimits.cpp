/*
 * Plain arithmetic on an offer's amounts, with no state kept between calls. The caller takes
 * maxMoney from MaxMoney once for an offer and passes it to the other functions, which cap their
 * results with it.
 */
#include "poker/betting/BetLimits.h"

#include <algorithm>
#include <cmath>

namespace cardroom::BetLimits {

double MinimumBet(double betMoney, int sBlind) {
    return std::max(betMoney, 2.0 * sBlind);
}

bool IsNoLimit(HoldemType kind) {
    return kind == HoldemType::Normal || kind == HoldemType::ShortDeck;
}

double MaxMoney(HoldemType kind, const BetOffer& o) {
    const double allIn = o.raiseMoney + o.userMoney;
    if (IsNoLimit(kind)) return allIn;
    // With raiseMoney 100, potMoney 300, callMoney 50 and userMoney 1000 the pot limit is 500,
    // below the 1100 of all-in.
    return std::min(o.raiseMoney + o.potMoney + 2 * o.callMoney, allIn);
}

double RoundDown(double money, double step) {
    // Negated so that a NaN step also leaves the money unrounded.
    if (!(step > 0)) return money;
    return step * std::floor(money / step);
}

double Clamp(double money, double lowest, double maxMoney) {
    // The cap comes last and so wins when `lowest` exceeds it, a case std::clamp does not allow.
    return std::min(std::max(money, lowest), maxMoney);
}

double PotBet(const BetOffer& o, double mul, double fixBlind, double maxMoney) {
    // With raiseMoney 0, callMoney 100, potMoney 300, mul 0.33 and step 20, the sum 232 becomes
    // 220.
    const double m = RoundDown(o.raiseMoney + o.callMoney + (o.potMoney + o.callMoney) * mul, fixBlind);
    return Clamp(m, fixBlind, maxMoney);
}

double MultipleBet(const BetOffer& o, double mul, double fixBlind, double maxMoney) {
    return Clamp(o.betMoney * mul, fixBlind, maxMoney);
}

double Plus(double money, double fixBlind, double maxMoney) {
    return std::min(money + std::max(fixBlind, 0.0), maxMoney);
}

double Minus(double money, double fixBlind, double betMoney, double maxMoney) {
    return Clamp(money - std::max(fixBlind, 0.0), betMoney, maxMoney);
}

double SliderBet(double value, double betMoney, double fixBlind, double maxMoney) {
    const float v = std::clamp(float(value), 0.0f, 1.0f);
    // The product in single precision, as the amounts travel on the wire.
    const float part = float(maxMoney - betMoney) * v;
    const double m = fixBlind > 0 ? fixBlind * std::trunc((part + betMoney) / fixBlind) : part + betMoney;
    return std::min(m, maxMoney);
}

double DragBet(double pressMoney, double pixels, double betMoney, double fixBlind, double maxMoney) {
    // Truncation works toward zero: 20 pixels give 2 steps, -20 give -2, and under 8 either way
    // none.
    const double steps = std::trunc(pixels / kDragPixelsPerStep);
    const double m = Clamp(pressMoney + steps * std::max(fixBlind, 0.0), betMoney, maxMoney);
    return m > maxMoney - 10 ? maxMoney : m;
}

}  // namespace cardroom::BetLimits
