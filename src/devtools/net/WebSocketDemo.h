// A hand test of the game server's WebSocket, outside the client's channels:
// opens its own socket when created, sends the stream-id probe every 3 s of
// frame time while open, shows the last text received in `status`, and
// closes with status 1000 when the application quits.
#pragma once

#include "engine/Component.h"
#include "platform/WebSocketChannel.h"

#include <memory>
#include <mutex>

namespace cardroom {

class WebSocketDemo : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* status MEMBER status)
    Q_PROPERTY(QString address READ Address CONSTANT)
public:
    static constexpr double kProbeSeconds = 3;
    static constexpr int kStreamIdProtocol = 8;  // PT_GET_STREAM_ID

    // The test game server, host and port without a scheme; the program sets
    // it from the profile before the screen is made.
    static QString serverAddress;

    explicit WebSocketDemo(QQuickItem* parent = nullptr);
    ~WebSocketDemo() override;

    // The address the socket opens.
    static QString Address() { return QStringLiteral("ws://") + serverAddress; }
    // The probe as sent: protocol 8, flag 0, in the heartbeat's indented form.
    static QString ProbeText();

    QPointer<QQuickItem> status;
    double timer = 0;

    // The last text received; empty at first.
    QString RevData() const;
    // "Idle" before the socket is made, else the socket's state name.
    QString StateName() const;

    void Awake() override;
    void Update(double dt) override;

private:
    void SetRevData(const QString& text);

    mutable std::mutex revLock_;
    QString revData_;  // written on the socket's thread, shown on the main one
    std::unique_ptr<WebSocketChannel> webSocket;
};

}  // namespace cardroom
