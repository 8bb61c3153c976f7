// Readers and writers generated from ServicePackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/ServicePackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
