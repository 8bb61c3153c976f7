/*
 * Runs the server side of the game for tests, driven by Qt signals once Start has returned true. A
 * text message reaches OnText, which records it, parses it and lets the next scripted reply for
 * its number answer, or else the registered handler. A page request takes the same route through
 * ServePage: record, script, then Handle. Both routes share the client map, the script queues and
 * the record without a lock, so they must run on one thread; only the log is locked. OnGone is the
 * one place that removes a client, after the poker hall and the lobby have let the player go.
 */
#include "Standin.h"

#include "Handlers.h"
#include "WebSite.h"
#include "poker/PokerHall.h"

#include <QDateTime>
#include <QHostAddress>
#include <QTimer>

#include <fstream>
#include <iterator>
#include <random>

namespace cardroom::standin {

namespace {

// Far above any packet of the game; a larger message is refused by the socket.
constexpr qint64 kMaxMessageBytes = 64 * 1024;

// The tournament start notices: flag and how long before the start each goes out.
struct StartNotice {
    int flag;
    // Zero means the start itself.
    std::chrono::seconds before;
};
// Keep these ordered from the longest lead to the shortest: noticesSent_ is both the count of
// notices done with and the index of the next one.
constexpr StartNotice kStartNotices[] = {{0, std::chrono::minutes(5)}, {1, std::chrono::minutes(1)}, {2, {}}};

}  // namespace

const char* ChannelName(Channel channel) {
    return channel == Channel::Main ? "main" : "tourna";
}

// A missing key and an empty value both give an empty string; a caller that must tell them apart
// has to look in params.
std::string PageRequest::Param(const std::string& key) const {
    const auto it = params.find(key);
    return it == params.end() ? std::string{} : it->second;
}

// Nothing listens yet; the ports open in Start.
Standin::Standin()
    : main_(QStringLiteral("cardroom-standin"), QWebSocketServer::NonSecureMode),
      tourna_(QStringLiteral("cardroom-standin-tourna"), QWebSocketServer::NonSecureMode) {}

Standin::~Standin() {
    site_.reset();  // stops the web site's threads before the state they reach goes
    // The sockets are our children and would report their close from ~QObject,
    // after the tables they report into are gone.
    for (auto& [id, client] : clients_)
        if (client.socket) client.socket->disconnect(this);
    // log_ is stderr when no log file was named or it did not open, and that stream is not ours to
    // close.
    if (log_ != stderr) std::fclose(log_);
}

// The lobby and the poker hall are built before any port opens, because OnGone uses both without a
// check. A failure does not undo earlier steps: a port already open stays open until the object is
// destroyed.
bool Standin::Start(const Options& options, std::string& error) {
    if (!options.logFile.empty()) {
        log_ = std::fopen(options.logFile.c_str(), "a");
        if (!log_) {
            // Back to stderr, so that Log and the destructor always have a stream to work with.
            log_ = stderr;
            error = "cannot open the log file " + options.logFile;
            return false;
        }
    }
    if (!options.scriptFile.empty() && !LoadScript(options.scriptFile, error)) return false;
    lobby_ = std::make_unique<Lobby>(std::chrono::system_clock::now(), options.tournaStart);
    // The shuffle is seeded from the system's entropy unless a test names a seed.
    std::random_device entropy;
    // Two draws fill the two halves of the 64-bit seed. The optional itself is tested, not its
    // value, so a seed of 0 named by a test is used as given.
    const std::uint64_t seed = options.seed ? *options.seed : (std::uint64_t{entropy()} << 32) ^ entropy();
    poker::HallOptions hall{.seed = seed, .quick = options.quick, .turnSeconds = options.turnSeconds};
    poker_ = std::make_unique<poker::PokerHall>(*this, hall);
    // Notices whose time passed before start-up are not sent.
    const auto untilStart = lobby_->NextTournament().starts - std::chrono::system_clock::now();
    // With a start 2 seconds away, the five-minute and one-minute notices count as passed and
    // noticesSent_ becomes 2, which leaves the start notice. With 20 minutes to go it stays 0.
    for (const StartNotice& notice : kStartNotices) noticesSent_ += untilStart <= notice.before ? 1 : 0;
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, [this] { TournaNotices(); });
    // One check a second, so a notice can be about a second late.
    clock->start(1000);
    if (!Listen(main_, options.wsPort, error)) return false;
    // Connecting after listening loses no client: the signal comes from the event loop, which does
    // not run between these two lines.
    connect(&main_, &QWebSocketServer::newConnection, this, [this] { OnConnection(&main_, Channel::Main); });
    if (options.tournaPort != 0) {  // kFreePort here asks for a free port
        if (!Listen(tourna_, options.tournaPort, error)) return false;
        connect(&tourna_, &QWebSocketServer::newConnection, this, [this] { OnConnection(&tourna_, Channel::Tourna); });
    }
    site_ = std::make_unique<WebSite>(*this);
    // This port does not pass through Listen, so the free-port marker is turned into 0 here.
    if (!site_->Start(options.httpPort == Options::kFreePort ? 0 : options.httpPort, error)) return false;
    // Logs the ports really bound, which the options do not tell when a free port was asked for.
    Log("listening: ws " + std::to_string(WsPort()) + ", tourna " + std::to_string(TournaPort()) + ", http " +
        std::to_string(HttpPort()));
    return true;
}

bool Standin::Listen(QWebSocketServer& server, int port, std::string& error) {
    if (port == Options::kFreePort) port = 0;
    // The range is checked before the cast, because quint16 wraps: 65536 would become 0 and open
    // some free port instead of failing.
    if (port < 0 || port > 65535 || !server.listen(QHostAddress::LocalHost, static_cast<quint16>(port))) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + server.errorString().toStdString();
        return false;
    }
    return true;
}

// The bound port, or 0 while the server is not listening.
int Standin::WsPort() const {
    return main_.serverPort();
}
int Standin::TournaPort() const {
    return tourna_.isListening() ? tourna_.serverPort() : 0;
}
int Standin::HttpPort() const {
    return site_ ? site_->Port() : 0;
}

// Fills the same queues as ScriptReply and ScriptPage, in the order of the file. Rows ahead of a
// bad one are already queued when it returns false.
bool Standin::LoadScript(const std::string& path, std::string& error) {
    std::ifstream in(path);
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // fails the check below.
    const Json script = Json::parse(std::istreambuf_iterator<char>(in), {}, nullptr, false);
    if (!in || !script.is_object()) {
        error = "cannot read the script " + path + " (one JSON object)";
        return false;
    }
    for (const Json& row : script.value("replies", Json::array())) {
        if (!row.is_object() || !row.contains("protocol") || !row["protocol"].is_number_integer()) {
            error = "script " + path + ": every reply needs an integer \"protocol\"";
            return false;
        }
        // A row with neither a packet object nor a text string queues an empty text, so OnText
        // swallows that packet unanswered. When both are there, the packet wins.
        std::string text;
        if (row.contains("packet") && row["packet"].is_object()) {
            text = Write(row["packet"]);
        } else if (row.contains("text") && row["text"].is_string()) {
            text = row["text"].get<std::string>();
        }
        ScriptReply(row["protocol"].get<int>(), std::move(text));
    }
    for (const Json& row : script.value("pages", Json::array())) {
        if (!row.is_object() || !row.contains("page") || !row["page"].is_string()) {
            error = "script " + path + ": every page reply needs a \"page\"";
            return false;
        }
        // `handled` stays false, so a page from the script file replaces the page's handler; only
        // a caller of ScriptPage can ask for the late handler answer.
        PageReply reply;
        reply.status = row.value("status", 200);
        reply.body = row.value("body", std::string{});
        reply.delay = std::chrono::milliseconds(row.value("delay_ms", 0));
        ScriptPage(row["page"].get<std::string>(), std::move(reply));
    }
    return true;
}

void Standin::OnConnection(QWebSocketServer* server, Channel channel) {
    // Takes every waiting connection, until the server returns null.
    while (QWebSocket* socket = server->nextPendingConnection()) {
        // A pending socket starts as a child of its server and would be deleted with it; from here
        // on it belongs to this object.
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
        // Ids only grow and are not reused, so a late signal cannot reach another client, and Pick
        // can take the highest id as the newest.
        const int id = nextClientId_++;
        clients_[id] = Client{id, channel, socket, {}};
        // The lambdas hold the id, not a pointer to the Client, because the map entry may be
        // erased first; OnText and OnGone look it up and return when it is missing.
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& message) { OnText(id, message); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id, channel](const QByteArray& bytes) {
            // Recorded for the tests, never answered.
            Record({{"kind", "binary"},
                    {"client", id},
                    {"channel", ChannelName(channel)},
                    {"text", QString::fromUtf8(bytes).toStdString()}});
            Log("client " + std::to_string(id) + ": binary message ignored");
        });
        connect(socket, &QWebSocket::disconnected, this, [this, id] { OnGone(id); });
        Record({{"kind", "open"}, {"client", id}, {"channel", ChannelName(channel)}});
        Log("client " + std::to_string(id) + " opened on " + ChannelName(channel));
    }
}

void Standin::OnGone(int clientId) {
    const auto it = clients_.find(clientId);
    if (it == clients_.end()) return;
    // Not a plain delete: this runs inside the socket's own signal. The deletion waits for the
    // event loop, so the close code can still be read below.
    if (it->second.socket) it->second.socket->deleteLater();
    poker_->ClientGone(clientId);
    lobby_->Leave(clientId);
    const int code = it->second.socket ? int(it->second.socket->closeCode()) : 0;
    Record({{"kind", "close"}, {"client", clientId}, {"channel", ChannelName(it->second.channel)}, {"code", code}});
    Log("client " + std::to_string(clientId) + " closed");
    // Erased last, since the record and the log line above still read the entry.
    clients_.erase(it);
}

void Standin::OnText(int clientId, const QString& message) {
    const auto it = clients_.find(clientId);
    if (it == clients_.end()) return;
    Client& from = it->second;
    const std::string text = message.toStdString();
    // Recorded before parsing, so tests also see text that is no packet. The record keeps the text
    // as it came; the log gets it through Masked.
    Record({{"kind", "text"}, {"client", clientId}, {"channel", ChannelName(from.channel)}, {"text", text}});
    Log("<- " + std::to_string(clientId) + " " + Masked(text));

    const std::optional<Packet> packet = ParsePacket(text);
    if (!packet) {
        Log("client " + std::to_string(clientId) + ": not a packet, ignored");
        return;
    }
    // Each matching packet uses up one queued reply, an empty one included. With two replies
    // queued for 27, the third packet 27 goes to the handler again.
    if (auto scripted = scriptedReplies_.find(packet->protocol);
        scripted != scriptedReplies_.end() && !scripted->second.empty()) {
        const std::string reply = std::move(scripted->second.front());
        scripted->second.pop_front();
        if (!reply.empty() && from.socket) {
            from.socket->sendTextMessage(QString::fromStdString(reply));
            Log("-> " + std::to_string(clientId) + " " + reply + " (scripted)");
        }
        return;
    }
    const auto& handlers = PacketHandlers();
    const auto handler = handlers.find(packet->protocol);
    if (handler == handlers.end()) {
        Log("client " + std::to_string(clientId) + ": no handler for " + std::to_string(packet->protocol));
        return;
    }
    handler->second(*this, from, *packet);
}

void Standin::Send(Client& to, const Json& packet) {
    const std::string text = Write(packet);
    // The QPointer turns null once the socket is deleted; the packet is then dropped without a log
    // line.
    if (!to.socket) return;
    to.socket->sendTextMessage(QString::fromStdString(text));
    Log("-> " + std::to_string(to.id) + " " + text);
}

// True means the id is known, not that the packet was delivered.
bool Standin::SendToClient(int clientId, const Json& packet) {
    const auto it = clients_.find(clientId);
    if (it == clients_.end()) return false;
    Send(it->second, packet);
    return true;
}

std::string Standin::PokerControl(const std::string& action, std::optional<int> clientId, const std::string& body) {
    return poker_->Control(action, clientId, body);
}

// `except` is compared by address, so it must point into clients_; null excludes nobody. An empty
// userId would match a socket that has not signed in.
Client* Standin::SignedIn(const std::string& userId, Channel channel, const Client* except) {
    for (auto& [id, client] : clients_) {
        if (&client != except && client.channel == channel && client.userId == userId) return &client;
    }
    return nullptr;
}

Channel Standin::TournaChannel() const {
    return tourna_.isListening() ? Channel::Tourna : Channel::Main;
}

bool Standin::MoveTournamentStart(std::chrono::seconds fromNow) {
    Tournament& next = lobby_->NextTournament();
    const auto now = std::chrono::system_clock::now();
    if (next.finished || now >= next.starts) return false;
    // Rounded down to a whole second, so the start can come up to a second earlier than asked.
    const auto starts = std::chrono::floor<std::chrono::seconds>(now + fromNow);
    const auto shift = starts - next.starts;
    // Opening and closing move by the same shift, which keeps their distance from the start.
    next.opens += shift;
    next.closes += shift;
    next.starts = starts;
    // As at start-up: the notices whose time has already passed are not sent.
    int passed = 0;
    for (const StartNotice& notice : kStartNotices) passed += starts - now <= notice.before ? 1 : 0;
    // Never lowered, so a notice is not sent twice. After the five-minute notice, a move to 10
    // minutes ahead gives passed = 0 and the count stays 1; a move to 30 seconds ahead gives 2,
    // and only the start notice is left.
    noticesSent_ = std::max(noticesSent_, passed);
    Log("tournament " + std::to_string(next.seq) + " starts in " + std::to_string(fromNow.count()) + " s");
    return true;
}

void Standin::TournaNotices() {
    const Tournament& next = lobby_->NextTournament();
    const auto untilStart = next.starts - std::chrono::system_clock::now();
    // A loop, so that several notices that fell due since the last tick go out together, in order.
    while (noticesSent_ < static_cast<int>(std::size(kStartNotices)) &&
           untilStart <= kStartNotices[noticesSent_].before) {
        Json packet = NewPacket(PT_HM_TOUR_USER_READY);
        packet["flag"] = kStartNotices[noticesSent_].flag;
        packet["room_index"] = 0;
        packet["slot"] = 0;
        packet["holdemtype"] = next.kind;
        for (auto& [id, client] : clients_) {
            // Only sockets signed in at this moment are reached. The count below rises even if
            // there were none, so a later login does not get this notice.
            if (client.channel == TournaChannel() && next.applied.contains(client.userId)) Send(client, packet);
        }
        ++noticesSent_;
    }
}

void Standin::Log(const std::string& line) {
    const std::string stamp = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
    // Keeps lines from different threads whole. The stamp is taken before the lock, so
    // neighbouring lines can be slightly out of order.
    std::lock_guard lock(logMutex_);
    std::fprintf(log_, "%s standin: %s\n", stamp.c_str(), line.c_str());
    // Flushed line by line, so the log is complete up to the last line even if the process is
    // killed.
    std::fflush(log_);
}

void Standin::ScriptReply(int protocol, std::string text) {
    scriptedReplies_[protocol].push_back(std::move(text));
}

void Standin::ScriptPage(const std::string& page, PageReply reply) {
    scriptedPages_[page].push_back(std::move(reply));
}

// A named id may be on either channel, but without one only the main channel is searched.
Client* Standin::Pick(std::optional<int> clientId) {
    if (clientId) {
        const auto it = clients_.find(*clientId);
        return it == clients_.end() ? nullptr : &it->second;
    }
    for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        if (it->second.channel == Channel::Main) return &it->second;
    }
    return nullptr;
}

// The text goes out unparsed, so a test can send something that is no valid packet.
bool Standin::SendText(std::optional<int> clientId, const std::string& text) {
    Client* client = Pick(clientId);
    if (!client || !client->socket) return false;
    client->socket->sendTextMessage(QString::fromStdString(text));
    Log("-> " + std::to_string(client->id) + " " + text + " (sent by the test)");
    return true;
}

bool Standin::CloseClient(std::optional<int> clientId, int code) {
    Client* client = Pick(clientId);
    if (!client || !client->socket) return false;
    client->userId.clear();  // signed out at once, so a new login is not "already connected"
    Log("closing client " + std::to_string(client->id) + " with " + std::to_string(code));
    // The entry stays in clients_ until the socket reports its disconnect and OnGone runs.
    client->socket->close(static_cast<QWebSocketProtocol::CloseCode>(code));
    return true;
}

Json Standin::Clients() const {
    Json list = Json::array();
    for (const auto& [id, client] : clients_) {
        list.push_back({{"client", id}, {"channel", ChannelName(client.channel)}, {"user", client.userId}});
    }
    return list;
}

Json Standin::Received() const {
    return received_;
}

void Standin::Record(Json entry) {
    received_.push_back(std::move(entry));
}

PageReply Standin::ServePage(const PageRequest& request) {
    Json params = Json::object();
    for (const auto& [key, value] : request.params) {
        // For a repeated field the record keeps the first value.
        if (!params.contains(key)) params[key] = value;
    }
    Record({{"kind", "page"}, {"method", request.method}, {"page", request.page}, {"params", params}});
    Log("page " + request.method + " " + request.page);

    if (auto scripted = scriptedPages_.find(request.page);
        scripted != scriptedPages_.end() && !scripted->second.empty()) {
        PageReply reply = std::move(scripted->second.front());
        scripted->second.pop_front();
        if (!reply.handled) return reply;
        // Saved because Handle's reply overwrites it. The delay is only handed back with the
        // reply; nothing waits here, so the game sockets are not held up.
        const auto delay = reply.delay;
        reply = Handle(request);
        reply.delay = delay;
        return reply;
    }
    return Handle(request);
}

// A handler comes before a static file of the same name.
PageReply Standin::Handle(const PageRequest& request) {
    const auto& handlers = PageHandlers();
    const auto handler = handlers.find(request.page);
    if (handler != handlers.end()) return handler->second(*this, request);
    return StaticPage(request.page).value_or(PageReply{404, "not found", {}});
}

}  // namespace cardroom::standin
