/*
 * Runs the start as a chain of routines: Awake starts StartUp, which fills ProjectInfo and MyInfo
 * and then calls Create. Create starts ConnectToMainServer directly, except in a browser without
 * the login box, where BrowserLaunch starts it once the page address has yielded a user.
 * ConnectToMainServer reads the server pages before it asks StartupServices to connect. The steps
 * hand on their results through the shared ProjectInfo and MyInfo, not through return values, so
 * their order matters.
 */
#include "shell/startup/Intro.h"

#include "platform/Device.h"
#include "platform/Http.h"
#include "shell/log/WWWLocated.h"
#include "shell/records/Fields.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/screen/AutoCanvasSetting.h"
#include "shell/screen/MobileRotateHelper.h"
#include "shell/screen/ScreenHost.h"
#include "shell/screen/ScreenRes.h"
#include "shell/startup/GameSetting.h"
#include "shell/startup/JSWindowUitl.h"
#include "shell/startup/StartupServices.h"
#include "shell/startup/URLParameters.h"
#include "shell/state/MyInfo.h"

#include <QHostAddress>
#include <QUrl>
#include <utility>

namespace cardroom {

namespace {

// Held outside any Intro, so SetCommandLine can be called before a start screen exists and the
// argument outlives each screen.
QString& CommandLine() {
    static QString argument;
    return argument;
}

bool InBrowser() {
    return Device::Instance().Kind() == PlatformKind::Browser;
}

StartupServices& Services() {
    return StartupServices::Instance();
}

void Alert(const QString& str) {
    if (GAlertBox* box = GAlertBox::Instance())
        box->WindowAlertOpen(str);
    else
        qCWarning(lcStartup).noquote() << "no alert box for:" << str;
}

// The required version in the first field of the version page, if it gave one.
std::optional<double> VersionOf(const HttpReply& reply) {
    // A failed request and a body without a readable first field look the same to the caller; both
    // send ReadRequestServer round its loop again.
    if (!reply.Ok()) return std::nullopt;
    return Fields(reply.body, QLatin1Char(',')).Amount(0);
}

}  // namespace

Intro::Intro(QQuickItem* parent) : WebSocketPacket(parent) {}

Intro::~Intro() = default;

void Intro::SetCommandLine(const QString& firstArgument) {
    CommandLine() = firstArgument;
}

// The profile bound to this screen wins over the one created last. Both can be missing, so callers
// check for null.
ProjectSetting* Intro::Setting() const {
    return projSetting ? projSetting.data() : ProjectSetting::Instance.data();
}

void Intro::Awake() {
    StartRoutine(StartUp());
}

Routine Intro::StartUp() {
    co_await Seconds{kFirstWait};

    ProjectInfo& project = ProjectInfo::Instance();
    project.isPublic = isPublic;
    // Without a profile these fields keep what ProjectInfo already held. The orientation must be
    // in place before the canvas and FixScreenSize use it below.
    if (const ProjectSetting* setting = Setting()) {
        project.appName = setting->appName;
        project.codeName = setting->codeName;
        project.orientation = setting->orientation;
        project.connectWhere = setting->connection;
    }

    MyInfo& me = MyInfo::Instance();
    if (InBrowser()) {
        me.isMobile = JSWindowUitl::IsMobileWeb();
        const bool starter = GameSetting::Instance && GameSetting::Instance->useMobileStarter;
        if (me.isMobile && !starter) {
            if (webglMobileStarter) webglMobileStarter->setVisible(true);
            JSWindowUitl::RunGoFullScreen();
        }
    } else {
        const ProjectSetting* setting = Setting();
        // A desktop run counts as mobile here when its profile sets `testMobile`. Only MyInfo
        // changes; Device still reports a desktop, and ConnectToMainServer goes by Device.
        me.isMobile = Device::Instance().IsMobile() || (setting && setting->testMobile);
        if (auto* canvas = Component::FindFirst<AutoCanvasSetting>())
            canvas->GetCanvasHeightFromScreenSize(project.orientation);
        const QSize screen = ScreenHost::Instance().displaySize();
        project.screenSize = {float(screen.width()), float(screen.height())};
        FixScreenSize();
        // The levels have to exist before Create calls Load, which picks one of them.
        ScreenRes::Instance().CreateResolution();
    }
    Create();
}

void Intro::Create() {
    if (webglMobileStarter) webglMobileStarter->setVisible(false);

    const ProjectSetting* setting = Setting();
    // A direct game reads no page, so it leaves the web root alone. Otherwise only GameServer gets
    // the live root; TestServer and LocalServer both use the test root.
    if (!directGoGame && setting) {
        qCInfo(lcStartup).noquote() << "project connection:" << ProjectSetting::ConnectionName(setting->connection);
        WWWLocated::SetRoot(setting->connection == ConnectWhere::GameServer ? setting->WWWRoot : setting->testWWWRoot);
    }

    if (!InBrowser()) {
        ScreenRes::Instance().Load();
        ScreenHost::Instance().keepScreenAwake();
        StartRoutine(ConnectToMainServer());
    } else if (GameSetting::Instance && GameSetting::Instance->useLoginBox) {
        StartRoutine(ConnectToMainServer());
    } else {
        // Registered for the process: a later start screen registers its own,
        // and this one's callback then finds its Intro gone.
        URLParameters::Instance()->RegisterOnDone([self = QPointer<Intro>(this)](URLParameters* parameters) {
            // Runs inside the registration itself if the address has already arrived, and again on
            // each later delivery while this Intro lives.
            if (self) self->BrowserLaunch(parameters);
        });
    }

    // The browser's size comes from its window, not from the display as in StartUp, so it is
    // measured and ordered here.
    if (InBrowser()) {
        if (JSWindowUitl::IsMobileWeb()) MobileRotateHelper::RunStart();
        int width = 0, height = 0;
        JSWindowUitl::GetScreenSize(width, height);
        ProjectInfo::Instance().screenSize = {float(width), float(height)};
        FixScreenSize();
    }
}

// Takes the user from the launch parameter and only then starts the connection. A parameter
// already held in `startParm` goes before the one in the page address. If neither decrypts into a
// user and a password, the player sees an alert and no connection is started.
void Intro::BrowserLaunch(URLParameters* parameters) {
    MyInfo& me = MyInfo::Instance();
    const QString encrypted =
        me.startParm.isEmpty() ? LaunchLogin::LaunchParameterOf(parameters->Search()) : me.startParm;
    const std::optional<LaunchLogin> login = LaunchLogin::FromLaunchParameter(encrypted);
    if (!login) {
        Alert(QStringLiteral("정의되지 않은 값이 넘어왔습니다."));
        return;
    }
    me.userID = login->userID;
    me.password = login->password;
    StartRoutine(ConnectToMainServer());
}

void Intro::FixScreenSize() {
    auto& [width, height] = ProjectInfo::Instance().screenSize;
    const bool landscape = ProjectInfo::Instance().orientation == Orientation::Landscape;
    // A 1080 by 1920 screen in landscape has width < height and becomes 1920 by 1080; in portrait
    // it stays. Equal sides are never swapped.
    if (landscape ? width < height : width > height) std::swap(width, height);
}

// Ends in one of two ways: a direct game changes to the table screen and returns before any page
// is read, and every other start reads the pages, waits and connects with the lobby as the next
// scene.
Routine Intro::ConnectToMainServer() {
    if (directGoGame) {
        ProjectInfo::Instance().directGame = true;
        // The manager runs the change: the start screen goes with it.
        if (SceneMgr* scenes = SceneMgr::Instance)
            scenes->StartRoutine(scenes->ChangeScene(kTableScene, true));
        else
            qCWarning(lcStartup) << "no scene manager for the table screen";
        co_return;
    }

    co_await ReadRequestServer();
    co_await Seconds{kConnectWait};

    // False only in a browser whose login box is off or whose GameSetting is missing, because
    // BrowserLaunch has then already put the user into MyInfo. Phones, desktops and browsers with
    // the login box get true.
    bool login = !(InBrowser() && !(GameSetting::Instance && GameSetting::Instance->useLoginBox));
    if (Device::Instance().Kind() == PlatformKind::Desktop) {
        // A second window brings its user and password on the command line, so it skips the login.
        // It also takes window level 0 in place of the level that Create loaded. Any other
        // argument yields nothing and leaves the normal login in force.
        if (const auto second = LaunchLogin::FromSubWindowArgument(CommandLine())) {
            MyInfo& me = MyInfo::Instance();
            me.userID = second->userID;
            me.password = second->password;
            me.subWindow = true;
            ScreenRes::Instance().SetWindowResolution(0);
            login = false;
        }
    }
    co_await Services().connectToMainServer(login, true, kLobbyScene);
}

// Reads the user's address, the required version and the download links, one after the other. A
// failed address or links page costs an alert and the start goes on; only the version page is
// asked for again until it answers.
Routine Intro::ReadRequestServer() {
    if (security && !InBrowser()) {
        co_await SendIpCertificate();
        co_await Seconds{kCertificateWait};
    }

    Http& http = Http::Instance();
    const HttpReply ip = co_await http.Get(WWWLocated::MakeURL(QStringLiteral("GetUserIP.aspx")));
    if (!ip.Ok()) {
        Alert(ip.error);
    } else if (const QString address = ip.body.trimmed(); QHostAddress().setAddress(address)) {
        MyInfo::Instance().ip = address;
    } else {
        // The address goes into the login packet: a page that is no address is not sent on.
        qCInfo(lcStartup).noquote() << "GetUserIP: not an address:" << address.left(40);
    }

    // The login reads a required version of 0 as a server under maintenance:
    // a page that gave none is no such answer, so the player is told that the
    // server cannot be reached and the page is read again at their word.
    for (;;) {
        const HttpReply version = co_await http.Get(WWWLocated::MakeURL(QStringLiteral("Version.aspx")));
        // A version of 0 is a real answer and ends the loop too; only an absent value leads to the
        // retry.
        if (const std::optional<double> value = VersionOf(version)) {
            ProjectInfo::Instance().appVersion = float(*value);
            if (const ProjectSetting* setting = Setting())
                ProjectInfo::Instance().bundleVersion = float(setting->bundleVersion);
            qCInfo(lcStartup).noquote() << "AppVersion:" << *value;
            break;
        }
        qCInfo(lcStartup).noquote() << "Version.aspx gave no version:"
                                    << (version.Ok() ? version.body.left(40) : version.error);
        GAlertBox* box = GAlertBox::Instance();
        // With no alert box there is nobody to press OK, so the loop ends and `appVersion` keeps
        // its earlier value.
        if (!box) break;
        // The routine sleeps on `again` until the box runs `callFunc`, so each new request follows
        // one confirmation instead of hammering the server.
        Pending<bool> again;
        box->WindowAlertOpen(QString::fromUtf8(kVersionUnreachable));
        box->callFunc = [done = again.MakeCompleter()] { done.Complete(true); };
        co_await again;
    }

    const HttpReply links = co_await http.Get(WWWLocated::MakeURL(QStringLiteral("TcpInfo.aspx")));
    if (!links.Ok()) {
        Alert(links.error);
    } else {
        const Fields fields(links.body, QLatin1Char(','));
        const auto desktop = fields.Text(2);
        const auto mobile = fields.Text(3);
        // The page's third and fourth fields, counted from 0 as 2 and 3: "a,b,c,d" gives c for the
        // desktop and d for the phone. If either is missing, neither is passed on.
        if (desktop && mobile) Services().setDownloadLinks(*desktop, *mobile);
    }
}

Routine Intro::SendIpCertificate() {
    // The path begins with a slash, so trailing ones are cut here: a base ending in "//" still
    // joins with a single slash.
    QString base = ipCertificateURL;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QUrl server(base);
    // Without a host or with a scheme other than https nothing is sent. The routine just returns,
    // so the start continues without the certification.
    if (server.scheme() != QLatin1String("https") || server.host().isEmpty()) {
        qCWarning(lcStartup) << "certification: no https address set";
        co_return;
    }
    // The reply is not looked at; only its failure is worth a line.
    const HttpReply reply = co_await Http::Instance().Get(base + QLatin1String(kCertificatePath));
    if (!reply.Ok()) qCWarning(lcStartup).noquote() << "certification:" << reply.error;
}

}  // namespace cardroom
