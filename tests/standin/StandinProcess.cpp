/*
 * Starts the server program, learns its ports from a file that it writes, and then turns calls
 * into HTTP requests to its site. The constructor does the whole start and records a failure in
 * error_, leaving http_ at 0; Get and Post check that through Started() and send nothing until it
 * is set. The scripting and sending methods only build a path and body for Post, while Texts and
 * Pages filter the record that Received fetches through Get. The destructor prints the end of the
 * log if the test failed, then stops the process.
 */
#include "StandinProcess.h"

#include <httplib.h>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>

namespace cardroom::standin {

namespace {

// Applies to each of the two waits in the constructor, so a slow start can take close to twice
// this long before it is given up.
constexpr int kStartMs = 10000;
constexpr qsizetype kLogTailLines = 120;

// Each request gets a client of its own, so the const methods share no connection. A page scripted
// to answer later than the 10 s read timeout counts as a failed request.
httplib::Client Site(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(2, 0);
    client.set_read_timeout(10, 0);
    client.set_url_encode(false);  // paths go out byte for byte: tests encode their queries themselves
    return client;
}

// Encodes only the value; path and key must already be fit for a URL. The separator depends on the
// path: "/control/page" goes on with "?name=", while "/control/poker?client=2" goes on with
// "&action=".
std::string WithQuery(std::string path, const std::string& key, const std::string& value) {
    path += path.find('?') == std::string::npos ? '?' : '&';
    return path + key + "=" + httplib::detail::encode_query_param(value);
}

}  // namespace

StandinProcess::StandinProcess(Setup setup) {
    const QString portFile = dir_.filePath(QStringLiteral("ports"));
    // Port 0 lets the system pick free ports, so test programs running side by side do not
    // collide. The numbers picked come back through the port file.
    QStringList args = {QStringLiteral("--ws-port"),   QStringLiteral("0"),
                        QStringLiteral("--http-port"), QStringLiteral("0"),
                        QStringLiteral("--port-file"), portFile,
                        QStringLiteral("--log"),       LogPath()};
    if (setup.tourna) args << QStringLiteral("--tourna-port") << QStringLiteral("free");
    if (!setup.scriptFile.empty()) args << QStringLiteral("--script") << QString::fromStdString(setup.scriptFile);
    // Zero is a real value and is passed on; only a negative one leaves the option out, so the
    // server uses its default.
    if (setup.tournaStart >= 0) args << QStringLiteral("--tourna-start") << QString::number(setup.tournaStart);
    for (const std::string& arg : setup.extraArgs) args << QString::fromStdString(arg);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server ends with the test even when the test dies first: an orphan
    // would hold the test's output open and stall the test runner.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(QStringLiteral(CARDROOM_STANDIN_PATH), args);
    if (!process_.waitForStarted(kStartMs)) {
        error_ = "cannot start " CARDROOM_STANDIN_PATH;
        return;
    }
    // The port file appears once every port is bound.
    const QDeadlineTimer deadline(kStartMs);
    while (!QFile::exists(portFile)) {
        // This wait is also the pause between two looks for the file. A server that exits early,
        // for example over a bad option, is reported at once instead of after the full deadline.
        if (process_.waitForFinished(20)) {
            error_ = "the stand-in ended with " + std::to_string(process_.exitCode());
            return;
        }
        if (deadline.hasExpired()) {
            error_ = "the stand-in wrote no port file";
            return;
        }
    }
    QFile file(portFile);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = "cannot read the port file";
        return;
    }
    int http = 0;
    // Reads lines such as "ws=40001". A line without exactly one "=" is skipped, which covers the
    // empty piece after a final newline, and a value that is no number becomes 0 and is caught by
    // the check below.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> pair = line.split('=');
        if (pair.size() != 2) continue;
        const int port = pair[1].toInt();
        if (pair[0] == "ws") ws_ = port;
        if (pair[0] == "tourna") tourna_ = port;
        if (pair[0] == "http") http = port;
    }
    // tourna_ is not checked, because 0 is its normal value when no second channel was asked for.
    if (ws_ == 0 || http == 0) {
        error_ = "the port file names no ports";
        return;
    }
    // Set last, since Started() looks at nothing else: every return above leaves the object not
    // started, even when ws_ already has a value.
    http_ = http;
}

// The log is read while dir_ still exists. Members are destroyed in reverse order, so dir_,
// declared before process_, also outlives the process that writes into it.
StandinProcess::~StandinProcess() {
    // A failed test shows what the server last saw and said.
    if (::testing::Test::HasFailure()) {
        QFile log(LogPath());
        if (log.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> lines = log.readAll().split('\n');
            // With 500 pieces this starts at 380; with 40 the difference is negative and the whole
            // log is printed.
            const qsizetype from = std::max<qsizetype>(0, lines.size() - kLogTailLines);
            std::fprintf(stderr, "--- the stand-in's last %lld log lines ---\n",
                         static_cast<long long>(lines.size() - from));
            for (qsizetype i = from; i < lines.size(); ++i) std::fprintf(stderr, "%s\n", lines[i].constData());
        }
    }
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    // Gives the server 5 s to end on the polite signal before it is killed; the second wait
    // collects the killed process.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QString StandinProcess::LogPath() const {
    return dir_.filePath(QStringLiteral("standin.log"));
}
QString StandinProcess::WsUrl() const {
    return QStringLiteral("ws://127.0.0.1:%1").arg(ws_);
}
QString StandinProcess::TournaUrl() const {
    return tourna_ ? QStringLiteral("ws://127.0.0.1:%1").arg(tourna_) : QString();
}
QString StandinProcess::WebRoot() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(http_);
}

// An error status such as 404 still yields a Reply. Only a server that did not start or a failed
// exchange gives nullopt.
std::optional<StandinProcess::Reply> StandinProcess::Get(const std::string& path) const {
    if (!Started()) return std::nullopt;
    auto client = Site(http_);
    const auto result = client.Get(path.c_str());
    if (!result) return std::nullopt;
    return Reply{result->status, result->body};
}

// Anything but 200 becomes false, so a malformed parameter (400), an unknown client (404), a
// tournament already under way (409) and a stopping server (503) look alike to the caller.
bool StandinProcess::Post(const std::string& path, const std::string& body) const {
    if (!Started()) return false;
    auto client = Site(http_);
    const auto result = client.Post(path.c_str(), body, "text/plain");
    return result && result->status == 200;
}

// Fetches the whole record anew on each call. Parsing is told not to throw, and a body that is no
// JSON array gives an empty list, as a failed request does.
nlohmann::ordered_json StandinProcess::Received() const {
    const auto reply = Get("/control/received");
    if (!reply || reply->status != 200) return nlohmann::ordered_json::array();
    auto list = nlohmann::ordered_json::parse(reply->body, nullptr, false);
    return list.is_array() ? list : nlohmann::ordered_json::array();
}

std::vector<std::string> StandinProcess::Texts(const std::string& channel) const {
    std::vector<std::string> texts;
    for (const auto& entry : Received()) {
        if (entry.value("kind", "") == "text" && entry.value("channel", "") == channel)
            texts.push_back(entry.value("text", ""));
    }
    return texts;
}

std::vector<std::string> StandinProcess::Pages() const {
    std::vector<std::string> pages;
    for (const auto& entry : Received()) {
        if (entry.value("kind", "") == "page") pages.push_back(entry.value("page", ""));
    }
    return pages;
}

bool StandinProcess::ScriptReply(int protocol, const std::string& text) const {
    return Post("/control/reply?protocol=" + std::to_string(protocol), text);
}

bool StandinProcess::ScriptPage(const std::string& page, const std::string& body, int status, int delayMs) const {
    std::string path = WithQuery("/control/page", "name", page);
    path += "&status=" + std::to_string(status) + "&delay_ms=" + std::to_string(delayMs);
    return Post(path, body);
}

// Sends no status and an empty body, because "handled=1" leaves the content to the page and only
// the delay matters.
bool StandinProcess::DelayPage(const std::string& page, int delayMs) const {
    return Post(WithQuery("/control/page", "name", page) + "&delay_ms=" + std::to_string(delayMs) + "&handled=1", "");
}

bool StandinProcess::Send(const std::string& text, std::optional<int> client) const {
    return Post(client ? "/control/send?client=" + std::to_string(*client) : "/control/send", text);
}

// The code always goes first, so the optional client can be added with "&". The site accepts codes
// from 1000 to 4999 and refuses others, which returns false.
bool StandinProcess::Close(std::optional<int> client, int code) const {
    std::string path = "/control/close?code=" + std::to_string(code);
    if (client) path += "&client=" + std::to_string(*client);
    return Post(path, {});
}

bool StandinProcess::MoveTournamentStart(int seconds) const {
    return Post("/control/tourna-start?seconds=" + std::to_string(seconds), {});
}

bool StandinProcess::Poker(const std::string& action, int client, const std::string& body) const {
    return Post(WithQuery("/control/poker?client=" + std::to_string(client), "action", action), body);
}

}  // namespace cardroom::standin
