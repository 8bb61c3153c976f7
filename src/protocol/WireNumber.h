// Numbers on the wire: every number passes through a 32-bit float on both
// sides, and is printed in the general format with 7 significant digits.
#pragma once

#include <cstdint>
#include <string>

namespace cardroom::wire {

// Conversions of a received number into a record's field.
// Truncation toward zero to 32 bits, saturating; NaN gives 0.
std::int32_t Truncate32(float value);
// The low 16 bits of the truncated value; both infinities give 0.
std::int16_t ToShort(float value);
// Truncated like Truncate32, except that +infinity gives the lowest int.
std::int32_t ToInt(float value);
// The low 8 bits of the truncated value, 0..255 (+infinity gives 255).
std::int16_t ToCut8(float value);
// "protocol" as a receiver reads it: a negative number's 32 bits taken as
// unsigned, so that it matches no packet.
std::uint32_t ToPacketNumber(float value);

// The nearest 32-bit float, ties to even; beyond the largest float's rounding
// range the value becomes an infinity of its sign.
float Narrow(double value);

// Appends `value` in the wire's text form: 7 significant digits (ties to
// even), fixed form for scales -3..7, otherwise d.ddddddE+XX; infinities as
// the string "INFINITY", NaN as "NaN"; never depends on the locale.
void AppendNumber(std::string& out, float value);

// The same through the general path only, which the integer shortcut of
// AppendNumber must agree with.
void AppendNumberGeneral(std::string& out, float value);

}  // namespace cardroom::wire
