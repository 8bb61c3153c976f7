#include "protocol/clientv2/ClientReadParser.h"

#include "protocol/clientv2/FlatObject.h"

namespace cardroom::ClientV2 {

namespace {

template <class Record, class Callback>
bool Deliver(const FlatObject& object, const Callback& field) {
    auto record = Reader::Read<Record>(object);
    if (!record) return false;
    // A copy, so that a callback may replace or clear its own field.
    if (Callback callback = field) {
        std::apply([&](const auto&... key) { callback((*record).*key.member...); }, Row<Record>::keys);
    }
    return true;
}

}  // namespace

ClientReadParser::ClientReadParser(std::string name, std::unique_ptr<Ostrel::TextQueue> queue)
    : BaseReadParser(std::move(name), std::move(queue)) {}

bool ClientReadParser::Run(std::uint32_t, const std::string& text) {
    auto object = FlatObject::Parse(text);
    if (!object) return false;
    const FlatObject::Value* protocol = object->Find("protocol");
    if (!protocol) return false;
    if (std::holds_alternative<FlatObject::Null>(*protocol)) return true;
    Int number = 0;
    if (!ConvertValue(*protocol, number)) return false;
    switch (static_cast<SProtocol>(number)) {
#define CARDROOM_V2_DISPATCH(number, name, ...) \
    case SProtocol::name:                       \
        return Deliver<V2_##name>(*object, name);
        CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_DISPATCH)
#undef CARDROOM_V2_DISPATCH
        default:
            return true;
    }
}

}  // namespace cardroom::ClientV2
