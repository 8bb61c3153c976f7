// The start screen as the client puts it together: the run profile bound
// into its build profile, switches and start-up controller, and its start
// against the stand-in's pages.
#include "StandinProcess.h"
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "platform/Device.h"
#include "shell/startup/GameSetting.h"
#include "shell/startup/ProjectSetting.h"
#include "shell/startup/StartupServices.h"
#include "shell/startup/URLParameters.h"
#include "shell/state/MyInfo.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QCoreApplication>

// These modules are linked statically; without the imports their QML files and types could be
// missing when the screen loads.
Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)

namespace cardroom {
namespace {

using standin::StandinProcess;

const QUrl kStartScreen(QStringLiteral("qrc:/Cardroom/App/StartScreen.qml"));
const QString kLaunchKey = QStringLiteral("qwertyuiopasdfghjkl");

// Web replies arrive in real time; frames follow them.
constexpr int kWebWait = 20000;

// Turns a JSON text into a profile. On a bad text it records a failure and returns the defaults,
// so the caller gets a usable profile and no empty optional is read.
Profile Load(const std::string& json) {
    QString error;
    auto p = Profile::Parse(json, &error);
    EXPECT_TRUE(p) << qPrintable(error);
    return p ? *p : Profile::Defaults();
}

// Loads the start screen in the test process with real web pages behind it, while the step that
// would open the main connection is replaced by a recorder. An entry in logins therefore means
// that the start has run through to that step.
class StartScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standin.Started()) << standin.Error();
        // Resets first, so the hook below goes onto fresh services and nothing from an earlier
        // test is left.
        StartupServices::Reset();
        // The connection manager is the network layer's; here it only records.
        StartupServices::Instance().connectToMainServer = [this](bool login, bool, int) {
            logins.push_back(login);
            // The start expects a routine to wait for, so the hook hands back one that has nothing
            // to do.
            return Done();
        };
        // MyInfo outlives a test; emptied here, a user found later must come from this test's own
        // start.
        MyInfo::Instance().userID.clear();
        MyInfo::Instance().password.clear();
    }
    void TearDown() override {
        // Drops the hook, which captures this fixture and must not be called after it is gone.
        StartupServices::Reset();
        RunProfile::Set(Profile::Defaults());
        Device::Instance() = Device(PlatformKind::Desktop);
    }
    // The co_return is what makes this empty function a coroutine; without it there would be no
    // Routine to return.
    static Routine Done() { co_return; }

    StandinProcess standin;
    std::vector<bool> logins;
};

TEST_F(StartScreenTest, ProfileReachesTheScreenAndTheStartReadsItsPages) {
    RunProfile::Set(Load(R"({"appName": "room", "codeName": "blue", "connection": "TestServer",
        "testWWWRoot": ")" +
                         standin.WebRoot().toStdString() +
                         R"(", "WWWRoot": "http://live.invalid/", "orientation": "Potrait", "bundleVersion": 4,
        "isPublic": true, "useAvatarFlag": false, "notUsePreFoldButton": true})"));
    test::SceneDriver driver;
    // The profile is set before this load, because the screen's objects take their values from it
    // while they are built.
    ASSERT_TRUE(driver.Load(kStartScreen));

    // These values are compared before waiting for the web, so they show what the profile alone
    // put in place. The ProjectInfo values further down are read after the start has run.
    ProjectSetting* setting = ProjectSetting::Instance;
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->appName, "room");
    EXPECT_EQ(setting->WWWRoot, "http://live.invalid/");
    EXPECT_EQ(setting->orientation, Orientation::Potrait);
    EXPECT_EQ(setting->connection, ConnectWhere::TestServer);
    EXPECT_EQ(setting->bundleVersion, 4);
    ASSERT_TRUE(GameSetting::Instance);
    EXPECT_FALSE(GameSetting::Instance->useAvatarFlag);
    EXPECT_TRUE(GameSetting::Instance->notUsePreFoldButton);

    // The recorder is called after the pages have been read, so once it has an entry the page list
    // is complete and its order can be compared.
    ASSERT_TRUE(test::WaitUntil([&] { return !logins.empty(); }, kWebWait));
    EXPECT_EQ(standin.Pages(), (std::vector<std::string>{"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx"}));
    // True here means that the login window is wanted; the browser test below expects false.
    EXPECT_TRUE(logins[0]);
    const ProjectInfo& project = ProjectInfo::Instance();
    EXPECT_TRUE(project.isPublic);
    EXPECT_EQ(project.appName, "room");
    EXPECT_EQ(project.codeName, "blue");
    EXPECT_EQ(project.orientation, Orientation::Potrait);
    // The comma in the page's answer is read as a decimal separator, so 1,0 gives 1 and not 10.
    EXPECT_FLOAT_EQ(project.appVersion, 1);  // the stand-in's "1,0"
    EXPECT_FLOAT_EQ(project.bundleVersion, 4);
    // With a portrait orientation the width comes first and may not exceed the height.
    EXPECT_LE(project.screenSize.first, project.screenSize.second);
}

TEST_F(StartScreenTest, BrowserSignsInFromTheEncryptedLaunchParameter) {
    // The password must be set before encrypting. The profile carries the same key as launchKey,
    // which lets the start decrypt the parameter.
    URLParameters::SetPassword(kLaunchKey);
    const QString encrypted = URLParameters::AESEncrypt128(QStringLiteral("tester^test1234"));
    RunProfile::Set(Load(R"({"platform": "browser", "useLoginBox": false, "launchKey": ")" + kLaunchKey.toStdString() +
                         R"(", "testWWWRoot": ")" + standin.WebRoot().toStdString() +
                         R"(", "pageAddress": "https://play.example/room/?lp=)" + encrypted.toStdString() + R"("})"));
    Device::Instance() = Device(PlatformKind::Browser);  // as the client's main sets it from the profile
    // Comes after the profile is set, since the page address with its lp parameter is taken from
    // there.
    URLParameters::Instance()->Request();

    test::SceneDriver driver;
    ASSERT_TRUE(driver.Load(kStartScreen));
    ASSERT_TRUE(test::WaitUntil([&] { return !logins.empty(); }, kWebWait));
    EXPECT_FALSE(logins[0]) << "signed in at once, without the login window";
    // User and password were emptied in SetUp, so these values can only have come out of the
    // decrypted parameter, split at the ^.
    EXPECT_EQ(MyInfo::Instance().userID, "tester");
    EXPECT_EQ(MyInfo::Instance().password, "test1234");
    EXPECT_EQ(standin.Pages(), (std::vector<std::string>{"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx"}));
}

}  // namespace
}  // namespace cardroom
