/*
 * Holds the whole-number arithmetic behind the add-chips window, without any state of its own.
 * AddChipsLimits makes the range that the other two functions take.
 */
#include "poker/side/AddChipsRules.h"

#include <algorithm>
#include <cmath>

namespace cardroom {

AddChipsRange AddChipsLimits(double money, double save, int minValue, int maxValue, int sBlind) {
    AddChipsRange r;
    if (money < 0 || money < minValue) {
        r.refusal = AddChipsRefusal::BelowMinimum;
        return r;
    }
    // The room's sum is taken in single precision, as the server's is.
    std::int64_t upper = std::int64_t(float(maxValue) - float(save));
    // Maximum 5000, 1250 at the table and blind 100 leave 3750, cut to 3700. A player with only
    // 2350 then gets 2350, as the money cap is not rounded.
    if (sBlind > 0) upper = upper / sBlind * sBlind;
    if (money < double(upper)) upper = std::int64_t(std::floor(money));
    if (upper <= 0) {
        r.refusal = AddChipsRefusal::AboveMaximum;
        return r;
    }
    r.upper = upper;
    r.lower = upper < minValue ? 0 : minValue;
    return r;
}

std::int64_t AddChipsAmount(double value, const AddChipsRange& range, int sBlind) {
    const auto v = std::int64_t(value);
    // With blind 100 and upper limit 3700, value 3700 is sent whole, though steps of 200 would
    // give 3600; 1390 becomes 1200.
    if (v >= range.upper) return range.upper;
    const std::int64_t step = 2 * std::int64_t(sBlind);
    const std::int64_t rounded = step > 0 ? v / step * step : v;
    return std::max(rounded, std::min(range.lower, v));
}

std::int64_t AddChipsWheel(double value, bool up, const AddChipsRange& range, int sBlind) {
    const auto v = std::int64_t(value);
    const std::int64_t step = 2 * std::int64_t(sBlind);
    if (step <= 0) return v;
    // Integer division drops the remainder toward zero, as the step down asks.
    const std::int64_t next = up ? (v + step) / step * step : (v - step) / step * step;
    // From 3600, a notch up reaches 3800 and is held at 3700.
    return std::clamp(next, range.lower, range.upper);
}

}  // namespace cardroom
