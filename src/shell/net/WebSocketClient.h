// One game channel: the shared socket steps (SocketClient), its ring of
// received texts and, each frame on the main thread, the dispatch of at most
// 30 of them to the live packet receivers and the heartbeat every 8 s.
//
// Nothing crosses threads but the flags and the ring. A channel that connects
// anew drops its previous socket's unread texts with it.
#pragma once

#include "shell/net/SocketClient.h"
#include "shell/net/WebQue.h"

#include <atomic>

namespace cardroom {

class WebSocketPacket;

class WebSocketClient : public cardroom::SocketClient {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER Index)
    Q_PROPERTY(ReadType readType MEMBER readType)
public:
    enum class ReadType { AllRead = 0, OneRead = 1 };
    Q_ENUM(ReadType)

    static constexpr int kTextsPerFrame = 30;

    explicit WebSocketClient(QQuickItem* parent = nullptr);
    ~WebSocketClient() override;

    int Index = 0;
    ReadType readType = ReadType::AllRead;
    WebQue readQue;

    // The channel's roles, as the socket thread reads them: taken from
    // MyInfo when a connection starts, each frame and when the roles change.
    void RefreshRoles();

    // 0 sends the heartbeat, 1 its alternative form, anything else nothing.
    void SendHeartBeat(int hearttype) override;
    void ReadBufferClear() { readQue.GameReset(); }

    void Update(double dt) override;

protected:
    void StartingAttempt() override;
    void Received(const QString& text) override;
    // Only the loss of an open main channel raises the net-error panel: a
    // connect that never opened is reported by the connect sequence that made it.
    void Failed() override;
    void Closed(int code) override;
    bool NotOpenFails() const override { return IsMain(); }

private:
    bool IsMain() const { return isMain_.load(); }
    bool IsTourna() const { return isTourna_.load(); }
    void Dispatch(const QString& text);

    std::atomic<bool> isMain_{false};
    std::atomic<bool> isTourna_{false};
};

}  // namespace cardroom
