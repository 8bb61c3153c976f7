// Readers and writers generated from LobbyPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/LobbyPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
