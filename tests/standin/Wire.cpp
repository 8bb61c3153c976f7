/*
 * Turns received text into checked packets and outgoing JSON into text. ParsePacket rejects bad
 * input without throwing, and Text and Int then read fields with defaults instead of errors.
 * Outgoing packets start in NewPacket, take keys in insertion order and end in Write.
 */
#include "Wire.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cardroom::standin {

std::string Packet::Text(std::string_view key) const {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::int64_t Packet::Int(std::string_view key, std::int64_t fallback) const {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number()) return fallback;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return fallback;
    constexpr double kLimit = 9.0e15;  // well inside int64, beyond any money
    // Clamping comes first because casting a double outside int64 is undefined: 1e300 gives
    // 9.0e15, -2.7 gives -2.
    return static_cast<std::int64_t>(std::trunc(std::fmax(-kLimit, std::fmin(kLimit, v))));
}

std::optional<Packet> ParsePacket(std::string_view text) {
    Json body = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) return std::nullopt;
    const auto it = body.find("protocol");
    if (it == body.end() || !it->is_number()) return std::nullopt;
    const double id = it->get<double>();
    // Keeps the cast to int below in range; a fraction passes and is cut, so 11.9 becomes 11.
    if (!std::isfinite(id) || id < 0 || id > std::numeric_limits<int>::max()) return std::nullopt;
    return Packet{static_cast<int>(id), std::move(body)};
}

Json NewPacket(int protocol) {
    Json packet = Json::object();
    packet["protocol"] = protocol;
    return packet;
}

Json Number(double value) {
    const float narrowed = static_cast<float>(value);
    // JSON has no such numbers and dump would write null, so they travel as strings.
    if (!std::isfinite(narrowed)) return std::isnan(narrowed) ? "NaN" : "INFINITY";
    // to_chars and from_chars ignore the locale, unlike printf and strtod.
    char digits[32];
    // Seven digits drop the float's tail: 0.1 narrows to 0.10000000149 and returns as 0.1.
    const auto end =
        std::to_chars(digits, digits + sizeof digits, static_cast<double>(narrowed), std::chars_format::general, 7).ptr;
    double rounded = 0;
    std::from_chars(digits, end, rounded);
    // Whole values become integers so that dump prints 5, not 5.0.
    if (std::trunc(rounded) == rounded && std::fabs(rounded) < 1e15) return static_cast<std::int64_t>(rounded);
    return rounded;
}

std::string Write(const Json& packet) {
    // Invalid UTF-8 is replaced; the default handler would throw.
    return packet.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Masked(std::string_view text) {
    auto packet = ParsePacket(text);
    if (!packet || !packet->body.contains("user_pass")) return std::string(text);
    packet->body["user_pass"] = "***";
    return Write(packet->body);
}

}  // namespace cardroom::standin
