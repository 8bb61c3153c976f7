/*
 * Supplies the two advert back ends and picks one by a flag; both answer through OnNextFrame, so a
 * caller's callback does not run inside Load or Show.
 */
#include "platform/Adverts.h"

#include "platform/NextFrame.h"

namespace cardroom {

const QString Adverts::kUnavailable = QStringLiteral("Adverts unavailable");

std::unique_ptr<Adverts> Adverts::Create(bool simulated) {
    if (simulated) return std::make_unique<SimulatedAdverts>();
    return std::make_unique<UnavailableAdverts>();
}

void UnavailableAdverts::Load(AdvertKind, const QString&, Loaded done) {
    OnNextFrame(this, [done = std::move(done)] {
        if (done) done(false, kUnavailable);
    });
}

void UnavailableAdverts::Show(AdvertKind, Rewarded, Closed closed) {
    OnNextFrame(this, [closed = std::move(closed)] {
        if (closed) closed();
    });
}

void SimulatedAdverts::Load(AdvertKind kind, const QString& unitId, Loaded done) {
    // The slot is emptied at once, so CanShow is false until the new load succeeds.
    loaded_[Index(kind)] = false;
    const bool fails = loadFails_ || unitId.isEmpty();
    OnNextFrame(this, [this, kind, fails, done = std::move(done)] {
        loaded_[Index(kind)] = !fails;
        if (done) done(!fails, fails ? QStringLiteral("No fill") : QString());
    });
}

void SimulatedAdverts::Show(AdvertKind kind, Rewarded rewarded, Closed closed) {
    // The slot is read before it is cleared: a second Show without a new Load finds false and
    // closes without a reward.
    const bool had = loaded_[Index(kind)];
    loaded_[Index(kind)] = false;
    OnNextFrame(this, [kind, had, rewarded = std::move(rewarded), closed = std::move(closed)] {
        if (had && kind == AdvertKind::Rewarded && rewarded) rewarded();
        if (closed) closed();
    });
}

}  // namespace cardroom
