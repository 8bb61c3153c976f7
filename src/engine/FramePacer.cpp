#include "engine/FramePacer.h"

#include <cmath>

namespace cardroom {

FramePacer::Frame FramePacer::Begin(double now) {
    double next = due_ + period_;
    // Late: the first grid point from now on, skipping the periods missed.
    if (next < now) next = due_ + period_ * std::ceil((now - due_) / period_);
    const Frame f{next, next - due_};
    due_ = next;
    return f;
}

}  // namespace cardroom
