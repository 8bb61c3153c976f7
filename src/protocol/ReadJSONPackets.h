// The stateless reader of the main set: READ_<name> fills a new record from a
// parsed packet by the codec's rules and never fails on content.
#pragma once

#include "protocol/JsonObject.h"
#include "protocol/Packets.h"

namespace cardroom {

class ReadJSONPackets {
public:
#define PACKET(id, name, fields) S_##name READ_##name(const JsonObject& packet) const;
#define PACKET_NO_WRITER PACKET
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
};

}  // namespace cardroom
