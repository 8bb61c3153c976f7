#include "protocol/KMatgoReadProtocols.h"

#include "protocol/ProtocolLog.h"
#include "protocol/WireNumber.h"

namespace cardroom {

namespace {

void LogDrop(std::string_view packet, std::string_view key) {
    std::string line = "Packet dropped: ";
    line += packet;
    line += " has no usable \"";
    line += key;
    line += '"';
    ProtocolLog(line);
}

bool MatgoTake(const JsonObject& obj, std::string_view packet, std::string_view key, std::int32_t& field) {
    const auto number = obj.Number(key);
    if (!number) {
        LogDrop(packet, key);
        return false;
    }
    field = wire::ToInt(*number);
    return true;
}

bool MatgoTake(const JsonObject& obj, std::string_view packet, std::string_view key, std::string& field) {
    auto text = obj.Text(key);
    if (!text) {
        LogDrop(packet, key);
        return false;
    }
    field = std::move(*text);
    return true;
}

}  // namespace

#define MATGO(id, name, dir, fields)                                                                \
    std::optional<Matgo::S_##name> KMatgoReadProtocols::READ_##name(const JsonObject& obj_) const { \
        constexpr std::string_view packet_ = #name;                                                 \
        Matgo::S_##name rec_;                                                                       \
        if (!(true CARDROOM_MATGO_EACH_READ(fields))) return std::nullopt;                          \
        return rec_;                                                                                \
    }
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, fields)
#define MATGO_READ_ONLY MATGO
#define MATGO_BARE(id, name, dir, field)                                                         \
    std::optional<std::int32_t> KMatgoReadProtocols::READ_##name(const JsonObject& obj_) const { \
        constexpr std::string_view packet_ = #name;                                              \
        struct {                                                                                 \
            CARDROOM_MATGO_EACH_FIELD(field)                                                     \
        } rec_;                                                                                  \
        if (!(true CARDROOM_MATGO_EACH_READ(field))) return std::nullopt;                        \
        return CARDROOM_MATGO_BARE_VALUE(field);                                                 \
    }
#define CARDROOM_MATGO_BARE_VALUE(field) CARDROOM_MATGO_BARE_VALUE_ field
#define CARDROOM_MATGO_BARE_VALUE_(k, f, key) rec_.f
#define MATGO_WRITE_ONLY(id, name, dir, fields)
#define MATGO_NO_KEYS(id, name, dir)
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"

}  // namespace cardroom
