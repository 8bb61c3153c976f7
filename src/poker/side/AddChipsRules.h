// The add-chips window's sums: the limits from the money answer, the amount
// sent for a slider position and the wheel's step. Plain functions, so that
// the window and its tests share one reading of the rules.
#pragma once

#include <cstdint>

namespace cardroom {

enum class AddChipsRefusal { None, BelowMinimum, AboveMaximum };

struct AddChipsRange {
    AddChipsRefusal refusal = AddChipsRefusal::None;
    std::int64_t lower = 0;
    std::int64_t upper = 0;
};

// `money` the player's money outside the table, `save` the chips already at
// it. The upper limit is what still fits under the maximum buy-in, in whole
// small blinds, and no more than the money; the lower limit is the minimum
// buy-in, or 0 when not even that fits.
AddChipsRange AddChipsLimits(double money, double save, int minValue, int maxValue, int sBlind);

// The amount sent for slider value `value`: the upper limit exactly, below it
// whole steps of two small blinds, never below the lower limit.
std::int64_t AddChipsAmount(double value, const AddChipsRange& range, int sBlind);

// One wheel notch from `value`: up to the next whole step, down by one step
// toward zero; kept within the range. A blind of 0 leaves the value.
std::int64_t AddChipsWheel(double value, bool up, const AddChipsRange& range, int sBlind);

}  // namespace cardroom
