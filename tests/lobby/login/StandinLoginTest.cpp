// The login screens' web roads against the stand-in's own pages.
#include "LoginFixture.h"
#include "StandinProcess.h"
#include "lobby/login/LobbyLoginPublic.h"
#include "lobby/login/WindowRegisterUser.h"
#include "platform/GameSignIn.h"
#include "protocol/protocol.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "support/RealTime.h"

namespace cardroom {
namespace {

class StandinLoginTest : public test::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ASSERT_TRUE(standin.Started()) << standin.Error();
        Channels::Instance().makeURL = [this](const QString& page) { return standin.WebRoot() + page; };
    }
    // What the socket waits for: frames of wall time, so that the channel's
    // connection limit counts the seconds the stand-in takes to answer.
    bool PumpReal(const std::function<bool()>& done, int ms = 15000) {
        return test::Pump(d, done, ms, test::Pace::WallClock);
    }
    QString PressAndWait(const QString& button) {
        EXPECT_TRUE(d.Click(button));
        EXPECT_TRUE(WaitFor([&] { return AlertOpen(); }));
        const QString text = AlertText();
        AlertOk();
        return text;
    }

    // The public edition's login window over the stand-in's pages.
    LobbyLoginPublic* LoadPublicLogin() {
        ProjectInfo::Instance().isPublic = true;
        Load(R"(
            LobbyGlobalWindow {}
            LobbyLoginPublicPanel { useTestify: true; passwordSuffix: "2580"; referralCode: "Default"; version: "1" }
        )");
        return Component::FindFirst<LobbyLoginPublic>();
    }

    standin::StandinProcess standin;
};

TEST_F(StandinLoginTest, SignUpByClicksThenThePasswordSignsInAsTyped) {
    Load("WindowRegisterUserPanel {}");
    auto* form = Component::FindFirst<WindowRegisterUser>();
    form->WindowOpen();
    d.Step(2);
    d.Fill("RegId", "tester");
    // The free-text fields take the keys through the Korean composer.
    d.Fill("RegNick", "xptmxmdyd");
    EXPECT_EQ(d.Text("RegNick"), QString::fromUtf8("테스트용"));
    EXPECT_EQ(PressAndWait("RegIdCheck"), QString::fromUtf8("중복된 아이디입니다."));
    d.Fill("RegId", "Fresh77");
    EXPECT_EQ(PressAndWait("RegIdCheck"), QString::fromUtf8("사용가능한 아이디 입니다."));
    d.Fill("RegPass", "pa+ss1");
    d.Fill("RegPass2", "pa+ss1");
    d.Fill("RegHPass", "cash+9");
    d.Fill("RegPhone", "01055556666");
    d.Fill("RegBank", "rnralsdmsgod");
    d.Fill("RegAccount", "12-34");
    d.Fill("RegDeposit", "ghdrlfehd");
    d.Fill("RegCode", "tester");  // an existing account refers the new one
    EXPECT_EQ(PressAndWait("RegOk"), QString::fromUtf8("회원 가입이 성공적입니다."));
    EXPECT_FALSE(d.Visible("RegisterPanel"));

    // The sign-up reached the page with the composed Hangul, ids and
    // passwords as typed.
    nlohmann::ordered_json sent;
    for (const auto& entry : standin.Received())
        if (entry.value("page", "") == "Registeruser.aspx" && entry["params"].value("action", "") == "10") sent = entry;
    ASSERT_TRUE(sent.is_object());
    EXPECT_EQ(sent["params"].value("nick", ""), "테스트용");
    EXPECT_EQ(sent["params"].value("bank", ""), "국민은행");
    EXPECT_EQ(sent["params"].value("deposit", ""), "홍길동");
    EXPECT_EQ(sent["params"].value("id", ""), "fresh77");
    EXPECT_EQ(sent["params"].value("account", ""), "12-34");

    // The page lowered the id, and the "+" reached it as typed.
    const auto check = standin.Get("/Registeruser.aspx?id=fresh77&pass=pa%2Bss1&action=checklogin");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body, "1");

    // The same names again: the page refuses them.
    form->WindowOpen();
    d.Step(2);
    d.Fill("RegId", "other1");
    EXPECT_EQ(PressAndWait("RegNickCheck"), QString::fromUtf8("중복된 닉네임입니다."));
}

TEST_F(StandinLoginTest, PublicEditionVerificationAndGameServiceRoads) {
    LobbyLoginPublic* login = LoadPublicLogin();
    ASSERT_TRUE(login);
    login->SetGameSignIn(std::make_unique<SimulatedGameSignIn>(GameAccount{"GameUser01", "게임유저"}));
    login->WindowOpen();
    ASSERT_TRUE(WaitFor([&] { return d.Visible("SelectPanel"); }));  // every device is verified there

    // The terms first, then a new game-service account is registered and signs in.
    ASSERT_TRUE(d.Click("GoogleButton"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("ServicePanel"));
    ASSERT_TRUE(d.Click("TotalToggle"));
    ASSERT_TRUE(d.Click("ServiceOk"));
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent[0].text.toStdString(),
              WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("GameUser01", "0^True", "GameUser012580", 0, "127.0.0.1"));
    const auto check = standin.Get("/Registeruser.aspx?id=gameuser01&pass=GameUser012580&action=checklogin");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body, "1");

    // Known now: the check alone leads to the request.
    sent.clear();
    const size_t pages = standin.Pages().size();
    login->PressGoogle();
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(standin.Pages().size(), pages + 1);
}

// The id-and-password road of the public edition: the stand-in's verification
// page, the terms, then the login request.
TEST_F(StandinLoginTest, PublicEditionTermsThenIdAndPassword) {
    LobbyLoginPublic* login = LoadPublicLogin();
    ASSERT_TRUE(login);
    login->WindowOpen();
    ASSERT_TRUE(WaitFor([&] { return d.Visible("SelectPanel"); }));
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("ServicePanel"));
    ASSERT_TRUE(d.Click("TotalToggle"));
    ASSERT_TRUE(d.Click("ServiceOk"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("LoginPanel"));
    d.Fill("IdField", "tester");
    d.Fill("PassField", "test1234");
    ASSERT_TRUE(d.Click("LoginButton"));
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(sent[0].text.toStdString(),
              WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "0^True", "test1234", 0, "127.0.0.1"));
}

}  // namespace
}  // namespace cardroom

namespace cardroom {
namespace {

// The whole road by clicks over the game channel: connect, the login window
// of the edition, a refused and a good login, the lobby.
TEST_F(StandinLoginTest, ARefusedAndAGoodLoginByClicksOverTheGameChannel) {
    Channels::Reset();
    Channels::Instance().makeURL = [this](const QString& page) { return standin.WebRoot() + page; };
    Channels::Instance().changeScene = [this](int off, bool fade) { scenes.append({off, fade}); };
    Channels::Instance().quit = [this] { ++quits; };
    MyInfo::Instance().tournaChanel = 1;
    struct Restore {
        ~Restore() { WebSocketClientMgr::FindProfile = nullptr; }
    } restore;
    WebSocketClientMgr::FindProfile = [this] {
        ServerProfile p;
        p.connection = ConnectWhere::TestServer;
        p.testServerURL = standin.WsUrl();
        return p;
    };
    Load(R"(
        WebSocketClientMgr {
            objectName: "Net"
            clients: [main, tourna]
            WebSocketClient { id: main; index: 0; GameSlot { objectName: "Slot0" } }
            WebSocketClient { id: tourna; index: 1; GameSlot { objectName: "Slot1" } }
        }
        StartLogin { isPublic: false }
    )");
    WebSocketClientMgr* mgr = WebSocketClientMgr::Instance;
    ASSERT_TRUE(mgr);
    mgr->StartRoutine(mgr->ConnectToMainServer(true, false, 1));
    ASSERT_TRUE(PumpReal([&] { return d.Visible("LoginButton"); }));

    d.Fill("IdField", "tester");
    d.Fill("PassField", "wrong+1");
    ASSERT_TRUE(d.Click("LoginButton"));
    ASSERT_TRUE(PumpReal([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), QString::fromUtf8("아이디나 패스워드가 일치하지 않습니다."));
    AlertOk();
    EXPECT_TRUE(scenes.isEmpty());

    d.Fill("PassField", "test1234");
    d.Key(Qt::Key_Return);
    ASSERT_TRUE(PumpReal([&] { return !scenes.isEmpty(); }));
    EXPECT_EQ(scenes, (QList<std::pair<int, bool>>{{1, true}}));
    // The notice request follows the login on the wire: wait until it is there.
    std::vector<std::string> texts;
    ASSERT_TRUE(PumpReal([&] {
        texts = standin.Texts("main");
        return texts.size() >= 3u;
    }));
    EXPECT_EQ(texts[0], WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "0^False", "wrong+1", 0, "127.0.0.1"));
    EXPECT_EQ(texts[1], WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "0^False", "test1234", 0, "127.0.0.1"));
    EXPECT_EQ(texts[2], WriteJSONPackets{}.WRITE_PT_NOTICE_MSG_REQ(0));
    EXPECT_EQ(MyInfo::Instance().userNick, QString::fromUtf8("테스터"));
    auto* slot0 = qobject_cast<GameSlot*>(d.Find("Slot0"));
    auto* slot1 = qobject_cast<GameSlot*>(d.Find("Slot1"));
    EXPECT_EQ(slot0->money, 1000000);
    EXPECT_EQ(slot1->saveMoney, 250000);
}

}  // namespace
}  // namespace cardroom
