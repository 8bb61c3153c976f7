// Readers and writers generated from CasinoPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/CasinoPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
