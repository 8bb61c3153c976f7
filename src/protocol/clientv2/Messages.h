// The second message set: its numbers, one record per message and the key
// list that the writer and reader walk. Everything here is expanded from the
// rows of ClientMessages.h and ServerMessages.h.
#pragma once

#include "protocol/clientv2/ClientMessages.h"
#include "protocol/clientv2/MessageRow.h"
#include "protocol/clientv2/ServerMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace cardroom::ClientV2 {

// The value types of the rows. A text may be absent, which the wire writes as null.
using Short = std::int16_t;
using Int = std::int32_t;
using Double = double;
using String = std::optional<std::string>;

#define CARDROOM_V2_ENUM(number, name, ...) name = number,
enum class SProtocol : std::int32_t {
    CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_ENUM) CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_ENUM)
};
#undef CARDROOM_V2_ENUM

// Records: one public field per key, named as the key, in wire order.
#define CARDROOM_V2_RECORD(number, name, ...)                                 \
    struct V2_##name {                                                        \
        CARDROOM_V2_EACH(CARDROOM_V2_FIELD, CARDROOM_V2_NOTHING, __VA_ARGS__) \
        friend bool operator==(const V2_##name&, const V2_##name&) = default; \
    };
CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_RECORD)
CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_RECORD)
#undef CARDROOM_V2_RECORD

// One key of a record: its wire name and the field that holds it.
template <class Record, class T>
struct Key {
    std::string_view name;
    T Record::*member;
};

// Row<V2_X>: the message's number, its name and its keys in wire order.
template <class Record>
struct Row;

// clang-format off
#define CARDROOM_V2_KEY(Type, key) Key<Record, Type>{#key, &Record::key}
// clang-format on
#define CARDROOM_V2_ROW(number, name, ...)                                                      \
    template <>                                                                                 \
    struct Row<V2_##name> {                                                                     \
        using Record = V2_##name;                                                               \
        static constexpr SProtocol id = SProtocol::name;                                        \
        static constexpr std::string_view message = #name;                                      \
        static constexpr auto keys =                                                            \
            std::make_tuple(CARDROOM_V2_EACH(CARDROOM_V2_KEY, CARDROOM_V2_COMMA, __VA_ARGS__)); \
    };
CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_ROW)
CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_ROW)
#undef CARDROOM_V2_ROW
#undef CARDROOM_V2_KEY

}  // namespace cardroom::ClientV2
