#include "protocol/KMatgoWriteProtocols.h"

#include "protocol/PacketWriter.h"

namespace cardroom {

#define MATGO(id, name, dir, fields)                                                          \
    std::string KMatgoWriteProtocols::WRITE_##name(CARDROOM_MATGO_EACH_PARAM(fields)) const { \
        PacketWriter out_(id);                                                                \
        CARDROOM_MATGO_EACH_WRITE(fields)                                                     \
        return out_.Finish();                                                                 \
    }
// Parameters in the row's parameter order, keys written in wire order.
#define MATGO_ORDERED(id, name, dir, fields, params)                                          \
    std::string KMatgoWriteProtocols::WRITE_##name(CARDROOM_MATGO_EACH_PARAM(params)) const { \
        PacketWriter out_(id);                                                                \
        CARDROOM_MATGO_EACH_WRITE(fields)                                                     \
        return out_.Finish();                                                                 \
    }
#define MATGO_WRITE_ONLY MATGO
#define MATGO_BARE(id, name, dir, field) MATGO(id, name, dir, field)
#define MATGO_NO_KEYS(id, name, dir)                         \
    std::string KMatgoWriteProtocols::WRITE_##name() const { \
        return PacketWriter(id).Finish();                    \
    }
#define MATGO_READ_ONLY(id, name, dir, fields)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"

}  // namespace cardroom
