// What the network tests share: a WebSocket server on loopback run on the
// test's own thread, packet receivers and login screens that record what
// reaches them, and a scene with the manager, two channels and the panels.
#pragma once

#include "shell/net/LoginHooks.h"
#include "shell/net/WebSocketClientMgr.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>

namespace cardroom::test {

class LoopbackServer : public QObject {
    Q_OBJECT
public:
    LoopbackServer();
    ~LoopbackServer() override;
    QString Address() const;  // "127.0.0.1:PORT", no scheme
    QString WsUrl() const { return QStringLiteral("ws://") + Address(); }
    int Connections() const { return int(sockets_.size()); }
    void SendAll(const QString& text, int connection = -1);  // -1: the newest
    void CloseConnection(int connection = -1,
                         QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeGoingAway);
    void Stop();

    QStringList received;  // every text, in order, from every connection

private:
    QWebSocket* At(int connection) const;
    std::unique_ptr<QWebSocketServer> server_;
    QList<QPointer<QWebSocket>> sockets_;
};

// A packet receiver that records every text with its channel, and throws on
// a text that holds `throwOn`.
class RecordingReceiver : public cardroom::WebSocketPacket {
    Q_OBJECT
    Q_PROPERTY(QString throwOn MEMBER throwOn)
public:
    using WebSocketPacket::WebSocketPacket;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    QString throwOn;
    QStringList texts;
    QList<int> channels;
};

// Answers login answers as the lobby's handler does: on the main channel 1
// for a sign-in and 0 for a refusal, on another channel the raw result.
class RecordingLoginHandler : public cardroom::GlobalLoginHandler {
    Q_OBJECT
public:
    using GlobalLoginHandler::GlobalLoginHandler;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    QList<std::pair<int, int>> answers;  // channel, result
};

class RecordingLoginWindow : public cardroom::LoginWindow {
    Q_OBJECT
    Q_PROPERTY(bool publicEdition MEMBER publicEdition)
public:
    using LoginWindow::LoginWindow;
    bool IsPublicEdition() const override { return publicEdition; }
    void WindowOpen() override { ++opened; }
    bool publicEdition = false;
    int opened = 0;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the scene: the manager with channels 0 and 1 and its panel, the
    // alert box, two receivers ("R1", "R2"), a login handler and both
    // login windows.
    void LoadScene();
    WebSocketClientMgr* Mgr() const;
    WebSocketClient* Channel(int index) const;
    RecordingReceiver* Receiver(const QString& name) const;
    template <class T>
    T* Find(const QString& name) const {
        return qobject_cast<T*>(driver->FindObject(name));
    }

    // Frames of `dt` with the event loop and a little real time between
    // them, until `done` holds; false when `frameSeconds` ran out first.
    // With `dt` 0 no frame runs: only the events and the socket threads.
    bool Pump(const std::function<bool()>& done, double frameSeconds = 5, double dt = 1.0 / 60);
    // Runs a routine owned by the manager to its end.
    bool RunToEnd(Routine routine, double frameSeconds = 6);
    // Connects a channel and waits until it is open.
    void Connect(WebSocketClient* channel, const QString& url);
    // Records in `alerts` every message that the scene's alert box opens with.
    void WatchAlerts();

    std::unique_ptr<SceneDriver> driver;
    QStringList alerts;
    QList<std::pair<int, bool>> sceneChanges;
    ServerProfile profile;
};

}  // namespace cardroom::test
