// Packets that a broken or hostile server could send: real packet numbers
// with their real keys, each key kept, dropped or given a wrong, missing,
// huge, negative, out-of-range or oversized value, and now and then no JSON at
// all. Seeded, so that a failing run can be repeated.
#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

namespace cardroom::test {

class ChaosPackets {
public:
    explicit ChaosPackets(std::uint64_t seed);

    // The next text. `ids`, when not empty, limits the packet numbers drawn.
    QString Next(const std::vector<int>& ids = {});
    // The packet numbers known to the codec, the hand-built ones included.
    std::vector<int> Ids() const;

private:
    std::mt19937_64 rng;
};

}  // namespace cardroom::test
