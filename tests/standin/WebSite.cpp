#include "WebSite.h"

#include "Standin.h"

#include <httplib.h>

#include <QMetaObject>

#include <charconv>
#include <future>
#include <optional>
#include <string_view>

namespace cardroom::standin {

namespace {

// Large enough for a test to send a text beyond the client's 1 MiB message limit.
constexpr std::size_t kMaxBodyBytes = 2 * 1024 * 1024;
constexpr auto kPlainText = "text/plain; charset=utf-8";
constexpr auto kJson = "application/json";

// A whole number parameter; nullopt when absent, `bad` set when present but malformed.
std::optional<int> IntParam(const httplib::Request& req, const char* key, bool& bad) {
    if (!req.has_param(key)) return std::nullopt;
    const std::string text = req.get_param_value(key);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        bad = true;
        return std::nullopt;
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One percent-encoded query or form value: "%2B" is "+", a bare "+" a space,
// and a "%" without two hex digits stands for itself.
std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// "a=1&b=2" into its fields; a value runs from the first "=" to the next "&".
void ParseFields(std::string_view text, std::multimap<std::string, std::string>& fields) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view pair = text.substr(0, end);
        const std::size_t eq = pair.find('=');
        if (!pair.empty()) {
            fields.emplace(Decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1)));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

void Reply(httplib::Response& res, int status, const std::string& body, const char* type = kPlainText) {
    res.status = status;
    res.set_content(body, type);
}

}  // namespace

WebSite::WebSite(Standin& standin) : standin_(standin), server_(std::make_unique<httplib::Server>()) {}

WebSite::~WebSite() {
    stopping_ = true;
    sleepWake_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

bool WebSite::Start(int port, std::string& error) {
    server_->set_payload_max_length(kMaxBodyBytes);
    server_->set_read_timeout(5, 0);
    // Every answer closes its connection ("Connection: close"). A connection
    // kept alive is closed by the server once idle for a while, and a request
    // the client sends on it at that moment is lost: the client sends a
    // request at most once, so that page would fail for no fault of the site.
    server_->set_keep_alive_max_count(1);
    Route();
    const char* host = "127.0.0.1";
    if (port == 0) {
        port_ = server_->bind_to_any_port(host);
    } else if (port > 0 && port <= 65535 && server_->bind_to_port(host, port)) {
        port_ = port;
    }
    if (port_ <= 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + " for the web site";
        port_ = 0;
        return false;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

template <class Work>
bool WebSite::OnMain(Work work) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    QMetaObject::invokeMethod(
        &standin_,
        [done, work = std::move(work)]() mutable {
            work();
            done->set_value();
        },
        Qt::QueuedConnection);
    while (finished.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (stopping_) return false;
    }
    return true;
}

void WebSite::Sleep(std::chrono::milliseconds delay) {
    std::unique_lock lock(sleepMutex_);
    sleepWake_.wait_for(lock, delay, [this] { return stopping_.load(); });
}

void WebSite::Route() {
    using httplib::Request;
    using httplib::Response;

    // The test hook. Each handler reads its parameters here and does its work on the main thread.
    server_->Get("/control/received", [this](const Request&, Response& res) {
        auto body = std::make_shared<std::string>();
        if (!OnMain([this, body] { *body = standin_.Received().dump(-1, ' ', false, Json::error_handler_t::replace); }))
            return Reply(res, 503, "stopping");
        Reply(res, 200, *body, kJson);
    });
    server_->Get("/control/clients", [this](const Request&, Response& res) {
        auto body = std::make_shared<std::string>();
        if (!OnMain([this, body] { *body = standin_.Clients().dump(); })) return Reply(res, 503, "stopping");
        Reply(res, 200, *body, kJson);
    });
    server_->Post("/control/reply", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> protocol = IntParam(req, "protocol", bad);
        if (!protocol || bad) return Reply(res, 400, "needs ?protocol=N");
        if (!OnMain([this, id = *protocol, text = req.body] { standin_.ScriptReply(id, text); }))
            return Reply(res, 503, "stopping");
        Reply(res, 200, "ok");
    });
    server_->Post("/control/page", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> status = IntParam(req, "status", bad);
        const std::optional<int> delay = IntParam(req, "delay_ms", bad);
        const std::string name = req.get_param_value("name");
        if (name.empty() || bad || status.value_or(200) < 100 || status.value_or(200) > 599 || delay.value_or(0) < 0)
            return Reply(res, 400, "needs ?name=PAGE[&status=N][&delay_ms=N]");
        PageReply reply{status.value_or(200), req.body, std::chrono::milliseconds(delay.value_or(0))};
        reply.handled = req.get_param_value("handled") == "1";
        if (!OnMain([this, name, reply] { standin_.ScriptPage(name, reply); })) return Reply(res, 503, "stopping");
        Reply(res, 200, "ok");
    });
    server_->Post("/control/send", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> client = IntParam(req, "client", bad);
        if (bad) return Reply(res, 400, "?client=N");
        auto sent = std::make_shared<bool>(false);
        if (!OnMain([this, client, text = req.body, sent] { *sent = standin_.SendText(client, text); }))
            return Reply(res, 503, "stopping");
        *sent ? Reply(res, 200, "ok") : Reply(res, 404, "no such client");
    });
    server_->Post("/control/close", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> client = IntParam(req, "client", bad);
        const int code = IntParam(req, "code", bad).value_or(1001);
        if (bad || code < 1000 || code > 4999) return Reply(res, 400, "?client=N&code=1000..4999");
        auto closed = std::make_shared<bool>(false);
        if (!OnMain([this, client, code, closed] { *closed = standin_.CloseClient(client, code); }))
            return Reply(res, 503, "stopping");
        *closed ? Reply(res, 200, "ok") : Reply(res, 404, "no such client");
    });
    server_->Post("/control/tourna-start", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> seconds = IntParam(req, "seconds", bad);
        if (!seconds || bad || *seconds < 0) return Reply(res, 400, "needs ?seconds=N");
        auto moved = std::make_shared<bool>(false);
        if (!OnMain([this, s = *seconds, moved] { *moved = standin_.MoveTournamentStart(std::chrono::seconds(s)); }))
            return Reply(res, 503, "stopping");
        *moved ? Reply(res, 200, "ok") : Reply(res, 409, "the tournament has started");
    });
    server_->Post("/control/poker", [this](const Request& req, Response& res) {
        bool bad = false;
        const std::optional<int> client = IntParam(req, "client", bad);
        const std::string action = req.get_param_value("action");
        if (bad || action.empty()) return Reply(res, 400, "needs ?action=NAME&client=N");
        auto answer = std::make_shared<std::string>();
        if (!OnMain([this, action, client, body = req.body, answer] {
                *answer = standin_.PokerControl(action, client, body);
            }))
            return Reply(res, 503, "stopping");
        *answer == "ok" ? Reply(res, 200, "ok") : Reply(res, 404, *answer);
    });

    // Every other path is a page of the operator's site.
    const auto page = [this](const Request& req, Response& res) {
        PageRequest request;
        request.method = req.method;
        request.page = req.path.substr(1);
        request.peer = req.remote_addr;
        // The raw query and form body are decoded here, by the rules above, so
        // that a value arrives exactly as the caller encoded it.
        if (const std::size_t q = req.target.find('?'); q != std::string::npos) {
            ParseFields(std::string_view(req.target).substr(q + 1), request.params);
        }
        if (req.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
            ParseFields(req.body, request.params);
        }
        auto reply = std::make_shared<PageReply>();
        if (!OnMain([this, request, reply] { *reply = standin_.ServePage(request); }))
            return Reply(res, 503, "stopping");
        if (reply->delay.count() > 0) Sleep(reply->delay);
        Reply(res, reply->status, reply->body, reply->type.c_str());
    };
    server_->Get("/.*", page);
    // Posted pages read their body here: the library refuses a form body over
    // 8 kB by itself, and a Go-Stop game log is larger. The test hook's posts
    // keep their own routes above.
    server_->Post("/(?!control/).*", [page](const Request& req, Response& res, const httplib::ContentReader& read) {
        Request full = req;
        bool fits = true;
        read([&](const char* data, std::size_t n) {
            fits = full.body.size() + n <= kMaxBodyBytes;
            if (fits) full.body.append(data, n);
            return fits;
        });
        if (!fits) return Reply(res, 413, "body too large");
        page(full, res);
    });
}

}  // namespace cardroom::standin
