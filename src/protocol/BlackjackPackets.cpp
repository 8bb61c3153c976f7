// Readers and writers generated from BlackjackPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/BlackjackPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
