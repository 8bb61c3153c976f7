#include "StandinProcess.h"
#include "StartupFixture.h"
#include "platform/Http.h"
#include "platform/Loopback.h"
#include "shell/scene/SceneMgr.h"
#include "shell/screen/FakeScreenHost.h"
#include "shell/screen/MobileRotateHelper.h"
#include "shell/startup/Intro.h"
#include "shell/startup/JSWindowUitl.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <algorithm>

// Statically linked QML plugins must be referenced like this to be linked in and registered;
// without it the import of Cardroom.Shell in the generated scene would not resolve.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)

namespace cardroom::test {
namespace {

using standin::StandinProcess;

// Compared as a whole vector, so a page that is missing, repeated or out of order fails the test.
const std::vector<std::string> kThePages = {"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx"};

// Declared ahead because StartScene's default for testRoot calls it, while the definition needs
// IntroTest to be complete.
StandinProcess& Standin();

// The start screen's three components with the values a test needs; the
// test site is the stand-in's.
struct StartScene {
    // Numbers are kept as text because they are pasted into the QML as they stand. "0" selects
    // liveRoot, "1" and "2" select testRoot.
    const char* connection = "2";  // LocalServer
    const char* orientation = "0";
    bool testMobile = false;
    bool useLoginBox = true;
    bool security = false;
    bool directGoGame = false;
    QString certificate;
    // The .invalid domain is reserved and does not resolve, so a start that picks the wrong root
    // reaches no real host.
    QString liveRoot = QStringLiteral("http://live.invalid/");
    QString testRoot = Standin().WebRoot();

    // The arguments fill %1 to %9 by position: connection is the first and lands in %1, testRoot
    // is the ninth and lands in %9. Moving an argument therefore means renumbering the template.
    // Strings go in unescaped, so a value must hold no double quote or backslash.
    QByteArray Qml() const {
        return QStringLiteral(R"(
import QtQuick
import Cardroom.Shell
Item {
    ProjectSetting {
        id: profile
        appName: "cardroom-test"; codeName: "edition"
        wwwRoot: "%8"; testWWWRoot: "%9"
        connection: %1; orientation: %2; testMobile: %3; bundleVersion: 7
    }
    GameSetting { useLoginBox: %4; useMobileStarter: false }
    Intro {
        objectName: "Intro"
        projSetting: profile; isPublic: true
        security: %5; directGoGame: %6; ipCertificateURL: "%7"
        webglMobileStarter: starter
    }
    Item { id: starter; objectName: "Starter"; visible: false }

    SceneMgr {
        objectName: "SceneMgr"
        scenes: [Item { objectName: "Start" }, Item { objectName: "Lobby" }, Item { objectName: "Table" }]
        fadePanel: fade
    }
    GAlertBoxPanel { width: 400; height: 300 }
    FadePanel {
        id: fade
        Rectangle { objectName: "Cover"; visible: false }
    }
})")
            .arg(QLatin1String(connection), QLatin1String(orientation), Bool(testMobile), Bool(useLoginBox),
                 Bool(security), Bool(directGoGame), certificate, liveRoot, testRoot)
            .toUtf8();
    }
    static QString Bool(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
};

class IntroTest : public ::testing::Test {
protected:
    // One server process serves the whole suite. IntroBrowserTest inherits these two functions and
    // is a suite of its own, so it gets a process of its own through the same pointer.
    static void SetUpTestSuite() { standin_ = new StandinProcess(); }
    static void TearDownTestSuite() {
        delete standin_;
        standin_ = nullptr;
    }
    // A failed assertion here makes gtest skip the test body, so the tests can rely on a running
    // server. The command line and the rotate flag are put back separately because
    // ResetProcessState() does not touch them.
    void SetUp() override {
        ASSERT_TRUE(standin_->Started()) << standin_->Error();
        ResetProcessState();
        Intro::SetCommandLine({});
        MobileRotateHelper::action = false;
        // The server's log grows over the whole suite, so the test remembers where its own part
        // begins.
        pagesBefore_ = standin_->Pages().size();
    }
    void TearDown() override { Intro::SetCommandLine({}); }

    // Pages asked for since the test began.
    std::vector<std::string> Pages() const {
        // Both iterators must come from the same vector, hence the local copy. With 6 entries
        // before the test and 9 now, the last 3 are returned. The min() keeps the start inside the
        // log if it is shorter than the mark.
        auto all = standin_->Pages();
        return {all.begin() + std::min(all.size(), pagesBefore_), all.end()};
    }
    bool Connected() const { return !services.connects.empty(); }

public:
    // Public because the free function Standin() reads it.
    static StandinProcess* standin_;

protected:
    size_t pagesBefore_ = 0;
    FakeScreenHost screen;
    RecordedServices services;
    // Declared last so that it is destroyed first, while the recorder, whose lambdas hold its
    // address, still exists. The loops below declare their local recorder and driver in the same
    // order for this reason.
    SceneDriver driver;
};

StandinProcess* IntroTest::standin_ = nullptr;

// Valid only between SetUpTestSuite() and TearDownTestSuite(); outside them the pointer is null.
StandinProcess& Standin() {
    return *IntroTest::standin_;
}

TEST_F(IntroTest, NormalStartReadsThePagesInOrderThenConnects) {
    // Only the first field is the version, so appVersion becomes 1.25 and the rest has no effect.
    // In the next reply the third field is the desktop link and the fourth the mobile one.
    standin_->ScriptPage("Version.aspx", "1.25,ignored,fields");
    standin_->ScriptPage("TcpInfo.aspx", "host,8088,https://dl.example/pc,https://dl.example/phone");
    // Set before the load, because the start takes its screen size from the display. The profile
    // is landscape, so 1080 by 1920 ends up as 1920 by 1080.
    screen.display = {1080, 1920};
    ASSERT_TRUE(driver.LoadSource(StartScene{}.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));

    EXPECT_EQ(Pages(), kThePages);
    ASSERT_EQ(services.connects.size(), 1u);
    EXPECT_TRUE(services.connects[0].login);
    EXPECT_EQ(services.connects[0].nextScene, 1);
    // A lower bound only: the page replies take time of their own on top of the two waits.
    EXPECT_GE(services.connects[0].time, Intro::kFirstWait + Intro::kConnectWait);

    const ProjectInfo& project = ProjectInfo::Instance();
    EXPECT_TRUE(project.isPublic);
    EXPECT_EQ(project.appName, "cardroom-test");
    EXPECT_EQ(project.codeName, "edition");
    EXPECT_EQ(project.connectWhere, ConnectWhere::LocalServer);
    EXPECT_FLOAT_EQ(project.appVersion, 1.25f);
    EXPECT_FLOAT_EQ(project.bundleVersion, 7);
    EXPECT_EQ(MyInfo::Instance().ip, "127.0.0.1");
    EXPECT_FALSE(MyInfo::Instance().isMobile);
    EXPECT_EQ(services.links, (QStringList{"https://dl.example/pc", "https://dl.example/phone"}));
    EXPECT_EQ(WWWLocated::root, standin_->WebRoot());
    EXPECT_EQ(services.alerts, QStringList{});
    // A landscape profile on a display reported as portrait.
    EXPECT_EQ(project.screenSize, (std::pair<float, float>{1920, 1080}));
    EXPECT_FALSE(ScreenRes::Instance().resolution.empty()) << "the list of window sizes is built";
    EXPECT_FALSE(screen.windowSizes.isEmpty()) << "and a level applied";
    EXPECT_TRUE(screen.awake);
}

TEST_F(IntroTest, FailedPagesAlertAndTheStartGoesOn) {
    // Set after the fixture has cleared it, so that a failed address page can be seen to leave the
    // old value alone.
    MyInfo::Instance().ip = "kept";
    // Only the first and the last page fail. The version page is left working, because without a
    // version the start would stop there.
    standin_->ScriptPage("GetUserIP.aspx", "", 500);
    standin_->ScriptPage("TcpInfo.aspx", "", 503);
    ASSERT_TRUE(driver.LoadSource(StartScene{}.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    driver.TakeWarnings();  // the failed requests' log lines

    EXPECT_EQ(Pages(), kThePages);
    ASSERT_EQ(services.alerts.size(), 2) << "the address and the links pages alert";
    EXPECT_FALSE(services.alerts[0].isEmpty());
    EXPECT_EQ(MyInfo::Instance().ip, "kept");
    EXPECT_TRUE(services.links.isEmpty());
}

// A version page that gives no version is no maintenance notice: the player
// hears that the server cannot be reached, and OK reads the page again. The
// start goes no further until it has a version.
TEST_F(IntroTest, AVersionPageThatGivesNoVersionIsReadAgainAtThePlayersWord) {
    ProjectInfo::Instance().appVersion = 0;
    // Replies for one page are used up in order, one per request: an error status, then text that
    // is no number, then a version.
    standin_->ScriptPage("Version.aspx", "", 503);
    standin_->ScriptPage("Version.aspx", "abc,1");
    standin_->ScriptPage("Version.aspx", "1.5");
    ASSERT_TRUE(driver.LoadSource(StartScene{}.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    const QString unreachable = QString::fromUtf8(Intro::kVersionUnreachable);
    // Each pass waits for one more alert, then lets 1.5 s go by without an answer to show that the
    // start really stands still.
    for (int failure = 1; failure <= 2; ++failure) {
        ASSERT_TRUE(WaitUntil([&] { return services.alerts.size() == failure; }, 20000)) << failure;
        EXPECT_EQ(services.alerts.last(), unreachable);
        driver.RunFor(1.5);
        EXPECT_FALSE(Connected()) << "no login over a server that was not heard";
        // OK sends the next request. It also closes the box, which clears the recorder's last
        // text; without that the second alert, having the same words, would not be counted.
        GAlertBox::Instance()->PressOK();
    }
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    driver.TakeWarnings();
    EXPECT_EQ(services.alerts.size(), 2);
    EXPECT_FLOAT_EQ(ProjectInfo::Instance().appVersion, 1.5f);
    const std::vector<std::string> pages = Pages();
    // Two failed reads and the good one.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Version.aspx"), 3);
}

TEST_F(IntroTest, LinksNeedFourFields) {
    // One field short of the two links. Unlike a failed request, a short reply is passed over
    // without an alert.
    standin_->ScriptPage("TcpInfo.aspx", "a,b,c");
    ASSERT_TRUE(driver.LoadSource(StartScene{}.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    EXPECT_TRUE(services.links.isEmpty());
    EXPECT_TRUE(services.alerts.isEmpty());
}

TEST_F(IntroTest, WebRootFollowsTheServerChoice) {
    const struct {
        const char* connection;
        const char* root;
    } cases[] = {{"0", "http://live.invalid/"}, {"1", "http://test.invalid/"}, {"2", "http://test.invalid/"}};
    StartScene start;
    // Neither root leads to a server here; the test looks only at which one was chosen.
    start.testRoot = QStringLiteral("http://test.invalid/");
    for (const auto& c : cases) {
        // A new recorder replaces the hooks of the fixture's services member, so connects and
        // links in the loop arrive here and not there.
        RecordedServices recorded;
        SceneDriver scene;
        start.connection = c.connection;
        ASSERT_TRUE(scene.LoadSource(start.Qml()));
        recorded.WatchAlerts(GAlertBox::Instance());
        // Just past the first wait of 0.2 s, after which the root has been chosen. The scene is
        // then dropped without waiting for any page.
        scene.RunFor(0.3);
        EXPECT_EQ(WWWLocated::root, c.root) << c.connection;
        EXPECT_EQ(int(ProjectInfo::Instance().connectWhere), QString(c.connection).toInt());
    }
}

// Direct play leaves out the web root, the pages and the connect, and goes to the table scene
// behind the fade.
TEST_F(IntroTest, DirectGameOpensTheTableWithoutPagesOrServer) {
    StartScene start;
    start.directGoGame = true;
    // Differs from both roots in the scene, so a start that wrote either one would be noticed.
    WWWLocated::root = QStringLiteral("http://built-in.invalid/");
    ASSERT_TRUE(driver.LoadSource(start.Qml()));
    const double loadedAt = FrameClock::Instance().Time();
    // The cover becomes visible when the fade begins, so the frame time at this point measures the
    // wait before it.
    ASSERT_TRUE(driver.RunUntil([&] { return driver.Visible("Cover"); }, 1));
    EXPECT_NEAR(FrameClock::Instance().Time() - loadedAt, Intro::kFirstWait, 0.05) << "the fade starts after 0.2 s";
    EXPECT_TRUE(ProjectInfo::Instance().directGame);
    ASSERT_TRUE(driver.RunUntil([&] { return SceneMgr::Instance->CurrentScene() == SceneMgr::kTable; }, 2));
    // Runs on after the table is open, so that a late page request or connect would still be
    // caught.
    driver.RunFor(2);
    EXPECT_EQ(WWWLocated::root, "http://built-in.invalid/") << "the web root keeps its default";
    EXPECT_TRUE(Pages().empty());
    EXPECT_FALSE(Connected());
}

TEST_F(IntroTest, SecondWindowArgumentSignsInWithoutTheLoginWindow) {
    // Fields are separated by "^": the second must be "subwindow", the third is the user and the
    // fourth the password. The second row has the wrong word there, and the last row has only two
    // fields.
    const struct {
        const char* argument;
        bool signsIn;
    } cases[] = {{"cardroom^subwindow^tester^test1234", true},
                 {"cardroom^mainwindow^tester^test1234", false},
                 {"tester^test1234", false}};
    for (const auto& c : cases) {
        // The user, password and second-window flag of the pass before would otherwise still be
        // set. It has to come before the load, since the start fills them in.
        ResetProcessState();
        RecordedServices recorded;
        Intro::SetCommandLine(QString::fromLatin1(c.argument));
        SceneDriver scene;
        ASSERT_TRUE(scene.LoadSource(StartScene{}.Qml()));
        recorded.WatchAlerts(GAlertBox::Instance());
        ASSERT_TRUE(WaitUntil([&] { return !recorded.connects.empty(); }, 20000)) << c.argument;

        // The flag asks for the login window, so it is the opposite of signing in directly.
        EXPECT_EQ(recorded.connects[0].login, !c.signsIn) << c.argument;
        EXPECT_EQ(MyInfo::Instance().subWindow, c.signsIn);
        EXPECT_EQ(MyInfo::Instance().userID, c.signsIn ? "tester" : "");
        EXPECT_EQ(MyInfo::Instance().password, c.signsIn ? "test1234" : "");
        EXPECT_EQ(ScreenRes::Instance().current == 0, c.signsIn) << "a second window takes the first level";
    }
}

TEST_F(IntroTest, SecondWindowArgumentOnlyOnTheDesktop) {
    // Has to follow SetUp(), which puts the platform back to the desktop, and precede the load.
    // The argument itself is valid, so only the platform can be the reason it is ignored.
    const ScopedPlatform android(PlatformKind::Android);
    Intro::SetCommandLine(QStringLiteral("x^subwindow^tester^test1234"));
    ASSERT_TRUE(driver.LoadSource(StartScene{}.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    EXPECT_TRUE(services.connects[0].login);
    EXPECT_FALSE(MyInfo::Instance().subWindow);
    EXPECT_TRUE(MyInfo::Instance().isMobile);
}

// Landscape puts the longer side first and portrait the shorter one, so 1080 by 1920 is swapped
// for landscape and kept for portrait. Sides already in order, or equal, stay as they are.
TEST(IntroScreenSizeTest, FixScreenSizeOrdersBothSides) {
    const struct {
        Orientation orientation;
        std::pair<float, float> given, fixed;
    } cases[] = {
        {Orientation::Landscape, {1080, 1920}, {1920, 1080}}, {Orientation::Landscape, {1920, 1080}, {1920, 1080}},
        {Orientation::Potrait, {1920, 1080}, {1080, 1920}},   {Orientation::Potrait, {1080, 1920}, {1080, 1920}},
        {Orientation::Potrait, {800, 800}, {800, 800}},
    };
    for (const auto& c : cases) {
        ProjectInfo::Instance().orientation = c.orientation;
        ProjectInfo::Instance().screenSize = c.given;
        Intro::FixScreenSize();
        EXPECT_EQ(ProjectInfo::Instance().screenSize, c.fixed) << c.given.first << "x" << c.given.second;
    }
    // ProjectInfo is shared by the whole process, and the last rows leave it on portrait.
    ProjectInfo::Instance().orientation = Orientation::Landscape;
}

// Runs the start as the browser build, where the login comes from the page address instead of the
// command line.
class IntroBrowserTest : public IntroTest {
protected:
    void SetUp() override {
        // Must come first: the base resets the platform to the desktop and clears the password,
        // which would undo the two lines below.
        IntroTest::SetUp();
        Device::Instance() = Device(PlatformKind::Browser);
        URLParameters::SetPassword(QStringLiteral("abcdefghijklmnopqrs"));
    }
    void TearDown() override {
        IntroTest::TearDown();
        // The driver, and its window with it, is destroyed only after TearDown(), so the global
        // pointer is dropped while the window still exists.
        JSWindowUitl::SetHostWindow(nullptr);
        Device::Instance() = Device(PlatformKind::Desktop);
    }
};

TEST_F(IntroBrowserTest, LaunchParameterSignsInOnceTheAddressArrives) {
    RawHttpServer certification(RawHttpServer::Mode::Answer);
    StartScene start;
    // Without the login box the start has to wait for an address that carries the login.
    start.useLoginBox = false;
    start.security = true;  // not in the browser build
    start.certificate = certification.Url();
    ASSERT_TRUE(driver.LoadSource(start.Qml(), {1280, 720}));
    services.WatchAlerts(GAlertBox::Instance());
    // Gives the start the window to measure: its 1280 by 720 becomes the screen size checked at
    // the end.
    JSWindowUitl::SetHostWindow(driver.Window());
    driver.RunFor(3);
    EXPECT_TRUE(Pages().empty()) << "nothing is asked for before the page address";
    EXPECT_FALSE(Connected());

    // The third field is extra and is ignored; only the user and the password are taken.
    const QString encrypted = URLParameters::AESEncrypt128(QStringLiteral("tester^test1234^x"));
    // Stands for the page delivering its address. This is what releases the waiting start, which
    // then reads the pages and connects.
    URLParameters::Instance()->SetAddressComponents(
        URLParameters::AddressComponentsOf("https://play.example/game/?lp=" + encrypted));
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    EXPECT_EQ(Pages(), kThePages);
    EXPECT_FALSE(services.connects[0].login) << "the login request goes out at once";
    EXPECT_EQ(MyInfo::Instance().userID, "tester");
    EXPECT_EQ(MyInfo::Instance().password, "test1234");
    EXPECT_EQ(certification.Requests(), 0);
    EXPECT_EQ(ProjectInfo::Instance().screenSize, (std::pair<float, float>{1280, 720}));
    EXPECT_TRUE(ScreenRes::Instance().resolution.empty()) << "the browser build builds no level list";
}

TEST_F(IntroBrowserTest, ReloadedStartSignsInAgainWithTheAddressItHas) {
    StartScene start;
    start.useLoginBox = false;
    const QString address = URLParameters::AddressComponentsOf(
        "http://h/?lp=" + URLParameters::AESEncrypt128(QStringLiteral("tester^test1234")));
    {
        // Lives only inside this block, so the first start screen is gone before the second one
        // loads.
        SceneDriver first;
        ASSERT_TRUE(first.LoadSource(start.Qml()));
        first.RunFor(0.3);
        URLParameters::Instance()->SetAddressComponents(address);
        ASSERT_TRUE(WaitUntil([&] { return services.connects.size() == 1; }, 20000));
    }
    // The start screen loads again, as after a net error: the address is known.
    ASSERT_TRUE(driver.LoadSource(start.Qml()));
    // No address is delivered before this second connect; the start finds the one the
    // URLParameters singleton kept from the first load.
    ASSERT_TRUE(WaitUntil([&] { return services.connects.size() == 2; }, 20000));
    EXPECT_FALSE(services.connects[1].login);

    // A later address reaches only the live start screen's callback.
    URLParameters::Instance()->SetAddressComponents(address);
    ASSERT_TRUE(WaitUntil([&] { return services.connects.size() == 3; }, 20000));
    // Leaves time for a fourth connect, which would come if the destroyed screen's callback were
    // still registered.
    Drain(300);
    EXPECT_EQ(services.connects.size(), 3u);
}

TEST_F(IntroBrowserTest, UndecodableLaunchParameterAlertsAndConnectsNothing) {
    // Encrypts under another password and then puts the usual one back, so the text is well formed
    // but does not fit the key in use.
    const QString wrongKey = [] {
        URLParameters::SetPassword(QStringLiteral("ZYXWVUTSRQPONMLKJIH"));
        const QString e = URLParameters::AESEncrypt128(QStringLiteral("tester^test1234"));
        URLParameters::SetPassword(QStringLiteral("abcdefghijklmnopqrs"));
        return e;
    }();
    const QString noCaret = URLParameters::AESEncrypt128(QStringLiteral("tester"));
    // Three ways to fail: a foreign key, a text that decrypts but has no "^" to split at, and
    // characters that are not base64.
    for (const QString& parameter : {wrongKey, noCaret, QStringLiteral("@@")}) {
        // Also forgets the address of the pass before, which would otherwise reach the new scene
        // at once. It resets the platform and the password too, so both are set again below.
        ResetProcessState();
        Device::Instance() = Device(PlatformKind::Browser);
        URLParameters::SetPassword(QStringLiteral("abcdefghijklmnopqrs"));
        RecordedServices recorded;
        SceneDriver scene;
        StartScene start;
        start.useLoginBox = false;
        ASSERT_TRUE(scene.LoadSource(start.Qml()));
        recorded.WatchAlerts(GAlertBox::Instance());
        scene.RunFor(0.3);
        URLParameters::Instance()->SetAddressComponents(
            URLParameters::AddressComponentsOf("http://h/?lp=" + parameter));
        scene.RunFor(2);
        // Comparing the whole list also shows that the message appears just once.
        EXPECT_EQ(recorded.alerts, QStringList{QStringLiteral("정의되지 않은 값이 넘어왔습니다.")});
        EXPECT_TRUE(recorded.connects.empty());
        EXPECT_TRUE(MyInfo::Instance().userID.isEmpty());
    }
    EXPECT_TRUE(Pages().empty());
}

TEST_F(IntroBrowserTest, LoginBoxConnectsAtOnceAndAPhoneBrowserGetsTheStarter) {
    StartScene start;
    // No address is delivered in this test: with the login box on, the start connects without one.
    start.testMobile = true;  // a phone's browser
    ASSERT_TRUE(driver.LoadSource(start.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    EXPECT_TRUE(services.connects[0].login);
    EXPECT_TRUE(MyInfo::Instance().isMobile);
    // SetUp() cleared this flag, so it was this start that raised it.
    EXPECT_TRUE(MobileRotateHelper::action);
    EXPECT_FALSE(driver.Visible("Starter")) << "shown while asking for full screen, hidden by the start";
}

TEST_F(IntroTest, CertificationGoesFirstAndIsWaitedFor) {
    // The Http instance outlives the test, so the static flag keeps a repeated run in the same
    // process from adding the certificate again.
    static bool trusted = false;
    if (!trusted) Http::Instance().AddCaCertificates({LoopbackIdentity().certificate});
    trusted = true;
    RawHttpServer certification(RawHttpServer::Mode::Answer, /*tls=*/true);
    StartScene start;
    start.security = true;
    start.certificate = certification.Url();
    ASSERT_TRUE(driver.LoadSource(start.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return certification.Requests() > 0; }, 5000));
    // Taken when the request is noticed, a little after it was sent; the 0.05 s allowance below
    // covers that delay.
    const double sentAt = FrameClock::Instance().Time();
    ASSERT_TRUE(WaitUntil([&] { return !Pages().empty(); }, 10000));
    EXPECT_GE(FrameClock::Instance().Time() - sentAt, Intro::kCertificateWait - 0.05);
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    // The space at the end closes the request target, so a longer path or an added query would not
    // match.
    EXPECT_TRUE(certification.RequestHeads()[0].startsWith("GET /with/ipaddress.php "));
    EXPECT_EQ(Pages(), kThePages);
}

TEST_F(IntroTest, FailedCertificationIsOnlyLogged) {
    // The server hangs up without an answer, so the request fails. The start must still read all
    // three pages and connect.
    RawHttpServer certification(RawHttpServer::Mode::CloseWithoutReply, /*tls=*/true);
    StartScene start;
    start.security = true;
    start.certificate = certification.Url();
    ASSERT_TRUE(driver.LoadSource(start.Qml()));
    services.WatchAlerts(GAlertBox::Instance());
    ASSERT_TRUE(WaitUntil([&] { return Connected(); }, 20000));
    // The failure shows up as exactly one log line and never as an alert to the player.
    const QStringList warnings = driver.TakeWarnings();
    EXPECT_TRUE(warnings.filter("certification:").size() == 1) << warnings.join('\n').toStdString();
    EXPECT_TRUE(services.alerts.isEmpty());
    EXPECT_EQ(Pages(), kThePages);
}

}  // namespace
}  // namespace cardroom::test
