// Readers and writers generated from SudaPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/SudaPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
