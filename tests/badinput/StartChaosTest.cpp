// The start screen under a hostile server: with the login window open, and
// again while the login waits for its answer, thousands of packets with real
// numbers and broken values arrive over the real socket. The server then
// refuses the waiting login, and a second login signs in to the lobby.
#include "ChaosPackets.h"
#include "WindowScene.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
// moc reads this file; it cannot read the packet rows.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif

#include <QCoreApplication>
#include <algorithm>

namespace cardroom {
namespace {

constexpr int kLoginAnswer = 12;

class StartChaosTest : public test::WindowScene {
protected:
    // Every packet number but the login answer's: any login answer, forged
    // or not, ends the start screen, and this test stays on it.
    std::vector<int> NoiseIds() const {
        std::vector<int> ids = chaos.Ids();
        ids.erase(std::remove(ids.begin(), ids.end(), kLoginAnswer), ids.end());
        return ids;
    }
    // `count` broken texts, with frames between them as the window runs.
    void Flood(int count) {
        const std::vector<int> ids = NoiseIds();
        for (int i = 0; i < count; ++i) {
            const QString text = chaos.Next(ids);
            // The few texts that are no packet at all may still name the login answer.
            if (text.contains(QLatin1String("\"protocol\":12")) || text.contains(QLatin1String("\"protocol\":\"12\"")))
                continue;
            ASSERT_TRUE(standin.Send(text.toStdString())) << "text " << i << " " << text.left(200).toStdString();
            if (i % 25 == 0) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                d.Step();
            }
        }
        // The last texts arrive and the routines they started run out.
        Wait(1500);
    }
    bool Connected() const {
        WebSocketClient* c = WebSocketClientMgr::Instance ? WebSocketClientMgr::Instance->GetWebClient(0) : nullptr;
        return c && c->Connected;
    }

    test::ChaosPackets chaos{20261230};
};

TEST_F(StartChaosTest, ThousandsOfBrokenPacketsAroundTheLoginLeaveAStartScreenThatSignsIn) {
    ASSERT_TRUE(LoadWindow());
    ASSERT_TRUE(LoginShown());

    // Noise at the open login window.
    Flood(1500);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Connected()) << "the noise closed nothing";
    d.Screenshot("start_chaos_before_login");
    CloseAlerts();

    // Noise while the login waits for its answer; the server then refuses it.
    ASSERT_TRUE(standin.ScriptReply(11, ""));
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return Arrived(11) == 1; })) << "the login went out";
    Flood(1500);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Connected());
    CloseAlerts();
    ASSERT_TRUE(standin.Send(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_ANS(-2, "tester", "", 0, 0, 0, 0, "", "")));
    ASSERT_TRUE(Pump([&] { return AlertOpen(); })) << "the refusal";
    EXPECT_EQ(AlertText(), QStringLiteral("아이디나 패스워드가 일치하지 않습니다."));
    d.Screenshot("start_chaos_refused");
    CloseAlerts();

    // A good login still reaches the lobby.
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in";
}

}  // namespace
}  // namespace cardroom
