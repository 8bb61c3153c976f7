/*
 * Steps small QML scenes frame by frame and checks what the countdown ring shows, plays and
 * signals between start and stop. LoadSeat builds the table-like scene that two of the tests
 * share, while the middle one loads a ring that is never started and a timer that lacks bars. The
 * fixture's player records sounds and volumes, so a tick shows up as that record growing across
 * one step. Time advances only through the driver, and the first test keeps its own clock beside
 * it.
 */
#include "PokerFixture.h"
#include "poker/timer/BaTimer.h"
#include "shell/packs/AudioSource.h"
#include "shell/packs/ResourcePackManager.h"
#include "support/SceneDriver.h"

#include <QUrl>
#include <numbers>

namespace cardroom {
namespace {

class BaTimerTest : public test::PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        // The base setup runs first, then the pack gains the one sound the first test expects to
        // hear, before a scene is loaded.
        ResourcePackManager::Instance().AddResourcePack("Sounds").AddSound({"timer", QUrl("file:///sounds/timer.wav")});
    }
    // A seat holding a panel holding the ring, as on the table: the seat's
    // sound source is the ring's grandparent's.
    bool LoadSeat(test::SceneDriver& d) {
        // The two volumes differ on purpose: a tick played at 0.5 came from the seat's source, one
        // played at 1 from the panel's nearer one.
        return d.LoadSource(R"(
            import QtQuick
            import Cardroom.Shell
            import Cardroom.Poker
            Item {
                objectName: "Seat"
                AudioSource { objectName: "SeatSound"; volume: 0.5 }
                Item {
                    objectName: "Panel"
                    AudioSource { volume: 1 }
                    BaTimerPanel { tTime: 10 }
                }
            })");
    }
};

TEST_F(BaTimerTest, ARunEmptiesTheRingInItsLengthTicksThroughTheSecondHalfAndEndsOnce) {
    test::SceneDriver d;
    ASSERT_TRUE(LoadSeat(d));
    // LoadSeat's text names no "Timer", so that object name comes from within BaTimerPanel.
    auto* timer = qobject_cast<BaTimer*>(d.Find("Timer"));
    ASSERT_TRUE(timer && timer->bar[0] && timer->bar[1]);
    EXPECT_FALSE(timer->bar[0]->isVisible()) << "hidden until started";
    EXPECT_FALSE(timer->timeText->isVisible());

    timer->StartTimer(3);
    QList<double> ticks;
    int ends = 0;
    // The slot adds 1 only when the run is done at the moment of the signal, so a change reported
    // at any other time adds 0.
    QObject::connect(timer, &BaTimer::runChanged, [&] { ends += timer->IsDone(); });
    double t = 0;
    QString textAtHalf, textAtStart = timer->timeText->property("text").toString();
    double rotationAtQuarter = 0, lastRotation = 0;
    int turns = 0;  // changes of the first half-bar's turn in its 5 s
    while (t < 12) {
        const int before = int(player.played.size());
        d.Step();
        t += 1.0 / 60;
        if (player.played.size() > before) ticks.append(t);
        // The window is half a frame either side of 2.5 s, so one step hits it (the 150th, 150/60
        // = 2.5) even though the summed sixtieths are not exact.
        if (std::abs(t - 2.5) < 0.5 / 60) rotationAtQuarter = timer->bar[0]->rotation();
        if (t < 5 && timer->bar[0]->rotation() != lastRotation) ++turns;
        lastRotation = timer->bar[0]->rotation();
        if (std::abs(t - 5.5) < 0.5 / 60) {
            textAtHalf = timer->timeText->property("text").toString();
            EXPECT_FALSE(timer->bar[0]->isVisible()) << "the first half-bar is gone in the second half";
            EXPECT_EQ(timer->bar[1]->property("source").toUrl().fileName(), "1_hurry.png");
        }
    }
    EXPECT_EQ(textAtStart, "10");
    EXPECT_EQ(textAtHalf, "5");
    EXPECT_NEAR(rotationAtQuarter, 90, 1) << "a quarter of the run turns the ring a quarter, clockwise";
    // In its 5 s the half-bar's rim travels half the ring's circumference on the screen.
    const double diameter = timer->mapToScene(QPointF(timer->width(), 0)).x() - timer->mapToScene(QPointF(0, 0)).x();
    // Half the circumference is diameter * pi / 2, with 2 spare. A ring 100 pixels wide may turn
    // at most 159 times, while 5 s hold about 300 frames, so turning on each frame would fail.
    EXPECT_LE(turns, diameter * std::numbers::pi / 2 + 2) << "turned more often than its rim moved a pixel";
    ASSERT_EQ(ticks.size(), 5) << "one tick a second through the second half";
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(ticks[i], 6 + i, 0.05) << i;
    EXPECT_EQ(player.played.first(), "timer.wav");
    EXPECT_EQ(player.volumes.first(), 0.5f) << "played on the seat's own sound source";
    EXPECT_TRUE(timer->IsDone());
    EXPECT_FALSE(timer->IsRunning());
    // Counted before the restart below, where done stays true and a further runChanged would add
    // to it.
    EXPECT_EQ(ends, 1);

    // A restart after a completed run keeps `done` until the owner stops it.
    timer->StartTimer(0);
    EXPECT_TRUE(timer->IsDone());
    EXPECT_TRUE(timer->bar[0]->isVisible());
    timer->StopTimer();
    EXPECT_FALSE(timer->IsDone());
    EXPECT_FALSE(timer->bar[0]->isVisible());
    EXPECT_FALSE(timer->bar[1]->isVisible());
    EXPECT_FALSE(timer->timeText->isVisible());
    EXPECT_EQ(timer->bar[1]->property("source").toUrl().fileName(), "0_calm.png");
}

TEST_F(BaTimerTest, StopOnAnIdleTimerOnlyHidesAndATimerWithoutBarsIgnoresStartAndStop) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Poker
        Item {
            BaTimerPanel { objectName: "Ring"; tTime: 10 }
            BaTimer { objectName: "Bare"; tTime: 1; Item { objectName: "Bar1" } }
        })"));
    auto* ring = qobject_cast<BaTimer*>(d.Find("Ring"));
    ring->StopTimer();
    EXPECT_FALSE(ring->IsRunning());
    EXPECT_FALSE(ring->bar[0]->isVisible());
    d.Step(10);
    EXPECT_FALSE(ring->IsDone());

    // One bar is not enough: with Bar1 alone the start is ignored, and running for twice the 1 s
    // length must not finish anything.
    auto* bare = qobject_cast<BaTimer*>(d.Find("Bare"));
    bare->StartTimer(0);
    EXPECT_FALSE(bare->IsRunning());
    d.RunFor(2);
    EXPECT_FALSE(bare->IsDone());
    // Set by hand because this timer cannot get there by running. On a ring with both bars
    // StopTimer clears done, so a value that stays true shows that nothing was touched.
    bare->done = true;
    bare->StopTimer();
    EXPECT_TRUE(bare->IsDone()) << "stop leaves a timer without bars as it is";
}

TEST_F(BaTimerTest, ARunWithoutALengthEndsOnItsFirstFrame) {
    test::SceneDriver d;
    ASSERT_TRUE(LoadSeat(d));
    auto* timer = qobject_cast<BaTimer*>(d.Find("Timer"));
    // Zero is the edge case: no share of the run can be worked out from it, so a single step has
    // to finish it.
    timer->tTime = 0;
    timer->StartTimer(0);
    d.Step();
    EXPECT_TRUE(timer->IsDone());
    EXPECT_FALSE(timer->IsRunning());
}

}  // namespace
}  // namespace cardroom
