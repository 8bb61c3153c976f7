#include "protocol/WireNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace cardroom::wire {

std::int32_t Truncate32(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::int16_t ToShort(float value) {
    if (std::isinf(value)) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(Truncate32(value)));
}

std::int32_t ToInt(float value) {
    if (std::isinf(value) && value > 0) return std::numeric_limits<std::int32_t>::min();
    return Truncate32(value);
}

std::int16_t ToCut8(float value) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(Truncate32(value)) & 0xFFu);
}

std::uint32_t ToPacketNumber(float value) {
    if (std::isnan(value)) return 0;
    if (value < 0) return static_cast<std::uint32_t>(Truncate32(value));
    if (value >= 4294967296.0f) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

float Narrow(double value) {
    if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two: from
    // there on, rounding to nearest gives infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    const double magnitude = std::fabs(value);
    const float sign = value > 0 ? 1.0f : -1.0f;
    if (magnitude >= kOverflow) return sign * std::numeric_limits<float>::infinity();
    if (magnitude > kLargest) return sign * std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

namespace {

// Lays out up to 7 significant digits `digits` (no trailing zeros) with
// decimal exponent `exponent` (value = d.ddd x 10^exponent).
void AppendDigits(std::string& out, bool negative, const char* digits, int count, int exponent) {
    char buf[32];
    int n = 0;
    if (negative) buf[n++] = '-';
    const int scale = exponent + 1;
    if (scale > 7 || scale < -3) {
        buf[n++] = digits[0];
        if (count > 1) {
            buf[n++] = '.';
            for (int i = 1; i < count; ++i) buf[n++] = digits[i];
        }
        buf[n++] = 'E';
        buf[n++] = exponent < 0 ? '-' : '+';
        int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100) {
            buf[n++] = static_cast<char>('0' + e / 100);
            e %= 100;
        }
        buf[n++] = static_cast<char>('0' + e / 10);
        buf[n++] = static_cast<char>('0' + e % 10);
    } else if (scale <= 0) {
        buf[n++] = '0';
        buf[n++] = '.';
        for (int i = 0; i < -scale; ++i) buf[n++] = '0';
        for (int i = 0; i < count; ++i) buf[n++] = digits[i];
    } else {
        for (int i = 0; i < scale; ++i) buf[n++] = i < count ? digits[i] : '0';
        if (count > scale) {
            buf[n++] = '.';
            for (int i = scale; i < count; ++i) buf[n++] = digits[i];
        }
    }
    out.append(buf, static_cast<std::size_t>(n));
}

bool AppendSpecial(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return true;
    }
    if (std::isinf(value)) {
        out += "\"INFINITY\"";
        return true;
    }
    if (value == 0) {
        out += '0';
        return true;
    }
    return false;
}

}  // namespace

void AppendNumberGeneral(std::string& out, float value) {
    if (AppendSpecial(out, value)) return;
    // Correctly rounded to 7 significant digits: d.dddddde[+-]XX.
    char buf[40];
    const auto result =
        std::to_chars(buf, buf + sizeof buf, std::fabs(static_cast<double>(value)), std::chars_format::scientific, 6);
    char digits[7];
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, 6);
    int count = 7;
    while (count > 1 && digits[count - 1] == '0') --count;
    const char* sign = buf + 9;  // after "d.dddddd" and 'e'
    int exponent = 0;
    std::from_chars(sign + 1, result.ptr, exponent);
    if (*sign == '-') exponent = -exponent;
    AppendDigits(out, value < 0, digits, count, exponent);
}

void AppendNumber(std::string& out, float value) {
    const float magnitude = std::fabs(value);
    // Whole numbers below 10^15 are exact in 64 bits: round their digits here.
    if (!(magnitude < 1e15f) || magnitude != std::trunc(magnitude) || value == 0) {
        AppendNumberGeneral(out, value);
        return;
    }
    std::uint64_t m = static_cast<std::uint64_t>(magnitude);
    char raw[20];
    int length = 0;
    for (std::uint64_t v = m; v != 0; v /= 10) raw[length++] = static_cast<char>('0' + v % 10);
    if (length <= 7) {
        char buf[9];
        int n = 0;
        if (value < 0) buf[n++] = '-';
        while (length > 0) buf[n++] = raw[--length];
        out.append(buf, static_cast<std::size_t>(n));
        return;
    }
    std::uint64_t divisor = 1;
    for (int i = 7; i < length; ++i) divisor *= 10;
    std::uint64_t kept = m / divisor;
    const std::uint64_t rest = m % divisor;
    const std::uint64_t half = divisor / 2;
    if (rest > half || (rest == half && (kept & 1))) ++kept;
    int exponent = length - 1;
    if (kept == 10000000) {
        kept = 1000000;
        ++exponent;
    }
    char digits[7];
    for (int i = 6; i >= 0; --i, kept /= 10) digits[i] = static_cast<char>('0' + kept % 10);
    int count = 7;
    while (count > 1 && digits[count - 1] == '0') --count;
    AppendDigits(out, value < 0, digits, count, exponent);
}

}  // namespace cardroom::wire
