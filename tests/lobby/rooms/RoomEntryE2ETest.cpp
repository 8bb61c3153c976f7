// A room entered by real clicks against the stand-in: its rooms, its checks
// and its join, through the client's own connection manager and channels.
#include "LobbyFixture.h"
#include "StandinProcess.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/rooms/RoomRecord.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "protocol/protocol.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "support/PacketLog.h"
#include "support/RealTime.h"

#include <QtQuickTest/quicktest.h>
#include <QJsonDocument>
#include <QWheelEvent>

namespace cardroom {
namespace {

class RoomEntryE2ETest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Must hold before WebRoot is asked for below.
        ASSERT_TRUE(standin.Started()) << standin.Error();
        // The lobby's own wiring: the connection manager, its channel and its table state.
        Channels::Reset();
        // Installed after the reset, so that the reset cannot drop it.
        auto changeScene = [this](int off, bool fade) { scenes.append({off, fade}); };
        Channels::Instance().changeScene = changeScene;
        // The root is static, so TearDown puts the old value back for later tests.
        savedRoot = WWWLocated::root;
        WWWLocated::root = standin.WebRoot();
        WindowPopupImg::opened = true;
    }
    void TearDown() override {
        WWWLocated::root = savedRoot;
        LobbyTest::TearDown();
    }
    // Another process answers here, so the tests wait for a condition with a limit and not for a
    // fixed number of frames.
    bool Pump(const std::function<bool()>& done) { return test::Pump(d, done, 8000); }
    // `packets` is null until the test has loaded its scene and found the PacketLog.
    QJsonObject Got(int id) const { return packets->Newest(id); }
    // Sent by the client, as the stand-in received them.
    QList<QJsonObject> Arrived(int id) const { return test::PacketsOf(standin.Texts(), id); }
    // Wheels the list until the row is in view, then clicks it, as a player would.
    bool ClickRow(WindowHoldem* w, int r) {
        auto* item = qobject_cast<QQuickItem*>(FindByPath(w->rows.value(r), u"Enter"));
        auto* view = qobject_cast<QQuickItem*>(FindByPath(w, u"HoldemPanel/Rows"));
        if (!item || !item->isVisible() || !view) return false;
        const QPointF c = view->mapToScene(QPointF(view->width() / 2, view->height() / 2));
        for (int i = 0; i < 40; ++i) {
            // Positions are stale while a polish is pending, and the row would be judged by its
            // old place.
            if (QQuickTest::qIsPolishScheduled(d.Window())) QQuickTest::qWaitForPolish(d.Window(), 2000);
            const QRectF seen = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
            // The whole button must be inside the view; a partly cut one could be clicked outside
            // the list.
            if (seen.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())))) break;
            // 120 is one notch of a common wheel, and the minus sign moves towards the end of the
            // list. Rows above the view are therefore not reached, and after 40 notches the click
            // is tried anyway.
            QWheelEvent ev(c, d.Window()->mapToGlobal(c), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(d.Window(), &ev);
            d.RunFor(0.3);
        }
        return d.ClickItem(item);
    }

    standin::StandinProcess standin;
    QString savedRoot;
    test::PacketLog* packets = nullptr;
};

TEST_F(RoomEntryE2ETest, APokerRoomOfTheStandinIsEnteredByClicks) {
    // Before LoadScene, since the scene's QML uses the PacketLog type.
    test::PacketLog::Register();
    ASSERT_TRUE(LoadScene(R"(
        WebSocketClientMgr {
            objectName: "Net"
            anchors.fill: parent
            clients: [mainChannel]
            WebSocketClient { id: mainChannel; objectName: "MainChannel"; index: 0; GameSlot {} }
        }
        LobbyMainPanel { objectName: "Lobby"; anchors.fill: parent; visible: false }
        PacketLog {})",
                          {1280, 720}, "import Cardroom.Test"));
    d.Step();
    auto* mgr = WebSocketClientMgr::Instance.data();
    ASSERT_TRUE(mgr);
    packets = Component::FindFirst<test::PacketLog>();
    WebSocketClient* channel = mgr->GetWebClient(0);
    ASSERT_TRUE(channel && packets);
    channel->StartRoutine(channel->ConnectedToServer(standin.WsUrl()));
    ASSERT_TRUE(Pump([&] { return channel->Connected.load(); }));
    // The login goes out on channel 0, the one the lobby uses after it; the lobby is shown once
    // packet 12 reports result 1.
    mgr->Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "", "test1234", 0, "")), 0);
    ASSERT_TRUE(Pump([&] { return !Got(12).isEmpty(); }));
    ASSERT_EQ(Got(12)["result"].toInt(), 1);

    // The lobby arrives: its first requests go out on the channel.
    d.Find("Lobby")->setVisible(true);
    ASSERT_TRUE(Pump([&] { return d.Text("Money") == "1,000,000"; }));
    EXPECT_EQ(d.Text("SaveMoney"), "250,000");
    ASSERT_TRUE(Pump([&] { return d.Text("WinRate") == "60.00%" && d.Text("Present") == "3일연속출석"; }));

    ASSERT_TRUE(d.Click("PokerTab"));
    ASSERT_TRUE(Pump([&] { return !Got(35).isEmpty(); }));
    d.RunFor(0.5);
    auto* holdem = Component::FindFirst<WindowHoldem>();
    ASSERT_TRUE(holdem);

    // The top row: of the open rooms with players, the one with the largest minimum buy-in.
    const QStringList pieces = RoomPieces(Got(35)["data"].toString(), 80);
    int best = -1, open = 0;
    for (int r = 0; r < pieces.size(); ++r) {
        const auto room = HoldemRoom::Parse(pieces[r]);
        if (!room || !room->IsActive()) continue;
        ++open;
        // Strictly greater, so the earliest row is kept on a tie. `open` also counts rooms without
        // players, because the list shows those too.
        if (room->users > 0 && (best < 0 || room->buyInMin > HoldemRoom::Parse(pieces[best])->buyInMin)) best = r;
    }
    ASSERT_GE(best, 0);
    QList<QQuickItem*> shown;
    for (QQuickItem* row : holdem->RowOrder())
        if (row->isVisible()) shown << row;
    ASSERT_EQ(shown.size(), open);
    // A row's object name is its index in the answer, not its place on the screen.
    EXPECT_EQ(shown.first()->objectName(), QString::number(best));
    d.Screenshot("lobby_standin_rooms");

    // The first open room with a free seat within the player's money.
    int pick = -1;
    // The limit of 1000000 is the player's money as the lobby showed it above.
    for (int r = 0; r < pieces.size() && pick < 0; ++r)
        if (const auto room = HoldemRoom::Parse(pieces[r]);
            room && room->IsActive() && room->users < room->sitCount && room->buyInMin <= 1000000)
            pick = r;
    ASSERT_GE(pick, 0);
    ASSERT_TRUE(ClickRow(holdem, pick));
    // The click first asks the server about the room; the buy-in opens when the answer has come.
    ASSERT_TRUE(Pump([&] { return Component::FindFirst<WindowBuyin>()->open; }));
    d.Step(3);
    ASSERT_TRUE(d.Click("BuyinMax"));
    ASSERT_TRUE(d.Click("BuyinOk"));
    ASSERT_TRUE(Pump([&] { return !scenes.isEmpty(); }));
    EXPECT_EQ(scenes.first(), (QPair<int, bool>{2, true}));
    EXPECT_EQ(Got(26)["result"].toInt(), 1);

    GameSlot* slot = channel->GetGameSlot();
    // Room numbers are 200 plus the row in the answer: row 5 is room 205.
    EXPECT_EQ(slot->roomNum, 200 + pick);
    // At a poker table the seat is kept in `preSlot` with 10 added, so seat 3 becomes 13, and
    // `slot` stays -1.
    EXPECT_EQ(slot->preSlot, Got(26)["slot"].toInt() + 10);
    EXPECT_EQ(slot->slot, -1);
    ASSERT_TRUE(Pump([&] { return Arrived(25).size() == 1; }));
    EXPECT_EQ(Arrived(58).size(), 2);  // once from the list, once from the buy-in's OK
    EXPECT_EQ(Arrived(25)[0]["roomindex"].toInt(), 200 + pick);
    EXPECT_EQ(Arrived(25)[0]["enter_money"].toDouble(), slot->enterMoney);
    // After the join the table state's money is the stake brought in, not the player's whole
    // balance.
    EXPECT_EQ(slot->money, slot->enterMoney);
}

}  // namespace
}  // namespace cardroom
