// The channels against the stand-in server over real sockets.
#include "NetFixture.h"
#include "StandinProcess.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "support/RealTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace cardroom {
namespace {

using standin::StandinProcess;
using SceneCalls = QList<std::pair<int, bool>>;

// Runs the connection sequence against a separate server process. The base SetUp comes first
// because it writes its own user into MyInfo, which this one then replaces. There are two ways to
// wait: PumpReal runs frames at wall-clock pace, which the routines need, while EventsUntil runs
// none, so frame-driven sends such as heartbeats cannot add texts during the wait.
class StandinTest : public test::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        MyInfo::Instance().userID = "tester";
        MyInfo::Instance().password = "test1234";
        MyInfo::Instance().userNick = QString::fromUtf8("테스터");
        MyInfo::Instance().ip = "127.0.0.1";
    }
    // Keeps the addresses in the profile, so they remain there after the process is gone;
    // ServerDownShowsTheAlert relies on this.
    void UseTestServer(const StandinProcess& s) {
        profile.connection = ConnectWhere::TestServer;
        profile.testServerURL = s.WsUrl();
        profile.testServerTournaURL = s.TournaUrl();
    }
    test::RecordingLoginHandler* Handler() { return Find<test::RecordingLoginHandler>("LoginHandler"); }
    // The stand-in answers in real time: frames of wall time, so that the
    // channels' connection limit counts real seconds as well, until `done`
    // or `ms` of wall time.
    bool PumpReal(const std::function<bool()>& done, int ms = 15000) {
        // The qualified name picks the free function; a bare Pump would find the fixture's member,
        // which counts frame time.
        return test::Pump(*driver, done, ms, test::Pace::WallClock);
    }
    // The events and the socket threads alone, no frame, for at most `ms` of wall time.
    static bool EventsUntil(const std::function<bool()>& done, int ms = 15000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        return true;
    }
};

const char* const kLogin =
    R"({"protocol":11,"user_id":"tester","user_nick":"0^False","user_pass":"test1234","flag":0,"user_ip":"127.0.0.1"})";
const char* const kAutoLogin =
    R"({"protocol":16,"user_id":"tester","user_nick":"테스터","user_ip":"127.0.0.1","money":0,"avata":0,"nation":0})";
// Compared character by character, so the line breaks and the two-space indent are part of the
// expected text.
const char* const kHeartBeat = "{\n  \"protocol\": 3,\n  \"flag\": 0\n}";

TEST_F(StandinTest, TwoChannelsLogInInOrderAndKeepAlive) {
    StandinProcess server({.tourna = true});
    ASSERT_TRUE(server.Started()) << server.Error();
    LoadScene();
    UseTestServer(server);
    // RunToEnd would not be enough: the answers arrive after the login is sent and go on through
    // loginDone, so the scene change marks the end of the whole sequence.
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !sceneChanges.isEmpty(); }));

    EXPECT_EQ(sceneChanges, (SceneCalls{{1, true}}));
    // The main answer comes first: the tournament channel logs in only after the main login is
    // accepted.
    EXPECT_EQ(Handler()->answers, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_TRUE(MyInfo::Instance().tournaEnable);
    EXPECT_EQ(MyInfo::Instance().tournaChanel, 1);
    EXPECT_EQ(server.Texts("main"), std::vector<std::string>{kLogin});
    EXPECT_EQ(server.Texts("tourna"), std::vector<std::string>{kAutoLogin});

    // In 8.1 s of frames each channel sends one heartbeat, which makes two texts per channel
    // together with the login.
    driver->RunFor(8.1, 0.1);
    // Each channel sends its own heartbeat: they reach the server in either order.
    ASSERT_TRUE(EventsUntil([&] { return server.Texts("main").size() == 2 && server.Texts("tourna").size() == 2; }));
    EXPECT_EQ(server.Texts("main"), (std::vector<std::string>{kLogin, kHeartBeat}));
    EXPECT_EQ(server.Texts("tourna"), (std::vector<std::string>{kAutoLogin, kHeartBeat}));
    EXPECT_FALSE(Mgr()->NetErrorShown());
}

TEST_F(StandinTest, OneChannelServesBothRoles) {
    StandinProcess server;
    ASSERT_TRUE(server.Started()) << server.Error();
    LoadScene();
    UseTestServer(server);
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !sceneChanges.isEmpty(); }));
    // Without a tournament side the main channel takes both roles: the scene changes after one
    // answer, and no automatic login is sent.
    EXPECT_EQ(MyInfo::Instance().tournaChanel, 0);
    EXPECT_FALSE(Channel(1)->Connected);
    EXPECT_EQ(server.Texts("main"), std::vector<std::string>{kLogin});
    EXPECT_EQ(Handler()->answers, (QList<std::pair<int, int>>{{0, 1}}));
}

TEST_F(StandinTest, ARefusedLoginStaysOnTheStartScreen) {
    StandinProcess server;
    ASSERT_TRUE(server.Started()) << server.Error();
    LoadScene();
    UseTestServer(server);
    MyInfo::Instance().password = "wrong";
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !Handler()->answers.isEmpty(); }));
    // A second of frames gives an unwanted scene change the time to happen.
    driver->RunFor(1);
    // The recorder keeps the raw -2, although loginDone gets 0.
    EXPECT_EQ(Handler()->answers, (QList<std::pair<int, int>>{{0, -2}}));
    EXPECT_TRUE(sceneChanges.isEmpty());
}

TEST_F(StandinTest, ServerDownShowsTheAlert) {
    LoadScene();
    {
        StandinProcess gone;
        ASSERT_TRUE(gone.Started()) << gone.Error();
        UseTestServer(gone);
    }
    // The server process ended with the block above, so its address no longer answers.
    ASSERT_TRUE(RunToEnd(Mgr()->ConnectToMainServer(false, false, 1)));
    EXPECT_EQ(alerts, QStringList{QString::fromUtf8("서버에 접속할 수 없습니다!")});
    EXPECT_TRUE(driver->Visible("AlertOk"));
}

TEST_F(StandinTest, ALostServerShowsThePanelAndItsButtonLeadsToASecondGoodStart) {
    StandinProcess server;
    ASSERT_TRUE(server.Started()) << server.Error();
    LoadScene();
    UseTestServer(server);
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !sceneChanges.isEmpty(); }));

    // Close drops the connection while the process goes on serving, as the second start connects
    // to the same address.
    ASSERT_TRUE(server.Close());
    ASSERT_TRUE(PumpReal([&] { return Mgr()->NetErrorShown(); }));
    driver->Screenshot("net_error_panel");
    ASSERT_TRUE(driver->Click("NetErrorReLogin"));
    EXPECT_FALSE(Mgr()->NetErrorShown());
    EXPECT_EQ(sceneChanges.last(), std::make_pair(0, false));

    // The start screen runs the sequence again from its beginning.
    sceneChanges.clear();
    Handler()->answers.clear();
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !sceneChanges.isEmpty(); }));
    EXPECT_EQ(Handler()->answers, (QList<std::pair<int, int>>{{0, 1}}));
    // Texts keeps what came over both connections, hence two logins, while `answers` was cleared
    // and shows only the second.
    EXPECT_EQ(server.Texts("main"), (std::vector<std::string>{kLogin, kLogin}));
    EXPECT_FALSE(Mgr()->NetErrorShown());
}

TEST_F(StandinTest, AFailingReceiverLosesOnlyItsOwnText) {
    StandinProcess server;
    ASSERT_TRUE(server.Started()) << server.Error();
    LoadScene();
    UseTestServer(server);
    Mgr()->StartRoutine(Mgr()->ConnectToMainServer(false, false, 1));
    ASSERT_TRUE(PumpReal([&] { return !sceneChanges.isEmpty(); }));
    Receiver("R1")->throwOn = "broken";
    // Both receivers have already recorded the login answer, so the lists are emptied to count
    // only the three texts below.
    Receiver("R1")->texts.clear();
    Receiver("R2")->texts.clear();
    for (const char* t : {R"({"protocol":61,"flag":0,"msg":"one"})", R"({"protocol":61,"broken":1})",
                          R"({"protocol":61,"flag":0,"msg":"three"})"})
        ASSERT_TRUE(server.Send(t));
    // Waits on R2, since R1 throws on the second text and never gets to three.
    ASSERT_TRUE(PumpReal([&] { return Receiver("R2")->texts.size() == 3; }));
    EXPECT_EQ(Receiver("R1")->texts.size(), 2);
    EXPECT_TRUE(Receiver("R1")->texts.last().contains("three"));
    driver->TakeWarnings();
}

}  // namespace
}  // namespace cardroom
