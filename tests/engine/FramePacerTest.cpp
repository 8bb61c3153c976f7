#include "engine/FramePacer.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

constexpr double P = 1.0 / 60;

// Frames begun at the given times after a reset at 0: each one's due time
// and step, and when the next begins whether or not it was shown.
TEST(FramePacerTest, FramesAreDueOnTheGridAndALateOneSkipsToTheNextGridPoint) {
    struct Case {
        const char* what;
        double begin;  // when the frame is begun
        double due;    // in periods
        double dt;     // in periods
    };
    const Case cases[] = {
        {"the first frame is due now and steps one period", 0.0, 0, 1},
        {"begun at once after the first was shown", 0.0001, 1, 1},
        {"begun when the last was shown at its due time", 1 * P, 2, 1},
        {"begun a little late: still the next grid point", 2 * P + 0.004, 3, 1},
        {"begun after a long frame: the missed period is skipped", 4 * P + 0.002, 5, 2},
        {"begun after a stall of many periods", 20.5 * P, 21, 16},
    };
    FramePacer pacer(P);
    pacer.Reset(0);
    for (const Case& c : cases) {
        const FramePacer::Frame f = pacer.Begin(c.begin);
        EXPECT_NEAR(f.due, c.due * P, 1e-9) << c.what;
        EXPECT_NEAR(f.dt, c.dt * P, 1e-9) << c.what;
        EXPECT_GE(f.due, c.begin) << c.what;
        EXPECT_DOUBLE_EQ(pacer.HoldUntil(), f.due) << c.what;
    }
}

TEST(FramePacerTest, TheNextFrameBeginsOnceShownOrElseAtTheDueTime) {
    FramePacer pacer(P);
    pacer.Reset(1.0);
    const FramePacer::Frame f = pacer.Begin(1.0);
    pacer.Begin(1.0 + 0.001);  // built for the next grid point
    EXPECT_DOUBLE_EQ(pacer.NextBegin(true, 1.0 + 0.003), 1.0 + 0.003);
    // Nothing drawn: the frame after begins when this one would have been shown.
    EXPECT_NEAR(pacer.NextBegin(false, 1.0 + 0.003), f.due + P, 1e-12);
}

}  // namespace
}  // namespace cardroom
