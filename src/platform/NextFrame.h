// Runs a callback once on the next frame of the frame clock, on the main
// thread, unless `owner` is gone by then. The simulated and unavailable
// services answer through it, so callers never see a callback from inside
// their own call.
#pragma once

#include <QObject>
#include <functional>

namespace cardroom {

void OnNextFrame(QObject* owner, std::function<void()> fn);

}  // namespace cardroom
