// The tournament and Sit&Go roads by real clicks against the stand-in, through
// the client's own connection manager and both game channels: applying and
// entering a tournament on the tournament channel, joining a Sit&Go, and
// texts holding markup that must show as text and fetch nothing.
#include "LobbyFixture.h"
#include "StandinProcess.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyNet.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/tourna/ChannelLink.h"
#include "lobby/tourna/WindowTournament.h"
#include "protocol/protocol.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/MyInfo.h"
#include "support/PacketLog.h"
#include "support/RealTime.h"

#include <QtQuickTest/quicktest.h>
#include <QJsonDocument>

namespace cardroom {
namespace {

// The scene manager holds the lobby as screen 1; screen 2 stands for the table.
const QByteArray kScene = R"(
    WebSocketClientMgr {
        objectName: "Net"
        anchors.fill: parent
        clients: [mainChannel, tournaChannel]
        WebSocketClient { id: mainChannel; objectName: "MainChannel"; index: 0; GameSlot {} }
        WebSocketClient { id: tournaChannel; objectName: "TournaChannel"; index: 1; GameSlot {} }
    }
    SceneMgr {
        objectName: "Scenes"
        anchors.fill: parent
        scenes: [start, lobbyScreen, table]
        fadePanel: fade
        Item { id: start }
        Item {
            id: lobbyScreen
            anchors.fill: parent
            LobbyGlobalWindow {}
            LobbyMainPanel { objectName: "Lobby"; anchors.fill: parent; visible: false }
            WindowTopGongjiBar { x: 760; y: 100; width: 500; height: 48 }
        }
        Item { id: table; objectName: "TableScreen"; anchors.fill: parent }
    }
    FadePanel {
        id: fade
        anchors.fill: parent
        z: 20
        Rectangle { objectName: "Cover"; anchors.fill: parent; visible: false }
    }
    PacketLog {})";

class LobbyStandinTest : public test::LobbyTest {
protected:
    explicit LobbyStandinTest(int tournaStart = -1) : standin({.tourna = true, .tournaStart = tournaStart}) {}

    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(standin.Started()) << standin.Error();
        // The client's own wiring: the connection manager, its channels and their table states.
        LobbyNet::Reset();
        ChannelLink::Reset();
        savedRoot = WWWLocated::root;
        WWWLocated::root = standin.WebRoot();
        savedProfile = WebSocketClientMgr::FindProfile;
        WebSocketClientMgr::FindProfile = [this] {
            ServerProfile p;
            p.connection = ConnectWhere::TestServer;
            p.testServerURL = standin.WsUrl();
            p.testServerTournaURL = standin.TournaUrl();
            return p;
        };
        WindowPopupImg::opened = true;
        test::PacketLog::Register();
    }
    void TearDown() override {
        WWWLocated::root = savedRoot;
        WebSocketClientMgr::FindProfile = savedProfile;
        LobbyTest::TearDown();
    }

    // Loads the lobby beside both channels and signs `user` in on the main channel.
    void SignIn(const char* user) {
        ASSERT_TRUE(LoadScene(kScene, {1280, 720}, "import Cardroom.Test"));
        d.Step();
        mgr = WebSocketClientMgr::Instance.data();
        sceneMgr = SceneMgr::Instance;
        packets = Component::FindFirst<test::PacketLog>();
        ASSERT_TRUE(mgr && packets);
        MyInfo& me = MyInfo::Instance();
        me.userID = QString::fromLatin1(user);
        me.password = QStringLiteral("test1234");
        me.mainChanel = 0;
        me.tournaChanel = 1;
        me.tournaEnable = false;
        WebSocketClient* main = mgr->GetWebClient(0);
        main->StartRoutine(main->ConnectedToServer(standin.WsUrl()));
        ASSERT_TRUE(Pump([&] { return main->Connected.load(); }));
        mgr->Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ(user, "", "test1234", 0, "")), 0);
        ASSERT_TRUE(Pump([&] { return !Got(12, 0).isEmpty(); }));
        ASSERT_EQ(Got(12, 0)["result"].toInt(), 1);
        d.Find("Lobby")->setVisible(true);
        ASSERT_TRUE(Pump([&] { return d.Text("Money") != "0"; }));
    }

    // Frames of wall time: the client's connect limits (the tournament channel's
    // reconnect gives up after a few seconds) count the seconds the stand-in
    // takes, not turns of this loop, which a busy machine slows unevenly.
    bool Pump(const std::function<bool()>& done, int ms = 8000) {
        return test::Pump(d, done, ms, test::Pace::WallClock);
    }
    // The last packet `id` handed out on `channel`.
    QJsonObject Got(int id, int channel) const { return packets->Newest(id, channel); }
    // The packets `id` the stand-in got on `channel` ("main" or "tourna").
    QList<QJsonObject> Arrived(int id, const std::string& channel) const {
        return test::PacketsOf(standin.Texts(channel), id);
    }
    // The texts of packets `id` the stand-in got on `channel`, exactly as they came.
    QStringList Raw(int id, const std::string& channel) const { return test::TextsOf(standin.Texts(channel), id); }
    static QString Written(const std::string& text) { return QString::fromStdString(text); }
    bool AlertShown() const { return GAlertBox::Instance() && GAlertBox::Instance()->IsOpened(); }
    // Waits for the alert box, answers it with `button` and gives its text.
    QString Answer(const char* button, int ms = 8000) {
        if (!Pump([&] { return AlertShown(); }, ms)) return {};
        const QString text = d.Text("Message");
        EXPECT_TRUE(d.Click(QString::fromLatin1(button))) << qPrintable(text);
        d.Step();
        return text;
    }
    // The item `name` inside the row named `row` of `window`.
    QQuickItem* In(const QString& row, const char* name, const char* window = "WindowTournament") {
        QObject* r = FindByName(d.Find(QString::fromLatin1(window)), row);
        return r ? qobject_cast<QQuickItem*>(FindByName(r, QString::fromLatin1(name))) : nullptr;
    }
    bool ClickIn(const QString& row, const char* name, const char* window = "WindowTournament") {
        QQuickItem* item = In(row, name, window);
        return item && item->isVisible() && d.ClickItem(item);
    }

    standin::StandinProcess standin;
    WebSocketClientMgr* mgr = nullptr;
    SceneMgr* sceneMgr = nullptr;
    test::PacketLog* packets = nullptr;
    QString savedRoot;
    std::function<ServerProfile()> savedProfile;
};

// 1207 starts a few seconds after the stand-in: long enough to apply first.
class TournaE2ETest : public LobbyStandinTest {
protected:
    TournaE2ETest() : LobbyStandinTest(12) {}
};

TEST_F(TournaE2ETest, ApplyingAndEnteringATournamentGoOverItsOwnChannelToItsTable) {
    SignIn("tester");
    WebSocketClient* tourna = mgr->GetWebClient(1);
    ASSERT_FALSE(tourna->Connected.load());

    // The tournament tab finds its channel down and offers to reconnect; OK signs in on it by nick.
    ASSERT_TRUE(d.Click("TournaTab"));
    EXPECT_EQ(Answer("ConfirmOk"), "토너먼트 접속이 해제됬습니다.다시 접속하겠습니까?");
    ASSERT_TRUE(Pump([&] { return MyInfo::Instance().tournaEnable; }));
    EXPECT_TRUE(tourna->Connected.load());
    const QList<QJsonObject> autoLogin = Arrived(16, "tourna");
    ASSERT_EQ(autoLogin.size(), 1);
    EXPECT_EQ(autoLogin[0]["user_id"].toString(), "tester");
    EXPECT_EQ(autoLogin[0]["user_nick"].toString(), "테스터");
    EXPECT_TRUE(Arrived(16, "main").isEmpty());

    // Row 1207 is open for applications; tester has not applied yet.
    ASSERT_TRUE(Pump(
        [&] { return In("1207", "Apply") && In("1207", "Apply")->isVisible() && In("1207", "Apply")->isEnabled(); }));
    d.RunFor(0.6);  // the panel's slide
    EXPECT_EQ(In("1207", "Status")->property("text").toString(), "신청중");
    d.Screenshot("tourna_e2e_list");
    ASSERT_TRUE(ClickIn("1207", "Apply"));
    EXPECT_EQ(Answer("ConfirmOk"), "신청하시면 취소가 불가능합니다.\n그래도 신청하시겠습니까?");
    EXPECT_EQ(Answer("AlertOk"), "게임 신청을 성공적으로 마쳤습니다.");
    // The site took the buy-in and the fee once; the application goes out on the tournament channel.
    EXPECT_EQ(d.Text("Money"), "989,000");
    ASSERT_TRUE(Pump([&] { return Arrived(700, "tourna").size() == 1 && !Arrived(727, "tourna").isEmpty(); }));
    EXPECT_EQ(Raw(700, "tourna")[0], Written(WriteJSONPackets{}.WRITE_PT_HM_TOUR_REQ_APPLY(1207, "테스터", 0)));
    EXPECT_TRUE(Arrived(700, "main").isEmpty());
    EXPECT_TRUE(Arrived(705, "tourna").isEmpty());
    int registered = 0;
    for (const std::string& page : standin.Pages()) registered += page == "TournaRegister.aspx";
    EXPECT_EQ(registered, 1);
    EXPECT_FALSE(In("1207", "Apply")->isVisible() && In("1207", "Apply")->isEnabled()) << "applying once is enough";

    // At the start the tournament channel calls the entrants in; the open button comes up.
    EXPECT_EQ(Answer("AlertOk", 15000), "토너먼트에 입장해 주세요!");
    EXPECT_EQ(Got(701, 1)["flag"].toInt(), 2);
    ASSERT_TRUE(Pump([&] { return In("1207", "Open")->isVisible() && In("1207", "Open")->isEnabled(); }));
    EXPECT_NE(sceneMgr->CurrentScene(), SceneMgr::kTable) << "no table before the entry";
    ASSERT_TRUE(ClickIn("1207", "Open"));

    // The entry check, the room-in and the table entry notice: the table screen opens with the seat given.
    ASSERT_TRUE(Pump([&] { return sceneMgr->CurrentScene() == SceneMgr::kTable; }));
    const QStringList checks = Raw(702, "tourna");
    ASSERT_FALSE(checks.isEmpty());
    EXPECT_EQ(checks.last(), Written(WriteJSONPackets{}.WRITE_PT_HM_TOUR_GAMING_CHECK(1207, 1, 0)));
    ASSERT_EQ(Raw(705, "tourna"), QStringList{Written(WriteJSONPackets{}.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0))});
    EXPECT_TRUE(Arrived(705, "main").isEmpty());
    const QJsonObject entry = Got(701, 1);
    ASSERT_EQ(entry["flag"].toInt(), 10);
    GameSlot* slot = tourna->GetGameSlot();
    EXPECT_EQ(slot->roomNum, entry["room_index"].toInt());
    EXPECT_EQ(slot->slot, entry["slot"].toInt());
    EXPECT_EQ(slot->roomNum, 1);  // five entrants applied before tester: seat 5 at table 1
    EXPECT_EQ(slot->slot, 5);
    EXPECT_TRUE(slot->tournaMent);
    EXPECT_EQ(slot->holdemType, HoldemType::Normal);
    EXPECT_TRUE(MyInfo::Instance().tournaMent);
    EXPECT_TRUE(d.Visible("TableScreen"));
}

using SitGoE2ETest = LobbyStandinTest;

TEST_F(SitGoE2ETest, JoiningTheFullestSitAndGoSeatsThePlayerAndOpensTheTable) {
    SignIn("tester");
    ASSERT_TRUE(d.Click("SitGoTab"));
    ASSERT_TRUE(Pump([&] { return !Got(1103, 0).isEmpty(); }));
    EXPECT_EQ(Raw(1102, "main"), QStringList{R"({"protocol":1102})"});
    d.RunFor(0.6);
    QQuickTest::qWaitForPolish(d.Window(), 2000);
    d.Step();
    // Table 0 has four players, table 1 two: table 0 shows first.
    QQuickItem* first = In("0", "Join", "WindowSitAndGo");
    QQuickItem* second = In("1", "Join", "WindowSitAndGo");
    ASSERT_TRUE(first && second && first->isVisible() && second->isVisible());
    EXPECT_LT(first->mapToScene({0, 0}).y(), second->mapToScene({0, 0}).y());
    d.Screenshot("sitgo_e2e_list");

    ASSERT_TRUE(ClickIn("0", "Join", "WindowSitAndGo"));
    EXPECT_EQ(Answer("ConfirmOk"), "싯앤고에 참여 하겠습니까?\n게임 시작 후에 입장금이 차감됩니다.\n");
    ASSERT_TRUE(Pump([&] { return sceneMgr->CurrentScene() == SceneMgr::kTable; }));
    EXPECT_EQ(Raw(1104, "main"), QStringList{R"({"protocol":1104,"room_num":0})"});
    const int seat = Got(1105, 0)["result"].toInt();
    EXPECT_EQ(seat, 4);  // seats 0 to 3 hold the stand-in's players
    GameSlot* slot = mgr->GetWebClient(0)->GetGameSlot();
    EXPECT_EQ(slot->roomNum, 0);
    EXPECT_EQ(slot->sitCount, 6);
    EXPECT_EQ(slot->slot, seat);
    EXPECT_EQ(slot->preSlot, -1);
    EXPECT_EQ(slot->sitAndGo, 1);
    EXPECT_EQ(slot->holdemType, HoldemType::Normal);
    EXPECT_TRUE(Arrived(1104, "tourna").isEmpty());
}

using MarkupE2ETest = LobbyStandinTest;

TEST_F(MarkupE2ETest, ANickARoomTitleAndANoticeHoldingMarkupShowAsTextAndFetchNothing) {
    // An account whose nick is markup that would load a picture from the stand-in's site.
    const std::string site = standin.WebRoot().toStdString();
    const std::string nick = "<img src=\"" + site + "nick.png\"><b>굵은닉</b>";
    const std::string title = "<img src=\"" + site + "room.png\"><font color=red>방</font>";
    const std::string notice = "<img src=\"" + site + "notice.png\"><i>공지</i>";
    const auto encode = [](const std::string& s) {
        return QUrl::toPercentEncoding(QString::fromStdString(s)).toStdString();
    };
    const auto up =
        standin.Get("/Registeruser.aspx?action=3&id=marked&pass=test1234&codestr=Default&nick=" + encode(nick));
    ASSERT_TRUE(up && up->body == "1");
    // The notice line and one poker room carry markup too.
    standin.ScriptReply(
        62, QJsonDocument(QJsonObject{{"protocol", 61}, {"flag", 0}, {"msg", QString::fromStdString(notice)}})
                .toJson(QJsonDocument::Compact)
                .toStdString());
    std::string rooms;
    for (int r = 0; r < 80; ++r)
        rooms += (r == 10 ? "0,9,50,5000,50000,0,0,3,0,1,1,0," + title + ",#FFFFFF,10" : std::string("0")) + "^";
    standin.ScriptReply(27, QJsonDocument(QJsonObject{{"protocol", 35}, {"data", QString::fromStdString(rooms)}})
                                .toJson(QJsonDocument::Compact)
                                .toStdString());

    SignIn("marked");
    ASSERT_TRUE(d.Click("PokerTab"));
    ASSERT_TRUE(Pump([&] { return !Got(35, 0).isEmpty() && !Got(61, 0).isEmpty(); }));
    d.RunFor(2);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    d.Screenshot("markup_e2e_lobby");

    const QString shownNick = d.Text("Nick");
    EXPECT_EQ(shownNick, QString::fromStdString(nick));
    EXPECT_EQ(d.Find("Nick")->property("textFormat").toInt(), Qt::PlainText);
    QQuickItem* line = d.Find("NoticeLine");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->property("text").toString(), QString::fromStdString(notice));
    EXPECT_EQ(line->property("textFormat").toInt(), Qt::PlainText);
    bool titleShown = false;
    for (QQuickItem* item : d.Find("Lobby")->findChildren<QQuickItem*>()) {
        if (item->property("text").toString() != QString::fromStdString(title)) continue;
        titleShown = true;
        EXPECT_EQ(item->property("textFormat").toInt(), Qt::PlainText) << qPrintable(PathOf(item));
    }
    EXPECT_TRUE(titleShown) << "the room's title is in the list";
    for (const std::string& page : standin.Pages())
        EXPECT_TRUE(page != "nick.png" && page != "room.png" && page != "notice.png") << page;
}

}  // namespace
}  // namespace cardroom
