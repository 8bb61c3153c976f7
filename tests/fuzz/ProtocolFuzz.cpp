// libFuzzer entry for the main packet scanner and every reader of both sets.
#include <cstddef>
#include <cstdint>

#include "fuzz/ProtocolFuzzBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cardroom::FuzzPacketText(data, size);
    return 0;
}
