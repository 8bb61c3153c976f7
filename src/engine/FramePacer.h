// The pace of real-time frames. Each frame is built for a due time on a grid
// of one display period and shown no earlier than that time; the next frame
// is begun as soon as the last one has been shown, or at its due time when
// nothing was drawn. A frame that is shown late moves the next one to the
// following grid point, as a display that misses its refresh does. Times are
// seconds of the wall clock.
#pragma once

namespace cardroom {

class FramePacer {
public:
    explicit FramePacer(double period = 1.0 / 60) : period_(period) {}

    struct Frame {
        double due;  // when the frame is to be shown
        double dt;   // frame time since the last frame begun
    };
    // A frame begun at `now`; the first one after Reset steps one period.
    Frame Begin(double now);
    // A frame drawn before this time waits for it before it is shown.
    double HoldUntil() const { return due_; }
    // When to begin the next frame: at once after a frame was shown, else
    // at the due time of the frame last begun.
    double NextBegin(bool shown, double now) const { return shown ? now : due_; }
    void Reset(double now) { due_ = now - period_; }
    double Period() const { return period_; }

private:
    double period_;
    double due_ = 0;
};

}  // namespace cardroom
