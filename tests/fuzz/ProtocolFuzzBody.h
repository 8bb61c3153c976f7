// One input of the main parser's fuzz target, shared with the corpus test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cardroom {

// Parses `data` as a received packet and runs every reader of both sets on
// it; traps if a text comes out as invalid UTF-8.
void FuzzPacketText(const std::uint8_t* data, std::size_t size);

}  // namespace cardroom
