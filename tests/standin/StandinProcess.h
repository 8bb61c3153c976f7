// Runs the stand-in server as a child process on free loopback ports and
// drives its test hook, for tests that talk to it over real sockets.
#pragma once

#include <nlohmann/json.hpp>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace cardroom::standin {

class StandinProcess {
public:
    struct Setup {
        bool tourna = false;                 // also open the second game channel
        std::string scriptFile;              // replies loaded at start; empty for none
        int tournaStart = -1;                // seconds to the next tournament's start; -1 for the default
        std::vector<std::string> extraArgs;  // more options, e.g. "--seed", "7", "--quick"
    };
    explicit StandinProcess(Setup setup);
    StandinProcess() : StandinProcess(Setup{}) {}
    ~StandinProcess();  // stops it
    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

    // False, with Error() saying why, when the stand-in did not come up.
    bool Started() const { return http_ != 0; }
    const std::string& Error() const { return error_; }
    QString LogPath() const;

    int WsPort() const { return ws_; }
    int TournaPort() const { return tourna_; }
    int HttpPort() const { return http_; }
    QString WsUrl() const;
    QString TournaUrl() const;  // empty without a second channel
    QString WebRoot() const;    // ends with "/"

    // GET of a path on its site (a page, or /control/...); nullopt when the request failed.
    struct Reply {
        int status = 0;
        std::string body;
    };
    std::optional<Reply> Get(const std::string& path) const;

    // Everything that arrived, in order: {"kind": "open"|"text"|"close"|"page", ...}.
    nlohmann::ordered_json Received() const;
    // Only the texts received on one channel ("main" or "tourna").
    std::vector<std::string> Texts(const std::string& channel = "main") const;
    // Only the pages asked for, in order.
    std::vector<std::string> Pages() const;

    // The next packet `protocol` is answered with `text` instead (empty: no answer).
    bool ScriptReply(int protocol, const std::string& text) const;
    // The next request of `page` gets this reply.
    bool ScriptPage(const std::string& page, const std::string& body, int status = 200, int delayMs = 0) const;
    // The next request of `page` is answered by the page itself, `delayMs` late.
    bool DelayPage(const std::string& page, int delayMs) const;
    // Sends a text to a client (the newest main-channel client when none is named).
    bool Send(const std::string& text, std::optional<int> client = std::nullopt) const;
    // Closes a client's socket from the server side.
    bool Close(std::optional<int> client = std::nullopt, int code = 1001) const;
    // A rare path of the poker tables for a client ("deck", "move", "break", "blindup", "bust", "win").
    bool Poker(const std::string& action, int client, const std::string& body = {}) const;
    // The next tournament starts `seconds` from now instead; false once it has started.
    bool MoveTournamentStart(int seconds) const;

private:
    bool Post(const std::string& path, const std::string& body) const;

    QTemporaryDir dir_;
    QProcess process_;
    std::string error_;
    int ws_ = 0;
    int tourna_ = 0;
    int http_ = 0;
};

}  // namespace cardroom::standin
