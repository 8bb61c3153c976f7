// The reader of the second set: one operation per message, named after it,
// taking a received text and giving the message's record, or nothing when the
// text fails: not one JSON object, a key absent, or a value that does not
// convert to its field's type.
#pragma once

#include "protocol/clientv2/FlatObject.h"
#include "protocol/clientv2/Messages.h"

#include <optional>
#include <string_view>
#include <tuple>

namespace cardroom::ClientV2 {

class Reader {
public:
#define CARDROOM_V2_READ(number, name, ...)                      \
    std::optional<V2_##name> name(std::string_view data) const { \
        return Read<V2_##name>(data);                            \
    }
    CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_READ)
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_READ)
#undef CARDROOM_V2_READ

    template <class Record>
    static std::optional<Record> Read(std::string_view data) {
        auto object = FlatObject::Parse(data);
        if (!object) return std::nullopt;
        return Read<Record>(*object);
    }

    // Keys are looked up by exact name; keys not in the row, "protocol" among them, are ignored.
    template <class Record>
    static std::optional<Record> Read(const FlatObject& object) {
        Record record{};
        const bool read = std::apply(
            [&](const auto&... key) {
                return ([&](const auto& k) {
                    const FlatObject::Value* value = object.Find(k.name);
                    return value && ConvertValue(*value, record.*k.member);
                }(key) &&
                        ...);
            },
            Row<Record>::keys);
        if (!read) return std::nullopt;
        return record;
    }
};

}  // namespace cardroom::ClientV2
