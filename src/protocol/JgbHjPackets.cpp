// Readers and writers generated from JgbHjPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/JgbHjPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
