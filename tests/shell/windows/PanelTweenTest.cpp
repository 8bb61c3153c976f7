/*
 * Checks how a dialog's panel slides in and out, how long that takes, and how a window's check
 * mark follows its open button. The slide tests load the scene made by Dialog, open or close the
 * window and run the driver for part of the expected time, comparing the panel's position with its
 * start, middle and end. The panel rests at (100, 50) and has a target of (0, 600), which is an
 * offset, so it comes from and leaves to (100, 650).
 */
#include "ShellFixture.h"
#include "shell/windows/DialogBase.h"
#include "shell/windows/PanelTween.h"
#include "shell/windows/WindowBase.h"
#include "support/SceneDriver.h"

namespace cardroom {
namespace {

using PanelTweenTest = test::ShellTest;

QByteArray Dialog(double timeScale, double wait) {
    return QStringLiteral(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            DialogBase {
                objectName: "Dlg"
                Item { objectName: "Panel"; x: 100; y: 50; width: 10; height: 10; visible: false
                       PanelTween { target: Qt.point(0, 600); timeScale: %1; wait: %2 } }
            }
            DialogBase { objectName: "Plain"; Item { objectName: "PlainPanel" } }
        })")
        .arg(timeScale)
        .arg(wait)
        .toUtf8();
}

TEST_F(PanelTweenTest, SlidesLastOneOverTheSpeedWithDefaultsForZero) {
    struct Case {
        double timeScale, inSeconds, outSeconds;
    };
    // The duration is one over the speed: 4 gives 0.25 seconds both ways. A speed of 0 selects the
    // defaults, 1.5 for opening and 2 for closing, hence 0.667 and 0.5 seconds.
    for (const Case c : {Case{0, 1 / 1.5, 0.5}, Case{4, 0.25, 0.25}}) {
        SCOPED_TRACE(c.timeScale);
        test::SceneDriver d;
        ASSERT_TRUE(d.LoadSource(Dialog(c.timeScale, 0)));
        auto* dlg = qobject_cast<DialogBase*>(d.Find("Dlg"));
        QQuickItem* panel = d.Find("Panel");
        dlg->WindowOpen();
        EXPECT_EQ(panel->position(), QPointF(100, 650)) << "starts at the offset point";
        d.RunFor(c.inSeconds / 2);
        // Halfway through the time the panel is halfway along the 600, at 350. The margin of 25
        // covers the step size of the frames.
        EXPECT_NEAR(panel->y(), 50 + 300, 25);
        d.RunFor(c.inSeconds / 2 + 0.05);
        EXPECT_EQ(panel->position(), QPointF(100, 50));

        dlg->WindowClose();
        // The panel must stay visible while it slides out and is hidden at the end of the slide.
        EXPECT_TRUE(panel->isVisible());
        d.RunFor(c.outSeconds / 2);
        EXPECT_NEAR(panel->y(), 50 + 300, 25);
        EXPECT_TRUE(panel->isVisible());
        d.RunFor(c.outSeconds / 2 + 0.05);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(dlg->IsOpen());
    }
}

TEST_F(PanelTweenTest, AWaitHoldsThePanelAtTheOffsetInAndAtRestOut) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(Dialog(4, 0.5)));
    auto* dlg = qobject_cast<DialogBase*>(d.Find("Dlg"));
    QQuickItem* panel = d.Find("Panel");
    dlg->WindowOpen();
    // The wait is 0.5 seconds and the slide 0.25, so nothing has moved at 0.45 and all is over at
    // 0.85.
    d.RunFor(0.45);
    EXPECT_EQ(panel->y(), 650);
    d.RunFor(0.4);
    EXPECT_NEAR(panel->y(), 50, 1e-6);
    dlg->WindowClose();
    d.RunFor(0.45);
    EXPECT_NEAR(panel->y(), 50, 1e-6);
    d.RunFor(0.4);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PanelTweenTest, ClosingMidSlideTurnsBackAndHiddenOrPlainPanelsCloseAtOnce) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(Dialog(0, 0)));
    auto* dlg = qobject_cast<DialogBase*>(d.Find("Dlg"));
    QQuickItem* panel = d.Find("Panel");
    auto* tween = PanelTween::Of(panel);
    ASSERT_TRUE(tween);
    tween->CloseWindow(panel);  // hidden: nothing happens
    d.RunFor(1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->y(), 50);

    dlg->WindowOpen();
    // After 0.2 of 0.667 seconds the panel is still on its way in, so closing has to start from
    // where it is.
    d.RunFor(0.2);
    const double y = panel->y();
    dlg->WindowClose();
    d.Step();
    EXPECT_GE(panel->y(), y) << "no jump back to the rest position";
    d.RunFor(0.6);
    EXPECT_FALSE(panel->isVisible());

    auto* plain = qobject_cast<DialogBase*>(d.Find("Plain"));
    // This panel has no PanelTween, so it is hidden by the call itself, with no frame run in
    // between.
    plain->WindowClose();
    EXPECT_FALSE(d.Find("PlainPanel")->isVisible());
}

TEST_F(PanelTweenTest, TheOpenButtonsCheckMarkFollowsTheWindow) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        Item {
            Button { id: tab; objectName: "Tab"; Item { objectName: "Check"; visible: false } }
            Button { id: bare; objectName: "Bare" }
            WindowBase { objectName: "W1"; openButtonLink: tab }
            WindowBase { objectName: "W2"; openButtonLink: bare }
        })"));
    qobject_cast<WindowBase*>(d.Find("W1"))->OpenButtonChildVisible(true);
    EXPECT_TRUE(d.Find("Tab/Check")->isVisible());
    qobject_cast<WindowBase*>(d.Find("W1"))->OpenButtonChildVisible(false);
    EXPECT_FALSE(d.Find("Tab/Check")->isVisible());
    // The Bare button has no Check child: the call must cope with that and leave the button itself
    // visible.
    qobject_cast<WindowBase*>(d.Find("W2"))->OpenButtonChildVisible(true);
    EXPECT_TRUE(d.Find("Bare")->isVisible());
}

}  // namespace
}  // namespace cardroom
