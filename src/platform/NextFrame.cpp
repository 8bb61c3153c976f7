#include "platform/NextFrame.h"

#include "engine/FrameClock.h"

#include <memory>

namespace cardroom {

void OnNextFrame(QObject* owner, std::function<void()> fn) {
    auto& clock = FrameClock::Instance();
    auto id = std::make_shared<TimerId>(0);
    *id = clock.OnFrame(owner, [id, fn = std::move(fn)](double) {
        FrameClock::Instance().CancelTimer(*id);
        fn();
    });
}

}  // namespace cardroom
