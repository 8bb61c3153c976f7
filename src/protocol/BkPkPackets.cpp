// Readers and writers generated from BkPkPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/BkPkPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
