// Readers and writers generated from NBlackjackPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/NBlackjackPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
