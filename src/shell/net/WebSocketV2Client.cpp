/*
 * Queues each received text in the attached parser and lets Update take messages out again, so
 * that reading a message is part of the frame and not of its arrival. The heartbeat is driven from
 * the same frame step, after the parser's turn.
 */
#include "shell/net/WebSocketV2Client.h"

#include "shell/net/WebQue.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

QPointer<WebSocketV2Client> WebSocketV2Client::Instance;

WebSocketV2Client::WebSocketV2Client(QQuickItem* parent) : SocketClient(parent) {
    Instance = this;
}

// The socket's thread is joined before the parser it feeds goes.
WebSocketV2Client::~WebSocketV2Client() {
    DropSocket();
}

void WebSocketV2Client::Start() {
    // The slot is made only when GetGameSlot finds none, so a second channel's start does not add
    // another.
    if (!GetGameSlot()) new GameSlot(this);
}

void WebSocketV2Client::AddReaderParser(std::shared_ptr<Ostrel::BaseReadParser> parser) {
    std::lock_guard lock(EventLock());
    readerPaser = std::move(parser);
}

Ostrel::BaseReadParser* WebSocketV2Client::ReaderParser() const {
    return readerPaser.get();
}

void WebSocketV2Client::Received(const QString& text) {
    if (readerPaser) readerPaser->Push(text.toStdString());
}

void WebSocketV2Client::Failed() {
    qCInfo(lcNet) << "On Error:";
}

void WebSocketV2Client::Closed(int code) {
    qCInfo(lcNet) << "TournaChanel Close-Error" << code;
}

void WebSocketV2Client::SendHeartBeat(int) {
    Send(QString::fromStdString(writer.HeartBeat(0)));
}

void WebSocketV2Client::Update(double dt) {
    // While the channel is not live neither the parser nor the heartbeat advances.
    if (!Live()) return;
    if (readerPaser) {
        // A message that cannot be read ends this frame's step here.
        if (readerPaser->FrameMove() == Ostrel::FrameStep::Failed) {
            qCWarning(lcNet) << "Second-set message could not be read";
            return;
        }
    }
    // Reached without a parser too; a frame whose message failed has returned above and does not
    // pass its dt on.
    HeartBeatStep(dt);
}

}  // namespace cardroom
