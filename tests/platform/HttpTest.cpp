#include "Loopback.h"
#include "engine/Component.h"
#include "platform/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <QBuffer>
#include <QImage>
#include <mutex>
#include <thread>

namespace cardroom {
namespace {

using test::Await;
using test::RawHttpServer;
using test::WaitUntil;

// A well-behaved server on its own thread that records what it was given.
class EchoServer {
public:
    // Handlers are registered and the picture is encoded before the thread starts, so png_ is only
    // read once requests can arrive and needs no lock.
    EchoServer() {
        server_.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req.params, req.target);
            res.set_content("받음:" + req.get_param_value("q"), "text/plain; charset=utf-8");
        });
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            httplib::Params params;
            // Decodes the form body with the same rules as a query, so the test compares plain
            // values and not their escaped form.
            httplib::detail::parse_query_text(req.body, params);
            Record(params, req.body);
            res.set_content("ok", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/image", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(png_.toStdString(), "image/png");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server_.Get("/to-file",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        server_.Get("/to-echo",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo?q=moved"); });
        // Width and height differ so that swapped dimensions would be noticed.
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Binding happens here and not on the thread, so port_ is known before Url can be called.
        // The constructor then waits until the server runs, so a test can send its first request
        // at once and stop() cannot come before the loop has begun.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // stop() makes listen_after_bind return; the thread must then be joined, because destroying a
    // joinable std::thread ends the program.
    ~EchoServer() {
        server_.stop();
        thread_.join();
    }
    QString Url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    // Returns a copy taken under the lock, since the handlers write params_ on the server's
    // threads.
    std::multimap<std::string, std::string> Params() {
        std::lock_guard lock(mutex_);
        return params_;
    }
    int Hits() {
        std::lock_guard lock(mutex_);
        return hits_;
    }

private:
    // Replaces the values of the previous request, so Params() describes the latest recorded one.
    void Record(const httplib::Params& params, const std::string&) {
        std::lock_guard lock(mutex_);
        params_ = {params.begin(), params.end()};
        ++hits_;
    }
    httplib::Server server_;
    std::thread thread_;
    std::mutex mutex_;
    std::multimap<std::string, std::string> params_;
    QByteArray png_;
    int port_ = 0;
    int hits_ = 0;
};

// Holds characters that change meaning in a query: "+" reads as a space, "&" and "=" split pairs,
// and "%41" would turn into "A" if decoded once too often. The space and the Korean text must be
// escaped as well.
const QString kAwkward = QStringLiteral("a+b&c=%41 한국어");

TEST(HttpTest, QueryAndFormValuesArriveUnchanged) {
    EchoServer server;
    Http http;
    auto reply = Await(http.Get(server.Url("/echo"), {{"q", kAwkward}, {"이름", "김"}}));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->Ok()) << reply->error.toStdString();
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, QStringLiteral("받음:") + kAwkward);  // the reply is read as UTF-8
    auto params = server.Params();
    // An unescaped "&" in the value would have split it and raised this count.
    EXPECT_EQ(params.size(), 2u);
    EXPECT_EQ(params.find("q")->second, kAwkward.toStdString());
    EXPECT_EQ(params.find("이름")->second, "김");

    auto posted = Await(http.PostForm(server.Url("/form"), {{"gamelog", kAwkward}, {"userid", "kim"}}));
    ASSERT_TRUE(posted);
    EXPECT_TRUE(posted->Ok()) << posted->error.toStdString();
    params = server.Params();
    EXPECT_EQ(params.find("gamelog")->second, kAwkward.toStdString());
    EXPECT_EQ(params.find("userid")->second, "kim");
}

// A trailing "?" gets the first pair directly, and an existing "x=1" is joined with "&". A literal
// "+" has to become %2B, because form decoding would read it as a space.
TEST(HttpTest, AQueryIsAppendedToAnAddressThatHasOne) {
    const QUrl url = Http::BuildUrl(QStringLiteral("http://h/InappLog.aspx?"), {{"user_id", "a&b"}, {"type", "7"}});
    EXPECT_EQ(url.toEncoded(), "http://h/InappLog.aspx?user_id=a%26b&type=7");
    EXPECT_EQ(Http::BuildUrl(QStringLiteral("http://h/p?x=1"), {{"y", "+"}}).toEncoded(), "http://h/p?x=1&y=%2B");
}

TEST(HttpTest, FailuresEndInAnErrorText) {
    EchoServer server;
    Http http;
    // The /big reply is 64 * 1024 = 65536 bytes, well over this limit, while the short replies of
    // the other routes stay below it.
    http.SetMaxReplyBytes(1024);
    struct Case {
        QString url;
        const char* error;
    };
    const Case cases[] = {
        {server.Url("/missing"), "HTTP 404"},
        {server.Url("/big"), "Reply too large"},
        {server.Url("/to-file"), "Redirect refused"},
        {QStringLiteral("file:///etc/passwd"), "Invalid address"},
        {QStringLiteral("javascript:alert(1)"), "Invalid address"},
    };
    for (const Case& c : cases) {
        auto reply = Await(http.Get(c.url));
        ASSERT_TRUE(reply) << c.url.toStdString();
        EXPECT_EQ(reply->error.toStdString(), c.error) << c.url.toStdString();
        EXPECT_TRUE(reply->body.isEmpty());
    }
    // Shows that the refusal of /to-file concerns the target and not redirects as such: a relative
    // Location on the same server is followed.
    auto moved = Await(http.Get(server.Url("/to-echo")));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->body, QStringLiteral("받음:moved"));
}

TEST(HttpTest, ImagesAreDecodedAndJunkIsAnError) {
    EchoServer server;
    Http http;
    auto image = Await(http.GetImage(server.Url("/image")));
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->Ok());
    EXPECT_EQ(image->image.size(), QSize(7, 5));
    // The /echo route answers 200 with text, so the request itself succeeds and the error must
    // come from the content.
    auto junk = Await(http.GetImage(server.Url("/echo")));
    ASSERT_TRUE(junk);
    EXPECT_EQ(junk->error, QStringLiteral("Not an image"));
    EXPECT_TRUE(junk->image.isNull());
}

// The network stack resends a request whose connection closed without an
// answer unless the body cannot be rewound; a gift must not be paid twice.
TEST(HttpTest, ARequestToAServerThatClosesWithoutAnswerGoesOnce) {
    Http http;
    for (const char* verb : {"GET", "POST"}) {
        RawHttpServer server(RawHttpServer::Mode::CloseWithoutReply);
        const QString url = server.Url(QStringLiteral("/GiftTo.aspx"));
        // The query carries a password-like value so that the check below can show that the error
        // text does not quote it.
        auto reply = QByteArray(verb) == "GET" ? Await(http.Get(url, {{"pass", "secret"}}))
                                               : Await(http.PostForm(url, {{"amount", "1000"}}));
        ASSERT_TRUE(reply) << verb;
        EXPECT_EQ(reply->error, QStringLiteral("Connection closed without an answer")) << verb;
        EXPECT_FALSE(reply->error.contains(QStringLiteral("secret"))) << reply->error.toStdString();
        test::Drain(200);  // a second attempt would have arrived by now
        // This has to be an ASSERT: the next line takes element 0, which exists only if a request
        // was recorded.
        ASSERT_EQ(server.Requests(), 1) << verb;
        EXPECT_TRUE(server.RequestHeads()[0].startsWith(verb)) << verb;
    }
}

TEST(HttpTest, AServerThatNeverAnswersEndsAfterTheTimeLimit) {
    RawHttpServer server(RawHttpServer::Mode::NeverReply);
    Http http;
    http.SetTimeoutMs(300);
    // Await is given far longer than the 300 ms limit, so the reply comes from Http's own timeout;
    // if that failed, Await would return empty and the ASSERT would report it.
    auto reply = Await(http.Get(server.Url()), 5000);
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->error.startsWith(QStringLiteral("Request timed out"))) << reply->error.toStdString();
    EXPECT_EQ(server.Requests(), 1);
}

// Qt takes a plain function as message handler, which cannot capture a local list, so the list is
// reached through this pointer. While it is null, messages are dropped.
QStringList* gMessages = nullptr;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (gMessages) gMessages->append(text);
}

class Fetcher : public Component {
public:
    std::optional<HttpReply> reply;
    // The address is taken by value, so it lives in the coroutine's frame after the caller's
    // temporary is gone. Nothing touches `http` after the co_await, which lets a test destroy Http
    // while the routine is suspended. `reply` stays empty unless the routine is resumed.
    Routine Fetch(Http* http, QString url) { reply = co_await http->Get(url); }
};

TEST(HttpTest, AnOwnerDestroyedDuringARequestAbortsIt) {
    RawHttpServer server(RawHttpServer::Mode::NeverReply);
    Http http;
    auto* owner = new Fetcher;
    owner->StartRoutine(owner->Fetch(&http, server.Url()));
    // Waiting until the server holds the whole request makes sure that the deletion hits a request
    // in flight and not one still to be sent.
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 1; }));
    delete owner;
    EXPECT_EQ(FrameClock::Instance().RoutineCount(), 0u);
    // In NeverReply mode the server does not close the connection after a request, so the count
    // reaches 0 only when the client's side goes away.
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }));
}

TEST(HttpTest, AStoppedRoutineAbortsItsRequest) {
    RawHttpServer server(RawHttpServer::Mode::NeverReply);
    Http http;
    Fetcher owner;
    const RoutineId id = owner.StartRoutine(owner.Fetch(&http, server.Url()));
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 1; }));
    owner.StopRoutine(id);
    EXPECT_TRUE(WaitUntil([&] { return server.OpenConnections() == 0; }));
    // Gives a wrongly resumed routine time to run; it would fill `reply`.
    test::Drain(50);
    EXPECT_FALSE(owner.reply);
}

// Stopped before the event loop has turned once: the request never goes out,
// and it ends once, with nothing but its own line in the log.
TEST(HttpTest, ARoutineStoppedAtOnceSendsNothingAndEndsOnce) {
    // A server that would answer is used, so a request that slipped out would be counted and a
    // second ending could show up in the log.
    RawHttpServer server(RawHttpServer::Mode::Answer);
    Http http;
    QStringList messages;
    gMessages = &messages;
    const auto previous = qInstallMessageHandler(Capture);
    {
        Fetcher owner;
        owner.StopRoutine(owner.StartRoutine(owner.Fetch(&http, server.Url())));
    }
    test::Drain(300);  // a request that went out all the same would have arrived by now
    // The old handler goes back before the pointer is cleared and the local list ends, so no later
    // message is written into a dead list.
    qInstallMessageHandler(previous);
    gMessages = nullptr;
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("GET / failed: Request aborted")})
        << messages.join('\n').toStdString();
}

TEST(HttpTest, ARequestStillRunningWhenHttpGoesEndsAborted) {
    RawHttpServer server(RawHttpServer::Mode::NeverReply);
    auto http = std::make_unique<Http>();
    Fetcher owner;
    owner.StartRoutine(owner.Fetch(http.get(), server.Url()));
    ASSERT_TRUE(WaitUntil([&] { return server.Requests() == 1; }));
    // The routine is suspended inside a request of this object. Destroying Http must still
    // complete that request, or the wait below would run out with `reply` empty.
    http.reset();
    ASSERT_TRUE(WaitUntil([&] { return owner.reply.has_value(); }));
    EXPECT_EQ(owner.reply->error, QStringLiteral("Request aborted"));
}

TEST(HttpTest, HttpsRefusesAnUntrustedCertificateAndAcceptsATrustedOne) {
    RawHttpServer server(RawHttpServer::Mode::Answer, /*tls=*/true);
    Http http;
    auto refused = Await(http.Get(server.Url()));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->Ok());
    // The handshake fails before any HTTP bytes are exchanged, so the server has no request to
    // count.
    EXPECT_EQ(server.Requests(), 0);

    Http trusting;
    // The certificate is self-signed, so adding it as an authority is enough to verify the server.
    // It goes to this instance alone; the one above stays without it.
    trusting.AddCaCertificates({test::LoopbackIdentity().certificate});
    auto trusted = Await(trusting.Get(server.Url()));
    ASSERT_TRUE(trusted);
    EXPECT_TRUE(trusted->Ok()) << trusted->error.toStdString();
    EXPECT_EQ(trusted->body, QStringLiteral("ok"));

    // From https down to http is not followed, even to a trusted host.
    RawHttpServer plain(RawHttpServer::Mode::Answer);
    // `answer` is read when a request is served, so changing it now affects the next request on
    // the same server.
    server.answer = "HTTP/1.1 302 Found\r\nLocation: " + plain.Url().toLatin1() +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    auto downgraded = Await(trusting.Get(server.Url()));
    ASSERT_TRUE(downgraded);
    EXPECT_EQ(downgraded->error, QStringLiteral("Redirect refused"));
    EXPECT_EQ(plain.Requests(), 0);
}

}  // namespace
}  // namespace cardroom
