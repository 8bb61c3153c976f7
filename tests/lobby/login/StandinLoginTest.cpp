// The login screens' web roads against the stand-in's own pages.
#include "LoginFixture.h"
#include "StandinProcess.h"
#include "lobby/login/LobbyLoginPublic.h"
#include "lobby/login/LobbyNet.h"
#include "lobby/login/WindowRegisterUser.h"
#include "platform/GameSignIn.h"
#include "protocol/protocol.h"
#include "shell/state/MyInfo.h"

namespace cardroom {
namespace {

class StandinLoginTest : public test::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ASSERT_TRUE(standin.Started()) << standin.Error();
        LobbyNet::Instance().makeURL = [this](const QString& page) { return standin.WebRoot() + page; };
    }
    void Fill(const QString& name, const QString& text) {
        ASSERT_TRUE(d.Click(name));
        d.Find(name)->setProperty("text", QString());
        d.Type(text);
    }
    QString PressAndWait(const QString& button) {
        EXPECT_TRUE(d.Click(button));
        EXPECT_TRUE(WaitFor([&] { return AlertOpen(); }));
        const QString text = AlertText();
        AlertOk();
        return text;
    }

    standin::StandinProcess standin;
};

TEST_F(StandinLoginTest, SignUpByClicksThenThePasswordSignsInAsTyped) {
    Load("WindowRegisterUserPanel {}");
    auto* form = Component::FindFirst<WindowRegisterUser>();
    form->WindowOpen();
    d.Step(2);
    Fill("RegId", "tester");
    Fill("RegNick", "newnick1");
    EXPECT_EQ(PressAndWait("RegIdCheck"), QString::fromUtf8("중복된 아이디입니다."));
    Fill("RegId", "Fresh77");
    EXPECT_EQ(PressAndWait("RegIdCheck"), QString::fromUtf8("사용가능한 아이디 입니다."));
    Fill("RegPass", "pa+ss1");
    Fill("RegPass2", "pa+ss1");
    Fill("RegHPass", "cash+9");
    Fill("RegPhone", "01055556666");
    Fill("RegBank", "bank");
    Fill("RegAccount", "12-34");
    Fill("RegDeposit", "holder");
    Fill("RegCode", "tester");  // an existing account refers the new one
    EXPECT_EQ(PressAndWait("RegOk"), QString::fromUtf8("회원 가입이 성공적입니다."));
    EXPECT_FALSE(d.Visible("RegisterPanel"));

    // The page lowered the id, and the "+" reached it as typed.
    const auto check = standin.Get("/Registeruser.aspx?id=fresh77&pass=pa%2Bss1&action=checklogin");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->body, "1");

    // The same names again: the page refuses them.
    form->WindowOpen();
    d.Step(2);
    Fill("RegId", "other1");
    EXPECT_EQ(PressAndWait("RegNickCheck"), QString::fromUtf8("중복된 닉네임입니다."));
}

TEST_F(StandinLoginTest, PublicEditionVerificationAndGameServiceRoads) {
    ProjectInfo::Instance().isPublic = true;
    Load(R"(
        LobbyGlobalWindow {}
        LobbyLoginPublicPanel { useTestify: true; passwordSuffix: "2580"; referralCode: "Default"; version: "1" }
    )");
    auto* login = Component::FindFirst<LobbyLoginPublic>();
    login->SetGameSignIn(std::make_unique<SimulatedGameSignIn>(GameAccount{"GameUser01", "게임유저"}));
    login->WindowOpen();
    ASSERT_TRUE(WaitFor([&] { return d.Visible("SelectPanel"); }));  // every device is verified there

    // A new game-service account is registered, then signs in.
    ASSERT_TRUE(d.Click("GoogleButton"));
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

}  // namespace
}  // namespace cardroom
