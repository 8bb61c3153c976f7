// Go-Stop against the stand-in over a real socket: a room of its lobby, a
// whole game played by clicks from either server seat against its automatic
// opponent, the piles shown held against the server's board at the end, and
// the game log uploaded, listed and opened in the viewer.
#include "StandinProcess.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "gostop/cards/KCardCtrl.h"
#include "gostop/log/KMatgoDebug.h"
#include "gostop/log/KMatgoDebugList.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KTableCtrl.h"
#include "gostop/table/KTablePostions.h"
#include "protocol/protocol.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "support/ClipRecorder.h"
#include "support/PacketLog.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace cardroom {
namespace {

constexpr int kDebugData = 20029;
constexpr int kFinalScore = 20016;
constexpr int kGameReset = 20018;
constexpr int kRoomsHoldAns = 71;
constexpr int kExitResult = 215;

std::vector<int> Sorted(const QString& list) {
    std::vector<int> out;
    for (const QString& piece : list.split(u',', Qt::SkipEmptyParts)) out.push_back(piece.toInt());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> Numbers(const QList<KCardCtrl*>& cards) {
    std::vector<int> out;
    for (const KCardCtrl* c : cards) out.push_back(c->cardNum);
    std::sort(out.begin(), out.end());
    return out;
}

class GostopStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standin.Started()) << standin.Error();
        savedRoot = WWWLocated::root;
        WWWLocated::root = standin.WebRoot();
        Channels::Reset();
        ClipPlayer::SetCurrent(&sounds);
        // The stand-in is a developer's server: the table offers the upload.
        ProjectInfo::Instance().connectWhere = ConnectWhere::LocalServer;
        test::PacketLog::Register();
    }
    void TearDown() override {
        ClipPlayer::SetCurrent(nullptr);
        WWWLocated::root = savedRoot;
        ProjectInfo::Instance().connectWhere = ConnectWhere::GameServer;
        ProjectInfo::Instance().directGame = false;
        MyInfo::Instance().debugMode.clear();
    }

    // Client frames between socket events until `done`, for at most `ms` of wall time.
    // The room deals and its opponent plays at the stand-in's own pace in real
    // seconds, a few of them to the first card even on an idle machine: the
    // bound leaves room for a machine busy with other work. The client's clocks
    // count frames, which run ahead of real time even on a loaded machine, so
    // its decisions come well inside the stand-in's real-time limit on them.
    bool Pump(const std::function<bool()>& done, int ms = 60000) { return test::Pump(d, done, ms); }
    QJsonObject Got(int id) const { return packets->Newest(id); }
    int Count(int id) const { return packets->Count(id); }
    int Requests(const std::string& page, const std::string& type) const {
        int n = 0;
        for (const auto& e : standin.Received())
            if (e.value("kind", "") == "page" && e.value("page", "") == page && e["params"].value("type", "") == type)
                ++n;
        return n;
    }
    KPlayerCtrl* Seat(int p) const {
        return qobject_cast<KPlayerCtrl*>(d.Find(QStringLiteral("GostopTable/Layout/Seat%1").arg(p)));
    }
    KTablePostions* Layout() const { return qobject_cast<KTablePostions*>(d.Find("GostopTable/Layout")); }
    bool Flying() const {
        for (QQuickItem* k : Layout()->childItems())
            if (qobject_cast<KCardCtrl*>(k)) return true;
        return false;
    }
    // My first pressable hand card, as a path to click.
    QString Playable() const {
        KPlayerCtrl* seat = Seat(0);
        if (!seat->IsSelecting() || Flying()) return {};
        for (KCardCtrl* s : seat->HandSlots()) {
            QQuickItem* b = s->Child(u"Button");
            if (s->isVisible() && b && b->isEnabled())
                return QStringLiteral("GostopTable/Layout/Seat0/MyRoot/%1").arg(s->objectName());
        }
        return {};
    }

    // What stands between the table and my next pressable card, for a wait that ran out.
    QString TableState() const {
        QStringList out;
        KPlayerCtrl* seat = Seat(0);
        const KTableCtrl* table = KTableCtrl::Instance();
        out << QStringLiteral("selecting %1, turn pending %2, at rest %3")
                   .arg(seat->IsSelecting())
                   .arg(seat->IsTurnPending())
                   .arg(table && table->IsAtRest());
        for (QQuickItem* k : Layout()->childItems())
            if (auto* c = qobject_cast<KCardCtrl*>(k))
                out << QStringLiteral("card %1 under the layout, visible %2").arg(c->cardNum).arg(c->isVisible());
        QStringList last;
        for (const auto& e : packets->Entries().mid(std::max<qsizetype>(0, packets->Entries().size() - 8)))
            last << QString::number(e.packet.value("protocol").toInt());
        out << QStringLiteral("last packets read: ") + last.join(u' ');
        return out.join(u'\n');
    }

    // Signs in, takes a seat in Go-Stop room `room` and opens the table there.
    void EnterRoom(const char* user, int room, double stake) {
        ASSERT_TRUE(d.LoadSource(R"(
            import QtQuick
            import Cardroom.Shell
            import Cardroom.Gostop
            import Cardroom.Test
            Item {
                WebSocketClientMgr {
                    anchors.fill: parent
                    clients: [mainChannel]
                    WebSocketClient { id: mainChannel; index: 0; GameSlot {} }
                }
                PacketLog {}
                KTableCtrlPanel { id: table; visible: false }
                GAlertBoxPanel { anchors.fill: parent; z: 1000 }
            })",
                                 {1280, 720}));
        d.Step();
        mgr = WebSocketClientMgr::Instance.data();
        packets = Component::FindFirst<test::PacketLog>();
        ASSERT_TRUE(mgr && packets);
        channel = mgr->GetWebClient(0);
        channel->StartRoutine(channel->ConnectedToServer(standin.WsUrl()));
        ASSERT_TRUE(Pump([&] { return channel->Connected.load(); }));
        mgr->Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ(user, "", "test1234", 0, "")), 0);
        ASSERT_TRUE(Pump([&] { return !Got(12).isEmpty(); }));
        ASSERT_EQ(Got(12)["result"].toInt(), 1);
        mgr->Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_REQ_ROOM_JOIN(4, room, 0, "", stake)), 0);
        ASSERT_TRUE(Pump([&] { return !Got(26).isEmpty(); }));
        ASSERT_EQ(Got(26)["result"].toInt(), 1);
        // What the lobby's join does for a Go-Stop room.
        GameSlot* slot = channel->GetGameSlot();
        slot->holdemType = HoldemType::Matgo;
        slot->roomNum = room;
        slot->slot = Got(26)["slot"].toInt();
        slot->preSlot = -1;
        slot->money = stake;
        d.Find("GostopTable")->setVisible(true);
    }

    // Plays one game by clicks to the server's final board; false when it did not end.
    bool PlayGame(const QString& shots) {
        if (!Pump([&] { return d.Visible("ButtonCpuGame"); })) return false;
        d.Step(2);
        if (!d.Click("ButtonCpuGame")) return false;
        bool dealShot = false, lateShot = false;
        const bool ended = Pump(
            [&] {
                if (Count(kDebugData) > 0) return true;
                const QString path = Playable();
                if (path.isEmpty()) return false;
                // Drawing a picture lets the socket's packets in: the card is
                // looked for again on the next frame, after the picture.
                if (!dealShot) {
                    d.Screenshot(shots + "_deal");
                    dealShot = true;
                } else if (!lateShot && Layout()->decRoot->Count() <= 16) {
                    d.Screenshot(shots + "_late");
                    lateShot = true;
                } else {
                    d.Click(path);
                }
                return false;
            },
            180000);
        return ended;
    }

    // The piles and my hand shown at the end equal the server's board.
    void ExpectTheServersBoard() {
        // The last flights land before the piles are read.
        Pump([&] { return !Flying() && Count(kFinalScore) > 0; });
        d.RunFor(2);
        const QJsonObject board = Got(kDebugData);
        GameSlot* slot = channel->GetGameSlot();
        for (int seat = 0; seat < 2; ++seat) {
            KPlayerCtrl* view = Seat(slot->GetRealSlot(seat));
            const QStringList piles = board.value(QStringLiteral("eat%1").arg(seat + 1)).toString().split(u'#');
            ASSERT_EQ(piles.size(), 4);
            for (int pae = 0; pae < 4; ++pae)
                EXPECT_EQ(Numbers(view->GetEatList(pae)), Sorted(piles[pae]))
                    << "server seat " << seat << " pile " << pae;
        }
        EXPECT_EQ(Numbers(Seat(0)->GetEatList(-1)),
                  Sorted(board.value(QStringLiteral("mypae%1").arg(slot->slot + 1)).toString()))
            << "my hand";
        for (const QString& piece : board.value("floor").toString().split(u'&', Qt::SkipEmptyParts)) {
            const int f = piece.section(u',', 0, 0).toInt();
            EXPECT_EQ(Numbers(Layout()->GetFloorCards(f)), Sorted(piece.section(u',', 1))) << "floor " << f;
        }
    }

    test::ClipRecorder sounds;
    cardroom::test::SceneDriver d;
    standin::StandinProcess standin;
    QString savedRoot;
    WebSocketClientMgr* mgr = nullptr;
    WebSocketClient* channel = nullptr;
    test::PacketLog* packets = nullptr;
};

TEST_F(GostopStandinTest, AGameFromEitherServerSeatEndsWithTheServersBoard) {
    struct Case {
        const char* user;
        int room;  // row 2 is empty: server seat 0; row 0 has a player: seat 1
        double stake;
        int seat;
    };
    for (const Case& c : {Case{"tester", 202, 200000, 0}, Case{"tester2", 200, 50000, 1}}) {
        SCOPED_TRACE(c.seat);
        EnterRoom(c.user, c.room, c.stake);
        if (HasFatalFailure()) return;
        ASSERT_EQ(channel->GetGameSlot()->slot, c.seat);
        ASSERT_TRUE(Pump([&] { return Seat(1)->nickName && d.Text("GostopTable/Layout/Seat1/Info/TextName") != ""; }));
        EXPECT_EQ(d.Text("GostopTable/Layout/Seat1/Info/TextName"), "컴퓨터");
        ASSERT_TRUE(PlayGame(QStringLiteral("gostop_standin_seat%1").arg(c.seat)));
        ExpectTheServersBoard();
        if (c.seat == 1) d.Screenshot("gostop_standin_score");
        // The score sheet ends the game; the room offers the next.
        ASSERT_TRUE(Pump([&] { return Count(kGameReset) > 0 && d.Visible("ButtonCpuGame"); }, 30000));
        KMatgoDebug* log = KMatgoDebug::Instance();
        ASSERT_TRUE(log);
        EXPECT_EQ(log->gameID.left(2), "MG");
        EXPECT_GT(log->FrameCount(), 20);
        channel->Close();
        d.Step(2);
    }
}

// The exit toggle between games leaves at once; in a game it is held for the
// game's end, and the room then gives no new game but the exit.
TEST_F(GostopStandinTest, TheExitLeavesBetweenGamesAtOnceAndAfterAGameAtItsEnd) {
    EnterRoom("tester", 202, 200000);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pump([&] { return d.Visible("ButtonCpuGame"); }));
    ASSERT_TRUE(d.Click("ButtonExit"));
    ASSERT_TRUE(Pump([&] { return Count(kExitResult) > 0; })) << "the exit result";
    EXPECT_EQ(Got(kExitResult)["slot"].toInt(), channel->GetGameSlot()->slot);
    EXPECT_EQ(Count(kRoomsHoldAns), 0);
    channel->Close();
    d.Step(2);

    EnterRoom("tester2", 200, 50000);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Pump([&] { return d.Visible("ButtonCpuGame"); }));
    d.Step(2);
    ASSERT_TRUE(d.Click("ButtonCpuGame"));
    ASSERT_TRUE(Pump([&] { return !Playable().isEmpty(); })) << TableState().toStdString();
    ASSERT_TRUE(d.Click("ButtonExit"));
    ASSERT_TRUE(Pump([&] { return Count(kRoomsHoldAns) > 0; }));
    EXPECT_EQ(Got(kRoomsHoldAns)["hold"].toInt(), 1);
    d.Step(2);
    QObject* caption = FindByName(d.Find("ButtonExit"), u"Text");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->property("text").toString(), "나가기 취소");
    EXPECT_EQ(Count(kExitResult), 0) << "not while the game runs";
    ASSERT_TRUE(Pump(
        [&] {
            if (Count(kExitResult) > 0) return true;
            if (const QString path = Playable(); !path.isEmpty()) d.Click(path);
            return false;
        },
        180000));
    EXPECT_GT(Count(kGameReset), 0) << "after the game's end";
    EXPECT_EQ(Got(kExitResult)["slot"].toInt(), channel->GetGameSlot()->slot);
}

// A game's log goes up once however often the button is pressed, the list
// names it, and a row opens it in the viewer of a direct-game table.
TEST_F(GostopStandinTest, AGameLogIsStoredListedAndOpenedInTheViewer) {
    EnterRoom("tester", 202, 200000);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayGame("gostop_standin_log"));
    ASSERT_TRUE(Pump([&] { return Count(kGameReset) > 0; }, 30000));
    KMatgoDebug* log = KMatgoDebug::Instance();
    ASSERT_TRUE(log);
    const QString id = log->gameID;
    const QString saved = log->SaveFrames();
    ASSERT_TRUE(Pump([&] { return d.Visible("ButtonUpload"); }));
    ASSERT_TRUE(d.Click("ButtonUpload"));
    log->PressUpload();
    ASSERT_TRUE(Pump([&] { return !log->press; }));
    d.Step(3);
    EXPECT_EQ(Requests("GameLogs.aspx", "write"), 1);
    EXPECT_TRUE(d.Visible("AlertBox/Panel")) << "the alert tells it was saved";
    EXPECT_EQ(d.Text("Message"), "게임을 저장했습니다.");
    channel->Close();
    d.Step(2);

    // The list, filled twice: a row opens only the game it shows.
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Gostop
        Item { KMatgoDebugListPanel {} })"));
    d.Step(2);
    auto* list = Component::FindFirst<KMatgoDebugList>();
    ASSERT_TRUE(list && KMatgoDebugList::Developer());
    list->ShowList("OLD1^2026-01-01 10:00#OLD2^2026-01-02 11:00#");
    list->WindowOpen();
    ASSERT_TRUE(Pump([&] { return list->objList.value(0) && list->objList[0]->objectName() == id; }));
    EXPECT_FALSE(list->objList[1]->isVisible()) << "one stored game";
    EXPECT_FALSE(d.Visible("GameLogEmpty"));
    d.Step(3);
    d.Screenshot("gostop_log_list");
    // A list with no games says so; the stored one comes back with the next reply.
    list->ShowList(QString());
    d.Step(1);
    EXPECT_TRUE(d.Visible("GameLogEmpty"));
    d.Screenshot("gostop_log_list_empty");
    list->ShowList(id + "^2027-01-04 10:00#");
    d.Step(1);
    EXPECT_FALSE(d.Visible("GameLogEmpty"));
    QQuickItem* button = qobject_cast<QQuickItem*>(FindByName(list->objList[0], u"Button"));
    ASSERT_TRUE(button);
    ASSERT_TRUE(d.ClickItem(button));
    EXPECT_EQ(MyInfo::Instance().debugMode, id);
    EXPECT_TRUE(ProjectInfo::Instance().directGame);

    // The table of the direct game loads the log into its viewer.
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        import Cardroom.Gostop
        Item {
            KTableCtrlPanel {}
            GAlertBoxPanel { anchors.fill: parent; z: 1000 }
        })"));
    ASSERT_TRUE(Pump([&] { return KMatgoDebug::Instance() && KMatgoDebug::Instance()->FrameCount() > 0; }));
    KMatgoDebug* viewer = KMatgoDebug::Instance();
    EXPECT_EQ(viewer->SaveFrames(), saved) << "the log comes back as it went up";
    EXPECT_TRUE(d.Visible("GostopTable/GameLog/Panel"));
    EXPECT_EQ(d.Text("TextStatus"), KMatgoDebug::ActionName(viewer->frameDatas[0].action));
    d.Step(3);
    d.Screenshot("gostop_log_viewer_deal");
    for (int i = 0; i < viewer->FrameCount() - 1; ++i) ASSERT_TRUE(d.Click("ButtonNext"));
    d.Step(3);
    d.Screenshot("gostop_log_viewer_end");
    ASSERT_TRUE(d.Click("ButtonNext"));
    EXPECT_EQ(viewer->offset, 0);

    // Leaving this table ends the direct game the list began.
    qobject_cast<KTableCtrl*>(d.Find("GostopTable"))->RoomOut();
    EXPECT_TRUE(MyInfo::Instance().debugMode.isEmpty());
    EXPECT_FALSE(ProjectInfo::Instance().directGame);
}

}  // namespace
}  // namespace cardroom
