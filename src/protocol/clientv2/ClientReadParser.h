// The client's parser of the second set: every server message taken from the
// queue is read into its record and handed, key by key, to the callback of
// that message when one is set.
#pragma once

#include "protocol/clientv2/BaseReadParser.h"
#include "protocol/clientv2/Messages.h"
#include "protocol/clientv2/Reader.h"

#include <functional>

namespace cardroom::ClientV2 {

class ClientReadParser : public Ostrel::BaseReadParser {
public:
    ClientReadParser(std::string name, std::unique_ptr<Ostrel::TextQueue> queue);

#define CARDROOM_V2_CALLBACK(number, name, ...) \
    using name##CallBack = std::function<void(CARDROOM_V2_EACH(CARDROOM_V2_TYPE, CARDROOM_V2_COMMA, __VA_ARGS__))>;
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_CALLBACK)
#undef CARDROOM_V2_CALLBACK

    // One callback per server message, named as the message; empty ones lose their messages.
#define CARDROOM_V2_CALLBACK_FIELD(number, name, ...) name##CallBack name;
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_CALLBACK_FIELD)
#undef CARDROOM_V2_CALLBACK_FIELD

    // A text without "protocol" fails; a null "protocol" and numbers outside
    // the server messages are ignored. `session` is not used.
    bool Run(std::uint32_t session, const std::string& text) override;

    Reader reader;
};

}  // namespace cardroom::ClientV2
