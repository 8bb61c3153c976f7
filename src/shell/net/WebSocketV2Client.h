// A channel for the second message set: the shared socket steps
// (SocketClient), but every received text goes to the one attached parser,
// which handles one message a frame, and the channel sends the second set's
// heartbeat. It has no channel number and dispatches to no packet receiver.
// Its own error and close events mark only itself; a failed send, or one made
// while the socket is not open, raises the shared net-error flag.
#pragma once

#include "protocol/clientv2/BaseReadParser.h"
#include "protocol/clientv2/Writer.h"
#include "shell/net/SocketClient.h"

#include <memory>

namespace cardroom {

class WebSocketV2Client : public cardroom::SocketClient {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit WebSocketV2Client(QQuickItem* parent = nullptr);
    ~WebSocketV2Client() override;
    static QPointer<WebSocketV2Client> Instance;

    ClientV2::Writer writer;

    // Replaces any earlier parser. The parser's queue is fed from the socket
    // thread; the channel keeps the parser alive while attached.
    void AddReaderParser(std::shared_ptr<Ostrel::BaseReadParser> parser);
    Ostrel::BaseReadParser* ReaderParser() const;
    // The argument is not used: always message 2 with "flag" 0.
    void SendHeartBeat(int hearttype) override;

    void Start() override;
    void Update(double dt) override;

protected:
    void Received(const QString& text) override;
    void Failed() override;
    void Closed(int code) override;
    bool NotOpenFails() const override { return true; }

private:
    // Guarded by the event lock: the socket thread pushes into it.
    std::shared_ptr<Ostrel::BaseReadParser> readerPaser;
};

}  // namespace cardroom
