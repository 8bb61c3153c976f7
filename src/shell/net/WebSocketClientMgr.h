// The game channels, indexed by channel number (0 the main channel, 1 the
// tournament channel), their connect sequences, and the net-error panel that
// a lost main channel or a failed send raises. There is no automatic
// reconnect: the panel's button reloads the start screen.
#pragma once

#include "engine/Component.h"
#include "shell/net/WebSocketClient.h"
#include "shell/state/MyInfo.h"

#include <QDateTime>
#include <QQmlListProperty>
#include <atomic>
#include <functional>

namespace cardroom {

// The build profile's game-server addresses and server choice.
struct ServerProfile {
    QString serverURL;
    QString serverTournaURL;
    QString testServerURL;
    QString testServerTournaURL;
    // The local test server: host and port, no scheme.
    QString localServerURL = QStringLiteral("127.0.0.1:8088");
    ConnectWhere connection = ConnectWhere::GameServer;
};

class WebSocketClientMgr : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* netErrorPanel MEMBER netErrorPanel)
    Q_PROPERTY(QQmlListProperty<cardroom::WebSocketClient> clients READ Clients)
    Q_PROPERTY(bool reconnecting READ IsReconnecting NOTIFY reconnectChanged)
    Q_PROPERTY(bool reconnectFailed READ ReconnectFailed NOTIFY reconnectChanged)
public:
    enum class LogType { Log, Warning, Error, Exception };

    explicit WebSocketClientMgr(QQuickItem* parent = nullptr);
    ~WebSocketClientMgr() override;

    QPointer<QQuickItem> netErrorPanel;  // its first child is the panel
    static QPointer<WebSocketClientMgr> Instance;
    QList<WebSocketClient*> clients;
    // Raised by a lost main channel or any failed send, from any thread;
    // taken each frame by the manager, which shows the panel.
    static std::atomic<bool> Error;
    // Phones only: 1 after the application lost focus, with the times of the
    // last loss and return.
    int focusEvent = 0;
    QDateTime startDate;
    QDateTime endDate;

    // Where the connect sequences find the build profile; start-up sets it.
    static std::function<ServerProfile()> FindProfile;

    QQmlListProperty<WebSocketClient> Clients() { return {this, &clients}; }

    // Drops the text when `off` names no channel.
    void Send(const QString& data, int off);
    WebSocketClient* GetWebClient(int off) const;
    void ReadBufferClear();

    // `usetourna` is not used. With `login` the edition's login window opens
    // once connected; without, the known credentials are sent at once.
    Routine ConnectToMainServer(bool login, bool usetourna, int nextScene);
    // A negative `nextScene` leaves the screen as it is.
    Routine ConnectTournaChanel(int nextScene);
    Q_INVOKABLE void PressNetErrorReLogin();
    Q_INVOKABLE void PressExit();
    Routine ReConnectStep();
    // Messages of the exception type, while the client is connected to the
    // test server, go to the server and into the error log.
    static void HandleException(const QString& logstr, const QString& stackTrace, LogType type);

    bool NetErrorShown() const;
    // The browser build's panel button is trying the server; the last try failed.
    bool IsReconnecting() const { return reconnecting_; }
    bool ReconnectFailed() const { return reconnectFailed_; }
    void Update(double dt) override;

signals:
    void reconnectChanged();

private:
    Routine ReLoginWhenTheServerAnswers();
    void SetReconnect(bool reconnecting, bool failed);
    bool reconnecting_ = false;
    bool reconnectFailed_ = false;
    void ShowNetError(bool on);
    void OnFocusOut();
    void OnFocusIn();
};

}  // namespace cardroom
