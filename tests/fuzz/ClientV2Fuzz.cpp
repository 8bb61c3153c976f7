// Fuzzes the second message set's parser and readers. Any text must neither
// crash nor hang; whatever a reader accepts must write and read back the same,
// and any bytes written as a text must come back as a readable message.
#include "protocol/clientv2/ClientReadParser.h"
#include "protocol/clientv2/Reader.h"
#include "protocol/clientv2/Writer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace cardroom::ClientV2;

class NoQueue : public cardroom::Ostrel::TextQueue {
public:
    void Push(std::string) override {}
    bool Pop(std::string&) override { return false; }
};

bool Same(double a, double b) {
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}
template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}

template <class Record>
void ReadsBackAsWritten(std::string_view text) {
    const auto first = Reader::Read<Record>(text);
    if (!first) return;
    const auto again = Reader::Read<Record>(Writer::Write(*first));
    if (!again) std::abort();
    const bool same =
        std::apply([&](const auto&... key) { return (Same((*first).*key.member, (*again).*key.member) && ...); },
                   Row<Record>::keys);
    if (!same) std::abort();
}

ClientReadParser& Parser() {
    static ClientReadParser* parser = [] {
        auto* p = new ClientReadParser("fuzz", std::make_unique<NoQueue>());
#define CARDROOM_V2_LISTEN(number, name, ...) p->name = [](auto&&...) {};
        CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_LISTEN)
#undef CARDROOM_V2_LISTEN
        return p;
    }();
    return *parser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    Parser().Run(0, text);
#define CARDROOM_V2_FUZZ(number, name, ...) ReadsBackAsWritten<V2_##name>(text);
    CARDROOM_V2_CLIENT_MESSAGES(CARDROOM_V2_FUZZ)
    CARDROOM_V2_SERVER_MESSAGES(CARDROOM_V2_FUZZ)
#undef CARDROOM_V2_FUZZ
    // The writer turns any bytes into valid JSON: invalid UTF-8 becomes U+FFFD.
    if (!Reader::Read<V2_C2SCommand>(Writer{}.C2SCommand(1, text))) std::abort();
    return 0;
}
