/*
 * Runs coroutine routines on a frame clock stepped by hand and checks when they resume and when
 * their frames are freed. Owner's routines append letters to a log as they pass their waits, so
 * comparing the string shows how far one has come. A Tracker held as a local raises a counter when
 * its coroutine frame goes, whether the routine finished or was stopped. The clock is one shared
 * instance, so the fixture puts it in manual mode before each test.
 */
#include "engine/Component.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"

#include <gtest/gtest.h>
#include <QPointer>
#include <string>

namespace cardroom {
namespace {

// Counts its own destruction, so a test sees that a frame's locals went away.
struct Tracker {
    int* destroyed;
    explicit Tracker(int* d) : destroyed(d) {}
    // Nulls the source, so a tracker that is moved still counts only once.
    Tracker(Tracker&& o) noexcept : destroyed(std::exchange(o.destroyed, nullptr)) {}
    ~Tracker() {
        if (destroyed) ++*destroyed;
    }
};

class Owner : public Component {
public:
    std::string log;
    int destroyed = 0;
    RoutineId self = 0;

    Routine Steps() {
        Tracker t(&destroyed);
        log += "a";
        co_await Seconds{1};
        log += "b";
        co_await NextFrame{};
        log += "c";
        co_await Inner();
        log += "e";
    }
    Routine Inner() {
        Tracker t(&destroyed);
        co_await Seconds{0.5};
        log += "d";
    }
    Routine StopsItself() {
        Tracker t(&destroyed);
        log += "s";
        // The routine being stopped is the one making this call, so its frame lives on up to the
        // co_await below and ends there.
        StopAllRoutines();
        co_await NextFrame{};
        log += "never";
    }
    Routine DeletesOwner() {
        log += "x";
        co_await NextFrame{};
        delete this;  // the frame outlives its owner only until it next waits
        co_await NextFrame{};
    }
    // Taken by value, so the coroutine frame holds its own Pending across the wait instead of a
    // reference to the caller's.
    Routine Waits(Pending<int> p) {
        Tracker t(&destroyed);
        const int v = co_await p;
        log += std::to_string(v);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    FrameClock& clock = FrameClock::Instance();
    void SetUp() override { clock.RunManual(); }
};

TEST_F(RoutineTest, WaitsSecondsFramesAndNestedRoutinesInOrder) {
    Owner o;
    o.StartRoutine(o.Steps());
    EXPECT_EQ(o.log, "a");  // runs at once up to its first wait
    clock.Advance(0.9, 0.1);
    EXPECT_EQ(o.log, "a");
    clock.Step(0.1);
    EXPECT_EQ(o.log, "ab");
    clock.Step(0.1);
    EXPECT_EQ(o.log, "abc");
    clock.Advance(0.4, 0.1);
    EXPECT_EQ(o.log, "abc");
    clock.Step(0.1);
    // Inner's end and the rest of Steps run in the same step, so d and e arrive together.
    EXPECT_EQ(o.log, "abcde");
    EXPECT_EQ(o.destroyed, 2);
    EXPECT_EQ(clock.RoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedInTheMiddleOfAWaitFreesItsFrames) {
    Owner o;
    const RoutineId id = o.StartRoutine(o.Steps());
    // The one-second wait ends at the tenth step and NextFrame at the eleventh, which enters
    // Inner.
    clock.Advance(1.1, 0.1);  // now inside Inner's wait
    EXPECT_EQ(o.log, "abc");
    o.StopRoutine(id);
    EXPECT_FALSE(clock.IsRunning(id));
    EXPECT_EQ(o.destroyed, 2);  // both nested frames are gone
    clock.Advance(2);
    EXPECT_EQ(o.log, "abc");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Owner o;
    o.StartRoutine(o.StopsItself());
    clock.Advance(0.5);
    EXPECT_EQ(o.log, "s");
    EXPECT_EQ(o.destroyed, 1);
}

TEST_F(RoutineTest, EndsWithItsOwnerEvenWhenItDestroysTheOwner) {
    int destroyed = 0;
    {
        auto* o = new Owner;
        o->StartRoutine(o->Steps());
        clock.Step(0.1);
        delete o;
        EXPECT_EQ(clock.RoutineCount(), 0u);
        (void)destroyed;
    }
    auto* o = new Owner;
    o->StartRoutine(o->DeletesOwner());
    clock.Advance(0.2);
    EXPECT_EQ(clock.RoutineCount(), 0u);
}

TEST_F(RoutineTest, AwaitsAPendingValueOnTheNextPass) {
    Owner o;
    Pending<int> p;
    auto done = p.MakeCompleter();
    o.StartRoutine(o.Waits(p));
    clock.Step(0.1);
    EXPECT_EQ(o.log, "");
    done.Complete(42);
    EXPECT_EQ(o.log, "");  // never resumed from inside Complete()
    clock.Step(0.1);
    EXPECT_EQ(o.log, "42");
}

TEST_F(RoutineTest, AStoppedWaitCancelsTheWorkBehindIt) {
    Owner o;
    Pending<int> p;
    auto done = p.MakeCompleter();
    bool cancelled = false;
    done.OnCancel([&] { cancelled = true; });
    const RoutineId id = o.StartRoutine(o.Waits(std::move(p)));
    clock.Step(0.1);
    o.StopRoutine(id);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(o.destroyed, 1);
    done.Complete(1);  // arriving late is harmless
    clock.Step(0.1);
    EXPECT_EQ(o.log, "");
}

TEST_F(RoutineTest, RepeatingTimerFiresOnFrameTimeAndEndsWithItsOwner) {
    // Declared outside the owner's block, because the callback refers to it for as long as the
    // timer lives.
    int fired = 0;
    {
        Owner o;
        o.Every(0.25, [&] { ++fired; });
        clock.Advance(1.0, 0.05);
        // Due at 0.25, 0.5, 0.75 and 1.0 s.
        EXPECT_EQ(fired, 4);
    }
    clock.Advance(1.0, 0.05);
    EXPECT_EQ(fired, 4);
}

}  // namespace
}  // namespace cardroom
