// Readers and writers generated from DrawPokerPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/DrawPokerPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
