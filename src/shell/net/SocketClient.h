// What both game channels share: one platform socket, its connect routine,
// its flags and the generation that tells a replaced socket's late events
// apart, sending, closing and the heartbeat clock. A channel kind says only
// what becomes of a received text, an error, a close, and a send made while
// the socket is not open.
//
// The socket's open, message, error, close and send-failed events come on the
// socket's own thread; each checks its generation and applies its effect while
// it holds the event lock, so a new connection attempt that retires the old
// socket never meets one half-applied. Connected and Error are atomic flags,
// read by the main thread without the lock.
#pragma once

#include "engine/Component.h"
#include "platform/WebSocketChannel.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace cardroom {

class GameSlot;

// The channel's address as the socket takes it: "ws://" in front of an
// address without "ws", "https" made "wss" and "http" made "ws".
QString RewriteSocketAddress(const QString& url);

class SocketClient : public cardroom::Component {
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr double kHeartBeatSeconds = 8;
    static constexpr double kPollSeconds = 0.3;
    static constexpr int kPolls = 12;

    explicit SocketClient(QQuickItem* parent = nullptr);
    ~SocketClient() override;

    std::atomic<bool> Connected{false};
    std::atomic<bool> Error{false};
    // Seconds of frame time since the last heartbeat.
    double timer = 0;

    // Makes a new socket to `url` and waits, polling every 0.3 s, until it
    // opens or fails, at most 12 polls. Reports nothing: read the flags.
    Routine ConnectedToServer(QString url);
    // Sends one text while Connected; otherwise drops it. A failed send marks
    // the channel failed and raises the shared net-error flag, on either kind.
    void Send(const QString& msg);
    virtual void SendHeartBeat(int hearttype) = 0;
    // Closes with status 1000; nothing when there is no socket.
    void Close();
    GameSlot* GetGameSlot() const;

    // The socket's events; public so that tests can raise them on any thread.
    void OnOpen(quint64 generation);
    void OnMessage(quint64 generation, const QString& text);
    void OnError(quint64 generation, const QString& text);
    void OnClose(quint64 generation, int code);
    // A write that the socket refused after Send had queued it.
    void OnSendFailed(quint64 generation);
    void OnSendWhileNotOpen();
    // The generation of the current socket; events of older ones are ignored.
    quint64 Generation() const { return generation_.load(); }

    // The socket's options (tests trust their own certificates through it).
    WebSocketChannel::Options socketOptions;

protected:
    // Called with the event lock held, on the socket thread unless noted.
    // StartingAttempt runs on the main thread as a new socket replaces the old.
    virtual void StartingAttempt() {}
    virtual void Received(const QString& text) = 0;
    virtual void Failed() = 0;
    virtual void Closed(int code) = 0;
    // Whether a send made while the socket is not open fails the channel; on
    // the sending thread, without the lock.
    virtual bool NotOpenFails() const = 0;

    // True while the channel is connected and has not failed: the per-frame
    // step runs only then.
    bool Live() const { return Connected && !Error; }
    // Advances the heartbeat clock and sends the heartbeat every 8 s.
    void HeartBeatStep(double dt);
    // The current socket has opened (an attempt that never opened is
    // reported by whoever started it).
    bool HasOpened() const { return opened_.load(); }
    // Joins the socket's thread. A channel kind calls it first in its
    // destructor, before the members its events reach go.
    void DropSocket() { webSocket.reset(); }
    // For state that the events touch and the main thread replaces.
    std::mutex& EventLock() { return eventLock_; }

private:
    static Routine Attempt(QPointer<SocketClient> self, QString url);
    // Retires the previous socket and starts connecting the new one.
    void BeginAttempt(const QString& url);
    void MarkSendFailed();

    std::unique_ptr<WebSocketChannel> webSocket;
    std::atomic<quint64> generation_{0};
    std::atomic<bool> opened_{false};
    std::mutex eventLock_;
};

}  // namespace cardroom
