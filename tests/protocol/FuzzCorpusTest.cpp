// The fuzz target's seed corpus and findings, run as an ordinary test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/ProtocolFuzzBody.h"

namespace cardroom {
namespace {

// There is no expectation on the result: an input passes if the fuzz body returns normally.
TEST(FuzzCorpus, EveryKeptInputRunsCleanly) {
    const std::filesystem::path dir = std::filesystem::path(CARDROOM_FUZZ_CORPUS) / "protocol_fuzz";
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Binary mode and the explicit size hand over the exact bytes, zero bytes included.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        FuzzPacketText(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
        ++inputs;
    }
    // An empty directory would otherwise pass without having tested anything.
    EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace cardroom
