// The packet id enumeration of the main set: one member per row of the
// family files, PT_END last. PT_ANS_ROOM_JOIN2 and PT_ROOM_INFO_ANS4 share 35.
#pragma once

#include <cstdint>

namespace cardroom {

enum class Protocol : std::int32_t {
#define PACKET(id, name, fields) name = id,
#define PACKET_NO_WRITER(id, name, fields) name = id,
#define PACKET_SHARED_ID(id, name, fields) name = id,
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
    PT_END = 10005,
};

// Rows in the family files; with PT_END the enumeration has one member more.
inline constexpr int kPacketRowCount = 0
#define PACKET(id, name, fields) +1
#define PACKET_NO_WRITER(id, name, fields) +1
#define PACKET_SHARED_ID(id, name, fields) +1
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
    ;

}  // namespace cardroom
