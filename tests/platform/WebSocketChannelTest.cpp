/*
 * Runs a WebSocketChannel against real loopback servers. The servers live on the test's main
 * thread while the channel reports from another one, so the waits between steps have to keep the
 * main event loop running or no server could answer. A typical test opens the channel with the
 * handlers of an Events log, waits for a state or a log entry, and then compares the log, which
 * checks order and absence of events as well as their content. The log is shared between the two
 * threads and is guarded by a mutex.
 */
#include "Loopback.h"
#include "platform/WebSocketChannel.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <mutex>

namespace cardroom {
namespace {

using test::WaitUntil;

// What the socket thread reported, in order, and on which thread.
class Events {
public:
    // The lambdas hold a bare pointer to this object, so it has to outlive the channel they are
    // given to. The tests declare Events before the channel, which makes the channel go first.
    WebSocketChannel::Handlers Handlers() {
        return {[this] { Add(QStringLiteral("open")); },
                [this](const QString& text) { Add(QStringLiteral("message:") + text); },
                [this](const QString& text) { Add(QStringLiteral("error:") + text); },
                [this](int code) { Add(QStringLiteral("close:%1").arg(code)); }};
    }
    // Hands out a copy made under the lock, so a test can compare it while the channel's thread
    // appends more.
    QStringList Log() {
        std::lock_guard lock(mutex_);
        return log_;
    }
    // Matches by prefix: "close:" accepts whatever code arrives, "close:1009" asks for that code.
    bool Has(const QString& prefix) {
        std::lock_guard lock(mutex_);
        return std::any_of(log_.begin(), log_.end(), [&](const QString& e) { return e.startsWith(prefix); });
    }
    // An empty log also gives true, so this proves something only after an event has been seen.
    bool AllOnOtherThreads() {
        std::lock_guard lock(mutex_);
        return !onMainThread_;
    }

private:
    void Add(const QString& event) {
        std::lock_guard lock(mutex_);
        log_.append(event);
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) onMainThread_ = true;
    }
    // Guards both log_ and onMainThread_, which the channel's thread writes and the test reads.
    std::mutex mutex_;
    QStringList log_;
    bool onMainThread_ = false;
};

// A WebSocket server on the main thread that echoes texts, and closes with
// the code a "close:N" text names.
class EchoServer : public QObject {
public:
    explicit EchoServer(bool secure = false)
        : server_(QStringLiteral("test"), secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode) {
        if (secure) {
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(test::LoopbackIdentity().certificate);
            config.setPrivateKey(test::LoopbackIdentity().key);
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            server_.setSslConfiguration(config);
        }
        connect(&server_, &QWebSocketServer::newConnection, this, [this] {
            // Takes connections until the queue gives null, so several that arrived together are
            // all served by one signal.
            while (QWebSocket* peer = server_.nextPendingConnection()) {
                // The peer would otherwise belong to server_; as a child of this object it is
                // deleted by the QObject base, after the members are gone.
                peer->setParent(this);
                peers_.append(peer);
                connect(peer, &QWebSocket::textMessageReceived, peer, [peer](const QString& text) {
                    if (text.startsWith(QLatin1String("close:")))
                        peer->close(QWebSocketProtocol::CloseCode(text.mid(6).toInt()));
                    else
                        peer->sendTextMessage(text);
                });
            }
        });
        // Port 0 lets the system pick a free port, which Url() reads back, so Url() is useful only
        // after this call.
        server_.listen(QHostAddress::LocalHost, 0);
    }
    QUrl Url() const {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2")
                        .arg(server_.secureMode() == QWebSocketServer::SecureMode ? "wss" : "ws")
                        .arg(server_.serverPort()));
    }
    // A QPointer turns null once its socket is deleted, so an entry must be tested before use.
    QList<QPointer<QWebSocket>> peers_;

private:
    QWebSocketServer server_;
};

TEST(WebSocketChannelTest, OpensEchoesKoreanAndClosesWithTheServersCode) {
    EchoServer server;
    Events events;
    WebSocketChannel channel;
    ASSERT_TRUE(channel.Open(server.Url(), events.Handlers()));
    ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); }));
    EXPECT_EQ(channel.StateName(), QStringLiteral("Open"));
    EXPECT_TRUE(channel.Send(QStringLiteral("{\"protocol\":12,\"user_nick\":\"김철수\"}")));
    // Sent after the JSON text on the same connection, so the echo has to be logged before the
    // close.
    EXPECT_TRUE(channel.Send(QStringLiteral("close:4001")));
    ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("close:")); }));
    EXPECT_EQ(events.Log(), QStringList({"open", "message:{\"protocol\":12,\"user_nick\":\"김철수\"}", "close:4001"}));
    EXPECT_TRUE(events.AllOnOtherThreads());
    EXPECT_FALSE(channel.IsOpen());
}

TEST(WebSocketChannelTest, ASendWhileNotOpenFailsAndCallsTheHook) {
    EchoServer server;
    Events events;
    WebSocketChannel channel;
    int hooked = 0;
    channel.SetSendWhileNotOpenHook([&] { ++hooked; });
    EXPECT_FALSE(channel.Send(QStringLiteral("early")));  // idle
    channel.Open(server.Url(), events.Handlers());
    // The server answers on this thread, whose event loop the test has not run since Open(), so
    // the handshake is still pending here.
    EXPECT_FALSE(channel.Send(QStringLiteral("early")));  // connecting
    EXPECT_EQ(hooked, 2);
    ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); }));
    channel.Close(1000);
    ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("close:")); }));
    EXPECT_FALSE(channel.Send(QStringLiteral("late")));
    EXPECT_EQ(hooked, 3);
    EXPECT_EQ(events.Log(), QStringList({"open", "close:1000"}));
}

TEST(WebSocketChannelTest, AMessageOverTheLimitClosesTheConnection) {
    EchoServer server;
    Events events;
    WebSocketChannel::Options options;
    options.maxMessageBytes = 1024;
    WebSocketChannel channel(options);
    channel.Open(server.Url(), events.Handlers());
    ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); }));
    // 'a' takes one byte in UTF-8, so 1000 characters stay under the 1024 limit and the 2000 below
    // exceed it.
    channel.Send(QString(1000, QLatin1Char('a')));
    ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("message:")); }));
    channel.Send(QString(2000, QLatin1Char('b')));
    ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("close:")); }));
    EXPECT_EQ(events.Log().filter(QStringLiteral("message:")).size(), 1);
    // 1009 is the WebSocket protocol's code for a message that is too big.
    EXPECT_TRUE(events.Has(QStringLiteral("close:1009")));
}

TEST(WebSocketChannelTest, WssRefusesAnUntrustedCertificateAndOpensWithTheCa) {
    EchoServer server(/*secure=*/true);
    {
        Events events;
        WebSocketChannel channel;
        channel.Open(server.Url(), events.Handlers());
        ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("error:")); }));
        // Gives a late "open" time to show up before its absence is checked.
        test::Drain(50);
        EXPECT_FALSE(events.Has(QStringLiteral("open")));
        EXPECT_FALSE(channel.IsOpen());
    }
    Events events;
    WebSocketChannel::Options options;
    // The very certificate the server presents is passed as an extra CA, which is the one
    // difference from the refused attempt above.
    options.extraCaCertificates = {test::LoopbackIdentity().certificate};
    WebSocketChannel channel(options);
    channel.Open(server.Url(), events.Handlers());
    ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); })) << events.Log().join(' ').toStdString();
    channel.Send(QStringLiteral("안녕"));
    EXPECT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("message:안녕")); }));
}

TEST(WebSocketChannelTest, APeerThatNeverHandshakesEndsAfterTheConnectLimit) {
    // The TCP connection succeeds but no handshake reply comes, so the channel's own time limit
    // has to end the attempt.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost, 0);
    Events events;
    WebSocketChannel::Options options;
    options.connectTimeoutMs = 200;
    WebSocketChannel channel(options);
    channel.Open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(silent.serverPort())), events.Handlers());
    ASSERT_TRUE(WaitUntil([&] { return events.Has(QStringLiteral("error:")); }));
    EXPECT_EQ(events.Log(), QStringList({"error:connect timed out"}));
    EXPECT_EQ(channel.GetState(), WebSocketChannel::State::Closed);
}

TEST(WebSocketChannelTest, ANewOpenSilencesThePreviousSocket) {
    EchoServer first;
    EchoServer second;
    Events old;
    Events current;
    WebSocketChannel channel;
    channel.Open(first.Url(), old.Handlers());
    ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); }));
    channel.Open(second.Url(), current.Handlers());
    ASSERT_TRUE(WaitUntil([&] { return current.Has(QStringLiteral("open")); }));
    // The first server sees its connection dropped; nobody hears of it.
    ASSERT_TRUE(WaitUntil([&] {
        return !first.peers_.isEmpty() &&
               (!first.peers_[0] || first.peers_[0]->state() != QAbstractSocket::ConnectedState);
    }));
    test::Drain(50);
    // No "close:" entry, although the first connection has ended by now.
    EXPECT_EQ(old.Log(), QStringList({"open"}));
    EXPECT_EQ(current.Log(), QStringList({"open"}));
    EXPECT_TRUE(channel.IsOpen());
}

TEST(WebSocketChannelTest, DestroyedWhileMessagesArriveIsClean) {
    EchoServer server;
    Events events;
    {
        WebSocketChannel channel;
        channel.Open(server.Url(), events.Handlers());
        ASSERT_TRUE(WaitUntil([&] { return channel.IsOpen(); }));
        // 200 echoes and a short drain aim to have messages still on their way when the channel is
        // destroyed.
        for (int i = 0; i < 200; ++i) channel.Send(QStringLiteral("m%1").arg(i));
        test::Drain(5);
    }
    const int seen = int(events.Log().size());
    test::Drain(50);
    EXPECT_EQ(int(events.Log().size()), seen);  // nothing after destruction
}

TEST(WebSocketChannelTest, RefusesAddressesThatAreNotWebSockets) {
    Events events;
    WebSocketChannel channel;
    for (const char* url : {"http://127.0.0.1:1", "127.0.0.1:8088", "ws://", "file:///tmp/x"})
        EXPECT_FALSE(channel.Open(QUrl(QString::fromLatin1(url)), events.Handlers())) << url;
    // A refused address leaves the state as it was, so one channel can try all four in turn.
    EXPECT_EQ(channel.GetState(), WebSocketChannel::State::Idle);
}

}  // namespace
}  // namespace cardroom
