// A channel for the second message set: built like WebSocketClient, but every
// received text goes to the one attached parser, which handles one message a
// frame, and the channel sends the second set's heartbeat. It has no channel
// number and dispatches to no packet receiver. Its own error and close events
// mark only itself; a failed send raises the shared net-error flag.
#pragma once

#include "engine/Component.h"
#include "platform/WebSocketChannel.h"
#include "protocol/clientv2/BaseReadParser.h"
#include "protocol/clientv2/Writer.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace cardroom {

class GameSlot;

class WebSocketV2Client : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double kHeartBeatSeconds = 8;

    explicit WebSocketV2Client(QQuickItem* parent = nullptr);
    ~WebSocketV2Client() override;
    static QPointer<WebSocketV2Client> Instance;

    std::atomic<bool> Connected{false};
    std::atomic<bool> Error{false};
    double timer = 0;
    ClientV2::Writer writer;

    Routine ConnectedToServer(QString url);
    // Replaces any earlier parser. The parser's queue is fed from the socket
    // thread; the channel keeps the parser alive while attached.
    void AddReaderParser(std::shared_ptr<Ostrel::BaseReadParser> parser);
    Ostrel::BaseReadParser* ReaderParser() const;
    void Send(const QString& msg);
    // The argument is not used: always message 2 with "flag" 0.
    void SendHeartBeat(int hearttype);
    void Close();
    GameSlot* GetGameSlot() const;

    void Start() override;
    void Update(double dt) override;

    void OnOpen(quint64 generation);
    void OnMessage(quint64 generation, const QString& text);
    void OnError(quint64 generation, const QString& text);
    void OnClose(quint64 generation, int code);
    void OnSendWhileNotOpen();
    quint64 Generation() const { return generation_.load(); }

    WebSocketChannel::Options socketOptions;

private:
    static Routine Attempt(QPointer<WebSocketV2Client> self, QString url);
    // Retires the previous socket and starts connecting the new one.
    void BeginAttempt(const QString& url);
    void MarkSendFailed();

    std::unique_ptr<WebSocketChannel> webSocket;
    // Guarded by eventLock_: the socket thread pushes into it.
    std::shared_ptr<Ostrel::BaseReadParser> readerPaser;
    std::atomic<quint64> generation_{0};
    std::mutex eventLock_;
};

}  // namespace cardroom
