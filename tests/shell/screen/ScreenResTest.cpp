/*
 * Checks how ScreenRes builds its levels, picks one at start, applies it and stores it, with the
 * fake host as the device. The order is the same throughout: set up the host, call
 * CreateResolution, then Load or set a level, and read the result from the host's records and from
 * res.current. Load prefers a valid stored value and otherwise takes a level from the display.
 * ScreenRes is a singleton, so loops build a new host for each case to start from a reset state.
 */
#include "screen/FakeScreenHost.h"
#include "shell/screen/ScreenRes.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

using test::FakeScreenHost;

TEST(ScreenResTest, LandscapePhoneLevelsCapTheWidthAndKeepTheShape) {
    struct Case {
        QSize screen;
        int lev;
        QSize expected;
    };
    // The width is capped at 1280, 1440, 1600 or 1920 by level and the height follows the screen's
    // shape: 2400 x 1080 at level 0 gives 1280 * 1080 / 2400 = 576. A screen narrower than the
    // cap, such as 1280 at level 3, is not enlarged.
    for (const Case& c : {
             Case{{2400, 1080}, 0, {1280, 576}}, Case{{2400, 1080}, 1, {1440, 648}}, Case{{2400, 1080}, 2, {1600, 720}},
             Case{{2400, 1080}, 3, {1920, 864}}, Case{{1280, 720}, 0, {1280, 720}}, Case{{1280, 720}, 3, {1280, 720}},
             Case{{2340, 1079}, 0, {1280, 590}},  // 590.2: truncated
         }) {
        FakeScreenHost host;
        host.mobile = true;
        host.display = c.screen;
        ScreenRes& res = ScreenRes::Instance();
        res.CreateResolution();
        res.SetMobileResolution(c.lev);
        // Exactly one entry also shows that CreateResolution applies nothing by itself.
        ASSERT_EQ(host.screenResolutions.size(), 1);
        EXPECT_EQ(host.screenResolutions.last(), c.expected) << c.screen.width() << " level " << c.lev;
        EXPECT_EQ(res.current, c.lev);
    }
}

TEST(ScreenResTest, PortraitPhoneLevelsOnlyChangeTheLevel) {
    FakeScreenHost host;
    host.mobile = true;
    host.orientation = Orientation::Potrait;
    host.display = {1080, 2400};
    ScreenRes& res = ScreenRes::Instance();
    res.CreateResolution();
    for (int lev = 0; lev < 4; ++lev) {
        res.SetMobileResolution(lev);
        // Sizes stay at the full display here, unlike landscape, where the level caps the width.
        EXPECT_EQ(host.screenResolutions.last(), QSize(1080, 2400));
        EXPECT_EQ(res.current, lev);
    }
}

TEST(ScreenResTest, TheDisplayChoosesTheLevelAtStart) {
    struct Case {
        bool mobile;
        Orientation orientation;
        QSize display;
        int level;
        QSize applied;  // window size on the desktop, render size on a phone
    };
    const auto L = Orientation::Landscape;
    const auto P = Orientation::Potrait;
    // Desktop portrait windows are 9:16 with the width truncated: a height of 940 gives 528.75, so
    // 528, and 1080 gives 607.5, so 607. Phone rows use the landscape width caps: level 2 on 2400
    // x 1080 gives 1600 x 720.
    for (const Case& c : {
             Case{false, L, {1920, 1080}, 3, {1920, 1080}}, Case{false, L, {1600, 900}, 1, {1280, 720}},
             Case{false, P, {1920, 1080}, 2, {528, 940}}, Case{false, P, {2560, 1440}, 3, {607, 1080}},
             Case{false, P, {3840, 2160}, 4, {720, 1280}}, Case{true, L, {2400, 1080}, 2, {1600, 720}},
             Case{true, L, {1440, 720}, 1, {1440, 720}}, Case{true, L, {1280, 720}, 0, {1280, 720}},
             Case{true, L, {3840, 2160}, 2, {1600, 900}},  // the top level is never chosen by itself
         }) {
        FakeScreenHost host;
        host.mobile = c.mobile;
        host.orientation = c.orientation;
        host.display = c.display;
        ScreenRes& res = ScreenRes::Instance();
        res.CreateResolution();
        // No setting is stored, so Load returns false and the display decides.
        EXPECT_FALSE(res.Load());
        EXPECT_EQ(res.current, c.level) << c.display.width() << "x" << c.display.height();
        // value(0) yields an invalid size if nothing was applied, so that case fails the
        // comparison instead of reading past the list.
        const QSize applied = c.mobile ? host.screenResolutions.value(0) : host.windowSizes.value(0).first;
        EXPECT_EQ(applied, c.applied) << c.display.width() << "x" << c.display.height();
    }
}

// The player's stored choice stands after start: the display's level is
// only for a player who never chose.
TEST(ScreenResTest, AStoredChoiceHoldsOverTheDisplaysLevel) {
    FakeScreenHost host;
    host.display = {1920, 1080};
    host.settings.insert("cardroom_screen", "0^1");
    ScreenRes& res = ScreenRes::Instance();
    res.CreateResolution();
    res.Load();
    // A single entry means the stored level was applied directly, without the display's level 3
    // first.
    EXPECT_EQ(host.windowSizes, (QList<std::pair<QSize, bool>>{{QSize(900, 504), true}}));
    EXPECT_EQ(res.current, 0);
    EXPECT_TRUE(res.fullScreen);
    res.Save();
    EXPECT_EQ(host.settings.value("cardroom_screen"), "0^1");
}

TEST(ScreenResTest, AStoredPhoneChoiceTurnsTheScreenAndKeepsItAwake) {
    FakeScreenHost host;
    host.mobile = true;
    host.display = {2400, 1080};
    host.settings.insert("cardroom_screen", "0^0");
    ScreenRes& res = ScreenRes::Instance();
    res.CreateResolution();
    res.Load();
    EXPECT_TRUE(host.awake);
    // The stored level 0 caps the width at 1280; this display would by itself get level 2 and 1600
    // x 720.
    EXPECT_EQ(host.screenResolutions, (QList<QSize>{{1280, 576}}));
    EXPECT_EQ(res.current, 0);
}

TEST(ScreenResTest, ADamagedStoredValueCountsAsAbsent) {
    // The values have the wrong number of fields, a level that is not a whole number, or one
    // outside the six desktop levels.
    for (const char* stored : {"", "3", "x^1", "3^1^0", "99^1", "-1^1", "2.5^1"}) {
        FakeScreenHost host;
        host.settings.insert("cardroom_screen", stored);
        ScreenRes& res = ScreenRes::Instance();
        res.CreateResolution();
        res.Load();
        EXPECT_EQ(host.windowSizes.size(), 1) << stored;
        // Several of these values end in a set flag, so this shows that a damaged value is dropped
        // whole, not just its level. Level 3 below is the choice for the default 1920 x 1080
        // display.
        EXPECT_FALSE(res.fullScreen) << stored;
        EXPECT_EQ(res.current, 3) << stored;
    }
}

TEST(ScreenResTest, LevelsAreMadeOnceAndNamedForTheDeviceKind) {
    FakeScreenHost host;
    host.mobile = true;
    ScreenRes& res = ScreenRes::Instance();
    res.CreateResolution();
    // The second call must leave the list alone; appending again would make eight levels.
    res.CreateResolution();
    ASSERT_EQ(res.resolution.size(), 4u);
    EXPECT_EQ(res.LevelName(0), "해상도최하");
    EXPECT_EQ(res.LevelName(3), "해상도최상");

    // Needed before changing the device kind, since existing levels are kept and the phone names
    // would remain.
    res.ResetForTest();
    host.mobile = false;
    res.CreateResolution();
    ASSERT_EQ(res.resolution.size(), 6u);
    EXPECT_EQ(res.LevelName(0), "900 X 504");
    EXPECT_EQ(res.LevelName(5), "3840 X 2160");
    res.current = 4;
    EXPECT_EQ(res.GetCurrentResolution(), std::make_pair(2560.0f, 1440.0f));
}

}  // namespace
}  // namespace cardroom
