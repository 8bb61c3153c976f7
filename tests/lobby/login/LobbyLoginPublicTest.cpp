/*
 * Walks the public edition's login window through age verification, the terms, the id-and-password
 * road and the game-service road. Open loads the window with a register form and the global packet
 * handler, since login answers come back through that handler. Web replies are queued in `site`
 * before the step that asks for them, and each is used up by one request. The tests then look at
 * the visible panels, the requests made, the login packets in `sent`, and the flags `press` and
 * `press2`, which hold back further presses while a road is under way.
 */
#include "LoginFixture.h"
#include "engine/Random.h"
#include "lobby/login/LobbyGlobalWindow.h"
#include "lobby/login/LobbyLoginPublic.h"
#include "platform/GameSignIn.h"
#include "platform/Settings.h"
#include "protocol/protocol.h"
#include "shell/state/MyInfo.h"

#include <QUrlQuery>

namespace cardroom {
namespace {

// Marks the project as the public edition before anything is loaded. Each test calls Open itself,
// because settings and web replies often have to be in place first.
class PublicLoginTest : public test::LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        ProjectInfo::Instance().isPublic = true;
    }
    // The verification switch is spliced into the QML text, so each test can start with or without
    // that step. The suffix, referral code and version given here come back in the expected
    // requests and settings.
    void Open(bool useTestify, QSize size = {1280, 720}) {
        Load(QByteArray(R"(
            LobbyGlobalWindow {}
            LobbyLoginPublicPanel {
                useTestify: )") +
                 (useTestify ? "true" : "false") + R"(
                testifyURL: "https://verify.test/check"
                passwordSuffix: "7777"
                referralCode: "Default"
                version: "1.5"
                registerWindow: register
            }
            WindowRegisterUserPanel { id: register }
        )",
             size);
        login = Component::FindFirst<LobbyLoginPublic>();
        ASSERT_TRUE(login);
        // Opening is an explicit call. With verification on it sends the first check, otherwise it
        // shows the choice of sign-in roads at once.
        login->WindowOpen();
        d.Step(2);
    }
    // Builds the packet expected from this edition. It carries "0^True", where the plain login
    // window's test expects "0^False".
    std::string LoginReq(const std::string& id, const std::string& pass) {
        return WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ(id, "0^True", pass, 0, "127.0.0.1");
    }

    LobbyLoginPublic* login = nullptr;
};

TEST_F(PublicLoginTest, VerificationRoad) {
    site.Answer("UserTestify.aspx", "0");
    Open(true);
    ASSERT_TRUE(WaitFor([&] { return d.Visible("TestifyNeed"); }));
    EXPECT_FALSE(AlertOpen());  // the first check shows the notice without an alert
    EXPECT_FALSE(d.Visible("SelectPanel"));
    // The check is made with the device id alone, since no account is known at this point.
    EXPECT_EQ(site.requests, QStringList{"/UserTestify.aspx?device_id=" + login->deviceid});
    d.Screenshot("public_testify_need");

    ASSERT_TRUE(d.Click("TestifyGo"));
    // `opened` collects the addresses handed to the browser. The page gets the same device id as
    // the check, which ties its result to this device.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toString(), "https://verify.test/check?did=" + login->deviceid);
    EXPECT_TRUE(d.Visible("TestifyOpen"));
    EXPECT_FALSE(d.Visible("TestifyNeed"));

    // The first "0" was used up by the check at opening, so the reply is queued again. A failed
    // check leads back from the waiting panel to the notice, and the player has to go to the page
    // once more.
    site.Answer("UserTestify.aspx", "0");
    ASSERT_TRUE(d.Click("TestifyDone"));
    ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), QString::fromUtf8("인증 실패입니다. 다시 시도해 주세요"));
    AlertOk();
    EXPECT_TRUE(d.Visible("TestifyNeed"));
    EXPECT_FALSE(d.Visible("TestifyOpen"));

    ASSERT_TRUE(d.Click("TestifyGo"));
    site.Answer("UserTestify.aspx", "1");
    ASSERT_TRUE(d.Click("TestifyDone"));
    ASSERT_TRUE(WaitFor([&] { return d.Visible("SelectPanel"); }));
    EXPECT_FALSE(d.Visible("TestifyOpen"));
    EXPECT_FALSE(d.Visible("TestifyNeed"));
    d.Screenshot("public_select");
}

TEST_F(PublicLoginTest, NotAnAdultQuits) {
    // Reply "2" ends the road: OK on the alert quits and does not ask again.
    site.Answer("UserTestify.aspx", "2");
    Open(true);
    ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), QString::fromUtf8("성인이 아닙니다. 게임을 이용하실 수 없습니다."));
    AlertOk();
    EXPECT_EQ(quits, 1);
}

// A verification page that does not answer at start would leave the screen
// empty: the player is told and OK asks again. A later check that gets no
// answer leaves its panel where it was.
TEST_F(PublicLoginTest, AnUnansweredVerificationCheckIsOfferedAgain) {
    Open(true);  // no answer (404)
    const QString unreachable = QString::fromUtf8(LobbyLoginPublic::kTestifyUnreachable);
    ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), unreachable);
    d.Screenshot("public_testify_unreachable");
    // Queued before OK is pressed, because OK itself sends the next check.
    site.Answer("UserTestify.aspx", "0");
    AlertOk();
    ASSERT_TRUE(WaitFor([&] { return d.Visible("TestifyNeed"); }));
    // One request that failed and one sent by OK.
    EXPECT_EQ(site.requests.size(), 2);
    EXPECT_FALSE(AlertOpen());

    ASSERT_TRUE(d.Click("TestifyGo"));
    ASSERT_TRUE(d.Click("TestifyDone"));  // no answer again
    ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), unreachable);
    AlertOk();
    // The condition never holds, so this simply lets 200 ms pass. A repeat wrongly sent by OK
    // would have time to show up in the count.
    WaitFor([] { return false; }, 200);
    // The opening check, its repeat and the one from the button make three. Only the opening check
    // repeats itself, as the later one still has a panel to press on.
    EXPECT_EQ(site.requests.size(), 3) << "a later check is asked again by its own button";
    EXPECT_TRUE(d.Visible("TestifyOpen"));
    EXPECT_FALSE(d.Visible("SelectPanel"));
}

TEST_F(PublicLoginTest, TermsThenIdAndPasswordWithTheUsersOwnDayWindow) {
    Open(false);
    EXPECT_TRUE(d.Visible("SelectPanel"));
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("ServicePanel"));
    d.Screenshot("public_terms");

    // Both consents without agree-to-all is not enough.
    ASSERT_TRUE(d.Click("TermsToggle"));
    // With both single consents on, OK is still refused. The agree-to-all toggle is the one that
    // decides.
    ASSERT_TRUE(d.Click("PrivacyToggle"));
    ASSERT_TRUE(d.Click("ServiceOk"));
    EXPECT_EQ(AlertText(), QString::fromUtf8("체크박스를 선택하세요"));
    AlertOk();
    ASSERT_TRUE(d.Click("TotalToggle"));
    ASSERT_TRUE(d.Click("ServiceOk"));
    EXPECT_FALSE(d.Visible("ServicePanel"));
    EXPECT_TRUE(d.Visible("LoginPanel"));
    EXPECT_FALSE(d.Visible("SelectPanel"));
    // The accepted version is stored as a number: "1.5" becomes 1.5. Later runs compare it with
    // the version they carry.
    EXPECT_FLOAT_EQ(Settings::Instance().GetFloat("ServiceInfo"), 1.5f);
    d.Screenshot("public_login");

    // This user chose a 6-hour window and began playing 8 hours ago: the
    // window is used up, though the default 24 hours would allow play.
    Settings::Instance().SetString("SelfCare_tester", "0,1");
    Settings::Instance().SetString("SelfCare_ftime_tester",
                                   WallClock::Now().addSecs(-8 * 3600).toString("yyyy-MM-dd HH:mm:ss"));
    d.Find("IdField")->setProperty("text", "tester");
    d.Find("PassField")->setProperty("text", "test+1234");
    ASSERT_TRUE(d.Click("LoginButton"));
    EXPECT_EQ(MyInfo::Instance().selfCare.day, 0);
    EXPECT_EQ(MyInfo::Instance().selfCare.month, 1);
    // Eight hours played against a window of six gives false. With the default of 24 hours it
    // would be true, so this shows that the user's own choice was read before the check.
    EXPECT_FALSE(MyInfo::Instance().selfCare.useService);
    // A used-up window does not stop the login itself: the request still goes out, with the result
    // kept in `selfCare`.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq("tester", "test+1234"));
    EXPECT_EQ(Settings::Instance().GetString("cardroom_login"), "tester");

    // The global handler turns the server's answer into the callback that changes the screen and
    // frees the button.
    LobbyGlobalWindow::Live()->ReadPacketUpdate(LoginAns(1), 0);
    EXPECT_EQ(scenes, (QList<std::pair<int, bool>>{{1, true}}));
    EXPECT_FALSE(login->press);
}

TEST_F(PublicLoginTest, AcceptedTermsAreAskedAgainOnlyAfterAnUpdate) {
    // Equal to the window's version, so the terms are skipped. The 1.4 stored further down is
    // older and brings them back.
    Settings::Instance().SetFloat("ServiceInfo", 1.5f);
    Open(false);
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    EXPECT_FALSE(d.Visible("ServicePanel"));
    EXPECT_TRUE(d.Visible("LoginPanel"));

    Settings::Instance().SetFloat("ServiceInfo", 1.4f);
    auto* terms = d.Find("ServiceInfo");
    ASSERT_TRUE(terms);
    // Puts the window back to the choice of roads by hand, so the second round runs without a
    // reload.
    d.Find("LoginPanel")->setVisible(false);
    d.Find("SelectPanel")->setVisible(true);
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    EXPECT_TRUE(d.Visible("ServicePanel"));
    // Closing the panel leads to the id-and-password panel too.
    ASSERT_TRUE(d.Click("LobbyLoginPublic/ServiceInfo/ServicePanel/Panel/TitleBar/Close"));
    EXPECT_TRUE(d.Visible("LoginPanel"));
    // Closing the terms has to release `press2`, or the choices would stay blocked.
    EXPECT_FALSE(login->press2);
}

// The game-service road asks for the terms as the id road does, and keeps
// the player's own day window; closing the terms ends the road.
TEST_F(PublicLoginTest, TheGameServiceRoadAsksForTheTermsFirst) {
    // Both keys are cleared first, so that finding the start time at the end proves this login
    // wrote it.
    Settings::Instance().Remove("SelfCare_someone");
    Settings::Instance().Remove("SelfCare_ftime_someone");
    Open(false);
    // Set after Open, because the login window exists only from then on. The simulated service
    // answers with this account and needs no real one.
    login->SetGameSignIn(std::make_unique<SimulatedGameSignIn>(GameAccount{"someone", "Some One"}));
    ASSERT_TRUE(d.Click("GoogleButton"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("ServicePanel"));
    // First round: the terms are closed without consent. The player must land on the choice of
    // roads again, unlike on the id road, where closing leads to the password panel.
    ASSERT_TRUE(d.Click("LobbyLoginPublic/ServiceInfo/ServicePanel/Panel/TitleBar/Close"));
    d.Step(2);
    EXPECT_FALSE(login->press2);
    EXPECT_TRUE(d.Visible("SelectPanel"));
    EXPECT_TRUE(site.requests.isEmpty()) << "no account is looked up or made without consent";

    // "1" to the first lookup means the account is known, so one reply is enough and no
    // registration follows.
    site.Answer("Registeruser.aspx", "1");
    ASSERT_TRUE(d.Click("GoogleButton"));
    d.Step(2);
    ASSERT_TRUE(d.Click("TotalToggle"));
    ASSERT_TRUE(d.Click("ServiceOk"));
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    // The password is made from the id and the profile's suffix: "someone" and "7777" give
    // "someone7777".
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq("someone", "someone7777"));
    EXPECT_FLOAT_EQ(Settings::Instance().GetFloat("ServiceInfo"), 1.5f);
    EXPECT_TRUE(Settings::Instance().Has("SelfCare_ftime_someone")) << "the day window started";
    EXPECT_TRUE(MyInfo::Instance().selfCare.useService);
}

TEST_F(PublicLoginTest, ThePrivacyPageWithoutABrowserGivesItsAddress) {
    // Makes opening a page fail, though the address is still recorded. The alert has to contain
    // that address so the player can copy it elsewhere.
    browserOpens = false;
    Open(false);
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    ASSERT_TRUE(d.Click("PersonalInfoButton"));
    ASSERT_EQ(opened.size(), 1);
    ASSERT_TRUE(AlertOpen());
    EXPECT_TRUE(AlertText().startsWith(QString::fromUtf8("브라우저를 열 수 없습니다.")));
    EXPECT_TRUE(AlertText().contains(opened[0].toString())) << AlertText().toStdString();
    d.Screenshot("public_privacy_no_browser");
    AlertOk();
    EXPECT_TRUE(d.Visible("ServicePanel")) << "the terms stay open";
}

TEST_F(PublicLoginTest, GameServiceAccountIsCheckedRegisteredAndSignedIn) {
    // The terms count as accepted, so the button goes straight to the account lookup.
    Settings::Instance().SetFloat("ServiceInfo", 1.5f);
    Open(false);
    login->SetGameSignIn(
        std::make_unique<SimulatedGameSignIn>(GameAccount{"PlayerAbcdefghij12345", "Player One Long Name"}));
    // Two replies for the same page are used in the order queued: the lookup gets "0", the
    // registration after it gets "1".
    site.Answer("Registeruser.aspx", "0");  // not known yet
    site.Answer("Registeruser.aspx", "1");  // registered
    ASSERT_TRUE(d.Click("GoogleButton"));
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    EXPECT_FALSE(login->press2);
    // Both names are cut to 15 characters: the 21 of the id end at "i", and "Player One Long Name"
    // loses its last word along with the space before it.
    const QString id = "PlayerAbcdefghi";  // 15 characters, as the service gave them
    EXPECT_EQ(MyInfo::Instance().userID, id);
    EXPECT_EQ(MyInfo::Instance().userNick, "Player One Long");
    ASSERT_EQ(site.requests.size(), 2);
    // The site gets the id and nick in lower case, while the password keeps the case of the cut
    // id. The lookup sends the id in place of the nick.
    EXPECT_EQ(site.requests[0],
              "/Registeruser.aspx?id=playerabcdefghi&nick=playerabcdefghi&pass=PlayerAbcdefghi7777"
              "&action=checklogin");
    // The registration sends the real nick, lower-cased and with its spaces encoded. The referral
    // code comes from the profile, and the bank and phone fields are filled with a fixed "11".
    EXPECT_EQ(site.requests[1],
              "/Registeruser.aspx?id=playerabcdefghi&nick=player%20one%20long&"
              "pass=PlayerAbcdefghi7777&pass2=PlayerAbcdefghi7777&hpass=PlayerAbcdefghi7777&"
              "phone=11&bank=11&account=11&deposit=11&codestr=Default&platform=1&action=3");
    ASSERT_EQ(sent.size(), 1);
    // The login packet uses the id in its original case, unlike the web requests.
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq(id.toStdString(), "PlayerAbcdefghi7777"));

    // A known account signs in after the check alone.
    sent.clear();
    site.requests.clear();
    site.Answer("Registeruser.aspx", "1");
    ASSERT_TRUE(d.Click("GoogleButton"));
    ASSERT_TRUE(WaitFor([&] { return !sent.isEmpty(); }));
    EXPECT_EQ(site.requests.size(), 1);
}

TEST_F(PublicLoginTest, GameServiceRefusalsAlertAndFreeTheChoices) {
    Settings::Instance().SetFloat("ServiceInfo", 1.5f);
    Open(false);
    struct Case {
        const char* reply;  // nullptr: no answer from the page
        const char* alert;
    };
    // Each reply here is the one to the registration, after the lookup has answered "0".
    const Case cases[] = {
        {"3", "추천인을 찾을수 없습니다."},
        {"4", "중복된 아이디 닉네임입니다."},
        {nullptr, "회원가입에 실패했습니다."},
    };
    login->SetGameSignIn(std::make_unique<SimulatedGameSignIn>(GameAccount{"someone", "Some One"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        site.Answer("Registeruser.aspx", "0");
        // For the null case nothing more is queued. The registration then goes unanswered and has
        // to end in an alert too, not in an endless wait.
        if (c.reply) site.Answer("Registeruser.aspx", c.reply);
        login->PressGoogle();
        ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
        EXPECT_EQ(AlertText(), QString::fromUtf8(c.alert));
        // After each refusal the choices must be free again, otherwise the next case's press would
        // be ignored and its alert never come.
        EXPECT_FALSE(login->press2);
        AlertOk();
    }
    EXPECT_TRUE(sent.isEmpty());

    // Sign-in impossible, or an account without a name.
    login->SetGameSignIn(std::make_unique<SimulatedGameSignIn>(GameAccount{"x", "y"}, false));
    // The service set just above was created with false and cannot sign in. The player gets an
    // alert about the account, and the choices are free again.
    login->PressGoogle();
    ASSERT_TRUE(WaitFor([&] { return AlertOpen(); }));
    EXPECT_EQ(AlertText(), QString::fromUtf8("구글플레이에 로그인 할 수 없습니다.\n계정이 있는지 확인하세요."));
    EXPECT_FALSE(login->press2);
}

// Each panel at each size by resizing one window, as the resolution chooser does.
TEST_F(PublicLoginTest, EveryPanelFitsEverySizeTheClientOffers) {
    // Goes through all offered sizes for the panel now showing. Two steps after each resize let
    // the layout follow before it is measured, and the stage and size go into the message and the
    // picture's name.
    const auto atEverySize = [&](const QString& root, const QString& stage) {
        for (const QSize& size : WindowSizes()) {
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            d.Resize(size);
            d.Step(2);
            ExpectFits(root, (stage + " " + tag).toStdString());
            d.Screenshot("public_" + stage + "_" + tag);
        }
    };
    // Reply "0" keeps the verification notice on screen while it is measured.
    site.Answer("UserTestify.aspx", "0");
    Open(true);
    ASSERT_TRUE(WaitFor([&] { return d.Visible("TestifyNeed"); }));
    atEverySize("Card", "testify");
    site.Answer("UserTestify.aspx", "1");
    // Called directly, as the check does not depend on having opened the verification page before.
    login->PressTestifyDone();
    ASSERT_TRUE(WaitFor([&] { return d.Visible("SelectPanel"); }));
    atEverySize("Card", "select");
    ASSERT_TRUE(d.Click("NormalButton"));
    d.Step(2);
    atEverySize("ServicePanel", "terms");
    // Closing the terms leads to the id-and-password panel, the last stage to measure.
    ASSERT_TRUE(d.Click("LobbyLoginPublic/ServiceInfo/ServicePanel/Panel/TitleBar/Close"));
    d.Step(2);
    atEverySize("Card", "login");
}

TEST_F(PublicLoginTest, EscapeAsksToQuitInTheBrowserToo) {
    // Set before Open, so the window goes through its whole opening as the browser build.
    platform = "browser";
    Open(false, {390, 844});
    d.Screenshot("public_select_portrait");
    d.Key(Qt::Key_Escape);
    EXPECT_EQ(AlertText(), QString::fromUtf8("게임을 종료 하겠습니까?"));
    AlertOk();
    EXPECT_EQ(quits, 1);
    // The browser build keeps its own device id under "deviceid".
    EXPECT_EQ(Settings::Instance().GetString("deviceid"), login->deviceid);
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(login->deviceid.isEmpty());
}

}  // namespace
}  // namespace cardroom
