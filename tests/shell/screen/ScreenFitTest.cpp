/*
 * Checks the resolution chooser, the canvas fitting and the rotation hint, partly through static
 * functions and partly in small QML scenes run by a SceneDriver. Chooser tests click buttons to
 * move the chooser's level, then look in the fake host for the size and the setting that Ok sent
 * there. Fitting and hint tests advance scene time with RunFor, because both act on timers. State
 * outlives a scene in the ScreenRes and ScreenHost singletons and in MobileRotateHelper::action,
 * so each test that changes these must put them back, the singletons through the fake host's
 * destructor.
 */
#include "screen/FakeScreenHost.h"
#include "shell/screen/AutoCanvasSetting.h"
#include "shell/screen/CanvasScaler.h"
#include "shell/screen/MobileRotateHelper.h"
#include "shell/screen/WindowResolution.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

using test::FakeScreenHost;

constexpr const char* kChooser = R"(
    import QtQuick
    import Cardroom.Shell
    Rectangle {
        color: "#0f1a17"
        WindowResolutionPanel { objectName: "chooser" }
    })";

class ChooserTest : public ::testing::Test {
protected:
    // Set the host's device kind before calling this: the levels built here are phone or desktop
    // levels accordingly, and they are made only once.
    void Load(QSize window = {1280, 720}) {
        ScreenRes::Instance().CreateResolution();
        ASSERT_TRUE(d.LoadSource(kChooser, window));
        chooser = qobject_cast<WindowResolution*>(d.Find("chooser"));
        ASSERT_TRUE(chooser);
    }
    QString Level() { return d.Text("Level"); }

    // Declared before the driver so that it is destroyed after it; the scene can then still reach
    // the host's callbacks while it is torn down.
    FakeScreenHost host;
    test::SceneDriver d;
    WindowResolution* chooser = nullptr;
};

TEST_F(ChooserTest, OnTheDesktopALevelTallerThanTheDisplayIsRefused) {
    host.display = {1600, 900};
    Load();
    ScreenRes::Instance().current = 1;
    chooser->WindowOpen();
    d.Step();
    EXPECT_TRUE(d.Visible("chooser/Panel"));
    EXPECT_EQ(Level(), "1280 X 720");
    d.Screenshot("resolution-chooser-1280x720");

    ASSERT_TRUE(d.Click("Right"));
    EXPECT_EQ(Level(), "1440 X 810");
    // The next level is 1920 X 1080, and 1080 exceeds the display's height of 900, so level 2
    // stays.
    ASSERT_TRUE(d.Click("Right"));
    EXPECT_EQ(Level(), "1440 X 810");
    EXPECT_EQ(chooser->current, 2);

    ASSERT_TRUE(d.Click("Left"));
    ASSERT_TRUE(d.Click("Left"));
    EXPECT_EQ(Level(), "900 X 504");
    ASSERT_TRUE(d.Click("Left"));  // would wrap to 3840 X 2160
    EXPECT_EQ(Level(), "900 X 504");
    EXPECT_EQ(chooser->current, 0);

    ASSERT_TRUE(d.Click("FullScreen"));
    ASSERT_TRUE(d.Click("Ok"));
    EXPECT_FALSE(d.Visible("chooser/Panel"));
    EXPECT_EQ(host.windowSizes.last(), std::make_pair(QSize(900, 504), true));
    // The stored form is the level index, then 1 for full screen or 0 for windowed, joined by ^.
    EXPECT_EQ(host.settings.value("cardroom_screen"), "0^1");
}

TEST_F(ChooserTest, OpeningShowsTheLevelInUseAndWhetherTheWindowIsFullScreen) {
    // Preset before opening, because the check box takes its state from the host and not from a
    // stored setting.
    host.fullScreenNow = true;
    Load();
    ScreenRes::Instance().current = 3;
    chooser->WindowOpen();
    EXPECT_EQ(Level(), "1920 X 1080");
    EXPECT_TRUE(d.Find("FullScreen")->property("checked").toBool());
    ASSERT_TRUE(d.Click("Close"));
    EXPECT_FALSE(d.Visible("chooser/Panel"));
    EXPECT_TRUE(host.windowSizes.isEmpty()) << "closing applies nothing";
}

TEST_F(ChooserTest, APhoneStepsThroughNamedLevelsWithoutLimit) {
    host.mobile = true;
    host.orientation = Orientation::Potrait;
    host.display = {1080, 2400};
    Load({412, 915});
    chooser->WindowOpen();
    EXPECT_EQ(Level(), "해상도최하");
    // Phone levels wrap: left from 0 gives 3, and the two clicks right below go through 0 to 1.
    ASSERT_TRUE(d.Click("Left"));
    EXPECT_EQ(Level(), "해상도최상");
    d.Screenshot("resolution-chooser-phone");
    ASSERT_TRUE(d.Click("Right"));
    ASSERT_TRUE(d.Click("Right"));
    EXPECT_EQ(Level(), "해상도중");
    ASSERT_TRUE(d.Click("Ok"));
    // In portrait the level does not shrink the render size; it stays at the full display while
    // the level itself is stored.
    EXPECT_EQ(host.screenResolutions.last(), QSize(1080, 2400));
    EXPECT_EQ(host.settings.value("cardroom_screen"), "1^0");
}

TEST_F(ChooserTest, TheBrowserBuildHidesIt) {
    host.browser = true;
    Load();
    EXPECT_FALSE(chooser->isVisible());
}

TEST(CanvasFitTest, TheTablesFollowTheAspectRatio) {
    const auto L = Orientation::Landscape;
    const auto P = Orientation::Potrait;
    struct Case {
        double r;
        Orientation o;
        bool inGame;
        double reference, fov;
    };
    // Expected values repeat the interpolation instead of a rounded result, to suit the 1e-9
    // tolerance. For 4:3 landscape the position in the band is (1.3333 - 1.24) / 0.43 = 0.217,
    // giving a reference of 1550 - 400 * 0.217 = 1463.2 and a field of view of 75 - 15 * 0.217 =
    // 71.7. At 16:9, being in game raises the reference by 100.
    for (const Case& c : {
             Case{16.0 / 9, L, false, 1080, 65},
             Case{16.0 / 9, L, true, 1180, 65},
             Case{4.0 / 3, L, false, 1550 - 400 * (4.0 / 3 - 1.24) / 0.43, 75 - 15 * (4.0 / 3 - 1.24) / 0.43},
             Case{4.0 / 3, P, false, 1550 - 400 * (4.0 / 3 - 1.24) / 0.43, 65},
             Case{1.0, L, false, 1550, 75},  // below the first band: clamped
             Case{19.5 / 9, P, false, 1100, 70 + 5 * (19.5 / 9 - 2) / 0.24},
             Case{19.5 / 9, L, false, 1100, 65},
             Case{1.9, P, false, 1000 + 100 * 0.12 / 0.22, 60 + 5 * 0.12 / 0.22},
             Case{1.7, L, false, 1150 - 70 * 0.04 / 0.11, 65},
             Case{21.0 / 9, L, false, 1080, 65},
         }) {
        const CanvasFit fit = AutoCanvasSetting::Fit(c.r, c.o, c.inGame);
        EXPECT_NEAR(fit.reference, c.reference, 1e-9) << c.r;
        EXPECT_NEAR(fit.fieldOfView, c.fov, 1e-9) << c.r;
    }
    // A plain number beside the formula above: 70 + 5 * 0.1667 / 0.24 is about 73.47.
    EXPECT_NEAR(AutoCanvasSetting::Fit(19.5 / 9, P, false).fieldOfView, 73.5, 0.05);

    struct Case2 {
        double r;
        Orientation o;
        double reference;
    };
    // The second table has no in-game flag or field of view, and its references differ by
    // orientation even at 16:9: 1180 in landscape, but 1080 + 100 * 0.0078 / 0.3 = 1082.6 in
    // portrait.
    for (const Case2& c : {
             Case2{16.0 / 9, L, 1180},
             Case2{16.0 / 9, P, 1080 + 100 * (16.0 / 9 - 1.77) / 0.3},
             Case2{19.5 / 9, L, 1100},
             Case2{19.5 / 9, P, 1280},
             Case2{4.0 / 3, L, 1250 - 250 * (4.0 / 3 - 1.24) / 0.43},
             Case2{1.9, P, 1180 + 100 * 0.12 / 0.22},
             Case2{2.4, P, 1080},
         })
        EXPECT_NEAR(AutoCanvasSetting2::Fit(c.r, c.o), c.reference, 1e-9) << c.r;

    // The stretch is not monotonic: it is 1 at 1.2, drops below 1 at 1.6 and is back at 1 by 1.75
    // before it grows. Expected values are rounded to four places, hence the wider tolerance.
    for (auto [r, y] : {std::pair{1.75, 1.0}, {1.6, 0.8875}, {2.1667, 1.2314}, {1.2, 1.0}, {3.0, 1.35}, {1.78, 1.0058}})
        EXPECT_NEAR(ScreenRatioSIzeSetting::Stretch(r), y, 1e-4) << r;
}

TEST(CanvasFitTest, ACanvasTakesItsReferenceAFifthOfASecondAfterStartAndOnEachNewSize) {
    FakeScreenHost host;
    host.screenSize = {1920, 1080};
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            QtObject { id: cam; objectName: "camera"; property real fieldOfView: 0 }
            CanvasScaler {
                objectName: "canvas"
                anchors.fill: parent
                AutoCanvasSetting { camera: cam; inGame: true }
                Item {
                    objectName: "content"
                    Rectangle {
                        objectName: "stretched"
                        width: 100; height: 100
                        transform: Scale { yScale: stretch.yScale }
                        ScreenRatioSIzeSetting { id: stretch }
                    }
                }
            }
        })"));
    auto* canvas = qobject_cast<CanvasScaler*>(d.Find("canvas"));
    QQuickItem* content = d.Find("content");
    d.RunFor(0.1);
    EXPECT_EQ(canvas->ReferenceResolution(), QSizeF(1920, 1080)) << "not yet fitted";
    // Total scene time is now 0.25 s, past the 0.2 s delay. The reference height becomes the
    // in-game 1180 for 16:9, while the width stays that of the screen.
    d.RunFor(0.15);
    EXPECT_EQ(canvas->ReferenceResolution(), QSizeF(1920, 1180));
    EXPECT_EQ(canvas->MatchWidthOrHeight(), 1);
    EXPECT_NEAR(content->height(), 1180, 1e-6);
    // With match 1 the height alone sets the scale: the scene is 720 high, so content laid out
    // 1180 high is shrunk to fit it.
    EXPECT_NEAR(content->scale(), 720.0 / 1180, 1e-9);
    EXPECT_DOUBLE_EQ(d.FindObject("camera")->property("fieldOfView").toDouble(), 65);

    auto* fitter = Component::FindFirst<AutoCanvasSetting>();
    // Takes effect within the call, with no RunFor in between. The portrait fit is used although
    // host.orientation still says landscape, as the field of view shows: landscape would give 65
    // at this ratio.
    fitter->SetPotrait(1080, 2340);
    EXPECT_EQ(host.screenSize, QSizeF(1080, 2340));
    EXPECT_EQ(canvas->MatchWidthOrHeight(), 0);
    // Match is now 0, so the fitted 1100 goes to the width and the height is the screen's. The
    // in-game flag adds nothing here.
    EXPECT_EQ(canvas->ReferenceResolution(), QSizeF(1100, 2340));
    EXPECT_NEAR(content->width(), 1100, 1e-6);
    EXPECT_NEAR(d.FindObject("camera")->property("fieldOfView").toDouble(), 70 + 5 * (2340.0 / 1080 - 2) / 0.24, 1e-4);
    EXPECT_NEAR(Component::FindFirst<ScreenRatioSIzeSetting>()->YScale(), 1.2315, 1e-3);
}

TEST(CanvasFitTest, TheScaleBlendsWidthAndHeightInLogSpace) {
    EXPECT_DOUBLE_EQ(CanvasScaler::ScaleFor({2000, 500}, {1000, 1000}, 0), 2);
    EXPECT_DOUBLE_EQ(CanvasScaler::ScaleFor({2000, 500}, {1000, 1000}, 1), 0.5);
    // The ratios are 2 and 0.5, whose logarithms cancel at the midpoint to give 1; a plain average
    // would give 1.25.
    EXPECT_DOUBLE_EQ(CanvasScaler::ScaleFor({2000, 500}, {1000, 1000}, 0.5), 1);
    EXPECT_DOUBLE_EQ(CanvasScaler::ScaleFor({0, 500}, {1000, 1000}, 0.5), 1) << "an empty screen keeps scale 1";
}

TEST(MobileRotateHelperTest, OnceStartedItShowsTheHintOnLandscapeAndHidesItOnPortraitEachSecond) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            MobileRotateHelper { orientation: MobileRotateHelper.Landscape; Item { objectName: "wide"; visible: false } }
            MobileRotateHelper { orientation: MobileRotateHelper.Potrait; Item { objectName: "tall" } }
        })"));
    // Two seconds is longer than the helper's period, so this shows that nothing switches before
    // RunStart.
    d.RunFor(2);
    EXPECT_FALSE(d.Find("wide")->isVisible());
    EXPECT_TRUE(d.Find("tall")->isVisible());
    MobileRotateHelper::RunStart();
    d.RunFor(0.9);
    EXPECT_FALSE(d.Find("wide")->isVisible());
    d.RunFor(0.2);
    EXPECT_TRUE(d.Find("wide")->isVisible());
    EXPECT_FALSE(d.Find("tall")->isVisible());
    d.Find("wide")->setVisible(false);
    // Longer than one period, so at least one tick falls inside it wherever the timer stood.
    d.RunFor(1.05);
    EXPECT_TRUE(d.Find("wide")->isVisible()) << "it keeps at it";
    // The flag is static and would otherwise leave helpers in later tests already started.
    MobileRotateHelper::action = false;
}

}  // namespace
}  // namespace cardroom
