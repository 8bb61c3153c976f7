// Included by each family's .cpp before its .def: turns every row into the
// definitions of its reader and writer. No include guard.
#include "protocol/PacketWriter.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"

#define CARDROOM_DEFINE_READER(name, fields)                              \
    S_##name ReadJSONPackets::READ_##name(const JsonObject& obj_) const { \
        S_##name rec_;                                                    \
        CARDROOM_EACH_READ(fields)                                        \
        return rec_;                                                      \
    }
#define CARDROOM_DEFINE_WRITER(id, name, fields)                                    \
    std::string WriteJSONPackets::WRITE_##name(CARDROOM_EACH_PARAM(fields)) const { \
        PacketWriter out_(id);                                                      \
        CARDROOM_EACH_WRITE(fields)                                                 \
        return out_.Finish();                                                       \
    }

#define PACKET(id, name, fields) CARDROOM_DEFINE_READER(name, fields) CARDROOM_DEFINE_WRITER(id, name, fields)
#define PACKET_NO_WRITER(id, name, fields) CARDROOM_DEFINE_READER(name, fields)
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"
