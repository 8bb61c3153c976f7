// One WebSocket connection whose socket lives on its own thread.
//
// Open, message, error, close and send-failed events are delivered on that socket thread
// to the handlers given to Open(); they must not wait for the main thread.
// Messages arrive already decoded from UTF-8. A wss peer must present a
// certificate that the system store (plus any CA added in the options)
// trusts; certificate errors are never ignored.
//
// Open, Send, Close and the destructor are called from the thread that made
// the channel (the main thread). A new Open drops the previous socket and
// every later event of it.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace cardroom {

class WebSocketWorker;

class WebSocketChannel {
public:
    struct Options {
        // A larger incoming message closes the connection with status 1009.
        qint64 maxMessageBytes = 1024 * 1024;
        // An attempt not open by then ends with an error event.
        int connectTimeoutMs = 10000;
        // Trusted in addition to the system store (tests use their own CA).
        QList<QSslCertificate> extraCaCertificates;
    };
    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const QString&)> onMessage;
        std::function<void(const QString&)> onError;
        std::function<void(int code)> onClose;
        // The socket refused a message that Send had queued.
        std::function<void()> onSendFailed;
    };
    enum class State { Idle, Connecting, Open, Closing, Closed };

    WebSocketChannel();
    explicit WebSocketChannel(Options options);
    ~WebSocketChannel();
    WebSocketChannel(const WebSocketChannel&) = delete;
    WebSocketChannel& operator=(const WebSocketChannel&) = delete;

    // Starts connecting; false, with nothing started, unless `url` is a ws://
    // or wss:// address with a host.
    bool Open(const QUrl& url, Handlers handlers);
    // Queues one text message. False when the channel is not open: the text
    // is dropped and the not-open hook runs, on the calling thread.
    bool Send(const QString& text);
    // As Send, for one binary message.
    bool SendBinary(const QByteArray& bytes);
    // Closes with `code` (1000 is a normal close); the close event follows.
    void Close(int code = 1000);

    void SetSendWhileNotOpenHook(std::function<void()> hook) { notOpenHook_ = std::move(hook); }

    State GetState() const { return State(state_.load()); }
    bool IsOpen() const { return GetState() == State::Open; }
    // "Idle", "Connecting", "Open", "Closing" or "Closed".
    QString StateName() const;

private:
    friend class WebSocketWorker;
    // What the owner's thread asks of the socket thread. Commands pass under
    // a standard mutex and a wake-up descriptor rather than Qt's event queue,
    // so that the hand-over is plain to see for the thread checker too.
    struct Command {
        enum class Kind { Open, Send, Close, Shutdown } kind;
        quint64 generation = 0;
        QUrl url;
        Handlers handlers;
        QString text;
        QByteArray bytes;
        bool binary = false;
        int code = 0;
    };
    void Post(Command command);
    void StartThread();
    void RunThread();

    Options options_;
    std::function<void()> notOpenHook_;
    std::atomic<int> state_{int(State::Idle)};
    // The socket generation the owner asked for last; older ones are stale.
    std::atomic<quint64> generation_{0};
    struct Queue {
        std::mutex mutex;
        std::deque<Command> commands;
        int wakeFd = -1;
    };
    // On the heap: a fresh lock for each channel, wherever the channel lives.
    std::unique_ptr<Queue> queue_ = std::make_unique<Queue>();
    std::thread thread_;
};

}  // namespace cardroom
