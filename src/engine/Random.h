// Seedable random numbers and wall clock. Everything that draws a random
// number or reads the date goes through these, so a test fixes both.
#pragma once

#include <QDateTime>
#include <cstdint>
#include <random>

namespace cardroom {

class Random {
public:
    static Random& Instance();
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    std::mt19937_64& Engine() { return engine_; }

private:
    Random();
    std::mt19937_64 engine_;
};

class WallClock {
public:
    static QDateTime Now();
    // From now on, Now() is `base` plus the frame clock's time: a test's dates
    // then move with the frames it steps.
    static void Freeze(const QDateTime& base);
    static void Unfreeze();
};

}  // namespace cardroom
