/*
 * Runs one socket whose messages arrive on its own thread and whose text is shown from the frame
 * callback. The two sides meet only in revData_, guarded by revLock_. Awake() creates and opens
 * the socket, and Update() then copies the text to the label and sends the probe.
 */
#include "devtools/net/WebSocketDemo.h"

#include "platform/AppLifecycle.h"

#include <QHash>
#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcDemo, "cardroom.devtools.net")

namespace {

// The name of a close status, or its number when it has none.
QString CloseStatusName(int code) {
    // Built on the first call and then reused; a code outside the table, such as 4000, comes back
    // as "4000".
    static const QHash<int, QString> names = {
        {1000, QStringLiteral("NormalClosure")},      {1001, QStringLiteral("GoingAway")},
        {1002, QStringLiteral("ProtocolError")},      {1003, QStringLiteral("UnsupportedData")},
        {1005, QStringLiteral("NoStatusReceived")},   {1006, QStringLiteral("AbnormalClosure")},
        {1007, QStringLiteral("InvalidPayloadData")}, {1008, QStringLiteral("PolicyViolation")},
        {1009, QStringLiteral("MessageTooBig")},      {1010, QStringLiteral("MandatoryExtension")},
        {1011, QStringLiteral("InternalError")},      {1015, QStringLiteral("TlsHandshake")},
    };
    return names.value(code, QString::number(code));
}

}  // namespace

QString WebSocketDemo::serverAddress = QStringLiteral("127.0.0.1:8088");

WebSocketDemo::WebSocketDemo(QQuickItem* parent) : Component(parent) {
    // Passing this as the context drops the connection when the component is destroyed. The
    // pointer is checked because quitting may come before Awake() has made the socket.
    connect(&AppLifecycle::Instance(), &AppLifecycle::aboutToQuit, this, [this] {
        if (webSocket) webSocket->Close(1000);
    });
}

// The socket's thread is joined first: its handlers write revData_.
WebSocketDemo::~WebSocketDemo() {
    webSocket.reset();
}

QString WebSocketDemo::ProbeText() {
    return QStringLiteral("{\n  \"protocol\": %1,\n  \"flag\": 0\n}").arg(kStreamIdProtocol);
}

QString WebSocketDemo::RevData() const {
    // The returned copy is made before the lock is released, so a message arriving later cannot
    // change the caller's text.
    std::lock_guard lock(revLock_);
    return revData_;
}

void WebSocketDemo::SetRevData(const QString& text) {
    std::lock_guard lock(revLock_);
    revData_ = text;
}

QString WebSocketDemo::StateName() const {
    return webSocket ? webSocket->StateName() : QStringLiteral("Idle");
}

void WebSocketDemo::Awake() {
    const QUrl url(Address());
    webSocket = std::make_unique<WebSocketChannel>();
    WebSocketChannel* socket = webSocket.get();
    WebSocketChannel::Handlers handlers;
    handlers.onOpen = [socket] {
        qCInfo(lcDemo) << "WS connected!";
        qCInfo(lcDemo).noquote() << "WS state: " + socket->StateName();
    };
    // Only stores the text: items belong to the main thread, so the label is left to Update().
    handlers.onMessage = [this](const QString& text) {
        SetRevData(text);
        qCInfo(lcDemo).noquote() << "WS received message: " + text;
    };
    handlers.onError = [](const QString& text) { qCInfo(lcDemo).noquote() << "WS error: " + text; };
    handlers.onSendFailed = [] { qCInfo(lcDemo) << "WS error: send failed"; };
    handlers.onClose = [](int code) { qCInfo(lcDemo).noquote() << "WS closed with code: " + CloseStatusName(code); };
    if (!webSocket->Open(url, std::move(handlers)))
        qCInfo(lcDemo).noquote() << "WS error: not a WebSocket address: " + url.toString();
}

void WebSocketDemo::Update(double dt) {
    if (status) status->setProperty("text", RevData());
    timer += dt;
    // The timer keeps growing while the socket is not open. If it opens after 5 s, the next frame
    // sends a probe at once, and the following one comes 3 s of frame time later.
    if (timer >= kProbeSeconds && webSocket && webSocket->IsOpen()) {
        webSocket->SendBinary(ProbeText().toUtf8());
        timer = 0;
    }
}

}  // namespace cardroom
