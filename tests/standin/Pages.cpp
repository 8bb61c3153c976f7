// The web site's page handlers, one per page name, and the static files
// (banners, popup, terms page) under site/.
#include "Handlers.h"

#include <QFile>

#include <charconv>
#include <chrono>
#include <string>

namespace cardroom::standin {

namespace {

// The application version the site requires: the build profile's default.
constexpr int kRequiredVersion = 1;
// Play money every new account starts with.
constexpr std::int64_t kSignUpMoney = 100'000;
// The referral code for sign-ups without a referrer.
constexpr const char* kDefaultCode = "Default";

PageReply Text(std::string body) {
    return {200, std::move(body), {}};
}

PageReply BadRequest(const char* why) {
    return {400, why, {}};
}

std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PageReply UserIp(Standin&, const PageRequest& request) {
    return Text(request.peer);
}

// Comma fields, the first the required version; the others are not read.
PageReply Version(Standin&, const PageRequest&) {
    return Text(std::to_string(kRequiredVersion) + ",0");
}

// Four comma fields: the game host and port, then the desktop and phone download links.
PageReply TcpInfo(Standin& server, const PageRequest&) {
    const std::string site = "http://127.0.0.1:" + std::to_string(server.HttpPort()) + "/";
    return Text("127.0.0.1," + std::to_string(server.WsPort()) + "," + site + "download/cardroom," + site +
                "download/cardroom-mobile");
}

// With page=-1, the number of unread messages; the message list itself is not served.
PageReply NoteList(Standin& server, const PageRequest& request) {
    if (request.Param("page") != "-1") return {404, "not found", {}};
    const Account* account = server.accounts().Find(request.Param("userid"));
    return Text(std::to_string(account ? account->unreadNotes : 0));
}

// The lobby's games counter, looked up by nick ("userid" carries the nick).
PageReply UserLobbyInfo(Standin& server, const PageRequest& request) {
    if (request.Param("type") != "hand_pan") return BadRequest("type=hand_pan");
    const Account* account = server.accounts().FindByNick(request.Param("userid"));
    return Text(std::to_string(account ? account->wins + account->losses : 0) + "판");
}

// Adult verification of a device: "1" verified (every device here), "0" not yet, "2" not an adult.
PageReply UserTestify(Standin&, const PageRequest& request) {
    return Text(request.Param("device_id").empty() ? "0" : "1");
}

// The game-service road: "1" when the account exists with that password.
PageReply CheckLogin(Standin& server, const PageRequest& request) {
    const Account* account = server.accounts().Find(request.Param("id"));
    return Text(account && account->password == request.Param("pass") ? "1" : "0");
}

// Action 1, the id check: "-1" id taken, "-2" nick taken, "-1-2" both, "1" both free.
PageReply CheckIdAndNick(Standin& server, const PageRequest& request) {
    const bool idTaken = server.accounts().Find(request.Param("id")) != nullptr;
    const bool nickTaken = server.accounts().FindByNick(request.Param("nick")) != nullptr;
    if (idTaken || nickTaken) return Text(std::string(idTaken ? "-1" : "") + (nickTaken ? "-2" : ""));
    return Text("1");
}

// Action 2, the nickname check: "-2" taken, "1" free.
PageReply CheckNick(Standin& server, const PageRequest& request) {
    return Text(server.accounts().FindByNick(request.Param("nick")) ? "-2" : "1");
}

// Actions 10 (the sign-up form) and 3 (the simple sign-up): "1" signed up,
// "3" unknown referral code, "4" id or nick taken. The code is the default
// one or the id of an existing account.
PageReply SignUp(Standin& server, const PageRequest& request) {
    Account account{.id = request.Param("id"), .password = request.Param("pass"), .nick = request.Param("nick")};
    if (account.id.empty() || account.nick.empty() || account.password.empty()) return BadRequest("id, nick and pass");
    const std::string code = request.Param("codestr");
    if (code != kDefaultCode && !server.accounts().Find(code)) return Text("3");
    account.money = kSignUpMoney;
    account.exchangePassword = request.Param("hpass");
    account.phone = request.Param("phone");
    account.bank = request.Param("bank");
    account.bankAccount = request.Param("account");
    account.holder = request.Param("deposit");
    account.referrer = code;
    const std::string id = account.id;
    if (!server.accounts().Create(std::move(account))) return Text("4");
    server.Log("signed up " + id);
    return Text("1");
}

PageReply RegisterUser(Standin& server, const PageRequest& request) {
    static const std::map<std::string, PageHandler> actions = {
        {"checklogin", CheckLogin}, {"1", CheckIdAndNick}, {"2", CheckNick}, {"3", SignUp}, {"10", SignUp},
    };
    const auto action = actions.find(request.Param("action"));
    if (action == actions.end()) return BadRequest("unknown action");
    return action->second(server, request);
}

// The id of the account with that nick; empty when there is none.
std::string IdOfNick(Standin& server, const std::string& nick) {
    const Account* account = server.accounts().FindByNick(nick);
    return account ? account->id : std::string{};
}

PageReply TournaReadList(Standin& server, const PageRequest& request) {
    return Text(
        server.lobby().TournamentList(IdOfNick(server, request.Param("user_name")), std::chrono::system_clock::now()));
}

// "1" when the player with that nick applied to tournament `seq`, else "0".
PageReply TournaApplyInfo(Standin& server, const PageRequest& request) {
    const Tournament* t = server.lobby().FindTournament(WholeNumber(request.Param("seq")).value_or(0));
    const std::string id = IdOfNick(server, request.Param("user_name"));
    return Text(t && !id.empty() && t->applied.contains(id) ? "1" : "0");
}

// Applies and takes the buy-in and fee: "1," and the money left, or a refusal code.
PageReply TournaRegister(Standin& server, const PageRequest& request) {
    Tournament* t = server.lobby().FindTournament(WholeNumber(request.Param("seq")).value_or(0));
    Account* account = server.accounts().Find(request.Param("user_id"));
    const auto now = std::chrono::system_clock::now();
    if (!t || t->finished) return Text("-3");
    if (!account || !account->approved) return Text("-4");
    if (now < t->opens || now >= t->closes) return Text("-11");
    if (t->applied.contains(account->id)) return Text("0");
    if (t->Entrants() >= t->maxEntrants) return Text("-2");
    if (account->money < t->Cost()) return Text("-1");
    account->money -= t->Cost();
    t->applied.insert(account->id);
    return Text("1," + std::to_string(account->money));
}

// The final ranking of a finished tournament: "place,amount,nick" records, each closed by "#".
PageReply TournaTabInfo(Standin& server, const PageRequest& request) {
    const Tournament* t = server.lobby().FindTournament(WholeNumber(request.Param("seq")).value_or(0));
    std::string body;
    if (t && t->finished) {
        for (const std::string& record : t->ranking) body += record + "#";
    }
    return Text(body);
}

const char* TypeOf(const std::string& page) {
    if (page.ends_with(".png") || page.ends_with(".jpg")) return "image/png";  // every picture is a PNG
    if (page.ends_with(".html")) return "text/html; charset=utf-8";
    return "text/plain; charset=utf-8";
}

}  // namespace

const std::map<std::string, PageHandler>& PageHandlers() {
    static const std::map<std::string, PageHandler> handlers = {
        {"GetUserIP.aspx", UserIp},
        {"Version.aspx", Version},
        {"TcpInfo.aspx", TcpInfo},
        {"NoteList.aspx", NoteList},
        {"UserLobbyInfo.aspx", UserLobbyInfo},
        {"UserTestify.aspx", UserTestify},
        {"Registeruser.aspx", RegisterUser},
        {"TournaReadList.aspx", TournaReadList},
        {"TournaApplyInfo.aspx", TournaApplyInfo},
        {"TournaRegister.aspx", TournaRegister},
        {"TournaTabInfo.aspx", TournaTabInfo},
    };
    return handlers;
}

std::optional<PageReply> StaticPage(const std::string& page) {
    if (page.empty() || page.find("..") != std::string::npos) return std::nullopt;
    QFile file(QStringLiteral(":/site/") + QString::fromStdString(page));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return PageReply{200, bytes.toStdString(), {}, TypeOf(page)};
}

}  // namespace cardroom::standin
