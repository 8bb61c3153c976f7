// The writer of the second set: one operation per message, named after it,
// taking the message's keys in wire order and giving its text.
#pragma once

#include "protocol/clientv2/IndentedObject.h"
#include "protocol/clientv2/Messages.h"

#include <string>
#include <tuple>
#include <utility>

namespace cardroom::ClientV2 {

class Writer {
public:
#define CARDROOM_V2_WRITE(number, name, ...)                                                         \
    std::string name(CARDROOM_V2_EACH(CARDROOM_V2_PARAM, CARDROOM_V2_COMMA, __VA_ARGS__)) const {    \
        return Write(V2_##name{CARDROOM_V2_EACH(CARDROOM_V2_MOVE, CARDROOM_V2_COMMA, __VA_ARGS__)}); \
    }
    CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_WRITE)
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_WRITE)
#undef CARDROOM_V2_WRITE

    // The text of any record: "protocol" with the record's number, then its keys.
    template <class Record>
    static std::string Write(const Record& record) {
        IndentedObject object(Row<Record>::id);
        std::apply([&](const auto&... key) { (object.Add(key.name, record.*key.member), ...); }, Row<Record>::keys);
        return std::move(object).Finish();
    }
};

}  // namespace cardroom::ClientV2
