/*
 * Runs the manager's connection routines against servers on loopback and checks what each one
 * leaves behind. A test loads the scene, fills `profile`, which the manager reads through
 * FindProfile, and pumps frames until the routine ends or a wanted effect shows. Results are read
 * from the texts a server received, from `alerts` and `sceneChanges`, and from the tournament
 * fields of MyInfo. Login answers are played by calling the handler's loginDone directly, since
 * LoopbackServer sends nothing on its own.
 */
#include "NetFixture.h"
#include "engine/FrameClock.h"
#include "platform/Device.h"
#include "shell/state/MyInfo.h"

#include <QTcpServer>

namespace cardroom {
namespace {

using ConnectTest = test::NetTest;
using SceneCalls = QList<std::pair<int, bool>>;

// The password is pw"1, so the expected text holds its quote escaped. The nick field carries
// 0^False, although the fixture sets another nick in MyInfo.
const char* const kLoginRequest =
    R"({"protocol":11,"user_id":"kim","user_nick":"0^False","user_pass":"pw\"1","flag":0,"user_ip":"10.0.0.7"})";
const char* const kAutoLogin =
    R"({"protocol":16,"user_id":"kim","user_nick":"김씨","user_ip":"10.0.0.7","money":0,"avata":0,"nation":0})";

GlobalLoginHandler* Handler() {
    return Component::FindFirst<GlobalLoginHandler>();
}

TEST_F(ConnectTest, TheLocalServerGetsWsInFrontAndTheLoginWindowOpens) {
    test::LoopbackServer server;
    LoadScene();
    profile.connection = ConnectWhere::LocalServer;
    profile.localServerURL = server.Address();
    profile.serverTournaURL.clear();
    // With true as the first argument the routine opens a login window; with false, as in later
    // tests, it sends the login from MyInfo itself.
    ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(true, false, 1)));

    EXPECT_TRUE(Channel(0)->Connected);
    EXPECT_EQ(server.Connections(), 1);
    // The id-and-password window wins over the public edition's.
    EXPECT_EQ(Find<test::RecordingLoginWindow>("PlainLogin")->opened, 1);
    EXPECT_EQ(Find<test::RecordingLoginWindow>("PublicLogin")->opened, 0);
    EXPECT_EQ(MyInfo::Instance().tournaChanel, 0) << "no live tournament address: one channel for both";
    EXPECT_TRUE(server.received.isEmpty()) << "the user types the credentials";
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ConnectTest, ThePublicWindowOpensWhereThereIsNoPlainOne) {
    test::LoopbackServer server;
    LoadScene();
    // Both windows are visible after LoadScene and PlainLogin would win, so it is hidden to leave
    // PublicLogin as the choice.
    Find<test::RecordingLoginWindow>("PlainLogin")->setVisible(false);
    profile.connection = ConnectWhere::TestServer;
    profile.testServerURL = server.WsUrl();
    profile.testServerTournaURL = QStringLiteral("ws://127.0.0.1:1");
    ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(true, false, 1)));
    EXPECT_EQ(Find<test::RecordingLoginWindow>("PublicLogin")->opened, 1);
    EXPECT_EQ(MyInfo::Instance().tournaChanel, 1);
}

// A typed login keeps the tournament channel exactly when the chosen server
// has a tournament address of its own.
TEST_F(ConnectTest, TheChosenServersTournamentAddressDecidesTheTournamentChannel) {
    test::LoopbackServer server;
    LoadScene();
    const QString some = QStringLiteral("ws://127.0.0.1:1");
    // In the first four rows only one of the two addresses is set, so reading the wrong one gives
    // the opposite result: TestServer with only a test address keeps 1, with only a live address
    // it gets 0.
    struct Case {
        ConnectWhere connection;
        QString live;
        QString test;
        int tournaChanel;
    } cases[] = {
        {ConnectWhere::TestServer, QString(), some, 1}, {ConnectWhere::TestServer, some, QString(), 0},
        {ConnectWhere::GameServer, some, QString(), 1}, {ConnectWhere::GameServer, QString(), some, 0},
        {ConnectWhere::LocalServer, some, some, 0},  // the local server never connects a second channel
    };
    for (const Case& c : cases) {
        // A row that ends in 0 could otherwise leak into the next: row two leaves 0 and row three
        // expects 1.
        MyInfo::Instance().tournaChanel = 1;
        profile.connection = c.connection;
        // All three addresses lead to the same server, so the main connection succeeds for every
        // row and only the tournament address matters.
        profile.serverURL = profile.testServerURL = profile.localServerURL = server.Address();
        profile.serverTournaURL = c.live;
        profile.testServerTournaURL = c.test;
        ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(true, false, 1)));
        EXPECT_EQ(MyInfo::Instance().tournaChanel, c.tournaChanel)
            << int(c.connection) << " live '" << c.live.toStdString() << "' test '" << c.test.toStdString() << "'";
    }
}

TEST_F(ConnectTest, ServerDownAlertsAndGoesNoFurther) {
    QString dead;
    {
        // Listening without a port lets the system pick a free one. The listener is gone at the
        // end of the block, so a connection to `dead` is refused.
        QTcpServer nothing;
        ASSERT_TRUE(nothing.listen(QHostAddress::LocalHost));
        dead = QStringLiteral("127.0.0.1:%1").arg(nothing.serverPort());
    }
    LoadScene();
    profile.serverURL = dead;
    ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(false, false, 1)));
    // The extra frames give a late second alert or the error panel time to appear, which the
    // checks below rule out.
    driver->Step();
    driver->Step();
    // One message: a connection that never opened was not lost.
    EXPECT_EQ(alerts, QStringList{QString::fromUtf8("서버에 접속할 수 없습니다!")});
    EXPECT_TRUE(driver->Visible("AlertOk"));
    EXPECT_FALSE(Mgr()->NetErrorShown());
    EXPECT_FALSE(Handler()->loginDone) << "no login was sent";
    EXPECT_TRUE(sceneChanges.isEmpty());
}

// The browser build has no login window on its start screen: its panel
// button keeps the lobby under the panel until the server answers, then
// loads the start screen, which signs in again.
TEST_F(ConnectTest, TheBrowsersReconnectWaitsForTheServerBeforeLeavingTheLobby) {
    Device::Instance() = Device(PlatformKind::Browser);
    // Device is shared by the whole process. A destructor puts it back even when an ASSERT leaves
    // the test early.
    struct Restore {
        ~Restore() { Device::Instance() = Device(); }
    } restore;
    QString dead;
    {
        QTcpServer nothing;
        ASSERT_TRUE(nothing.listen(QHostAddress::LocalHost));
        dead = QStringLiteral("127.0.0.1:%1").arg(nothing.serverPort());
    }
    LoadScene();
    profile.serverURL = dead;
    WebSocketClientMgr::Error = true;
    driver->Step();
    ASSERT_TRUE(Mgr()->NetErrorShown());

    ASSERT_TRUE(driver->Click("NetErrorReLogin"));
    EXPECT_TRUE(Mgr()->IsReconnecting());
    EXPECT_FALSE(driver->Find("NetErrorReLogin")->isEnabled()) << "one try at a time";
    ASSERT_TRUE(Pump([&] { return !Mgr()->IsReconnecting(); }, 10));
    EXPECT_TRUE(Mgr()->NetErrorShown());
    EXPECT_TRUE(sceneChanges.isEmpty()) << "the lobby stays";
    EXPECT_EQ(driver->Text("NetErrorMessage"),
              QString::fromUtf8("서버에 접속할 수 없습니다.\n잠시 후 다시 접속해 주세요."));
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_TRUE(driver->Find("NetErrorReLogin")->isEnabled());
    driver->Step(2);
    driver->Screenshot("net_error_browser_still_down");

    // The second try gets a live server at a new address, so it succeeds only if the profile is
    // read again.
    test::LoopbackServer server;
    profile.serverURL = server.Address();
    ASSERT_TRUE(driver->Click("NetErrorReLogin"));
    ASSERT_TRUE(Pump([&] { return !sceneChanges.isEmpty(); }, 10));
    EXPECT_EQ(sceneChanges, (SceneCalls{{0, false}}));
    EXPECT_FALSE(Mgr()->NetErrorShown());
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(ConnectTest, NoAnswerWithin12PollsAlerts) {
    QTcpServer silent;  // accepts the connection and never answers the handshake
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    LoadScene();
    profile.serverURL = QStringLiteral("127.0.0.1:%1").arg(silent.serverPort());
    const double start = FrameClock::Instance().Time();
    const RoutineId id = Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    // Twelve polls of 0.3 s make 3.6 s of frame time, so the limit of 4 s leaves room for the
    // routine to give up. Frames of 0.05 s can overshoot the end, and the tolerance of 0.11 allows
    // for two of them.
    ASSERT_TRUE(Pump([&] { return !FrameClock::Instance().IsRunning(id); }, 4, 0.05));
    EXPECT_NEAR(FrameClock::Instance().Time() - start, 12 * 0.3, 0.11);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_FALSE(Channel(0)->Error) << "the attempt is still open, it was only given up";
}

TEST_F(ConnectTest, KnownCredentialsLogInAndThenConnectTheTournamentChannel) {
    test::LoopbackServer main;
    test::LoopbackServer tourna;
    LoadScene();
    profile.connection = ConnectWhere::TestServer;
    profile.testServerURL = main.Address();
    profile.testServerTournaURL = tourna.WsUrl();
    ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(false, false, 1)));
    // A dt of 0 runs no frames, so nothing driven by the frame clock can add a text while the
    // login travels to the server.
    ASSERT_TRUE(Pump([&] { return main.received.size() == 1; }, 5, 0));
    EXPECT_EQ(main.received[0], QString::fromUtf8(kLoginRequest));

    GlobalLoginHandler* handler = Handler();
    ASSERT_TRUE(handler->loginDone);
    handler->loginDone(0, 0);  // a refusal: nothing follows
    handler->loginDone(1, 1);  // not the main channel
    driver->Step();
    EXPECT_EQ(tourna.Connections(), 0);

    // This is the accepted main login: it starts the tournament connection, whose first text is
    // the automatic login with the nick from MyInfo.
    handler->loginDone(0, 1);
    ASSERT_TRUE(Pump([&] { return tourna.received.size() == 1; }));
    EXPECT_EQ(tourna.received[0], QString::fromUtf8(kAutoLogin));
    EXPECT_TRUE(sceneChanges.isEmpty()) << "the lobby waits for the tournament answer";

    // The tournament callback replaced the main one.
    handler->loginDone(0, 1);
    EXPECT_FALSE(MyInfo::Instance().tournaEnable);
    handler->loginDone(1, 1);
    EXPECT_TRUE(MyInfo::Instance().tournaEnable);
    EXPECT_EQ(sceneChanges, (SceneCalls{{1, true}}));
    // A refused tournament login still changes the scene, only with tournaEnable off, so the list
    // grows to two equal entries.
    handler->loginDone(1, 0);
    EXPECT_FALSE(MyInfo::Instance().tournaEnable);
    EXPECT_EQ(sceneChanges, (SceneCalls{{1, true}, {1, true}}));
}

TEST_F(ConnectTest, TheTournamentSequenceWithoutAChannelToConnect) {
    QString dead;
    {
        QTcpServer nothing;
        ASSERT_TRUE(nothing.listen(QHostAddress::LocalHost));
        dead = QStringLiteral("127.0.0.1:%1").arg(nothing.serverPort());
    }
    LoadScene();
    // A nextScene of -1 ends without a scene change and 1 asks for {1, true}. An empty address
    // sets tournaChanel to 0, while the local server and a refused connection leave it at 1.
    struct Case {
        ConnectWhere connection;
        QString tournaURL;
        int nextScene;
        SceneCalls scenes;
        int tournaChanel;
    } cases[] = {
        {ConnectWhere::LocalServer, dead, -1, {}, 1},        {ConnectWhere::LocalServer, dead, 1, {{1, true}}, 1},
        {ConnectWhere::GameServer, QString(), -1, {}, 0},    {ConnectWhere::GameServer, QString(), 1, {{1, true}}, 0},
        {ConnectWhere::GameServer, dead, 1, {{1, true}}, 1},  // not connected: nothing shown
    };
    for (const Case& c : cases) {
        MyInfo::Instance().tournaChanel = 1;
        // The list only grows, so without the clear a row would also see the changes of the rows
        // before it.
        sceneChanges.clear();
        profile.connection = c.connection;
        profile.serverTournaURL = c.tournaURL;
        ASSERT_TRUE(RunToEnd(Mgr()->ConnectTournaChanel(c.nextScene)));
        EXPECT_EQ(sceneChanges, c.scenes) << int(c.connection) << " " << c.nextScene;
        EXPECT_EQ(MyInfo::Instance().tournaChanel, c.tournaChanel);
        EXPECT_FALSE(MyInfo::Instance().tournaEnable);
    }
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_FALSE(Mgr()->NetErrorShown()) << "a tournament channel that fails only logs";
}

}  // namespace
}  // namespace cardroom
