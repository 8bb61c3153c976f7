// The records of the main packet set: one plain struct S_<name> per row, its
// fields named and ordered as the row's keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cardroom {

#define PACKET(id, name, fields)    \
    struct S_##name {               \
        CARDROOM_EACH_FIELD(fields) \
    };
#define PACKET_NO_WRITER PACKET
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"

}  // namespace cardroom
