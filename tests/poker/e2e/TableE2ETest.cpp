// A cash hand at the stand-in's table by real clicks: the room entered with
// the lobby's packets, the table screen joining, the betting menu answering
// every turn until the showdown, and the exit button leaving the room.
#include "StandinProcess.h"
#include "lobby/rooms/RoomRecord.h"
#include "poker/betting/BettingPanel.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "protocol/protocol.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/MyInfo.h"
#include "support/ClipRecorder.h"
#include "support/PacketLog.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)

namespace cardroom {
namespace {

class TableE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but gtest still calls TearDown.
        ASSERT_TRUE(standin.Started()) << standin.Error();
        ClipPlayer::SetCurrent(&sounds);
        // Channels and MyInfo are shared by the whole process, so values left by an earlier test
        // are overwritten before the scene loads.
        Channels::Reset();
        MyInfo::Instance().tournaMent = false;
        MyInfo::envInfo().cardGiveSpeed = 1;
        // Must precede LoadSource, whose QML creates a PacketLog.
        test::PacketLog::Register();
    }
    // Real time: the stand-in answers over the socket while frames run.
    bool Pump(const std::function<bool()>& done, int ms = 10000) { return test::Pump(d, done, ms); }
    // Reads through packets, which is null until the test has loaded its scene and looked the log
    // up; neither this nor Count checks for that.
    QJsonObject Got(int id) const { return packets->Newest(id); }
    int Count(int id) const { return packets->Count(id); }
    QList<QJsonObject> Arrived(int id) const { return test::PacketsOf(standin.Texts(), id); }
    // The player is set back to null because sounds dies with the fixture and the pointer would
    // dangle.
    void TearDown() override { ClipPlayer::SetCurrent(nullptr); }
    void Send(const std::string& text) { WebSocketClientMgr::Instance->Send(QString::fromStdString(text), 0); }

    test::ClipRecorder sounds;
    standin::StandinProcess standin{{.extraArgs = {"--seed", "3", "--quick"}}};
    test::SceneDriver d;
    test::PacketLog* packets = nullptr;
    WriteJSONPackets w;
};

TEST_F(TableE2ETest, ACashHandFromTheBuyInToTheShowdownAndOutOfTheRoom) {
    // The table's Loader starts inactive, so GameCtrlPanel is not built along with the rest of the
    // scene. That leaves time to log in and fill the GameSlot first.
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        import Cardroom.Poker
        import Cardroom.Test
        Item {
            WebSocketClientMgr {
                objectName: "Net"
                anchors.fill: parent
                clients: [mainChannel]
                WebSocketClient { id: mainChannel; objectName: "MainChannel"; index: 0; GameSlot {} }
            }
            // The lobby stands in as a plain screen; the table is the real one.
            SceneMgr {
                objectName: "SceneMgr"
                anchors.fill: parent
                fadePanel: fade
                scenes: [start, lobby, table]
                Item { id: start; anchors.fill: parent }
                Item { id: lobby; objectName: "Lobby"; anchors.fill: parent }
                Loader {
                    id: table
                    objectName: "Table"
                    anchors.fill: parent
                    active: false
                    sourceComponent: Component { GameCtrlPanel {} }
                }
            }
            FadePanel {
                id: fade
                anchors.fill: parent
                Rectangle { objectName: "Cover"; anchors.fill: parent; visible: false; color: "black" }
            }
            PacketLog {}
        })"));
    d.Step();
    ASSERT_TRUE(SceneMgr::Instance);
    SceneMgr::Instance->SetScene(SceneMgr::kLobby);
    auto* mgr = WebSocketClientMgr::Instance.data();
    ASSERT_TRUE(mgr);
    packets = Component::FindFirst<test::PacketLog>();
    WebSocketClient* channel = mgr->GetWebClient(0);
    ASSERT_TRUE(channel && packets);
    // The connection runs as a routine while frames are pumped; its outcome is seen through the
    // Connected flag.
    channel->StartRoutine(channel->ConnectedToServer(standin.WsUrl()));
    ASSERT_TRUE(Pump([&] { return channel->Connected.load(); }));

    // What the login and the lobby's room entry write, in their order.
    Send(w.WRITE_PT_USER_LOGIN_REQ("tester", "0^False", "test1234", 0, ""));
    ASSERT_TRUE(Pump([&] { return !Got(12).isEmpty(); }));
    ASSERT_EQ(Got(12)["result"].toInt(), 1);
    MyInfo::Instance().userID = "tester";
    MyInfo::Instance().userNick = Got(12)["user_nick"].toString();
    Send(w.WRITE_PT_ROOM_INFO_REQ(0));
    ASSERT_TRUE(Pump([&] { return !Got(35).isEmpty(); }));
    const QStringList rows = RoomPieces(Got(35)["data"].toString(), 80);
    // Takes the first row that parses, is active, has game type 0 and six seats, and still has a
    // place free: 5 users of 6 passes, 6 of 6 does not. With no match pick stays -1, and the
    // assertion below stops the test before rows is indexed with it.
    int pick = -1;
    for (int r = 0; r < rows.size() && pick < 0; ++r)
        if (const auto room = HoldemRoom::Parse(rows[r]);
            room && room->IsActive() && room->gameType == 0 && room->sitCount == 6 && room->users < room->sitCount)
            pick = r;
    ASSERT_GE(pick, 0);
    const HoldemRoom room = *HoldemRoom::Parse(rows[pick]);
    GameSlot* slot = channel->GetGameSlot();
    slot->GameReset();
    slot->sitCount = room.sitCount;
    slot->minValue = room.buyInMin;
    slot->maxValue = room.buyInMax;
    slot->sBlind = room.blind;
    slot->enti = room.enti;
    slot->gameSpeed = room.gameSpeed;
    slot->holdemType = HoldemType(room.gameType);
    // The room number comes from the row's position in the list, so row 3 is room 203. Skipping a
    // row without counting it would join the wrong room.
    const int roomNum = 200 + pick;
    Send(w.WRITE_PT_PRE_ROOM_JOIN_CHECK(std::int16_t(roomNum), "tester", 0, 0));
    ASSERT_TRUE(Pump([&] { return !Got(59).isEmpty(); }));
    ASSERT_EQ(Got(59)["result"].toInt(), 1);
    slot->enterMoney = room.buyInMax;
    Send(w.WRITE_PT_REQ_ROOM_JOIN(0, std::int16_t(roomNum), 0, "", double(room.buyInMax)));
    ASSERT_TRUE(Pump([&] { return !Got(26).isEmpty(); }));
    ASSERT_EQ(Got(26)["result"].toInt(), 1);
    // The answer's seat is stored with 10 added, so seat 3 becomes 13. The real seat, slot->slot,
    // is awaited further down.
    slot->preSlot = Got(26)["slot"].toInt() + 10;
    slot->money = slot->enterMoney;
    slot->roomNum = roomNum;

    // The table screen opens and joins.
    SceneMgr::Instance->SetScene(SceneMgr::kTable);
    // Builds the table screen, which is why the slot's fields are filled in before this.
    d.Find("Table")->setProperty("active", true);
    // The lookup is repeated at each poll because the dealer may not exist yet; the pointers below
    // are taken once loading is done.
    ASSERT_TRUE(
        Pump([&] { return Component::FindFirst<DealerCtrl>() && Component::FindFirst<DealerCtrl>()->IsLoadDone(); }));
    auto* dealer = Component::FindFirst<DealerCtrl>();
    auto* game = Component::FindFirst<GameCtrl>();
    ASSERT_TRUE(Pump([&] { return Arrived(511).size() == 1; }));
    ASSERT_EQ(Arrived(45).size(), 1);
    EXPECT_EQ(Arrived(45)[0]["slot"].toInt(), -1) << "an onlooker joins without a seat";
    ASSERT_TRUE(Pump([&] { return slot->slot >= 0; })) << "the seat list gives the player a seat";
    auto* mine = qobject_cast<PlayerCtrl*>(game->SeatItem(slot->mainSlot));
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->GetUserName(), MyInfo::Instance().userNick);

    // Every turn of the player is answered by a click: call what is owed, else check.
    const int handsBefore = Count(612);
    bool shot = false;
    int clicks = 0;
    ASSERT_TRUE(Pump(
        [&] {
            // Checked ahead of the menu, so a finished hand ends the wait without another click.
            if (Count(612) > handsBefore && slot->ready) return true;
            auto* menu = Component::FindFirst<BettingPanel>();
            if (menu && menu->Action()) {
                d.RunFor(0.3);
                // Tried again on later turns until one picture is really saved.
                if (!shot) shot = !d.Screenshot("table_e2e_turn").isEmpty();
                const bool call = d.Visible("Call");
                // A click that does not land is not counted, and the next poll tries again if the
                // menu is still up. The count has to be exact, as it is compared with the 601
                // packets below.
                if (d.Click(call ? "Call" : "Check")) ++clicks;
                d.Step(2);
            }
            // A click never ends the wait; the 612 test above does, within 60 seconds instead of
            // the usual 10.
            return false;
        },
        60000));
    EXPECT_GT(clicks, 0);
    EXPECT_EQ(int(Arrived(601).size()), clicks) << "one action sent for each click";
    for (const QJsonObject& a : Arrived(601)) {
        EXPECT_EQ(a["slot"].toInt(), slot->slot);
        EXPECT_TRUE(a["race_attrib"].toInt() == 0 || a["race_attrib"].toInt() == 6);
        EXPECT_EQ(a["allin"].toInt(), 0);
    }
    d.RunFor(0.5);
    d.Screenshot("table_e2e_showdown");

    // Out: the exit is reserved and the server's answer leaves the room.
    ASSERT_TRUE(d.Click("ButtonExit"));
    ASSERT_TRUE(Pump([&] { return Arrived(214).size() == 1; }));
    EXPECT_EQ(Arrived(214)[0]["slot"].toInt(), slot->slot);
    EXPECT_EQ(Arrived(214)[0]["exit"].toInt(), 1);
    // Uses the dealer pointer taken when the table loaded, so the table must still exist while it
    // closes. The scene change is awaited separately afterwards.
    ASSERT_TRUE(Pump([&] { return !dealer->open; }, 30000)) << "215 takes the player out of the room";
    ASSERT_TRUE(Pump([&] { return SceneMgr::Instance->CurrentScene() == SceneMgr::kLobby; }));
    EXPECT_TRUE(d.Visible("Lobby"));
}

}  // namespace
}  // namespace cardroom
