#include "lobby/login/LobbyLoginPublic.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "lobby/login/LobbyGlobalWindow.h"
#include "lobby/login/LobbyLogin.h"
#include "lobby/login/LoginRules.h"
#include "lobby/login/ServiceInfo.h"
#include "lobby/login/WindowRegisterUser.h"
#include "platform/Browser.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <QUuid>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcLogin)

namespace cardroom {

namespace {

const QString kNoAccount = QString::fromUtf8("구글플레이에 로그인 할 수 없습니다.\n계정이 있는지 확인하세요.");

bool IsBrowser() {
    return ShellHooks::Instance().platform() == QLatin1String("browser");
}

}  // namespace

LobbyLoginPublic::LobbyLoginPublic(QQuickItem* parent) : LoginWindow(parent), version(Device::ApplicationVersion()) {}

LobbyLoginPublic::~LobbyLoginPublic() = default;

void LobbyLoginPublic::Awake() {
    if (!idField) ReportMissing(u"idField", "QQuickItem");
    if (!passField) ReportMissing(u"passField", "QQuickItem");
    if (!selectPanel) ReportMissing(u"selectPanel", "QQuickItem");
    if (!loginPanel) ReportMissing(u"loginPanel", "QQuickItem");
    if (!serviceInfo) ReportMissing(u"serviceInfo", "ServiceInfo");
    if (useTestify && (!testifyNeedPanel || !testifyPanel)) ReportMissing(u"testify panels", "QQuickItem");
    auto& s = Settings::Instance();
    if (IsBrowser()) {
        deviceid = s.GetString(QString::fromUtf8("deviceid"));
        if (deviceid.isEmpty()) {
            deviceid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            s.SetString(QString::fromUtf8("deviceid"), deviceid);
        }
    } else {
        deviceid = Device::UniqueId(s);
    }
}

void LobbyLoginPublic::Show(QQuickItem* item, bool on) {
    if (item) item->setVisible(on);
}

void LobbyLoginPublic::SetPress(bool on) {
    if (press == on) return;
    press = on;
    emit busyChanged();
}

void LobbyLoginPublic::SetPress2(bool on) {
    if (press2 == on) return;
    press2 = on;
    emit busyChanged();
}

void LobbyLoginPublic::WindowOpen() {
    const float installed = VersionNumber(version);
    if (versionText) SetText(versionText, QString::fromUtf8("Version ") + version);
    if (ShellHooks::Instance().platform() == QLatin1String("android") &&
        installed < ProjectInfo::Instance().appVersion) {
        const QString page = QString::fromUtf8("http://") + downURLMobile;
        Alert(QString::fromUtf8("새버전으로 업데이트하세요."), [page] {
            ShellHooks::Instance().openUrl(QUrl(page));
            Channels::Instance().quit();
        });
        return;
    }
    const QString key = ProjectInfo::Instance().GetPrefKey(QString::fromUtf8("login"));
    if (Settings::Instance().Has(key)) SetText(idField, Settings::Instance().GetString(key));
    if (LobbyGlobalWindow* handler = LobbyGlobalWindow::Live()) {
        QPointer<LobbyLoginPublic> self = this;
        handler->loginDone = [self](int chanel, int result) {
            if (self) self->LoginDone(chanel, result);
        };
    }
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(true);
    if (useTestify)
        StartRoutine(CheckTestify(true));
    else
        Show(selectPanel, true);
}

void LobbyLoginPublic::LoginDone(int chanel, int result) {
    if (result == 1 && chanel == MyInfo::Instance().mainChanel) {
        SignInTournamentChanel(writePacket);
        Channels::Instance().changeScene(1, true);
    }
    SetPress(false);
}

Routine LobbyLoginPublic::CheckTestify(bool first) {
    // Built before the wait: g++ 12 miscompiles a braced list inside co_await.
    const HttpFields query{{QString::fromUtf8("device_id"), deviceid}};
    const QString page = Channels::Instance().makeURL(QString::fromUtf8("UserTestify.aspx"));
    const HttpReply reply = co_await Http::Instance().Get(page, query);
    if (!reply.Ok()) {
        qCInfo(lcLogin).noquote() << "verification check failed:" << reply.error;
        // At start nothing is shown yet: without another try the screen stays
        // empty. A later check leaves its panel and button where they are.
        QPointer<LobbyLoginPublic> self = this;
        Alert(QString::fromUtf8(kTestifyUnreachable), [self, first] {
            if (self && first) self->StartRoutine(self->CheckTestify(true));
        });
        co_return;
    }
    const QString answer = reply.body.trimmed();
    if (answer == QLatin1String("2")) {
        Alert(QString::fromUtf8("성인이 아닙니다. 게임을 이용하실 수 없습니다."), [] { Channels::Instance().quit(); });
    } else if (answer == QLatin1String("0")) {
        if (first) {
            Show(testifyNeedPanel, true);
            Show(testifyPanel, false);
        } else {
            QPointer<LobbyLoginPublic> self = this;
            Alert(QString::fromUtf8("인증 실패입니다. 다시 시도해 주세요"), [self] {
                if (!self) return;
                self->Show(self->testifyNeedPanel, true);
                self->Show(self->testifyPanel, false);
            });
        }
    } else if (answer == QLatin1String("1")) {
        Show(testifyNeedPanel, false);
        Show(testifyPanel, false);
        Show(selectPanel, true);
    }
}

void LobbyLoginPublic::PressTestifyPageGo() {
    const QUrl page = Http::BuildUrl(testifyURL, {{QString::fromUtf8("did"), deviceid}});
    if (IsBrowser())
        ShellHooks::Instance().openUrl(page);
    else
        Browser::OpenInApp(page, InAppView{QString(), QString::fromUtf8("종료"), 150, false});
    Show(testifyNeedPanel, false);
    Show(testifyPanel, true);
}

void LobbyLoginPublic::PressTestifyDone() {
    StartRoutine(CheckTestify(false));
}

void LobbyLoginPublic::PressNormal() {
    if (press2 || !serviceInfo) return;
    SetPress2(true);
    QPointer<LobbyLoginPublic> self = this;
    serviceInfo->infoDoneCallBack = [self](int) {
        if (!self) return;
        self->Show(self->selectPanel, false);
        self->Show(self->loginPanel, true);
        self->SetPress2(false);
        if (self->idField) self->idField->forceActiveFocus();
    };
    serviceInfo->WindowOpen();
}

void LobbyLoginPublic::PressRegister() {
    if (registerWindow) registerWindow->WindowOpen();
}

void LobbyLoginPublic::SendLogin(const QString& id, const QString& pass) {
    const MyInfo& me = MyInfo::Instance();
    Channels::Instance().send(
        QString::fromStdString(writePacket.WRITE_PT_USER_LOGIN_REQ(id.toStdString(), EditionNick().toStdString(),
                                                                   pass.toStdString(), 0, me.ip.toStdString())),
        me.mainChanel);
}

void LobbyLoginPublic::PressLogin() {
    if (press) return;
    const auto fields = TakeLoginFields(idField, passField);
    if (!fields) return;
    SetPress(true);
    const auto& [id, pass] = *fields;
    MyInfo& me = MyInfo::Instance();
    me.userID = id;
    me.password = pass;
    // The day window is judged by this user's own limits, not the last user's.
    me.selfCare.LoadPrefs();
    me.selfCare.SetUseDayService();
    SendLogin(id, pass);
}

void LobbyLoginPublic::SignInFailed() {
    SetPress2(false);
    Alert(kNoAccount);
}

void LobbyLoginPublic::TakeAccount(const GameAccount& account) {
    MyInfo& me = MyInfo::Instance();
    me.userID = account.id.left(kAccountChars);
    me.userNick = account.displayName.left(kAccountChars);
    me.password = me.userID + passwordSuffix;
    qCInfo(lcLogin).noquote() << me.userID << me.userNick;
    // This road's players keep their self-imposed limits too.
    me.selfCare.LoadPrefs();
    me.selfCare.SetUseDayService();
    StartRoutine(CheckAccount());
}

void LobbyLoginPublic::PressGoogle() {
    if (press2 || !serviceInfo) return;
    SetPress2(true);
    // The terms come first on both roads: this one registers an account on
    // the player's behalf. Closing them without consent ends this road.
    QPointer<LobbyLoginPublic> self = this;
    serviceInfo->infoDoneCallBack = [self](int n) {
        if (!self) return;
        if (n == 1 || (self->serviceInfo && self->serviceInfo->Accepted()))
            self->SignInWithGameService();
        else
            self->SetPress2(false);
    };
    serviceInfo->WindowOpen();
}

void LobbyLoginPublic::SignInWithGameService() {
    // Made on first use: the server choice is known only once start-up has read the profile.
    if (!gameSignIn_)
        gameSignIn_ = GameSignIn::Create(ProjectInfo::Instance().connectWhere == ConnectWhere::LocalServer);
    if (gameSignIn_->IsSignedIn()) {
        const GameAccount account = gameSignIn_->Account();
        if (account.displayName.isEmpty()) {
            SignInFailed();
            return;
        }
        TakeAccount(account);
        return;
    }
    QPointer<LobbyLoginPublic> self = this;
    gameSignIn_->Authenticate([self](bool ok, GameAccount account) {
        if (!self) return;
        if (ok)
            self->TakeAccount(account);
        else
            self->SignInFailed();
    });
}

Routine LobbyLoginPublic::CheckAccount() {
    const MyInfo& me = MyInfo::Instance();
    const QString page = Channels::Instance().makeURL(QString::fromUtf8("Registeruser.aspx"));
    const QString id = me.userID;
    const QString nick = me.userNick;
    const QString pass = me.password;
    const HttpReply check = co_await Http::Instance().Get(page, CheckLoginQuery(id, pass));
    if (check.Ok() && check.body.trimmed() == QLatin1String("1")) {
        SendLogin(id, pass);
        SetPress2(false);
        co_return;
    }
    const HttpReply reg = co_await Http::Instance().Get(page, AutoRegisterQuery(id, nick, pass, referralCode));
    const QString answer = reg.body.trimmed();
    if (!reg.Ok())
        Alert(QString::fromUtf8("회원가입에 실패했습니다."));
    else if (const auto refusal = QuickSignUpRefusal(answer))
        Alert(*refusal);
    else if (answer == QLatin1String("1"))
        SendLogin(id, pass);
    SetPress2(false);
}

void LobbyLoginPublic::Update(double) {
    // An open sign-up form, terms panel or alert takes Escape for itself: it closes
    // them before this frame, so the last frame's state tells.
    const bool dialogOpen =
        (registerWindow && registerWindow->IsOpen()) || (serviceInfo && serviceInfo->IsOpen()) || AlertIsOpen();
    const bool dialogWasOpen = std::exchange(dialogWasOpen_, dialogOpen) || dialogOpen;
    if (Input::Instance().KeyDown(Qt::Key_Escape) && !dialogWasOpen)
        Confirm(QString::fromUtf8("게임을 종료 하겠습니까?"), QString::fromUtf8("확인"),
                [] { Channels::Instance().quit(); });
}

}  // namespace cardroom
