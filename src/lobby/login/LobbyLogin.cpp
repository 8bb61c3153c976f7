#include "lobby/login/LobbyLogin.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "lobby/login/LobbyGlobalWindow.h"
#include "lobby/login/LoginRules.h"
#include "lobby/login/WindowRegisterUser.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcLogin)

namespace cardroom {

QString LobbyLogin::downURL;
QString LobbyLogin::downURLMobile;

QString EditionNick() {
    return ProjectInfo::Instance().isPublic ? QStringLiteral("0^True") : QStringLiteral("0^False");
}

float VersionNumber(const QString& version) {
    static const QRegularExpression lead(QStringLiteral("^\\s*(\\d+(\\.\\d+)?)"));
    const auto m = lead.match(version);
    return m.hasMatch() ? m.captured(1).toFloat() : 0.0f;
}

void SignInTournamentChanel(const WriteJSONPackets& writer) {
    const MyInfo& me = MyInfo::Instance();
    Channels& net = Channels::Instance();
    if (me.tournaChanel == 0 || !net.connected(me.tournaChanel)) return;
    const QString packet = QString::fromStdString(writer.WRITE_PT_USER_AUTO_LOGIN_ROOM(
        me.userID.toStdString(), me.userNick.toStdString(), me.ip.toStdString(), 0, 0, 0));
    net.send(packet, me.tournaChanel);
    qCInfo(lcLogin).noquote() << packet;
}

LobbyLogin::LobbyLogin(QQuickItem* parent) : LoginWindow(parent) {}
LobbyLogin::~LobbyLogin() = default;

void LobbyLogin::Awake() {
    if (!idField) ReportMissing(u"idField", "QQuickItem");
    if (!passField) ReportMissing(u"passField", "QQuickItem");
    loginPanel = Require(u"Panel/Loging");
}

void LobbyLogin::SetPress(bool on) {
    if (press == on) return;
    press = on;
    emit pressChanged();
}

void LobbyLogin::WindowOpen() {
    const ProjectInfo& project = ProjectInfo::Instance();
    if (versionText)
        SetText(versionText, QStringLiteral("Version ") + QString::number(double(project.bundleVersion), 'g', 7));
    if (ShellHooks::Instance().platform() == QLatin1String("android")) {
        qCInfo(lcLogin) << "verCheck:" << project.appVersion << project.bundleVersion;
        if (project.appVersion > project.bundleVersion) {
            Alert(QStringLiteral("업데이트 안내\n다운로드 페이지에서 최신 버전을\n재설치 후 이용 바랍니다."),
                  [] { Channels::Instance().quit(); });
            return;
        }
    }
    if (project.appVersion == 0) {
        Alert(QStringLiteral("서버 점검 중 입니다.기다려 주세요."), [] { Channels::Instance().quit(); });
        return;
    }
    const QString key = project.GetPrefKey(QStringLiteral("login"));
    if (Settings::Instance().Has(key)) SetText(idField, Settings::Instance().GetString(key));
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(true);
    if (loginPanel) loginPanel->setVisible(false);
    if (LobbyGlobalWindow* handler = LobbyGlobalWindow::Live()) {
        QPointer<LobbyLogin> self = this;
        handler->loginDone = [self](int chanel, int result) {
            if (self) self->LoginDone(chanel, result);
        };
    }
    // On the test server the digit keys sign in test accounts, which they
    // cannot while a field has the keys: the player clicks into one to type.
    if (idField && project.connectWhere != ConnectWhere::TestServer) idField->forceActiveFocus();
}

void LobbyLogin::LoginDone(int chanel, int result) {
    if (result == 1 && chanel == MyInfo::Instance().mainChanel) {
        LoginToTournament();
        Channels::Instance().changeScene(1, true);
    }
    SetPress(false);
}

void LobbyLogin::LoginToTournament() {
    SignInTournamentChanel(writePacket);
}

void LobbyLogin::PressLogin() {
    if (press) return;
    const auto fields = TakeLoginFields(idField, passField);
    if (!fields) return;
    SetPress(true);
    const auto& [id, pass] = *fields;
    const QString platform = ShellHooks::Instance().platform();
    const std::int16_t flag = platform == QLatin1String("browser") ? 3 : platform == QLatin1String("android") ? 1 : 0;
    MyInfo& me = MyInfo::Instance();
    Channels::Instance().send(
        QString::fromStdString(writePacket.WRITE_PT_USER_LOGIN_REQ(id.toStdString(), EditionNick().toStdString(),
                                                                   pass.toStdString(), flag, me.ip.toStdString())),
        me.mainChanel);
    me.userID = id;
    me.password = pass;
}

void LobbyLogin::PressRegister() {
    if (registerWindow) registerWindow->WindowOpen();
}

void LobbyLogin::PressExit() {
    Channels::Instance().quit();
}

std::optional<std::pair<QString, QString>> TakeLoginFields(const QQuickItem* idField, const QQuickItem* passField) {
    const QString id = Text(idField);
    const QString pass = Text(passField);
    if (auto error = LoginFieldError(id, pass)) {
        Alert(*error);
        return std::nullopt;
    }
    Settings::Instance().SetString(ProjectInfo::Instance().GetPrefKey(QStringLiteral("login")), id);
    return std::pair{id, pass};
}

bool TextFieldHasKeys(const QQuickItem* window) {
    const QQuickWindow* w = window ? window->window() : nullptr;
    const QQuickItem* focus = w ? w->activeFocusItem() : nullptr;
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}

bool AlertIsOpen() {
    const GAlertBox* box = GAlertBox::Instance();
    return box && box->IsOpened();
}

void LobbyLogin::QuickLogin() {
    // Digits typed into a field are the field's.
    if (TextFieldHasKeys(this) || AlertIsOpen()) return;
    int chosen = -1;
    for (int k = 0; k < kTestAccounts; ++k)
        if (Input::Instance().KeyDown(Qt::Key_1 + k)) chosen = k;  // the highest key of the frame counts
    if (chosen < 0) return;
    if (chosen >= testAccounts.size() || testAccounts[chosen].isEmpty()) {
        qCInfo(lcLogin) << "no test account" << chosen + 1 << "in the profile";
        return;
    }
    SetText(idField, testAccounts[chosen]);
    SetText(passField, testPassword);
    PressLogin();
    if (QQuickWindow* w = window()) {
        Device::SetFullScreen(w, false);
        w->resize(528, 940);
    }
}

void LobbyLogin::Update(double) {
    if (ProjectInfo::Instance().connectWhere == ConnectWhere::TestServer) QuickLogin();
    // An open sign-up form or alert takes Escape for itself: it closes them
    // before this frame, so the last frame's state tells.
    const bool formOpen = (registerWindow && registerWindow->IsOpen()) || AlertIsOpen();
    const bool formWasOpen = std::exchange(formWasOpen_, formOpen) || formOpen;
    if (Input::Instance().KeyDown(Qt::Key_Escape) && !formWasOpen &&
        ShellHooks::Instance().platform() != QLatin1String("browser"))
        Confirm(QStringLiteral("게임을 종료합니다."), QStringLiteral("확인"), [] { Channels::Instance().quit(); });
}

}  // namespace cardroom
