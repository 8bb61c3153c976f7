// Readers and writers generated from GostopPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/GostopPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
