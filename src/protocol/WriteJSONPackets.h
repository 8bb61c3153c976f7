// The stateless writer of the main set: WRITE_<name> takes the row's keys in
// order and returns the packet text. PT_HM_SIT_RESERVE has no writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cardroom {

class WriteJSONPackets {
public:
#define PACKET(id, name, fields) std::string WRITE_##name(CARDROOM_EACH_PARAM(fields)) const;
#define PACKET_NO_WRITER(id, name, fields)
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
};

}  // namespace cardroom
