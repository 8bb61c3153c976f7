/*
 * Runs frame animations from small QML scenes on a stepped clock and checks which picture an Image
 * shows, when a sequence ends and whether its routine leaves FrameClock. Each test writes its pack
 * with MakePack before loading the scene that names the files. Shown cuts the Image's source down
 * to the bare file name, so frames compare as f0 or w3.
 */
#include "ShellFixture.h"
#include "shell/anim/FrameImageAni.h"
#include "support/SceneDriver.h"

#include <QFileInfo>

namespace cardroom {
namespace {

using AnimTest = test::ShellTest;

QString Shown(test::SceneDriver& d, const char* name) {
    return QFileInfo(d.Find(name)->property("source").toUrl().path()).baseName();
}

TEST_F(AnimTest, APlayOnceSequenceShowsEachFrameAndHidesOnTheLast) {
    MakePack("Fx", {"f0", "f1", "f2"});
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            Image { objectName: "Fx"; visible: false
                Animation_seq { fps: 24; autoDisable: true; framesprs: ["Fx/f0.png", "Fx/f1.png", "Fx/f2.png"] } }
        })"));
    d.Find("Fx")->setVisible(true);
    QStringList seen;
    // Twelve steps of 1/48 s cover 0.25 s, twice the 3/24 s that three frames need. Sampling at
    // double the frame rate catches each frame, and repeats are dropped.
    for (int i = 0; i < 12; ++i) {
        if (seen.isEmpty() || seen.last() != Shown(d, "Fx")) seen << Shown(d, "Fx");
        d.Step(1, 1.0 / 48);
    }
    EXPECT_EQ(seen, (QStringList{"f0", "f1", "f2"}));
    EXPECT_FALSE(d.Find("Fx")->isVisible());
}

TEST_F(AnimTest, FrameAnimationsPlayThePackOrTheirListAndStop) {
    MakePack("Win", {"w0", "w1", "w2", "w3"});
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            SpriteArray { packName: "WinAni"; folder: "Win" }
            Image { objectName: "Packed"
                FrameImageAni { objectName: "PackedAni"; resourcePackName: "WinAni"; sprs: ["Win/w0.png"]; onePerSec: 0.1 } }
            Image { objectName: "Spin"
                ImageSpriteAni { sprite: ["Win/w0.png", "Win/w1.png", "Win/w2.png"] } }
            Image { objectName: "Loop"
                FrameImageAni { objectName: "LoopAni"; sprs: ["Win/w1.png"]; loop: true; onePerSec: 0 } }
        })"));
    auto* packed = qobject_cast<FrameImageAni*>(d.Find("PackedAni"));
    // The pack takes precedence over sprs: four pictures from the folder, not the single one
    // listed.
    EXPECT_EQ(packed->GetTotalFrame(), 4);
    packed->Run();
    // At 0.1 s a picture, w3 is due at 0.3 s.
    d.RunFor(0.35);
    EXPECT_EQ(Shown(d, "Packed"), "w3");
    d.RunFor(1);
    EXPECT_EQ(Shown(d, "Spin"), "w2") << "without loop it keeps its last picture";

    auto* loop = qobject_cast<FrameImageAni*>(d.Find("LoopAni"));
    loop->Run();
    // The loop has one picture and no delay, so a pass takes one step and the end falls between
    // these two checks.
    d.Step(999);
    EXPECT_EQ(FrameClock::Instance().RoutineCount(), 1u);
    d.Step(3);
    EXPECT_EQ(FrameClock::Instance().RoutineCount(), 0u) << "a loop ends after 1000 passes";
}

}  // namespace
}  // namespace cardroom
