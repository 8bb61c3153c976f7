// Readers and writers generated from HoldemPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/HoldemPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
