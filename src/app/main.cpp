// cardroom [--profile FILE] [LAUNCH_ARGUMENT]
#include "account/common/AccountDialogs.h"
#include "account/common/AccountSettings.h"
#include "app/Profile.h"
#include "app/Renderer.h"
#include "app/RunProfile.h"
#include "engine/Component.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "lobby/lobby/LobbyMain.h"
#include "lobby/rooms/WindowHoldem.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "poker/betting/BettingPanel.h"
#include "poker/manager/ForceOutUserDlg.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/packs/AssetDir.h"
#include "shell/startup/Intro.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <cstdio>
#include <ctime>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_PokerPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace {

struct Arguments {
    QString profilePath;
    QString launch;  // the first argument that is no option
    bool help = false;
    QString error;
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            a.help = true;
        } else if (arg == QLatin1String("--profile")) {
            if (i + 1 >= argc) {
                a.error = QStringLiteral("--profile needs a file");
                return a;
            }
            a.profilePath = QString::fromLocal8Bit(argv[++i]);
        } else if (arg.startsWith(QLatin1String("--profile="))) {
            a.profilePath = arg.mid(10);
        } else if (arg.startsWith(QLatin1String("--"))) {
            a.error = QStringLiteral("unknown option %1").arg(arg);
            return a;
        } else if (a.launch.isEmpty()) {
            a.launch = arg;
        }
    }
    return a;
}

}  // namespace

// The account dialogs' settings. The store and the adverts are simulated
// only against the local server.
// For scripts/bench: prints the wall-clock time of the first frame shown and
// quits, so that the caller can time the start of the process to its first frame.
static void ProbeFirstFrame(QQmlApplicationEngine& engine) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::fprintf(stderr, "first-frame %lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

static void ConfigureAccount(const cardroom::Profile& profile) {
    using namespace cardroom;
    AccountSettings& a = AccountSettings::Instance();
    const auto connection = ConnectWhere(profile.Int("connection"));
    a.adminCode = profile.Text("adminAccessCode");
    a.hashPrefix = profile.Text("inappHashPrefix");
    a.rewardedUnit = profile.Text("rewardedAdUnit");
    a.rewardedUnitIos = profile.Text("rewardedAdUnitIos");
    a.rewardedTestUnit = profile.Text("rewardedTestAdUnit");
    a.interstitialUnit = profile.Text("interstitialAdUnit");
    a.interstitialUnitIos = profile.Text("interstitialAdUnitIos");
    a.interstitialTestUnit = profile.Text("interstitialTestAdUnit");
    a.simulatedServices = connection == ConnectWhere::LocalServer;
    InstallAccountDialogs();
}

int main(int argc, char** argv) {
    using namespace cardroom;
    const Arguments args = ParseArguments(argc, argv);
    if (args.help) {
        std::puts("usage: cardroom [--profile FILE] [LAUNCH_ARGUMENT]");
        return 0;
    }
    if (!args.error.isEmpty()) {
        std::fprintf(stderr, "cardroom: %s\n", qPrintable(args.error));
        return 2;
    }
    QString error;
    std::optional<Profile> profile =
        args.profilePath.isEmpty() ? Profile::Defaults() : Profile::Load(args.profilePath, &error);
    if (!profile) {
        std::fprintf(stderr, "cardroom: profile %s\n", qPrintable(error));
        return 2;
    }

    // Before any thread: the renderer is asked in a child process while this one starts.
    BackendChoice backend;
    backend.Begin(RendererChoice(profile->Int("renderer")), argc, argv);

    InstallDeveloperLog();
    WindowHoldem::profileRowKind = profile->Int("holdemRowKind");
    LobbyMain::profileUseAvatarFlag = profile->Bool("useAvatarFlag");
    BettingPanel::profileBetType = BettingPanel::BettingType(profile->Int("betType"));
    // The lobby's F10 opens the operators' remove-user dialog of the screen shown.
    LobbyMain::forceOutOpener = [] {
        if (ForceOutUserDlg* dlg = ForceOutUserDlg::Shown()) dlg->WindowOpen();
    };
    // The profile's platform names are listed in PlatformKind's order.
    Device::Configure(PlatformKind(profile->Int("platform")));
    // The start screen binds the rest.
    RunProfile::Set(*profile);
    Intro::SetCommandLine(args.launch);
    ConfigureAccount(*profile);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("cardroom"));
    QGuiApplication::setOrganizationName(QStringLiteral("cardroom"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cardroom"));
    QGuiApplication::setWindowIcon(QIcon(QDir(AssetDirectory()).filePath(QStringLiteral("App/cardroom.png"))));

    // The connect sequences read the game-server addresses of the profile.
    WebSocketClientMgr::FindProfile = [p = *profile] {
        ServerProfile s;
        s.serverURL = p.Text("serverURL");
        s.serverTournaURL = p.Text("serverTournaURL");
        s.testServerURL = p.Text("testServerURL");
        s.testServerTournaURL = p.Text("testServerTournaURL");
        s.localServerURL = p.Text("localServerURL");
        s.connection = ConnectWhere(p.Int("connection"));
        return s;
    };

    backend.Apply();

    Input::Instance().Attach();
    FrameClock::Instance().RunRealtime();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml")));
    if (engine.rootObjects().isEmpty()) return 1;
    FrameClock::Instance().PaceBy(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
    if (!Component::LoadErrors().isEmpty()) {
        for (const auto& e : Component::LoadErrors()) std::fprintf(stderr, "cardroom: missing %s\n", qPrintable(e));
        return 1;
    }
    if (qEnvironmentVariableIsSet("CARDROOM_FIRST_FRAME_PROBE")) ProbeFirstFrame(engine);
    return app.exec();
}
