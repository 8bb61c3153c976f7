/*
 * Picks a sign-in implementation and delivers each answer through the next-frame queue, so a
 * caller's callback does not run inside its own Authenticate call.
 */
#include "platform/GameSignIn.h"

#include "platform/NextFrame.h"

namespace cardroom {

std::unique_ptr<GameSignIn> GameSignIn::Create(bool simulated) {
    if (simulated) return std::make_unique<SimulatedGameSignIn>();
    return std::make_unique<UnavailableGameSignIn>();
}

void UnavailableGameSignIn::Authenticate(Done done) {
    OnNextFrame(this, [done = std::move(done)] {
        if (done) done(false, {});
    });
}

GameAccount SimulatedGameSignIn::DefaultAccount() {
    return {QStringLiteral("LocalPlayer01"), QStringLiteral("로컬플레이어")};
}

void SimulatedGameSignIn::Authenticate(Done done) {
    OnNextFrame(this, [this, done = std::move(done)] {
        // Set before Account() is read, which returns empty fields while signed out.
        signedIn_ = succeeds_;
        if (done) done(succeeds_, Account());
    });
}

}  // namespace cardroom
