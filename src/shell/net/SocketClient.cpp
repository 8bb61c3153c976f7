/*
 * Runs one WebSocket connection and keeps its outcome in Connected and Error. BeginAttempt raises
 * the generation and opens the channel, whose events come back with the generation they were made
 * for; events of an earlier attempt are ignored. Attempt polls the two flags until one is set or
 * its waits run out. The event handlers change state under eventLock_ and call their hooks, such
 * as Received and Closed, while still holding it.
 */
#include "shell/net/SocketClient.h"

#include "shell/net/WebQue.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/state/GameSlot.h"

#include <QUrl>

namespace cardroom {

Q_LOGGING_CATEGORY(lcNet, "cardroom.net")

QString RewriteSocketAddress(const QString& url) {
    const QString working = url.contains(QLatin1String("ws")) ? url : QStringLiteral("ws://") + url;
    if (working.contains(QLatin1String("https")))
        return QString(url).replace(QLatin1String("https"), QLatin1String("wss"));
    if (working.contains(QLatin1String("http")))
        return QString(url).replace(QLatin1String("http"), QLatin1String("ws"));
    return working;
}

namespace {

// The events of one connection attempt, tagged with its generation.
WebSocketChannel::Handlers GenerationHandlers(SocketClient* owner, quint64 generation) {
    WebSocketChannel::Handlers handlers;
    handlers.onOpen = [owner, generation] { owner->OnOpen(generation); };
    handlers.onMessage = [owner, generation](const QString& text) { owner->OnMessage(generation, text); };
    handlers.onError = [owner, generation](const QString& text) { owner->OnError(generation, text); };
    handlers.onClose = [owner, generation](int code) { owner->OnClose(generation, code); };
    handlers.onSendFailed = [owner, generation] { owner->OnSendFailed(generation); };
    return handlers;
}

}  // namespace

SocketClient::SocketClient(QQuickItem* parent) : Component(parent) {}

// The channel goes first, because its handlers hold a plain pointer to this object.
SocketClient::~SocketClient() {
    webSocket.reset();
}

// Only direct children count; the result is null when there is no slot among them.
GameSlot* SocketClient::GetGameSlot() const {
    return findChild<GameSlot*>(QString(), Qt::FindDirectChildrenOnly);
}

Routine SocketClient::ConnectedToServer(QString url) {
    return Attempt(this, std::move(url));
}

// The waiting half reaches the channel only through `self`, which a channel
// destroyed meanwhile clears.
Routine SocketClient::Attempt(QPointer<SocketClient> self, QString url) {
    if (!self) co_return;
    self->BeginAttempt(url);
    // The flags are tested before the first wait, so an address refused at once costs no delay.
    // After kPolls waits the routine ends with both flags possibly still false, and the caller
    // must read them to learn the outcome.
    for (int waits = 0;;) {
        if (self->Connected || self->Error) co_return;
        co_await Seconds{kPollSeconds};
        // The object may have been destroyed during the wait, so this test must come before any
        // further use of it.
        if (!self) co_return;
        if (++waits >= kPolls) co_return;
    }
}

void SocketClient::BeginAttempt(const QString& url) {
    const QString address = RewriteSocketAddress(url);
    quint64 generation = 0;
    {
        // Flags and generation change together under the lock, so no handler sees a new generation
        // with old flags. The lock is released before Open, since the OnError call below takes it
        // again.
        std::lock_guard lock(eventLock_);
        Connected = false;
        Error = false;
        generation = ++generation_;
        opened_ = false;
        StartingAttempt();
    }
    // The channel and its hook are made once and reused by later attempts; only the handlers are
    // new each time.
    if (!webSocket) {
        webSocket = std::make_unique<WebSocketChannel>(socketOptions);
        webSocket->SetSendWhileNotOpenHook([this] { OnSendWhileNotOpen(); });
    }
    if (!webSocket->Open(QUrl(address), GenerationHandlers(this, generation)))
        OnError(generation, QStringLiteral("not a WebSocket address"));
}

void SocketClient::OnOpen(quint64 generation) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet) << "WS connected!";
    qCInfo(lcNet).noquote() << "WS state:" << (webSocket ? webSocket->StateName() : QStringLiteral("Open"));
    Connected = true;
    Error = false;
    opened_ = true;
    // A failure of the main channel that has not been shown yet stays raised.
}

void SocketClient::OnMessage(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    Received(text);
}

void SocketClient::OnError(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet).noquote() << text;
    Connected = false;
    Error = true;
    Failed();
}

void SocketClient::OnClose(quint64 generation, int code) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    Connected = false;
    Error = true;
    Closed(code);
}

void SocketClient::OnSendFailed(quint64 generation) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    MarkSendFailed();
}

// NotOpenFails decides whether such a send counts as a failure; if not, the flags stay as they
// are.
void SocketClient::OnSendWhileNotOpen() {
    if (!NotOpenFails()) return;
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

// Raises the manager's shared error flag as well as this channel's own.
void SocketClient::MarkSendFailed() {
    qCInfo(lcNet) << "On Error Send";
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

// A message is dropped silently while not connected; a refused send on a connected channel marks
// the connection as failed.
void SocketClient::Send(const QString& msg) {
    if (!Connected || !webSocket) return;
    if (!webSocket->Send(msg)) MarkSendFailed();
}

// Code 1000 is WebSocket's normal closure. The flags are not touched here; they change when the
// close event reaches OnClose.
void SocketClient::Close() {
    if (!webSocket) return;
    try {
        webSocket->Close(1000);
    } catch (...) {
        // A failing close has nothing left to tell.
    }
}

// Time left over is discarded, so a long step sends one heartbeat and not several to catch up.
void SocketClient::HeartBeatStep(double dt) {
    timer += dt;
    if (timer >= kHeartBeatSeconds) {
        SendHeartBeat(0);
        timer = 0;
    }
}

}  // namespace cardroom
