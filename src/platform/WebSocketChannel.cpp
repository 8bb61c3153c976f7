#include "platform/WebSocketChannel.h"

#include "platform/Log.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

namespace cardroom {

// Lives on the channel's thread and owns the socket there.
class WebSocketWorker : public QObject {
public:
    WebSocketWorker(WebSocketChannel* channel, QEventLoop* loop) : channel_(channel), loop_(loop) {}
    ~WebSocketWorker() override { DropSocket(); }

    // Runs every command queued so far; a shutdown ends the thread's loop.
    void Drain();

private:
    void Open(const QUrl& url, WebSocketChannel::Handlers handlers, quint64 generation);
    void Send(const QString& text, quint64 generation);
    void SendBinary(const QByteArray& bytes, quint64 generation);
    void Close(int code, quint64 generation);
    bool Current() const { return generation_ == channel_->generation_.load(); }
    void SetState(WebSocketChannel::State s) {
        if (Current()) channel_->state_.store(int(s));
    }
    void DropSocket();
    void OnConnected();
    void OnDisconnected();
    void OnError();
    void OnTimeout();

    WebSocketChannel* channel_;
    QEventLoop* loop_;
    WebSocketChannel::Handlers handlers_;
    QWebSocket* socket_ = nullptr;
    QTimer* connectTimer_ = nullptr;
    quint64 generation_ = 0;
    bool closedReported_ = false;
};

void WebSocketWorker::Drain() {
    std::deque<WebSocketChannel::Command> batch;
    {
        std::lock_guard lock(channel_->queue_->mutex);
        batch.swap(channel_->queue_->commands);
    }
    using Kind = WebSocketChannel::Command::Kind;
    for (auto& c : batch) {
        switch (c.kind) {
            case Kind::Open:
                Open(c.url, std::move(c.handlers), c.generation);
                break;
            case Kind::Send:
                if (c.binary)
                    SendBinary(c.bytes, c.generation);
                else
                    Send(c.text, c.generation);
                break;
            case Kind::Close:
                Close(c.code, c.generation);
                break;
            case Kind::Shutdown:
                DropSocket();
                loop_->quit();
                return;
        }
    }
}

void WebSocketWorker::DropSocket() {
    if (connectTimer_) {
        delete connectTimer_;
        connectTimer_ = nullptr;
    }
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        delete socket_;
        socket_ = nullptr;
    }
}

void WebSocketWorker::Open(const QUrl& url, WebSocketChannel::Handlers handlers, quint64 generation) {
    DropSocket();
    generation_ = generation;
    if (!Current()) return;  // a newer Open is already queued
    handlers_ = std::move(handlers);
    closedReported_ = false;

    const auto& options = channel_->options_;
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingMessageSize(quint64(options.maxMessageBytes));
    socket_->setMaxAllowedIncomingFrameSize(quint64(options.maxMessageBytes));
    if (url.scheme() == QLatin1String("wss")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!options.extraCaCertificates.isEmpty())
            ssl.setCaCertificates(QSslConfiguration::systemCaCertificates() + options.extraCaCertificates);
        socket_->setSslConfiguration(ssl);
    }
    connect(socket_, &QWebSocket::connected, this, &WebSocketWorker::OnConnected);
    connect(socket_, &QWebSocket::disconnected, this, &WebSocketWorker::OnDisconnected);
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &WebSocketWorker::OnError);
    connect(socket_, &QWebSocket::sslErrors, this, [](const QList<QSslError>& errors) {
        // Reported through the error event that follows; never ignored.
        for (const QSslError& e : errors) qCInfo(lcSocket).noquote() << "certificate refused:" << e.errorString();
    });
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
        if (Current() && handlers_.onMessage) handlers_.onMessage(text);
    });
    connect(socket_, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray& bytes) {
        if (Current() && handlers_.onMessage) handlers_.onMessage(QString::fromUtf8(bytes));
    });

    connectTimer_ = new QTimer(this);
    connectTimer_->setSingleShot(true);
    connect(connectTimer_, &QTimer::timeout, this, &WebSocketWorker::OnTimeout);
    connectTimer_->start(std::max(1, options.connectTimeoutMs));
    socket_->open(url);
}

void WebSocketWorker::Send(const QString& text, quint64 generation) {
    if (generation != generation_ || !Current() || !socket_) return;
    if (socket_->state() != QAbstractSocket::ConnectedState) return;  // its close event is on the way
    const qint64 sent = socket_->sendTextMessage(text);
    if (sent <= 0 && !text.isEmpty() && handlers_.onSendFailed) handlers_.onSendFailed();
}

void WebSocketWorker::SendBinary(const QByteArray& bytes, quint64 generation) {
    if (generation != generation_ || !Current() || !socket_) return;
    if (socket_->state() != QAbstractSocket::ConnectedState) return;
    const qint64 sent = socket_->sendBinaryMessage(bytes);
    if (sent <= 0 && !bytes.isEmpty() && handlers_.onSendFailed) handlers_.onSendFailed();
}

void WebSocketWorker::Close(int code, quint64 generation) {
    if (generation != generation_ || !Current() || !socket_) return;
    if (connectTimer_) connectTimer_->stop();
    if (socket_->state() == QAbstractSocket::ConnectedState) {
        socket_->close(QWebSocketProtocol::CloseCode(code));
    } else {
        socket_->abort();
        OnDisconnected();  // an attempt that never opened has no close handshake
    }
}

void WebSocketWorker::OnConnected() {
    if (!Current()) return;
    if (connectTimer_) connectTimer_->stop();
    SetState(WebSocketChannel::State::Open);
    if (handlers_.onOpen) handlers_.onOpen();
}

void WebSocketWorker::OnDisconnected() {
    if (!Current() || closedReported_) return;
    closedReported_ = true;
    if (connectTimer_) connectTimer_->stop();
    SetState(WebSocketChannel::State::Closed);
    const int code = socket_ ? int(socket_->closeCode()) : int(QWebSocketProtocol::CloseCodeAbnormalDisconnection);
    if (handlers_.onClose) handlers_.onClose(code);
}

void WebSocketWorker::OnError() {
    if (!Current() || !socket_) return;
    if (connectTimer_) connectTimer_->stop();
    const QString text = socket_->errorString();
    if (socket_->state() != QAbstractSocket::ConnectedState) SetState(WebSocketChannel::State::Closed);
    if (handlers_.onError) handlers_.onError(text);
}

void WebSocketWorker::OnTimeout() {
    if (!Current() || !socket_ || socket_->state() == QAbstractSocket::ConnectedState) return;
    SetState(WebSocketChannel::State::Closed);
    socket_->disconnect(this);
    socket_->abort();
    closedReported_ = true;
    if (handlers_.onError) handlers_.onError(QStringLiteral("connect timed out"));
}

WebSocketChannel::WebSocketChannel() : WebSocketChannel(Options{}) {}

WebSocketChannel::WebSocketChannel(Options options) : options_(std::move(options)) {}

WebSocketChannel::~WebSocketChannel() {
    if (!thread_.joinable()) return;
    generation_.fetch_add(1);  // whatever is still queued is stale now
    Post({Command::Kind::Shutdown});
    thread_.join();
    ::close(queue_->wakeFd);
}

void WebSocketChannel::StartThread() {
    if (thread_.joinable()) return;
    queue_->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (queue_->wakeFd < 0) qFatal("websocket: no eventfd");
    thread_ = std::thread([this] { RunThread(); });
}

void WebSocketChannel::RunThread() {
    QEventLoop loop;  // gives this thread its event dispatcher
    WebSocketWorker worker(this, &loop);
    QSocketNotifier wake(qintptr(queue_->wakeFd), QSocketNotifier::Read);
    QObject::connect(&wake, &QSocketNotifier::activated, &worker, [this, &worker] {
        eventfd_t count = 0;
        ::eventfd_read(queue_->wakeFd, &count);
        worker.Drain();
    });
    worker.Drain();
    loop.exec();
}

void WebSocketChannel::Post(Command command) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->commands.push_back(std::move(command));
    }
    ::eventfd_write(queue_->wakeFd, 1);
}

bool WebSocketChannel::Open(const QUrl& url, Handlers handlers) {
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("ws") && scheme != QLatin1String("wss")) || url.host().isEmpty()) {
        qCWarning(lcSocket).noquote() << "not a WebSocket address, scheme" << (scheme.isEmpty() ? "(none)" : scheme);
        return false;
    }
    StartThread();
    const quint64 generation = generation_.fetch_add(1) + 1;
    state_.store(int(State::Connecting));
    qCInfo(lcSocket).noquote() << "connecting to"
                               << url.scheme() + "://" + url.host() + ":" +
                                      QString::number(url.port(scheme == QLatin1String("wss") ? 443 : 80));
    Command c{Command::Kind::Open, generation};
    c.url = url;
    c.handlers = std::move(handlers);
    Post(std::move(c));
    return true;
}

bool WebSocketChannel::Send(const QString& text) {
    if (!IsOpen()) {
        if (notOpenHook_) notOpenHook_();
        return false;
    }
    Command c{Command::Kind::Send, generation_.load()};
    c.text = text;
    Post(std::move(c));
    return true;
}

bool WebSocketChannel::SendBinary(const QByteArray& bytes) {
    if (!IsOpen()) {
        if (notOpenHook_) notOpenHook_();
        return false;
    }
    Command c{Command::Kind::Send, generation_.load()};
    c.bytes = bytes;
    c.binary = true;
    Post(std::move(c));
    return true;
}

void WebSocketChannel::Close(int code) {
    if (!thread_.joinable()) return;
    const State s = GetState();
    if (s == State::Open || s == State::Connecting) state_.store(int(State::Closing));
    Command c{Command::Kind::Close, generation_.load()};
    c.code = code;
    Post(std::move(c));
}

QString WebSocketChannel::StateName() const {
    switch (GetState()) {
        case State::Idle:
            return QStringLiteral("Idle");
        case State::Connecting:
            return QStringLiteral("Connecting");
        case State::Open:
            return QStringLiteral("Open");
        case State::Closing:
            return QStringLiteral("Closing");
        case State::Closed:
            return QStringLiteral("Closed");
    }
    return {};
}

}  // namespace cardroom
