/*
 * Carries one game channel from connect to dispatch. An attempt raises the generation, clears the
 * flags and opens the socket. The socket's events then set Connected and Error or push texts into
 * readQue, and Update pops those texts in a later frame and offers them to the packet receivers.
 * Code that waits for a connection learns its outcome from the two flags. Losses that belong on
 * the net-error panel are passed on through the manager's static Error flag.
 */
#include "shell/net/WebSocketClient.h"

#include "platform/AppLifecycle.h"
#include "platform/Device.h"
#include "shell/net/ChannelHandlers.h"
#include "shell/net/NetTexts.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QUrl>
#include <exception>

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

WebSocketClient::WebSocketClient(QQuickItem* parent) : Component(parent) {
    connect(&AppLifecycle::Instance(), &AppLifecycle::aboutToQuit, this, [this] {
        if (Device::Instance().Kind() != PlatformKind::Browser) Close();
    });
}

// The socket's thread is joined here, before any member it calls into goes.
WebSocketClient::~WebSocketClient() {
    webSocket.reset();
}

// One channel can hold both roles: when the manager sets tournaChanel to 0 and mainChanel is 0
// too, the channel with Index 0 is main and tournament at once.
void WebSocketClient::RefreshRoles() {
    const MyInfo& me = MyInfo::Instance();
    isMain_ = Index == me.mainChanel;
    isTourna_ = Index == me.tournaChanel;
}

GameSlot* WebSocketClient::GetGameSlot() const {
    return findChild<GameSlot*>(QString(), Qt::FindDirectChildrenOnly);
}

Routine WebSocketClient::ConnectedToServer(QString url) {
    return Attempt(this, std::move(url));
}

// The waiting half reaches the channel only through `self`, which a channel
// destroyed meanwhile clears.
Routine WebSocketClient::Attempt(QPointer<WebSocketClient> self, QString url) {
    if (!self) co_return;
    self->BeginAttempt(url);
    for (int waits = 0;;) {
        if (self->Connected || self->Error) co_return;
        co_await Seconds{kPollSeconds};
        if (!self) co_return;
        // Twelve waits of 0.3 s make about 3.6 s. The flags are not looked at again after the last
        // wait, so the caller must read Connected itself.
        if (++waits >= kPolls) co_return;
    }
}

void WebSocketClient::BeginAttempt(const QString& url) {
    const QString address = RewriteSocketAddress(url);
    RefreshRoles();
    quint64 generation = 0;
    {
        // An old event either finishes before this block or finds a newer generation and returns.
        // The lock ends before Open, because the OnError below takes the same non-recursive mutex.
        std::lock_guard lock(eventLock_);
        Connected = false;
        Error = false;
        generation = ++generation_;
        opened_ = false;
        // Texts of the socket being replaced are not the new connection's.
        readQue.GameReset();
    }
    // The socket object is kept between attempts, so the hook is set just once; the generation
    // bound into the handlers is what tells one attempt from the next.
    if (!webSocket) {
        webSocket = std::make_unique<WebSocketChannel>(socketOptions);
        webSocket->SetSendWhileNotOpenHook([this] { OnSendWhileNotOpen(); });
    }
    if (!webSocket->Open(QUrl(address), GenerationHandlers(this, generation)))
        OnError(generation, QStringLiteral("not a WebSocket address"));
}

void WebSocketClient::OnOpen(quint64 generation) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet) << "WS connected!";
    qCInfo(lcNet).noquote() << "WS state:" << (webSocket ? webSocket->StateName() : QStringLiteral("Open"));
    Connected = true;
    Error = false;
    opened_ = true;
    // A failure of the main channel that has not been shown yet stays raised.
}

void WebSocketClient::OnMessage(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    readQue.Push(text);
}

void WebSocketClient::OnError(quint64 generation, const QString& text) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    qCInfo(lcNet).noquote() << text;
    Connected = false;
    Error = true;
    // A write that the socket refused is a failed send, on any channel.
    if (text == QLatin1String("send failed")) {
        qCInfo(lcNet) << "On Error Send";
        WebSocketClientMgr::Error = true;
        return;
    }
    if (IsMain()) {
        qCInfo(lcNet).noquote() << "On Error:" << Index;
        // While opened_ is false the connect sequence is still waiting on the flags and reports
        // the failure itself; raising the panel too would show it twice.
        if (opened_) WebSocketClientMgr::Error = true;
    } else {
        qCInfo(lcNet).noquote() << "On Error Tourna:" << Index;
    }
}

void WebSocketClient::OnClose(quint64 generation, int code) {
    std::lock_guard lock(eventLock_);
    if (generation != generation_) return;
    Connected = false;
    // A close counts as a failure too, so Update stops reading. Texts still in the ring stay
    // undelivered until the next attempt empties it.
    Error = true;
    if (IsTourna()) qCInfo(lcNet) << "TournaChanel Close-Error" << code;
    if (IsMain()) {
        qCInfo(lcNet) << "Main Chanel Close-Error" << code;
        if (opened_) WebSocketClientMgr::Error = true;
    }
}

void WebSocketClient::OnSendWhileNotOpen() {
    // A channel without the main role keeps its flags, and the text is simply not sent.
    if (!IsMain()) return;
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

void WebSocketClient::MarkSendFailed() {
    qCInfo(lcNet) << "On Error Send";
    Connected = false;
    Error = true;
    WebSocketClientMgr::Error = true;
}

void WebSocketClient::Send(const QString& msg) {
    if (!Connected || !webSocket) return;
    if (!webSocket->Send(msg)) MarkSendFailed();
}

void WebSocketClient::SendHeartBeat(int hearttype) {
    const QString text = NetTexts::HeartBeat(hearttype);
    if (!text.isEmpty()) Send(text);
}

void WebSocketClient::Close() {
    if (!webSocket) return;
    try {
        webSocket->Close(1000);
    } catch (...) {
        // A failing close has nothing left to tell.
    }
}

void WebSocketClient::Update(double dt) {
    // Done before the early return, so a channel that is down still follows role changes.
    RefreshRoles();
    if (Error || !Connected) return;
    QPointer<WebSocketClient> self(this);
    QString text;
    // The count is tested before Pop. The other way round, a 31st text would leave the ring and
    // never be dispatched.
    for (int i = 0; i < kTextsPerFrame && readQue.Pop(text); ++i) {
        Dispatch(text);
        // A receiver may destroy this channel while it reads a text; the ring and the timer are
        // then gone.
        if (!self) return;
    }
    timer += dt;
    if (timer >= kHeartBeatSeconds) {
        SendHeartBeat(0);
        // Restarts from zero instead of keeping the remainder: frames of 3 s send at 9 s, then at
        // 18 s.
        timer = 0;
    }
}

namespace {

// One receiver's failure costs only its own copy of the text.
void Offer(WebSocketPacket* receiver, const QString& text, int index) {
    // An exception that left here would end Update and cost the remaining receivers this text.
    try {
        receiver->ReadPacketUpdate(text, index);
    } catch (const std::exception& e) {
        const QString where =
            QStringLiteral("ReadPacketUpdate(%1)").arg(QString::fromLatin1(receiver->metaObject()->className()));
        qCWarning(lcNet).noquote() << where << "failed:" << e.what();
        WebSocketClientMgr::HandleException(QString::fromUtf8(e.what()), where, WebSocketClientMgr::LogType::Exception);
    } catch (...) {
        const QString where =
            QStringLiteral("ReadPacketUpdate(%1)").arg(QString::fromLatin1(receiver->metaObject()->className()));
        qCWarning(lcNet).noquote() << where << "failed";
        WebSocketClientMgr::HandleException(QStringLiteral("unknown exception"), where,
                                            WebSocketClientMgr::LogType::Exception);
    }
}

}  // namespace

void WebSocketClient::Dispatch(const QString& text) {
    if (readType == ReadType::OneRead) {
        if (auto* own = findChild<WebSocketPacket*>(QString(), Qt::FindDirectChildrenOnly)) Offer(own, text, Index);
        return;
    }
    // Looked up for every text: a receiver made or removed meanwhile takes
    // part from the next text on.
    QList<QPointer<WebSocketPacket>> receivers;
    // Guarded pointers, because one receiver may destroy another while reading. IsActive is asked
    // just before each delivery, so a receiver switched off by an earlier one is skipped.
    for (WebSocketPacket* r : Component::FindAll<WebSocketPacket>()) receivers.append(r);
    for (const QPointer<WebSocketPacket>& r : receivers)
        if (r && r->IsActive()) Offer(r, text, Index);
}

}  // namespace cardroom
