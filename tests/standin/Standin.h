// The stand-in game server: the game channels over WebSocket, the web site,
// the accounts, the scripted replies and the record of what arrived. All of
// its state lives on the Qt main thread; the web site hands its requests over.
#pragma once

#include "Accounts.h"
#include "Lobby.h"
#include "Wire.h"

#include <QObject>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <chrono>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace cardroom::standin {

namespace poker {
class PokerHall;
}
class WebSite;

enum class Channel { Main, Tourna };
const char* ChannelName(Channel channel);

// One connected game socket.
struct Client {
    int id = 0;
    Channel channel = Channel::Main;
    QPointer<QWebSocket> socket;
    std::string userId;  // the account signed in on this socket; empty before
};

struct PageRequest {
    std::string method;                              // "GET" or "POST"
    std::string page;                                // the path without its leading "/", e.g. "Version.aspx"
    std::string peer;                                // the caller's address
    std::multimap<std::string, std::string> params;  // query and form fields, decoded
    std::string Param(const std::string& key) const;
};

struct PageReply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
    std::string type = "text/plain; charset=utf-8";
    // A scripted reply that lets the page's own handler answer, `delay` late:
    // the site does its work while the caller may have given up waiting.
    bool handled = false;
};

struct Options {
    static constexpr int kFreePort = -1;  // any free port
    int wsPort = 8088;                    // 0 takes a free port too
    int tournaPort = 0;                   // 0: no second channel
    int httpPort = 8089;                  // 0 takes a free port too
    std::string portFile;
    std::string scriptFile;
    std::string logFile;
    std::chrono::seconds tournaStart{20 * 60};  // from start-up to the next tournament's start
    // The poker dealer: the shuffle's seed (random when absent), short pauses for
    // tests, and a player's turn before the table acts for it.
    std::optional<std::uint64_t> seed;
    bool quick = false;
    int turnSeconds = 20;
};

class Standin : public QObject {
    Q_OBJECT
public:
    Standin();
    ~Standin() override;

    // Binds every port on 127.0.0.1 and loads the script; false with `error`
    // set when anything fails.
    bool Start(const Options& options, std::string& error);
    int WsPort() const;
    int TournaPort() const;  // 0 when there is no second channel
    int HttpPort() const;

    Accounts& accounts() { return accounts_; }
    Lobby& lobby() { return *lobby_; }
    poker::PokerHall& poker() { return *poker_; }

    // For packet handlers.
    void Send(Client& to, const Json& packet);
    // The same by client id; false when that socket is gone.
    bool SendToClient(int clientId, const Json& packet);
    // The account signed in on `channel` under `userId` other than `except`.
    Client* SignedIn(const std::string& userId, Channel channel, const Client* except);
    // The channel that carries tournament packets: its own when open, else the main one.
    Channel TournaChannel() const;
    void Log(const std::string& line);

    // For the test hook. A scripted reply replaces the handler of the next
    // packet with that number; an empty text answers nothing.
    void ScriptReply(int protocol, std::string text);
    void ScriptPage(const std::string& page, PageReply reply);
    bool SendText(std::optional<int> clientId, const std::string& text);
    bool CloseClient(std::optional<int> clientId, int code);
    // A rare path of the poker tables ("deck", "move", "break", "blindup", "bust", "win"): "ok" or why not.
    std::string PokerControl(const std::string& action, std::optional<int> clientId, const std::string& body);
    // The next tournament starts `fromNow` from now, its notices counted as at
    // start-up; false once it has started.
    bool MoveTournamentStart(std::chrono::seconds fromNow);
    Json Clients() const;
    Json Received() const;

    // Answers one page request (a scripted reply first) and records it.
    PageReply ServePage(const PageRequest& request);

private:
    // The page's handler or static file, unscripted.
    PageReply Handle(const PageRequest& request);
    bool Listen(QWebSocketServer& server, int port, std::string& error);
    bool LoadScript(const std::string& path, std::string& error);
    void OnConnection(QWebSocketServer* server, Channel channel);
    void OnText(int clientId, const QString& message);
    void OnGone(int clientId);
    // The client with that id, or the newest on the main channel when none is named.
    Client* Pick(std::optional<int> clientId);
    void Record(Json entry);
    // Sends the tournament's start notices to its entrants as their times pass.
    void TournaNotices();

    Accounts accounts_;
    std::unique_ptr<Lobby> lobby_;
    std::unique_ptr<poker::PokerHall> poker_;
    int noticesSent_ = 0;  // how many of the start notices went out
    QWebSocketServer main_;
    QWebSocketServer tourna_;
    std::unique_ptr<WebSite> site_;
    std::map<int, Client> clients_;
    int nextClientId_ = 1;
    std::map<int, std::deque<std::string>> scriptedReplies_;
    std::map<std::string, std::deque<PageReply>> scriptedPages_;
    Json received_ = Json::array();

    std::mutex logMutex_;
    std::FILE* log_ = stderr;
};

}  // namespace cardroom::standin
