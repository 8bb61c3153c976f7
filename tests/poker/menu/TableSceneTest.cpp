/*
 * Loads the whole table scene with two seats, lets the menu mark one and the timer ring run on the
 * other, then repeats the look at phone size. Most screenshots are for the eye; the checks cover
 * marks, ring text, visibility and the exit packet.
 */
#include "PokerFixture.h"
#include "platform/Settings.h"
#include "poker/menu/MainMenu.h"
#include "poker/timer/BaTimer.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <QFileInfo>

namespace cardroom {
namespace {

using TableSceneTest = test::PokerTest;

// The ring and the strip as a player sees them, wide and on a phone held upright.
TEST_F(TableSceneTest, ASeatShowsItsRunningRingUnderTheMenuStrip) {
    Settings::Instance().Remove("env_sound");
    MyInfo::Instance().roomName = "초보방";
    GameSlot& s = Slot();
    s.GameReset();
    s.sitCount = 2;
    s.Init();
    s.slot = 0;
    s.sBlind = 5000;
    // Registered before the scene loads, so the sound is already known when the ring starts.
    ResourcePackManager::Instance().AddResourcePack("Sounds").AddSound({"timer", QUrl("file:///sounds/timer.wav")});

    test::SceneDriver d;
    ASSERT_TRUE(d.Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/TableScene.qml")));
    d.Root()->setProperty("assetBase", QUrl::fromLocalFile(AssetDirectory()).toString());
    auto* menu = qobject_cast<MainMenu*>(d.Find("MainMenu"));
    auto* mine = qobject_cast<test::MarkSeat*>(d.Find("Seat0"));
    auto* other = qobject_cast<test::MarkSeat*>(d.Find("Seat1"));
    ASSERT_TRUE(mine && other);
    menu->Create(0, {mine, other}, nullptr);
    menu->ReadPacketUpdate(R"({"protocol":634,"slot":1,"on":1})", 0);
    menu->ReadPacketUpdate(R"({"protocol":214,"slot":1,"exit":1})", 0);
    EXPECT_TRUE(d.Visible("Seat1/Away"));
    EXPECT_TRUE(d.Visible("Seat1/ExitMark"));

    auto* ring = qobject_cast<BaTimer*>(d.Find("Seat0/Panel/Timer"));
    ring->StartTimer(0);
    d.RunFor(3);
    EXPECT_TRUE(ring->IsRunning());
    // A reading of 7 after three seconds fits a ten-second countdown; the next run brings it to
    // 7.5 seconds, with about 2.5 left for the second picture.
    EXPECT_EQ(ring->timeText->property("text").toString(), "7");
    EXPECT_TRUE(QFileInfo(d.Screenshot("table_ring_calm")).exists());
    d.RunFor(4.5);
    d.Screenshot("table_ring_hurry");

    d.Resize({390, 844});
    // Gives the layout time to follow the new size before visibility and the click position are
    // tested.
    d.Step(2);
    EXPECT_TRUE(d.Visible("RoomInfo"));
    EXPECT_TRUE(d.Visible("ButtonExit"));
    d.Screenshot("table_ring_phone");
    ASSERT_TRUE(d.Click("ButtonExit")) << "the strip's buttons stay reachable on a phone";
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":0,"exit":1})"});
}

}  // namespace
}  // namespace cardroom
