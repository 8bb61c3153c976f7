// The client's window as the phone profile starts it, against the stand-in:
// a tap on a text field of the sign-up form opens the on-screen keyboard,
// whose keys type Hangul into it.
#include "StandinProcess.h"
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "platform/Device.h"
#include "shell/input/GLInputDlg.h"
#include "shell/input/GLKorInput.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QFile>
#include <nlohmann/json.hpp>

Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom {
namespace {

// Loads the client's window inside the test process, so that the keyboard object can be asked
// directly. Device, profile and server lookup are global and have to be set before Main.qml is
// loaded.
class PhoneKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standin.Started()) << standin.Error();
        // The repository's phone profile, its addresses turned to this stand-in.
        QFile file(QStringLiteral(CARDROOM_SOURCE_DIR "/profiles/public-phone.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        auto json = nlohmann::json::parse(file.readAll().toStdString());
        // Replaces just the connection and the addresses; the remaining keys stay as shipped, so
        // the test runs with the real phone settings.
        json["connection"] = "TestServer";
        json["testServerURL"] = standin.WsUrl().toStdString();
        json["testWWWRoot"] = standin.WebRoot().toStdString();
        json["testifyURL"] = standin.WebRoot().toStdString() + "personalinfo/infox.html";
        QString error;
        const auto profile = Profile::Parse(json.dump(), &error);
        ASSERT_TRUE(profile) << error.toStdString();
        Device::Configure(PlatformKind(profile->Int("platform")));
        RunProfile::Set(*profile);
        // A static hook that captures this fixture, so TearDown has to clear it before the fixture
        // goes away.
        WebSocketClientMgr::FindProfile = [this] {
            ServerProfile p;
            p.connection = ConnectWhere::TestServer;
            p.testServerURL = standin.WsUrl();
            return p;
        };
        // Puts the keyboard into Hangul mode, where the letter keys produce jamo instead of Latin
        // letters.
        GLKorInput::SetKorean(true);
    }
    void TearDown() override {
        // Any warning collected during the test fails it. The failure is not fatal, so the global
        // state below is still restored.
        for (const QString& w : d.TakeWarnings()) ADD_FAILURE() << w.toStdString();
        RunProfile::Set(Profile::Defaults());
        WebSocketClientMgr::FindProfile = nullptr;
        Device::Instance() = Device(PlatformKind::Desktop);
        MyInfo::Instance().isMobile = false;
    }
    bool Pump(const std::function<bool()>& done, int ms = 15000) {
        return test::Pump(d, done, ms, test::Pace::WallClock);
    }
    bool Shown(const char* name) const { return d.Visible(QString::fromLatin1(name)); }

    standin::StandinProcess standin;
    test::SceneDriver d;
};

TEST_F(PhoneKeyboardTest, TappingTheSignUpNickOpensTheKeysThatTypeHangulIntoIt) {
    ASSERT_TRUE(d.Load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml"))));
    ASSERT_TRUE(GLInputDlg::Instance()) << "the window carries the keyboard";
    // The button may already be visible beneath the cover, where a click would not reach it, so
    // both conditions are awaited.
    ASSERT_TRUE(Pump([&] { return Shown("NormalButton") && !Shown("Cover"); })) << "the start screen's login";
    ASSERT_TRUE(d.Click(QStringLiteral("NormalButton")));
    ASSERT_TRUE(Pump([&] { return Shown("ServicePanel"); }));
    ASSERT_TRUE(d.Click(QStringLiteral("TotalToggle")));
    ASSERT_TRUE(d.Click(QStringLiteral("ServiceOk")));
    ASSERT_TRUE(Pump([&] { return Shown("RegisterButton"); }));
    ASSERT_TRUE(d.Click(QStringLiteral("RegisterButton")));
    ASSERT_TRUE(Pump([&] { return Shown("RegNick"); }));
    d.RunFor(0.5);  // the form's slide

    ASSERT_TRUE(d.Click(QStringLiteral("RegNick")));
    // Gives the keyboard a quarter of a second of scene time to open before its state is read.
    d.RunFor(0.25);
    GLInputDlg* keyboard = GLInputDlg::Instance();
    ASSERT_TRUE(keyboard->IsOpen());
    EXPECT_EQ(keyboard->PanelType(), GLInputDlg::SingleMobile);
    EXPECT_TRUE(Shown("Letters"));
    // 테스트용 from its jamo keys, as a player taps them.
    for (const char* key : {"Key_x", "Key_p", "Key_t", "Key_m", "Key_x", "Key_m", "Key_d", "Key_y", "Key_d"})
        ASSERT_TRUE(d.Click(QString::fromLatin1(key))) << key;
    d.Screenshot("phone_keyboard_signup_nick");
    ASSERT_TRUE(d.Click(QStringLiteral("KeyOkMobile")));
    EXPECT_FALSE(keyboard->IsOpen());
    // Nine keys make four syllables: x p, t m, x m and d y d. A consonant typed after a syllable
    // starts the next one once a vowel follows. The field is compared after the OK key has closed
    // the keyboard.
    EXPECT_EQ(d.Text(QStringLiteral("RegNick")), QString::fromUtf8("테스트용"));
    d.Screenshot("phone_keyboard_signup_done");
}

}  // namespace
}  // namespace cardroom
