// Readers and writers generated from TablePackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/TablePackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
