// Readers and writers generated from TournamentPackets.def.
#include "protocol/PacketDefinitions.h"

namespace cardroom {
#include "protocol/TournamentPackets.def"
}  // namespace cardroom

#include "protocol/PacketRowsEnd.h"
