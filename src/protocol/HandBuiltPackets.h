// Numbers of the packets that screens build or read by hand, outside the
// records (several reuse a number that Protocol gives another packet). They
// travel in the same envelope: build them with PacketWriter, read their keys
// with JsonObject's getters and the conversions of WireNumber.h.
#pragma once

#include <cstdint>

namespace cardroom::HandBuilt {

inline constexpr std::int32_t kHeartBeat = 3;                // sent: "flag" 0, by the channel itself
inline constexpr std::int32_t kSeatTrace = 611;              // read: "slot", "card1".."card4", "trace"
inline constexpr std::int32_t kShowCards = 642;              // both: "slot", "card"
inline constexpr std::int32_t kTournamentHeadInfo = 738;     // read: "data"
inline constexpr std::int32_t kTournamentTableReady = 745;   // sent: no key
inline constexpr std::int32_t kTournamentBlind = 982;        // read: "sb"
inline constexpr std::int32_t kTournamentRanking = 983;      // sent: no key; read: "str"
inline constexpr std::int32_t kSitGoRoomListRequest = 1102;  // sent: no key
inline constexpr std::int32_t kSitGoRoomList = 1103;         // read: "data"
inline constexpr std::int32_t kSitGoJoinRoom = 1104;         // sent: "room_num"
inline constexpr std::int32_t kSitGoJoinRoomResult = 1105;   // read: "result"
inline constexpr std::int32_t kSitGoJoinRoomDone = 1107;     // sent: "room_num"
inline constexpr std::int32_t kSitGoPlayerLeaves = 1110;     // read: "slot"
inline constexpr std::int32_t kSitGoWinner = 1111;           // read: "slot", "reward"
inline constexpr std::int32_t kLobbyGameNote = 20005;        // read: "data", "data2"
inline constexpr std::int32_t kMarkGame = 20006;             // sent: no key (test server only)
inline constexpr std::int32_t kJackpotRequest = 30002;       // sent: no key
inline constexpr std::int32_t kErrorReport = 30003;          // sent: "data"
inline constexpr std::int32_t kAttendance = 30006;           // sent: "present_count" 0; read: "count"

}  // namespace cardroom::HandBuilt
