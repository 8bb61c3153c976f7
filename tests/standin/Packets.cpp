// The game channel's packet handlers, one per packet number.
#include "Handlers.h"

#include <string>

namespace cardroom::standin {

namespace {

// Login results the client tells apart.
constexpr int kLoginOk = 1;
constexpr int kLoginAlreadyConnected = -1;
constexpr int kLoginWrongPassword = -2;
constexpr int kLoginNotApproved = -3;

const char* const kNoticeLine = "로컬 테스트 서버입니다. 플레이 머니로 즐기세요.";

Json LoginAnswer(int result, const Account* account) {
    Json packet = NewPacket(PT_USER_LOGIN_ANS);
    packet["result"] = result;
    packet["user_id"] = account ? account->id : "";
    packet["user_nick"] = account ? account->nick : "";
    packet["money"] = Number(account ? static_cast<double>(account->money) : 0);
    packet["coin"] = account ? account->manager : 0;
    packet["gift"] = account ? account->nation : 0;  // sent back as "nation" by a second window
    packet["avata"] = account ? account->avata : 0;
    // Comma fields counted from 0: 1 saved money, 2 nation, 3 charge amount, 8 degree.
    packet["data"] = account ? "0," + std::to_string(account->save) + "," + std::to_string(account->nation) + "," +
                                   std::to_string(account->charge) + ",0,0,0,0," + std::to_string(account->degree)
                             : "";
    packet["key"] = "";
    return packet;
}

// The account signed in on this socket; nullptr (and a log line) before a login.
Account* SignedInAccount(Standin& server, Client& from, const char* what) {
    Account* account = from.userId.empty() ? nullptr : server.accounts().Find(from.userId);
    if (!account) server.Log("client " + std::to_string(from.id) + ": " + what + " before a login, ignored");
    return account;
}

void UserLogin(Standin& server, Client& from, const Packet& packet) {
    const std::string id = packet.Text("user_id");
    Account* account = server.accounts().Find(id);
    int result = kLoginOk;
    if (!account || account->password != packet.Text("user_pass")) {
        result = kLoginWrongPassword;
    } else if (!account->approved) {
        result = kLoginNotApproved;
    } else if (server.SignedIn(id, from.channel, &from)) {
        result = kLoginAlreadyConnected;
    }
    if (result == kLoginOk) from.userId = id;
    server.Send(from, LoginAnswer(result, result == kLoginOk ? account : nullptr));
}

// A login without a password: only for an id already signed in with its
// password on another main-channel socket (the tournament channel, a second window).
void AutoLogin(Standin& server, Client& from, const Packet& packet) {
    const std::string id = packet.Text("user_id");
    Account* account = server.accounts().Find(id);
    if (!account || !server.SignedIn(id, Channel::Main, &from)) {
        server.Send(from, LoginAnswer(kLoginWrongPassword, nullptr));
        return;
    }
    from.userId = id;
    server.Send(from, LoginAnswer(kLoginOk, account));
}

void NoticeRequest(Standin& server, Client& from, const Packet&) {
    if (!SignedInAccount(server, from, "notice request")) return;
    Json packet = NewPacket(PT_NOTICE_MSG);
    packet["flag"] = 0;
    packet["msg"] = kNoticeLine;
    server.Send(from, packet);
}

void ReadMoney(Standin& server, Client& from, const Packet&) {
    const Account* account = SignedInAccount(server, from, "money request");
    if (!account) return;
    Json packet = NewPacket(PT_DB_USER_READ_MONEY);
    packet["userid"] = account->id;
    packet["money"] = Number(static_cast<double>(account->money));
    packet["save"] = Number(static_cast<double>(account->save));
    packet["free"] = 0;
    server.Send(from, packet);
}

void UserRecord(Standin& server, Client& from, const Packet& packet) {
    const Account* account = SignedInAccount(server, from, "user record request");
    if (!account) return;
    Json answer = NewPacket(PT_ANS_USER_REINFO);
    answer["win"] = account->wins;
    answer["lose"] = account->losses;
    answer["flag"] = packet.Int("flag");
    answer["str"] = std::to_string(account->wins) + "," + std::to_string(account->losses) + "," +
                    std::to_string(account->wins + account->losses);
    server.Send(from, answer);
}

void Attendance(Standin& server, Client& from, const Packet&) {
    const Account* account = SignedInAccount(server, from, "attendance request");
    if (!account) return;
    Json packet = NewPacket(PT_PRESENT_COUNT);
    packet["count"] = account->attendance;
    server.Send(from, packet);
}

// Packets that need no answer: the heartbeat, the lobby's style notice, the jackpot poll.
void Accept(Standin&, Client&, const Packet&) {}

}  // namespace

const std::map<int, PacketHandler>& PacketHandlers() {
    static const std::map<int, PacketHandler> handlers = {
        {PT_HEART_BEAT, Accept},
        {PT_USER_LOGIN_REQ, UserLogin},
        {PT_USER_AUTO_LOGIN_ROOM, AutoLogin},
        {PT_REQ_USER_REINFO, UserRecord},
        {PT_DB_USER_READ_MONEY_IMEDIATLY, ReadMoney},
        {PT_NOTICE_MSG_REQ, NoticeRequest},
        {PT_ROOM_STYLE_NOTIFY, Accept},
        {PT_JACKPOT_REQ, Accept},
        {PT_PRESENT_COUNT, Attendance},
    };
    return handlers;
}

}  // namespace cardroom::standin
