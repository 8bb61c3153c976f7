/*
 * Chooses the server addresses, runs the connect sequences over the channels and shows or hides
 * the net-error panel. ConnectToMainServer connects the main channel and either opens a login
 * window or sends the known credentials; a successful answer to those starts ConnectTournaChanel,
 * which ends in the scene change. The sequences are routines that wait on a channel and then read
 * its flags, so each checks after the wait that the manager still exists. They share the channel
 * numbers in MyInfo and the single loginDone callback of the live login handler.
 */
#include "shell/net/WebSocketClientMgr.h"

#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "platform/AppLifecycle.h"
#include "platform/Device.h"
#include "shell/log/GameLog.h"
#include "shell/net/Channels.h"
#include "shell/net/LoginHooks.h"
#include "shell/net/NetTexts.h"
#include "shell/scene/GAlertBox.h"

namespace cardroom {

QPointer<WebSocketClientMgr> WebSocketClientMgr::Instance;
std::atomic<bool> WebSocketClientMgr::Error{false};
std::function<ServerProfile()> WebSocketClientMgr::FindProfile;

namespace {

const char* const kCannotConnect = "서버에 접속할 수 없습니다!";

// The live global login handler, where the connect sequences put their callbacks.
GlobalLoginHandler* LiveLoginHandler() {
    for (GlobalLoginHandler* h : Component::FindAll<GlobalLoginHandler>())
        if (h->IsActive()) return h;
    return nullptr;
}

// The tournament address of the chosen server. The local test server has
// none: its one channel serves both roles.
QString TournaAddress(const ServerProfile& profile) {
    switch (profile.connection) {
        case ConnectWhere::LocalServer:
            return {};
        case ConnectWhere::TestServer:
            return profile.testServerTournaURL;
        // The game server leaves the switch for the final return, which also serves a value
        // outside the enumeration.
        case ConnectWhere::GameServer:
            break;
    }
    return profile.serverTournaURL;
}

// The main channel's address of the chosen server.
QString MainAddress(const ServerProfile& profile) {
    switch (profile.connection) {
        case ConnectWhere::LocalServer:
            return profile.localServerURL;
        case ConnectWhere::TestServer:
            return profile.testServerURL;
        case ConnectWhere::GameServer:
            break;
    }
    return profile.serverURL;
}

// The handler holds one callback, so installing the tournament step's replaces the main step's.
// With no live handler the callback is dropped and the sequence stops at the login answer.
void InstallLoginDone(GlobalLoginHandler::LoginDone done) {
    if (GlobalLoginHandler* h = LiveLoginHandler())
        h->loginDone = std::move(done);
    else
        qCWarning(lcNet) << "No live login handler for the login answer";
}

}  // namespace

WebSocketClientMgr::WebSocketClientMgr(QQuickItem* parent) : Component(parent) {
    Instance = this;
    // The hook captures nothing and calls a static method, so it does not depend on this manager
    // staying alive.
    SetRoutineErrorHook([](const QString& message) {
        qCWarning(lcNet).noquote() << "Routine failed:" << message;
        HandleException(message, QStringLiteral("Routine"), LogType::Exception);
    });
    AppLifecycle& app = AppLifecycle::Instance();
    connect(&app, &AppLifecycle::focusOut, this, &WebSocketClientMgr::OnFocusOut);
    connect(&app, &AppLifecycle::focusIn, this, &WebSocketClientMgr::OnFocusIn);
}

WebSocketClientMgr::~WebSocketClientMgr() = default;

// Negative and too large numbers give null: with two channels, -1 and 2 both do. Callers must test
// the result.
WebSocketClient* WebSocketClientMgr::GetWebClient(int off) const {
    return off >= 0 && off < clients.size() ? clients[off] : nullptr;
}

void WebSocketClientMgr::Send(const QString& data, int off) {
    if (WebSocketClient* c = GetWebClient(off))
        c->Send(data);
    else
        qCWarning(lcNet) << "Send on channel" << off << "which does not exist";
}

void WebSocketClientMgr::ReadBufferClear() {
    for (WebSocketClient* c : std::as_const(clients))
        if (c) c->ReadBufferClear();
}

Routine WebSocketClientMgr::ConnectToMainServer(bool login, bool usetourna, int nextScene) {
    Q_UNUSED(usetourna);
    QPointer<WebSocketClientMgr> self(this);
    const ServerProfile profile = FindProfile ? FindProfile() : ServerProfile{};
    const QString address = MainAddress(profile);

    QPointer<WebSocketClient> channel = GetWebClient(MyInfo::Instance().mainChanel);
    if (channel) co_await channel->ConnectedToServer(address);
    if (!self) co_return;
    // A missing channel, a refused connection and a wait that ran out all end in the same alert.
    if (!channel || !channel->Connected) {
        Alert(QString::fromUtf8(kCannotConnect));
        co_return;
    }

    MyInfo& me = MyInfo::Instance();
    if (login) {
        if (TournaAddress(profile).isEmpty()) {
            // Channel 0 takes over the tournament role. The roles are refreshed at once, since the
            // channels would otherwise pick up the change only in their next Update.
            me.tournaChanel = 0;
            for (WebSocketClient* c : std::as_const(clients))
                if (c) c->RefreshRoles();
        }
        LoginWindow* plain = nullptr;
        LoginWindow* publicEdition = nullptr;
        for (LoginWindow* w : Component::FindAll<LoginWindow>()) {
            if (!w->IsActive()) continue;
            // Keeps the first active window of each kind. The plain one wins, and the public
            // edition's opens only when no plain one is active.
            if (!w->IsPublicEdition() && !plain) plain = w;
            if (w->IsPublicEdition() && !publicEdition) publicEdition = w;
        }
        if (LoginWindow* w = plain ? plain : publicEdition)
            w->WindowOpen();
        else
            qCWarning(lcNet) << "No login window on the screen";
        co_return;
    }

    // Sending before the callback is installed loses no answer: received texts are dispatched from
    // a channel's Update, and this routine does not wait between the two steps.
    channel->Send(NetTexts::LoginRequest(me.userID, ProjectInfo::Instance().isPublic, me.password, me.ip));
    InstallLoginDone([self, nextScene](int chanel, int result) {
        // Answers of other channels and results other than 1 start nothing.
        if (self && chanel == MyInfo::Instance().mainChanel && result == 1)
            self->StartRoutine(self->ConnectTournaChanel(nextScene));
    });
}

Routine WebSocketClientMgr::ConnectTournaChanel(int nextScene) {
    QPointer<WebSocketClientMgr> self(this);
    const ServerProfile profile = FindProfile ? FindProfile() : ServerProfile{};
    MyInfo& me = MyInfo::Instance();
    if (profile.connection == ConnectWhere::LocalServer) {
        // The one local channel is already connected and signed in, so only the scene change is
        // left.
        if (nextScene >= 0) Channels::Instance().changeScene(nextScene, true);
        co_return;
    }
    const QString address = TournaAddress(profile);
    if (address.isEmpty()) {
        me.tournaChanel = 0;
        for (WebSocketClient* c : std::as_const(clients))
            if (c) c->RefreshRoles();
        if (nextScene >= 0) Channels::Instance().changeScene(nextScene, true);
        co_return;
    }

    QPointer<WebSocketClient> channel = GetWebClient(me.tournaChanel);
    if (channel) co_await channel->ConnectedToServer(address);
    if (!self) co_return;
    if (!channel || !channel->Connected) {
        // A tournament channel that cannot be reached does not hold the player back: the scene
        // changes without an alert, and tournaEnable keeps its value.
        if (nextScene >= 0) Channels::Instance().changeScene(nextScene, true);
        co_return;
    }
    InstallLoginDone([self, nextScene](int chanel, int result) {
        MyInfo& info = MyInfo::Instance();
        if (chanel != info.tournaChanel) return;
        // Result 1 enables the tournament and any other disables it, but the scene changes either
        // way. The flag is stored even if the manager has gone.
        info.tournaEnable = result == 1;
        if (self && nextScene >= 0) Channels::Instance().changeScene(nextScene, true);
    });
    channel->Send(NetTexts::AutoLogin(me.userID, me.userNick, me.ip));
    qCInfo(lcNet).noquote() << "PT_USER_AUTO_LOGIN_ROOM:" << me.userNick;
}

void WebSocketClientMgr::ShowNetError(bool on) {
    // A new loss clears the state of an earlier retry, so the panel does not open showing an old
    // failure.
    if (on) SetReconnect(false, false);
    if (!netErrorPanel) return;
    // Only the first child is switched; netErrorPanel itself is its holder. value(0) gives null
    // when there is no child.
    if (QQuickItem* panel = netErrorPanel->childItems().value(0)) panel->setVisible(on);
}

bool WebSocketClientMgr::NetErrorShown() const {
    if (!netErrorPanel) return false;
    QQuickItem* panel = netErrorPanel->childItems().value(0);
    return panel && panel->isVisible();
}

void WebSocketClientMgr::PressNetErrorReLogin() {
    // The browser build's start screen has no login window to offer: loaded
    // while the server is still down it would leave the player on an empty
    // screen. There the lobby stays under the panel until the server answers.
    if (Device::Instance().Kind() == PlatformKind::Browser) {
        // Further presses are ignored while a try is running; a second one would retire the socket
        // the first is waiting for.
        if (!reconnecting_) StartRoutine(ReLoginWhenTheServerAnswers());
        return;
    }
    ShowNetError(false);
    Channels::Instance().changeScene(0, false);
}

void WebSocketClientMgr::SetReconnect(bool reconnecting, bool failed) {
    // Both properties share one signal, so it is sent only when the pair really changes.
    if (reconnecting_ == reconnecting && reconnectFailed_ == failed) return;
    reconnecting_ = reconnecting;
    reconnectFailed_ = failed;
    emit reconnectChanged();
}

Routine WebSocketClientMgr::ReLoginWhenTheServerAnswers() {
    QPointer<WebSocketClientMgr> self(this);
    SetReconnect(true, false);
    const QString address = MainAddress(FindProfile ? FindProfile() : ServerProfile{});
    QPointer<WebSocketClient> channel = GetWebClient(MyInfo::Instance().mainChanel);
    if (channel) co_await channel->ConnectedToServer(address);
    if (!self) co_return;
    if (!channel || !channel->Connected) {
        // The panel stays up, now marked as failed, and the button works again because
        // reconnecting_ is false.
        self->SetReconnect(false, true);
        co_return;
    }
    // The start screen connects and signs in afresh; this socket gives way to its own.
    self->SetReconnect(false, false);
    self->ShowNetError(false);
    Channels::Instance().changeScene(0, false);
}

void WebSocketClientMgr::PressExit() {
    if (Device::Instance().Kind() == PlatformKind::Browser) return;
    if (WebSocketClient* c = GetWebClient(0)) c->Close();
    AppLifecycle::Instance().Quit();
}

Routine WebSocketClientMgr::ReConnectStep() {
    Channels::Instance().changeScene(0, false);
    ShowNetError(false);
    co_return;
}

void WebSocketClientMgr::HandleException(const QString& logstr, const QString& stackTrace, LogType type) {
    // On other servers an exception leaves just the warning that the callers here log before this
    // call.
    if (type != LogType::Exception || ProjectInfo::Instance().connectWhere != ConnectWhere::TestServer) return;
    GameLog::WriteLogDB(stackTrace + QLatin1Char(' ') + logstr);
    GameLog::use = true;
    GameLog::SetRoot(QStringLiteral("GameLog"));
    GameLog::WriteLog(stackTrace);
    GameLog::WriteLog(logstr);
}

void WebSocketClientMgr::Update(double) {
    // Reading and clearing are one atomic step, so a failure raised meanwhile by another thread is
    // kept for the next frame. Several failures within one frame show the panel once.
    if (Error.exchange(false)) ShowNetError(true);
}

void WebSocketClientMgr::OnFocusOut() {
    if (!MyInfo::Instance().isMobile) return;
    startDate = WallClock::Now();
    qCInfo(lcNet) << "Focus Out";
    focusEvent = 1;
}

void WebSocketClientMgr::OnFocusIn() {
    // A return counts only after a recorded loss, so endDate always belongs to the startDate
    // before it.
    if (!MyInfo::Instance().isMobile || focusEvent != 1) return;
    endDate = WallClock::Now();
    focusEvent = 0;
}

}  // namespace cardroom
