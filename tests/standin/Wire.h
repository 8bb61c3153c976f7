// The stand-in's own reading and writing of packet texts: one flat JSON
// object, "protocol" first, compact, numbers through a 32-bit float. It shares
// no code with the client's codec, so the two check each other.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardroom::standin {

using Json = nlohmann::ordered_json;

// Packet numbers the stand-in reads or writes.
enum PacketId : int {
    PT_HEART_BEAT = 3,
    PT_USER_LOGIN_REQ = 11,
    PT_USER_LOGIN_ANS = 12,
    PT_USER_AUTO_LOGIN_ROOM = 16,
    PT_REQ_ROOM_MATCH = 23,
    PT_ANS_ROOM_MATCH = 24,
    PT_REQ_ROOM_JOIN = 25,
    PT_ANS_ROOM_JOIN = 26,
    PT_ROOM_INFO_REQ = 27,
    PT_REQ_USER_REINFO = 31,
    PT_ANS_USER_REINFO = 32,
    PT_ROOM_INFO_ANS4 = 35,
    PT_DB_USER_READ_MONEY = 50,
    PT_DB_USER_READ_MONEY_IMEDIATLY = 54,
    PT_PRE_ROOM_JOIN_CHECK = 58,
    PT_PRE_ROOM_JOIN_CHECK_RESULT = 59,
    PT_CHANGE_USER_AVATA = 60,
    PT_NOTICE_MSG = 61,
    PT_NOTICE_MSG_REQ = 62,
    PT_ROOM_STYLE_NOTIFY = 73,
    PT_HM_TOUR_REQ_APPLY = 700,
    PT_HM_TOUR_USER_READY = 701,
    PT_HM_TOUR_GAMING_CHECK = 702,
    PT_HM_TOUR_ROOM_IN = 705,
    PT_HM_TOUR_INFO_REQ = 727,
    PT_HM_TOUR_INFO_ANS = 729,
    // The Sit&Go window's own numbers, built by hand on both sides.
    PT_REQ_ROOMINFO = 1102,
    PT_SEND_ROOMINFO = 1103,
    PT_JOIN_ROOM = 1104,
    PT_JOIN_ROOM_RESULT = 1105,
    PT_JACKPOT_REQ = 30002,
    PT_PRESENT_COUNT = 30006,
};

// A received text parsed into an object with its packet number; nullopt for
// anything else (not JSON, not an object, no numeric "protocol").
struct Packet {
    int protocol = 0;
    Json body;

    // A text field; empty when absent or not a string.
    std::string Text(std::string_view key) const;
    // A number field truncated toward zero; `fallback` when absent or not a number.
    std::int64_t Int(std::string_view key, std::int64_t fallback = 0) const;
};
std::optional<Packet> ParsePacket(std::string_view text);

// The start of an outgoing packet: {"protocol":id}. Add keys in field order.
Json NewPacket(int protocol);
// A number as the wire carries it: narrowed to a 32-bit float and rounded to
// 7 significant digits (so 20,000,001 goes out as 20000000).
Json Number(double value);
// The compact text of a packet.
std::string Write(const Json& packet);
// The text with any "user_pass" value masked, for log lines.
std::string Masked(std::string_view text);

}  // namespace cardroom::standin
