#include "shell/net/WebSocketClient.h"

#include "platform/AppLifecycle.h"
#include "platform/Device.h"
#include "shell/net/NetTexts.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/state/MyInfo.h"

#include <exception>

namespace cardroom {

WebSocketClient::WebSocketClient(QQuickItem* parent) : SocketClient(parent) {
    connect(&AppLifecycle::Instance(), &AppLifecycle::aboutToQuit, this, [this] {
        if (Device::Instance().Kind() != PlatformKind::Browser) Close();
    });
}

// The socket's thread is joined here, before the ring it feeds goes.
WebSocketClient::~WebSocketClient() {
    DropSocket();
}

void WebSocketClient::RefreshRoles() {
    const MyInfo& me = MyInfo::Instance();
    isMain_ = Index == me.mainChanel;
    isTourna_ = Index == me.tournaChanel;
}

void WebSocketClient::StartingAttempt() {
    RefreshRoles();
    // Texts of the socket being replaced are not the new connection's.
    readQue.GameReset();
}

void WebSocketClient::Received(const QString& text) {
    readQue.Push(text);
}

void WebSocketClient::Failed() {
    if (IsMain()) {
        qCInfo(lcNet).noquote() << "On Error:" << Index;
        if (HasOpened()) WebSocketClientMgr::Error = true;
    } else {
        qCInfo(lcNet).noquote() << "On Error Tourna:" << Index;
    }
}

void WebSocketClient::Closed(int code) {
    if (IsTourna()) qCInfo(lcNet) << "TournaChanel Close-Error" << code;
    if (IsMain()) {
        qCInfo(lcNet) << "Main Chanel Close-Error" << code;
        if (HasOpened()) WebSocketClientMgr::Error = true;
    }
}

void WebSocketClient::SendHeartBeat(int hearttype) {
    const QString text = NetTexts::HeartBeat(hearttype);
    if (!text.isEmpty()) Send(text);
}

void WebSocketClient::Update(double dt) {
    RefreshRoles();
    if (!Live()) return;
    QPointer<WebSocketClient> self(this);
    QString text;
    for (int i = 0; i < kTextsPerFrame && readQue.Pop(text); ++i) {
        Dispatch(text);
        if (!self) return;
    }
    HeartBeatStep(dt);
}

namespace {

// One receiver's failure costs only its own copy of the text.
void Offer(WebSocketPacket* receiver, const QString& text, int index) {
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
    for (WebSocketPacket* r : Component::FindAll<WebSocketPacket>()) receivers.append(r);
    for (const QPointer<WebSocketPacket>& r : receivers)
        if (r && r->IsActive()) Offer(r, text, Index);
}

}  // namespace cardroom
