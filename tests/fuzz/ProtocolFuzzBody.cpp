/*
 * Feeds one input through the packet parser and then through the READ_ calls of both protocol
 * classes. The included .def tables expand the row macros defined just before them, so a table row
 * turns into a read of the same parsed packet. Check then looks at the fields read by the first
 * set, where a text with malformed UTF-8 traps.
 */
#include "fuzz/ProtocolFuzzBody.h"

#include <string_view>

#include "protocol/protocol.h"

namespace cardroom {

namespace {

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xEA >> 4 is 14, so three bytes; a stray continuation
        // byte such as 0x80 gives 0 and fails.
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

void Check(const std::string& text) {
    if (!ValidUtf8(text)) __builtin_trap();
}
void Check(const std::int16_t&) {}
void Check(const std::int32_t&) {}
void Check(const float&) {}
void Check(const double&) {}
template <class T, std::size_t N>
void Check(const std::array<T, N>&) {}

// The two macros name each other because a macro cannot expand inside itself; the name left after
// the last field gets _END and vanishes.
#define F_CHECK_A(k, n, len) \
    Check(r.n);              \
    F_CHECK_B
#define F_CHECK_B(k, n, len) \
    Check(r.n);              \
    F_CHECK_A
#define F_CHECK_A_END
#define F_CHECK_B_END

}  // namespace

void FuzzPacketText(const std::uint8_t* data, std::size_t size) {
    static const ReadJSONPackets read;
    static const KMatgoReadProtocols matgo;
    // The static's initializer installs the silent log sink on the first call only.
    static bool quiet = (SetProtocolLogSink([](std::string_view) {}), true);
    (void)quiet;
    const auto packet = JsonObject::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!packet) return;
    (void)PacketNumber(*packet);
#define PACKET(id, name, fields)                  \
    {                                             \
        const auto r = read.READ_##name(*packet); \
        CARDROOM_SEQ_END(F_CHECK_A fields)        \
    }
#define PACKET_NO_WRITER PACKET
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"

#define MATGO(id, name, dir, fields) (void)matgo.READ_##name(*packet);
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, fields)
#define MATGO_BARE(id, name, dir, field) MATGO(id, name, dir, field)
#define MATGO_READ_ONLY MATGO
#define MATGO_WRITE_ONLY(id, name, dir, fields)
#define MATGO_NO_KEYS(id, name, dir)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
}

}  // namespace cardroom
