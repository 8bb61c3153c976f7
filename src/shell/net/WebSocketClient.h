// One game channel: its socket (on the socket's own thread), its ring of
// received texts and, each frame on the main thread, the dispatch of at most
// 30 of them to the live packet receivers and the heartbeat every 8 s.
//
// Connected and Error are written by the socket thread and the main thread
// and read each frame; nothing else crosses threads but the ring. A channel
// that connects anew drops its previous socket: that socket's late events and
// its unread texts never reach the new connection.
#pragma once

#include "engine/Component.h"
#include "platform/WebSocketChannel.h"
#include "shell/net/WebQue.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace cardroom {

class GameSlot;
class WebSocketPacket;

// The channel's address as the socket takes it: "ws://" in front of an
// address without "ws", "https" made "wss" and "http" made "ws".
QString RewriteSocketAddress(const QString& url);

class WebSocketClient : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER Index)
    Q_PROPERTY(ReadType readType MEMBER readType)
public:
    enum class ReadType { AllRead = 0, OneRead = 1 };
    Q_ENUM(ReadType)

    static constexpr int kTextsPerFrame = 30;
    static constexpr double kHeartBeatSeconds = 8;
    static constexpr double kPollSeconds = 0.3;
    static constexpr int kPolls = 12;

    explicit WebSocketClient(QQuickItem* parent = nullptr);
    ~WebSocketClient() override;

    int Index = 0;
    ReadType readType = ReadType::AllRead;
    std::atomic<bool> Connected{false};
    std::atomic<bool> Error{false};
    WebQue readQue;
    double timer = 0;

    // The channel's roles, as the socket thread reads them: taken from
    // MyInfo when a connection starts, each frame and when the roles change.
    void RefreshRoles();

    // Makes a new socket to `url` and waits, polling every 0.3 s, until it
    // opens or fails, at most 12 polls. Reports nothing: read the flags.
    Routine ConnectedToServer(QString url);
    // Sends one text while Connected; otherwise drops it. A failed send marks
    // the channel failed and raises the shared net-error flag.
    void Send(const QString& msg);
    void SendHeartBeat(int hearttype);
    // Closes with status 1000; nothing when there is no socket.
    void Close();
    GameSlot* GetGameSlot() const;
    void ReadBufferClear() { readQue.GameReset(); }

    void Update(double dt) override;

    // The socket's events; public so that tests can raise them on any thread.
    void OnOpen(quint64 generation);
    void OnMessage(quint64 generation, const QString& text);
    void OnError(quint64 generation, const QString& text);
    void OnClose(quint64 generation, int code);
    void OnSendWhileNotOpen();
    // The generation of the current socket; events of older ones are ignored.
    quint64 Generation() const { return generation_.load(); }

    // The socket's options (tests trust their own certificates through it).
    WebSocketChannel::Options socketOptions;

private:
    static Routine Attempt(QPointer<WebSocketClient> self, QString url);
    // Retires the previous socket and starts connecting the new one.
    void BeginAttempt(const QString& url);
    bool IsMain() const { return isMain_.load(); }
    bool IsTourna() const { return isTourna_.load(); }
    void Dispatch(const QString& text);
    void MarkSendFailed();

    std::unique_ptr<WebSocketChannel> webSocket;
    std::atomic<quint64> generation_{0};
    std::atomic<bool> isMain_{false};
    std::atomic<bool> isTourna_{false};
    // The current socket has opened. Only the loss of an open main channel
    // raises the net-error panel: a connect that never opened is reported by
    // the connect sequence that made it.
    std::atomic<bool> opened_{false};
    // Held by an event while it checks its generation and applies its
    // effect, and by a new connection attempt while it retires the old one.
    std::mutex eventLock_;
};

}  // namespace cardroom
