/*
 * Supplies random numbers from one shared engine, and a date that either follows the system or,
 * once frozen, moves with the frame clock.
 */
#include "engine/Random.h"

#include "engine/FrameClock.h"

#include <optional>

namespace cardroom {

Random& Random::Instance() {
    static Random random;
    return random;
}

Random::Random() : engine_(std::random_device{}()) {}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Range(float min, float max) {
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min)) return min;
    // uniform_real_distribution is half-open; the closed end is reached by
    // drawing over the integers and scaling.
    const auto k = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_);
    // Range(2, 4) with k = 1 << 23 gives 2 + 2 * 0.5 = 3.
    return min + (max - min) * (float(k) / float(1u << 24));
}

static std::optional<QDateTime>& FrozenBase() {
    static std::optional<QDateTime> base;
    return base;
}

QDateTime WallClock::Now() {
    if (FrozenBase()) return FrozenBase()->addMSecs(qint64(FrameClock::Instance().Time() * 1000.0));
    return QDateTime::currentDateTime();
}

void WallClock::Freeze(const QDateTime& base) {
    // Takes off the time already run, which Now() adds back: frozen at 5 s with base 12:00:00, it
    // stores 11:59:55, and at 7 s Now() gives 12:00:02.
    FrozenBase() = base.addMSecs(-qint64(FrameClock::Instance().Time() * 1000.0));
}

void WallClock::Unfreeze() {
    FrozenBase().reset();
}

}  // namespace cardroom
