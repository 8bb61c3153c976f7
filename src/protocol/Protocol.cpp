#include "protocol/Protocol.h"

#include <algorithm>
#include <array>

namespace cardroom {

namespace {

struct Row {
    std::int32_t id;
    bool sharesId;
};

constexpr std::array<Row, kPacketRowCount> kRows{{
#define PACKET(id, name, fields) {id, false},
#define PACKET_NO_WRITER PACKET
#define PACKET_SHARED_ID(id, name, fields) {id, true},
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
}};

// Two rows may share an id only where both are marked as sharing it.
constexpr bool IdsAreUnique() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        for (std::size_t j = i + 1; j < kRows.size(); ++j) {
            if (kRows[i].id == kRows[j].id && !(kRows[i].sharesId && kRows[j].sharesId)) return false;
        }
    }
    return true;
}

static_assert(kPacketRowCount + 1 == 329, "Protocol has 329 members with PT_END");
static_assert(IdsAreUnique(), "a packet id appears twice without PACKET_SHARED_ID");

}  // namespace

}  // namespace cardroom
