/*
 * Exercises the plain login window together with the global packet handler that brings it the
 * server's answers. Open loads both with a register form and calls WindowOpen; the tests then fill
 * the fields, press buttons or keys and compare what lands in `sent`. Answer plays the server's
 * part. `press` links the two halves: it is set when a request goes out, blocks further ones, and
 * is cleared by the answer. The tests also cover who owns the keyboard, how the window fits each
 * size, and how StartLogin picks the window for the edition.
 */
#include "LoginFixture.h"
#include "engine/Input.h"
#include "lobby/login/LobbyGlobalWindow.h"
#include "lobby/login/LobbyLogin.h"
#include "lobby/login/LobbyLoginPublic.h"
#include "platform/Settings.h"
#include "protocol/protocol.h"
#include "shell/state/MyInfo.h"

#include <QTest>

namespace cardroom {
namespace {

// The handler has to be part of the screen, since the login window sets its callback on it and
// would otherwise never hear an answer. The accounts are chosen by digit on the test server: key 1
// takes the first, key 3 the third.
const QByteArray kScreen = R"(
    LobbyGlobalWindow {}
    LobbyLoginPanel {
        registerWindow: register
        testAccounts: ["tester", "tester2", "tester3"]
        testPassword: "test1234"
    }
    WindowRegisterUserPanel { id: register }
)";

// Opens the window at a size of the test's choice and keeps a pointer to it. A test that needs a
// special server state sets it before calling Open.
class LobbyLoginTest : public test::LoginTest {
protected:
    void Open(QSize size = {1280, 720}) {
        Load(kScreen, size);
        login = Component::FindFirst<LobbyLogin>();
        ASSERT_TRUE(login);
        login->WindowOpen();
        d.Step(2);
    }
    // Hands the text to whichever handler is live, by the same way a packet from the network
    // takes, then lets the screen follow.
    void Answer(const QString& text, int chanel = 0) {
        LobbyGlobalWindow::Live()->ReadPacketUpdate(text, chanel);
        d.Step();
    }
    // The packet expected from this edition, with "0^False" where the public edition's test
    // expects "0^True".
    std::string LoginReq(const std::string& id, const std::string& pass, std::int16_t flag = 0) {
        return WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ(id, "0^False", pass, flag, "127.0.0.1");
    }

    LobbyLogin* login = nullptr;
};

TEST_F(LobbyLoginTest, AGoodLoginByClicksSendsTheRequestOnceAndGoesToTheLobby) {
    Settings::Instance().SetString("cardroom_login", "tester");
    // Both channels count as connected. This is what makes the second sign-in on the tournament
    // channel go out after the answer.
    connectedChannels = {0, 1};
    Open();
    EXPECT_TRUE(d.Visible("LobbyLogin/Panel"));
    EXPECT_FALSE(d.Visible("Loging"));
    EXPECT_EQ(d.Text("IdField"), "tester");  // the last id comes back
    EXPECT_EQ(d.Text("Version"), "Version 1");
    d.Screenshot("login_landscape");

    d.Fill("PassField", "te+st1234");
    ASSERT_TRUE(d.Click("LoginButton"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].chanel, 0);
    // The "+" must arrive as typed, neither encoded nor turned into a space.
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq("tester", "te+st1234"));
    EXPECT_EQ(MyInfo::Instance().userID, "tester");
    EXPECT_EQ(MyInfo::Instance().password, "te+st1234");
    EXPECT_TRUE(d.Visible("Loging"));
    d.Screenshot("login_waiting");

    // While the answer is awaited neither the button nor Enter sends again.
    EXPECT_FALSE(d.Find("LoginButton")->isEnabled());
    // The disabled button does not cover Enter or a direct call, so both are tried. PressLogin has
    // to refuse by itself while an answer is awaited.
    d.Key(Qt::Key_Return);
    login->PressLogin();
    EXPECT_EQ(sent.size(), 1);

    // Emptied so that only packets sent because of the answer are counted below.
    sent.clear();
    Answer(LoginAns(1, "테스터"));
    EXPECT_EQ(scenes, (QList<std::pair<int, bool>>{{1, true}}));
    EXPECT_FALSE(login->press);
    // The tournament channel is up, so the user is signed in there too.
    ASSERT_EQ(SentPackets(16).size(), 1);
    EXPECT_EQ(SentPackets(16)[0].chanel, 1);
    // The id is the one typed in, the nick the one from the server's answer.
    EXPECT_EQ(SentPackets(16)[0].text.toStdString(),
              WriteJSONPackets{}.WRITE_PT_USER_AUTO_LOGIN_ROOM("tester", "테스터", "127.0.0.1", 0, 0, 0));
}

TEST_F(LobbyLoginTest, FieldErrorsAlertAndLeaveTheButtonUsable) {
    struct Case {
        QString id, pass;
        const char* alert;
    };
    // Id and password each need two characters, so "a" and "p" fail. A Hangul password is long
    // enough but is refused for its letters, with a hint to switch the keyboard. The id is checked
    // first.
    const Case cases[] = {
        {"a", "pw", "아이디를 입력해 주세요"},
        {"ab", "p", "패스워드를 입력해 주세요"},
        {"ab", QString::fromUtf8("비번"), "한/영 구분해서 시도해 주시기 바랍니다."},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alert);
        d.Find("IdField")->setProperty("text", c.id);
        d.Find("PassField")->setProperty("text", c.pass);
        ASSERT_TRUE(d.Click("LoginButton"));
        EXPECT_EQ(AlertText(), QString::fromUtf8(c.alert));
        AlertOk();
        // The button must work again after each alert, or the next case could not press it.
        EXPECT_TRUE(d.Find("LoginButton")->isEnabled());
    }
    EXPECT_TRUE(sent.isEmpty());
    // The id is remembered only once the fields have passed the check.
    EXPECT_FALSE(Settings::Instance().Has("cardroom_login"));

    // Two characters each, a Hangul id: sent, with Enter from the password field.
    d.Find("IdField")->setProperty("text", QString::fromUtf8("테스"));
    d.Fill("PassField", "pw");
    d.Key(Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq("테스", "pw"));
}

TEST_F(LobbyLoginTest, ARefusedLoginAlertsAndTheNextTryGoesOut) {
    Open();
    d.Find("IdField")->setProperty("text", "tester");
    d.Fill("PassField", "wrong");
    ASSERT_TRUE(d.Click("LoginButton"));
    // The refusal clears `press`, so the corrected password goes out as a second request without
    // reopening the window.
    Answer(LoginAns(-2));
    EXPECT_EQ(AlertText(), QString::fromUtf8("아이디나 패스워드가 일치하지 않습니다."));
    EXPECT_TRUE(scenes.isEmpty());
    AlertOk();
    d.Fill("PassField", "test1234");
    ASSERT_TRUE(d.Click("LoginButton"));
    EXPECT_EQ(sent.size(), 2);
    // The tournament channel's answer changes no screen; it only frees the button.
    Answer(LoginAns(1), 1);
    EXPECT_TRUE(scenes.isEmpty());
    EXPECT_FALSE(login->press);
}

TEST_F(LobbyLoginTest, ServerVersionGates) {
    struct Case {
        const char* platform;
        float appVersion;
        const char* alert;  // nullptr: the window opens
    };
    // Version 0 means the server is under maintenance, and the window does not open. A version
    // above the client's own 1 stops only the android build, which has to be installed anew; on
    // the desktop 2 still opens.
    const Case cases[] = {
        {"desktop", 0, "서버 점검 중 입니다.기다려 주세요."},
        {"desktop", 2, nullptr},
        {"android", 2, "업데이트 안내\n다운로드 페이지에서 최신 버전을\n재설치 후 이용 바랍니다."},
        {"android", 1, nullptr},
    };
    Load(kScreen);
    login = Component::FindFirst<LobbyLogin>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.appVersion));
        platform = c.platform;
        ProjectInfo::Instance().appVersion = c.appVersion;
        // Cleared for each case because WindowOpen sets it. Afterwards it tells whether the window
        // really opened or stopped at a gate.
        LobbyGlobalWindow::Live()->loginDone = nullptr;
        quits = 0;
        login->WindowOpen();
        d.Step(2);
        if (c.alert) {
            EXPECT_EQ(AlertText(), QString::fromUtf8(c.alert));
            EXPECT_FALSE(LobbyGlobalWindow::Live()->loginDone);
            AlertOk();
            EXPECT_EQ(quits, 1);
        } else {
            EXPECT_FALSE(AlertOpen());
            EXPECT_TRUE(LobbyGlobalWindow::Live()->loginDone);
        }
    }
}

TEST_F(LobbyLoginTest, TestServerQuickLoginTakesTheHighestDigitOfTheFrame) {
    // Set before Open, so the window opens knowing it is on the test server.
    ProjectInfo::Instance().connectWhere = ConnectWhere::TestServer;
    Open();
    // Both keys go down before the next step, so one frame sees them together. The higher digit
    // wins, 3 over 1, and exactly one request for "tester3" goes out. Two separate key strokes
    // would not test this.
    QTest::keyPress(d.Window(), Qt::Key_1);
    QTest::keyPress(d.Window(), Qt::Key_3);
    d.Step();
    QTest::keyRelease(d.Window(), Qt::Key_1);
    QTest::keyRelease(d.Window(), Qt::Key_3);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].text.toStdString(), LoginReq("tester3", "test1234"));
    // On the test server the window ends up at 528 by 940, not at the 1280 by 720 that Open asked
    // for.
    EXPECT_EQ(d.Window()->size(), QSize(528, 940));

    // A key without an account in the profile does nothing.
    login->press = false;
    d.Key(Qt::Key_5);
    EXPECT_EQ(sent.size(), 1);
}

// Keys typed into a field are the field's, digits too.
TEST_F(LobbyLoginTest, TestServerDigitsTypedIntoAFieldStayInTheField) {
    ProjectInfo::Instance().connectWhere = ConnectWhere::TestServer;
    Open();
    // The text holds 1, 2 and 3, each of which would start a quick login if the window read it
    // past the field.
    ASSERT_TRUE(d.Fill("IdField", "test123"));
    ASSERT_TRUE(d.Fill("PassField", "pw12"));
    d.Step(2);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(d.Text("IdField"), "test123");
    EXPECT_EQ(d.Text("PassField"), "pw12");
}

// An open alert has the keys: Enter answers it without sending the login
// again, typing reaches no field behind it, Escape closes it without the quit
// question; and the field has the keys again afterwards.
TEST_F(LobbyLoginTest, AnOpenAlertTakesTheKeys) {
    Open();
    d.Find("IdField")->setProperty("text", "tester");
    ASSERT_TRUE(d.Fill("PassField", "wrong"));
    d.Key(Qt::Key_Return);
    ASSERT_EQ(sent.size(), 1);
    Answer(LoginAns(-2));
    ASSERT_TRUE(AlertOpen());
    d.Screenshot("login_refused");

    d.Type("abc");
    // The text is unchanged, so nothing typed while the alert is open reaches the password field
    // behind it.
    EXPECT_EQ(d.Text("PassField"), "wrong");
    // The key that answers the alert must not also count as Enter in the password field, which
    // would send the same login again.
    d.Key(Qt::Key_Return);
    d.Step(2);
    EXPECT_FALSE(AlertOpen());
    EXPECT_EQ(sent.size(), 1);

    d.Type("x");
    // The "x" is added to "wrong" without a click into the field, so the focus came back by itself
    // and the old text was kept.
    EXPECT_EQ(d.Text("PassField"), "wrongx") << "the field has the keys back";
    d.Key(Qt::Key_Return);
    ASSERT_EQ(sent.size(), 2);
    Answer(LoginAns(-2));
    ASSERT_TRUE(AlertOpen());
    d.Key(Qt::Key_Escape);
    d.Step(2);
    EXPECT_FALSE(AlertOpen()) << "closed, and no quit question in its place: " << AlertText().toStdString();
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(sent.size(), 2);
}

// Each size by resizing one window, as the resolution chooser does.
TEST_F(LobbyLoginTest, TheWindowFitsEverySizeTheClientOffers) {
    Settings::Instance().SetString("cardroom_login", "tester");
    Open();
    for (const QSize& size : WindowSizes()) {
        const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        d.Resize(size);
        d.Step(2);
        ExpectFits("Card", tag.toStdString());
        d.Screenshot("login_" + tag);
        // An id of one character fails the field check. That gives an alert to measure at each
        // size without sending anything.
        d.Find("IdField")->setProperty("text", "a");
        ASSERT_TRUE(d.Click("LoginButton"));
        ExpectFits("AlertBox/Panel", tag.toStdString() + " alert");
        d.Screenshot("login_alert_" + tag);
        // Closed before the next round, because an open alert would keep the following click from
        // the login button.
        AlertOk();
    }
}

TEST_F(LobbyLoginTest, EscapeAsksToQuitOutsideTheBrowser) {
    Open();
    d.Key(Qt::Key_Escape);
    EXPECT_EQ(AlertText(), QString::fromUtf8("게임을 종료합니다."));
    AlertOk();
    EXPECT_EQ(quits, 1);
    // With the sign-up form open, Escape closes the form and asks nothing.
    ASSERT_TRUE(d.Click("RegisterButton"));
    d.Step(2);
    ASSERT_TRUE(d.Visible("RegisterPanel"));
    // The form on top takes Escape first. Only with no form and no alert open does the key bring
    // the quit question.
    d.Key(Qt::Key_Escape);
    d.Step();
    EXPECT_FALSE(d.Visible("RegisterPanel"));
    EXPECT_FALSE(AlertOpen());
    // Changed on the running window, so the platform is looked up when the key is pressed. In the
    // browser this edition asks nothing, whereas the public one still does.
    platform = "browser";
    d.Key(Qt::Key_Escape);
    EXPECT_FALSE(AlertOpen());
}

TEST_F(LobbyLoginTest, RegisterOpensTheSignUpFormAndPortraitFits) {
    Open({390, 844});
    d.Screenshot("login_portrait");
    ASSERT_TRUE(d.Click("RegisterButton"));
    d.Step(2);
    EXPECT_TRUE(d.Visible("RegisterPanel"));
    d.Screenshot("register_portrait");
}

}  // namespace
}  // namespace cardroom

namespace cardroom {
namespace {

TEST_F(LobbyLoginTest, TheStartScreenCarriesTheLoginWindowOfTheEditionWithTheProfilesSettings) {
    // The profile gives the accounts as one text: "a1,b2" becomes a list of two. StartLogin also
    // connects the register form, and with isPublic false it creates no public window.
    Load(R"(StartLogin { isPublic: false; profile: ({ testAccounts: "a1,b2", testPassword: "pw" }) })");
    auto* plain = Component::FindFirst<LobbyLogin>();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->testAccounts, (QStringList{"a1", "b2"}));
    EXPECT_EQ(plain->testPassword, "pw");
    EXPECT_TRUE(plain->registerWindow);
    EXPECT_FALSE(Component::FindFirst<LobbyLoginPublic>());
    EXPECT_TRUE(LobbyGlobalWindow::Live());

    // A second driver, while the first screen is still alive. The search for the public window can
    // only find the new one, as the plain screen was shown to have none.
    test::SceneDriver other;
    ASSERT_TRUE(other.LoadSource(R"(
        import QtQuick
        import Cardroom.Lobby
        Item { StartLogin { isPublic: true; profile: ({ passwordSuffix: "1234", bundleVersion: 3 }) } })"));
    other.Step();
    auto* pub = Component::FindFirst<LobbyLoginPublic>();
    ASSERT_TRUE(pub);
    EXPECT_EQ(pub->passwordSuffix, "1234");
    // A value missing from the profile stays empty, while verification is on unless something
    // turns it off.
    EXPECT_TRUE(pub->referralCode.isEmpty());  // nothing built in
    EXPECT_TRUE(pub->useTestify);
    // The profile's number 3 arrives as the text "3", the form in which the window takes its
    // version.
    EXPECT_EQ(pub->version, "3");
}

}  // namespace
}  // namespace cardroom
