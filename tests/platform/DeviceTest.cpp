/*
 * Tests the platform layer: device facts, opening web pages, focus and quitting, sound, and the
 * developer log. Several of these keep process-wide state, such as the browser's opener, the quit
 * hook and Qt's message handler. A test that replaces one with a lambda or pointer to its own
 * locals puts it back before it returns, because later calls would otherwise reach variables that
 * are gone.
 */
#include "Loopback.h"
#include "platform/AppLifecycle.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Sound.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>

namespace cardroom {
namespace {

TEST(DeviceTest, PlatformKindsByNameAndWhichAreMobile) {
    struct Case {
        const char* name;
        PlatformKind kind;
        bool mobile;
    };
    for (const Case& c : {Case{"desktop", PlatformKind::Desktop, false}, Case{"android", PlatformKind::Android, true},
                          Case{"ios", PlatformKind::Ios, true}, Case{"browser", PlatformKind::Browser, false}}) {
        PlatformKind parsed{};
        ASSERT_TRUE(Device::KindFromName(QString::fromLatin1(c.name), &parsed)) << c.name;
        EXPECT_EQ(parsed, c.kind);
        EXPECT_EQ(Device::KindName(c.kind), QString::fromLatin1(c.name));
        EXPECT_EQ(Device(c.kind).IsMobile(), c.mobile) << c.name;
    }
    // Names are matched with their case, so "Android" is refused. Starting from Ios shows that a
    // failed lookup leaves the caller's value alone.
    PlatformKind unchanged = PlatformKind::Ios;
    EXPECT_FALSE(Device::KindFromName(QStringLiteral("Android"), &unchanged));
    EXPECT_EQ(unchanged, PlatformKind::Ios);
}

TEST(DeviceTest, TheDeviceIdIsMadeOnceAndAJunkOneIsReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QString first;
    {
        // The inner block ends the first Settings object before another opens the same path, so
        // the id read later has to come from the file.
        Settings settings(path);
        first = Device::UniqueId(settings);
        EXPECT_EQ(first.size(), 32);
        EXPECT_EQ(Device::UniqueId(settings), first);
    }
    Settings settings(path);
    EXPECT_EQ(Device::UniqueId(settings), first);  // kept across runs
    // A stored value is checked before it is used; this one has neither the length nor the look of
    // an id, so a new one takes its place.
    settings.SetString(Device::kDeviceIdKey, QStringLiteral("../../etc"));
    const QString replaced = Device::UniqueId(settings);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(replaced.size(), 32);
}

TEST(DeviceTest, ScreenFactsAndFullScreen) {
    EXPECT_FALSE(Device::ScreenSize().isEmpty());
    EXPECT_TRUE(Device::AvailableResolutions().contains(Device::ScreenSize()));
    EXPECT_FALSE(Device::ApplicationVersion().isEmpty());
    QWindow window;
    window.resize(320, 200);
    window.show();
    EXPECT_FALSE(Device::IsFullScreen(&window));
    Device::SetFullScreen(&window, true);
    EXPECT_TRUE(Device::IsFullScreen(&window));
    Device::SetFullScreen(&window, false);
    EXPECT_FALSE(Device::IsFullScreen(&window));
    EXPECT_EQ(Device::ScreenSizeOf(&window), Device::ScreenSize());
}

TEST(BrowserTest, OnlyWebAddressesWithAHostAreOpened) {
    QList<QUrl> opened;
    Browser::SetOpenerForTest([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // QUrl turns the scheme into lower case when parsing, so HTTPS passes like https.
    const QUrl good[] = {QUrl(QStringLiteral("http://example.test/personalinfo/infox.html")),
                         QUrl(QStringLiteral("HTTPS://example.test/UserHistory.aspx?user_name=%EA%B9%80"))};
    const QUrl bad[] = {QUrl(QStringLiteral("file:///etc/passwd")),        QUrl(QStringLiteral("javascript:alert(1)")),
                        QUrl(QStringLiteral("intent://scan/#Intent;end")), QUrl(QStringLiteral("http:///nohost")),
                        QUrl(QStringLiteral("example.test/page")),         QUrl()};
    for (const QUrl& url : good) EXPECT_TRUE(Browser::Open(url)) << url.toString().toStdString();
    for (const QUrl& url : bad) EXPECT_FALSE(Browser::Open(url)) << url.toString().toStdString();
    EXPECT_TRUE(Browser::OpenInApp(good[0], {QString(), QStringLiteral("종료"), 150, false}));
    EXPECT_FALSE(Browser::OpenInApp(bad[0]));
    Browser::SetOpenerForTest({});
    // The third entry comes from OpenInApp, which goes through the same opener here. None of the
    // refused addresses got that far.
    EXPECT_EQ(opened, QList<QUrl>({good[0], good[1], good[0]}));
}

TEST(AppLifecycleTest, QuitGoesToTheHookAndFocusChangesAreSignalled) {
    auto& life = AppLifecycle::Instance();
    int quitCode = -1;
    life.SetQuitHook([&](int code) { quitCode = code; });
    life.Quit(3);
    EXPECT_EQ(quitCode, 3);

    QStringList seen;
    // The connections are tied to `context`, which is declared after `seen` and so destroyed
    // first; no later signal can write to a list that is gone.
    QObject context;
    QObject::connect(&life, &AppLifecycle::focusIn, &context, [&] { seen.append("in"); });
    QObject::connect(&life, &AppLifecycle::focusOut, &context, [&] { seen.append("out"); });
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // AppLifecycle is shared by the whole process, so the starting focus depends on what ran
    // before. If it already had focus, the first activation changes nothing and the expected list
    // starts with "out".
    const bool startedFocused = life.HasFocus();
    emit app->applicationStateChanged(Qt::ApplicationActive);
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    emit app->applicationStateChanged(Qt::ApplicationSuspended);  // still out: no second signal
    emit app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(seen, startedFocused ? QStringList({"out", "in"}) : QStringList({"in", "out", "in"}));
    EXPECT_TRUE(life.HasFocus());
    life.SetQuitHook({});
}

QStringList* gMessages = nullptr;
// Qt takes a plain function pointer as message handler, which cannot capture, so the list is
// reached through a global pointer that is null outside the test.
void Capture(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (gMessages) gMessages->append(FormatDeveloperLine(type, context.category, text));
}

TEST(SoundTest, WithoutAnOutputOrWhenOffNothingPlaysAndNothingIsLogged) {
    QStringList messages;
    gMessages = &messages;
    const auto previous = qInstallMessageHandler(Capture);
    Sound silent([] { return false; });
    // Sounds are asked for constantly during play, so many calls are made to show that a missing
    // output does not fill the log.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(silent.PlayOneShot(QStringLiteral(":/sounds/chip.wav"), 0.5f));
    Sound off([] { return true; });
    off.SetEnabled(false);
    EXPECT_FALSE(off.PlayOneShot(QStringLiteral("/tmp/chip.wav")));
    // The handler is restored before the pointer is cleared, and both before the checks, so their
    // own output is not captured.
    qInstallMessageHandler(previous);
    gMessages = nullptr;
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(silent.findChildren<QObject*>().isEmpty());  // no effect was even made
}

TEST(SoundTest, ClipsAndVolumes) {
    // A resource path starting with a colon becomes a qrc URL, a plain path becomes a file URL,
    // and a file URL stays as it is.
    EXPECT_EQ(Sound::ClipUrl(QStringLiteral(":/Cardroom/sounds/bet.wav")),
              QUrl(QStringLiteral("qrc:/Cardroom/sounds/bet.wav")));
    EXPECT_EQ(Sound::ClipUrl(QStringLiteral("/opt/s/bet.wav")), QUrl::fromLocalFile(QStringLiteral("/opt/s/bet.wav")));
    EXPECT_EQ(Sound::ClipUrl(QStringLiteral("file:///opt/s/bet.wav")),
              QUrl::fromLocalFile(QStringLiteral("/opt/s/bet.wav")));
    EXPECT_FLOAT_EQ(Sound::ClampVolume(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Sound::ClampVolume(-1.f), 0.f);
    EXPECT_FLOAT_EQ(Sound::ClampVolume(7.f), 1.f);
    // Comparisons with NaN are false, so an ordinary range check would let it through; it has to
    // come out as silence.
    EXPECT_FLOAT_EQ(Sound::ClampVolume(std::nanf("")), 0.f);
}

TEST(DeveloperLogTest, LinesNameTheirCategory) {
    // Info and debug lines carry no level, a warning names its own, and a null category is written
    // as "default".
    EXPECT_EQ(FormatDeveloperLine(QtInfoMsg, "socket", QStringLiteral("WS connected!")),
              QStringLiteral("socket: WS connected!"));
    EXPECT_EQ(FormatDeveloperLine(QtWarningMsg, "http", QStringLiteral("x")), QStringLiteral("http: warning: x"));
    EXPECT_EQ(FormatDeveloperLine(QtDebugMsg, nullptr, QStringLiteral("y")), QStringLiteral("default: y"));
}

}  // namespace
}  // namespace cardroom
