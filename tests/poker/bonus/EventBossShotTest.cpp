/*
 * Feeds EventBossShot raw JSON packets and reads the outcome back from a small QML scene, the list
 * of won chips, the played sounds and the sent messages. SetUp registers the felts and picks a
 * table colour, Load builds the scene and hooks the win callback, and each test then sends packets
 * in the order a table would see them. The table colour lives in the shared MyInfo, so TearDown
 * puts it back to 0.
 */
#include "PokerFixture.h"
#include "poker/bonus/EventBossShot.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

namespace cardroom {
namespace {

// The event over a felt; `withBanner` false drops the banner, as a table without one.
QByteArray Scene(bool withBanner) {
    // Table is a plain Item with a bare url property, so a felt change can be read back without
    // any 3D content. The object names must match the path that Felt looks up.
    QByteArray qml = R"(
        import QtQuick
        import Cardroom.Poker
        Item {
            Item {
                id: stage
                objectName: "Stage"
                Item { objectName: "3DModel"; Item { objectName: "Table"; property url source } }
            }
            EventBossShotView { anchors.fill: parent; _3dRoot: stage }
        })";
    // The replacement matches this exact text of the scene above; if that line is respaced,
    // nothing is replaced and the banner stays.
    if (!withBanner) qml.replace("_3dRoot: stage }", "_3dRoot: stage; bossShotRoot: null }");
    return qml;
}

class EventBossShotTest : public test::PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        ResourcePack& felt = ResourcePackManager::Instance().AddResourcePack("Felt");
        for (const char* name : {"0_green", "1_blue", "2_red", "3_black", "4_boss"})
            felt.AddSprite({name, QUrl(QStringLiteral("file:///felt/%1.png").arg(name))});
        // Colour 2 stands for "2_red" here. Being neither 0 nor the boss felt, it shows that a
        // restore reads the player's setting.
        MyInfo::envInfo().tableColor = 2;
    }
    void TearDown() override {
        MyInfo::envInfo().tableColor = 0;
        PokerTest::TearDown();
    }
    // Gives null when the scene fails to load, so tests assert the result before sending packets.
    // Scenes loaded within one test all append to the same won list.
    EventBossShot* Load(test::SceneDriver& d, bool withBanner = true) {
        if (!d.LoadSource(Scene(withBanner))) return nullptr;
        auto* e = qobject_cast<EventBossShot*>(d.Find("EventBossShot"));
        e->bossShotDone = [this](int chips) { won.append(chips); };
        return e;
    }
    // A missing Table gives "<no felt>", which keeps it apart from "", the result when no felt has
    // been set.
    static QString Felt(test::SceneDriver& d) {
        QQuickItem* felt = d.Find("Stage/3DModel/Table");
        return felt ? felt->property("source").toUrl().fileName() : QStringLiteral("<no felt>");
    }

    QList<int> won;
};

TEST_F(EventBossShotTest, TheBonusShowsTheBannerOnAnyChannelAndTheNextHandRestoresTheFelt) {
    test::SceneDriver d;
    EventBossShot* e = Load(d);
    ASSERT_TRUE(e);
    EXPECT_FALSE(d.Visible("BossShot"));
    e->ReadPacketUpdate(R"({"protocol":642,"flag":0,"multi":30,"chips":60000})", 1);
    EXPECT_TRUE(d.Visible("BossShot"));
    EXPECT_EQ(d.Text("Text1"), "SB 30배");
    // The test runs no time between the packet and these checks, so the callback, felt and sound
    // must not wait for an animation.
    EXPECT_EQ(won, QList<int>{60000});
    EXPECT_EQ(Felt(d), "4_boss.png");
    EXPECT_EQ(player.played, QStringList{"bossshot_fanfare.wav"});
    d.RunFor(0.5);
    d.Screenshot("bossshot_banner");

    e->ReadPacketUpdate(R"({"protocol":216,"code":0})", 0);
    EXPECT_FALSE(d.Visible("BossShot"));
    EXPECT_EQ(Felt(d), "2_red.png") << "the player's own table colour";
}

TEST_F(EventBossShotTest, TheShowCardsFormAndATableWithoutBannerLeaveAllAlone) {
    test::SceneDriver d;
    EventBossShot* e = Load(d);
    ASSERT_TRUE(e);
    // The same protocol 642, but with slot and card in place of flag, multi and chips; it must not
    // count as a win.
    e->ReadPacketUpdate(R"({"protocol":642,"slot":3,"card":"12,40,"})", 0);
    EXPECT_FALSE(d.Visible("BossShot"));
    EXPECT_TRUE(won.isEmpty());
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_EQ(Felt(d), "");

    test::SceneDriver bare;
    EventBossShot* without = Load(bare, false);
    ASSERT_TRUE(without);
    without->ReadPacketUpdate(R"({"protocol":642,"flag":0,"multi":30,"chips":60000})", 0);
    // With no banner the next hand must not touch the felt either: it stays "" and does not become
    // "2_red.png".
    without->ReadPacketUpdate(R"({"protocol":216,"code":0})", 0);
    EXPECT_EQ(Felt(bare), "");
    EXPECT_TRUE(player.played.isEmpty());
    EXPECT_TRUE(won.isEmpty());
}

TEST_F(EventBossShotTest, TheMarkFollowsTheRunningFlagAndTheRequestGoesOutOnChannelZero) {
    test::SceneDriver d;
    EventBossShot* e = Load(d);
    ASSERT_TRUE(e);
    e->ReadPacketUpdate(R"({"protocol":643,"flag":0,"ing":1})", 0);
    EXPECT_TRUE(d.Visible("BossShotMark"));
    // Here ing is 0, so a handler that ignored flag would hide the mark.
    e->ReadPacketUpdate(R"({"protocol":643,"flag":1,"ing":0})", 0);
    EXPECT_TRUE(d.Visible("BossShotMark")) << "another flag leaves the mark as it was";
    e->ReadPacketUpdate(R"({"protocol":643,"flag":0,"ing":0})", 1);
    EXPECT_FALSE(d.Visible("BossShotMark"));

    e->RequestBossShotActive();
    // Compared as exact text after the channel number, so key order and spacing count.
    EXPECT_EQ(sent, (QList<std::pair<int, QString>>{{0, R"({"protocol":643,"flag":0,"ing":0})"}}));
}

}  // namespace
}  // namespace cardroom
