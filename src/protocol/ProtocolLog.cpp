#include "protocol/ProtocolLog.h"

#include <cstdio>

namespace cardroom {

namespace {
ProtocolLogSink& Sink() {
    static ProtocolLogSink sink;
    return sink;
}
}  // namespace

void SetProtocolLogSink(ProtocolLogSink sink) {
    Sink() = std::move(sink);
}

void ProtocolLog(std::string_view line) {
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace cardroom
