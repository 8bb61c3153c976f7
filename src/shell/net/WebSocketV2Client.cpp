#include "shell/net/WebSocketV2Client.h"

#include "shell/net/ChannelHandlers.h"
#include "shell/net/WebQue.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/state/GameSlot.h"

#include <QUrl>

namespace cardroom {

QPointer<WebSocketV2Client> WebSocketV2Client::Instance;

WebSocketV2Client::WebSocketV2Client(QQuickItem* parent) : Component(parent) {
    Instance = this;
}

// The socket's thread is joined before the parser it feeds goes.
WebSocketV2Client::~WebSocketV2Client() {
    webSocket.reset();
}

void WebSocketV2Client::Start() {
    if (!GetGameSlot()) new GameSlot(this);
}

GameSlot* WebSocketV2Client::GetGameSlot() const {
    return findChild<GameSlot*>(QString(), Qt::FindDirectChildrenOnly);
}

void WebSocketV2Client::AddReaderParser(std::shared_ptr<Ostrel::BaseReadParser> parser) {
    std::lock_guard lock(eventLock_);
    readerPaser = std::move(parser);
}

Ostrel::BaseReadParser* WebSocketV2Client::ReaderParser() const {
    return readerPaser.get();
}

Routine WebSocketV2Client::ConnectedToServer(QString url) {
    return Attempt(this, std::move(url));
}

// The waiting half reaches the channel only through `self`, which a channel
// destroyed meanwhile clears.
Routine WebSocketV2Client::Attempt(QPointer<WebSocketV2Client> self, QString url) {
    if (!self) co_return;
    self->BeginAttempt(url);
    for (int waits = 0;;) {
        if (self->Connected || self->Error) co_return;
        co_await Seconds{WebSocketClient::kPollSeconds};
        if (!self) co_return;
        if (++waits >= WebSocketClient::kPolls) co_return;
    }
}

void WebSocketV2Client::BeginAttempt(const QString& url) {
    const QString address = RewriteSocketAddress(url);
    quint64 generation = 0;
    {
        std::lock_guard lock(eventLock_);
        Connected = false;
        Error = false;
        generation = ++generation_;
    }
    if (!webSocket) {
        webSocket = std::make_unique<WebSocketChannel>(socketOptions);
        webSocket->SetSendWhileNotOpenHook([this] { OnSendWhileNotOpen(); });
    }
    if (!webSocket->Open(QUrl(address), GenerationHandlers(this, generation)))
        OnError(generation, QStringLiteral("not a WebSocket address"));
}

void WebSocketV2Client::OnOpen(quint64 generation) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet) << "WS connected!";
    qCInfo(lcNet).noquote() << "WS state:" << (webSocket ? webSocket->StateName() : QStringLiteral("Open"));
    Connected = true;
    Error = false;
}

void WebSocketV2Client::OnMessage(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_ || !readerPaser) return;
    readerPaser->Push(text.toStdString());
}

void WebSocketV2Client::OnError(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet).noquote() << text;
    Connected = false;
    Error = true;
    qCInfo(lcNet) << "On Error:";
}

void WebSocketV2Client::OnClose(quint64 generation, int code) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    Connected = false;
    Error = true;
    qCInfo(lcNet) << "TournaChanel Close-Error" << code;
}

void WebSocketV2Client::OnSendWhileNotOpen() {
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

void WebSocketV2Client::MarkSendFailed() {
    qCInfo(lcNet) << "On Error Send";
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

void WebSocketV2Client::Send(const QString& msg) {
    if (!Connected || !webSocket) return;
    if (!webSocket->Send(msg)) MarkSendFailed();
}

void WebSocketV2Client::SendHeartBeat(int) {
    Send(QString::fromStdString(writer.HeartBeat(0)));
}

void WebSocketV2Client::Close() {
    if (!webSocket) return;
    try {
        webSocket->Close(1000);
    } catch (...) {
        // A failing close has nothing left to tell.
    }
}

void WebSocketV2Client::Update(double dt) {
    if (Error || !Connected) return;
    if (readerPaser) {
        // A message that cannot be read ends this frame's step here.
        if (readerPaser->FrameMove() == Ostrel::FrameStep::Failed) {
            qCWarning(lcNet) << "Second-set message could not be read";
            return;
        }
    }
    timer += dt;
    if (timer >= kHeartBeatSeconds) {
        SendHeartBeat(0);
        timer = 0;
    }
}

}  // namespace cardroom
