// Where the protocol library's log lines go. The library has no Qt, so the
// shell installs its own sink; until then lines go to stderr.
#pragma once

#include <functional>
#include <string_view>

namespace cardroom {

using ProtocolLogSink = std::function<void(std::string_view line)>;

// An empty sink restores the default (stderr). Set it at start, from the main thread.
void SetProtocolLogSink(ProtocolLogSink sink);
void ProtocolLog(std::string_view line);

}  // namespace cardroom
