// The web site's page handlers, one per page name, and the static files
// (banners, popup, terms page) under site/.
#include "Handlers.h"
#include "gostop/GostopHost.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <set>
#include <span>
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

// With page=-1, the number of unread messages; otherwise ten messages a page,
// "title#$id#$reply#$date#$attribute$%".
PageReply NoteList(Standin& server, const PageRequest& request) {
    const Account* account = server.accounts().Find(request.Param("userid"));
    if (request.Param("page") == "-1") return Text(std::to_string(account ? account->unreadNotes : 0));
    const auto page = WholeNumber(request.Param("page"));
    if (!account || !page || *page < 0) return Text("");
    std::string body;
    for (size_t i = size_t(*page) * 10; i < account->notes.size() && i < size_t(*page + 1) * 10; ++i) {
        const Note& n = account->notes[i];
        body += n.title + "#$" + n.id + "#$" + n.reply + "#$" + n.date + "#$" + n.attrib + "$%";
    }
    return Text(body);
}

// write=0 reads a message ("title#$text#$reply#$attribute$%"), write=1 keeps
// its answer `str`, write=3 marks every message of the user `idx` read.
PageReply NoteView(Standin& server, const PageRequest& request) {
    const std::string idx = request.Param("idx"), write = request.Param("write");
    if (write == "3") {
        Account* account = server.accounts().Find(idx);
        if (!account) return BadRequest("unknown user");
        account->unreadNotes = 0;
        return Text("1");
    }
    Account* account = server.accounts().Find(idx.substr(0, idx.rfind('.')));
    Note* note = nullptr;
    if (account)
        for (Note& n : account->notes) note = n.id == idx ? &n : note;
    if (!note) return Text("");
    if (write == "1") {
        note->reply = request.Param("str");
        return Text("1");
    }
    return Text(note->title + "#$" + note->text + "#$" + note->reply + "#$" + note->attrib + "$%");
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
    account.notes = {
        {account.id + ".3", "환전 신청 처리 안내",
         "신청하신 환전이 처리되었습니다. 확인하셨으면 확인 버튼을 눌러 주세요.", "", "2026-12-23", "0"},
        {account.id + ".2", "이벤트 당첨을 축하드립니다", "연말 이벤트에 당첨되셨습니다.\n보상은 이미 지급되었습니다.",
         "YES", "2026-12-21", "0"},
        {account.id + ".1", "가입을 환영합니다", "즐거운 게임 되세요. 이 쪽지에는 답장하실 수 없습니다.", "",
         "2026-12-20", "1"},
    };
    account.questions = {
        {account.id + ".1", "충전이 반영되지 않았어요", "어제 충전 신청을 했는데 아직 반영되지 않았습니다.",
         "확인 결과 정상 반영되었습니다. 이용에 불편을 드려 죄송합니다.", "2026-12-20"},
        {account.id + ".2", "닉네임 변경 문의", "닉네임을 바꿀 수 있나요?", "닉네임은 한 번만 변경하실 수 있습니다.",
         "2026-12-22"},
    };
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

std::optional<std::int64_t> Amount(const std::string& text);

// Tournaments finished before the lobby's own: number, winner and first prize.
struct PastTournament {
    int seq;
    const char* winner;
    std::int64_t prize;
};
const PastTournament kPastTournaments[] = {
    {1205, "포커왕", 96'000},   {1204, "에이스", 120'000}, {1203, "테스터3", 88'000}, {1202, "리버킹", 150'000},
    {1201, "바람돌이", 72'000}, {1200, "별빛", 210'000},   {1199, "해오름", 64'000},  {1198, "포커왕", 99'000},
    {1197, "올인맨", 132'000},  {1196, "에이스", 80'000},  {1195, "푸른솔", 54'000},  {1194, "하늘별", 117'000},
    {1193, "리버킹", 91'000},   {1192, "포커왕", 143'000}, {1191, "포커왕", 87'000},  {1190, "달빛", 66'000},
};
const char* const kRunnersUp[] = {"테스터2", "에이스", "푸른솔", "하늘별", "올인맨", "별빛"};

// A past tournament's ranking: its winner, then runners-up with falling prizes.
std::vector<std::string> PastRanking(const PastTournament& t) {
    std::vector<std::string> ranking = {"1," + std::to_string(t.prize) + "," + t.winner};
    const std::int64_t shares[] = {t.prize * 2 / 3, t.prize / 3, t.prize / 5};
    int place = 2;
    for (size_t i = static_cast<size_t>(t.seq) % std::size(kRunnersUp); place <= 4; ++i) {
        const char* name = kRunnersUp[i % std::size(kRunnersUp)];
        if (std::string(name) == t.winner) continue;
        ranking.push_back(std::to_string(place) + "," + std::to_string(shares[place - 2]) + "," + name);
        ++place;
    }
    return ranking;
}

// The final ranking of a finished tournament: "place,amount,nick" records, each closed by "#".
PageReply TournaTabInfo(Standin& server, const PageRequest& request) {
    const int seq = WholeNumber(request.Param("seq")).value_or(0);
    const Tournament* t = server.lobby().FindTournament(seq);
    std::string body;
    if (t && t->finished) {
        for (const std::string& record : t->ranking) body += record + "#";
    }
    for (const PastTournament& past : kPastTournaments)
        if (past.seq == seq)
            for (const std::string& record : PastRanking(past)) body += record + "#";
    return Text(body);
}

// The hall of fame, ten records a page, each closed by ":", then "#" and the
// record and page counts joined by "_". what=0: the winners ("number,nick,prize");
// 1 and 2: the all-time prize and wins rankings ("place,amount,nick"); 3: the
// prize ranking of `year` and `month`, all at once, none for a month to come.
PageReply TournaHallOfFame(Standin& server, const PageRequest& request) {
    constexpr int kPageRows = 10;
    const auto what = WholeNumber(request.Param("what"));
    if (!what || *what < 0 || *what > 3) return BadRequest("what");
    struct Winner {
        int seq;
        std::string nick;
        std::int64_t prize;
    };
    std::vector<Winner> winners;
    // The lobby's finished tournament first: its ranking's first record is "1,prize,nick".
    if (const Tournament* t = server.lobby().FindTournament(1206); t && t->finished && !t->ranking.empty()) {
        const std::string& first = t->ranking.front();
        const size_t a = first.find(','), b = first.find(',', a + 1);
        if (b != std::string::npos)
            winners.push_back({t->seq, first.substr(b + 1), Amount(first.substr(a + 1, b - a - 1)).value_or(0)});
    }
    for (const PastTournament& past : kPastTournaments) winners.push_back({past.seq, past.winner, past.prize});

    std::vector<std::string> records;
    if (*what == 0) {
        for (const Winner& t : winners)
            records.push_back(std::to_string(t.seq) + "," + t.nick + "," + std::to_string(t.prize));
    } else if (*what == 1 || *what == 2) {
        std::map<std::string, std::int64_t> totals;
        for (const Winner& t : winners) totals[t.nick] += *what == 1 ? t.prize : 1;
        std::vector<std::pair<std::string, std::int64_t>> order(totals.begin(), totals.end());
        std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
        int place = 0;
        for (const auto& [nick, amount] : order)
            records.push_back(std::to_string(++place) + "," + std::to_string(amount) + "," + nick);
    } else {
        const auto year = WholeNumber(request.Param("year")), month = WholeNumber(request.Param("month"));
        if (!year || !month || *month < 1 || *month > 12) return BadRequest("year and month");
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        const int asked = *year * 12 + *month - 1, current = (today.tm_year + 1900) * 12 + today.tm_mon;
        const int count = asked > current ? 0 : asked == current ? 25 : 8 + asked % 15;
        static const char* const kNames[] = {"포커왕", "에이스", "리버킹", "테스터3",  "별빛",    "해오름",
                                             "올인맨", "푸른솔", "하늘별", "바람돌이", "테스터2", "달빛"};
        for (int i = 0; i < count; ++i) {
            const std::string nick = std::string(kNames[(asked + i) % std::size(kNames)]) +
                                     (i < static_cast<int>(std::size(kNames)) ? "" : std::to_string(i));
            records.push_back(std::to_string(i + 1) + "," + std::to_string(500'000 / (i + 1) / 100 * 100) + "," + nick);
        }
    }
    const int total = static_cast<int>(records.size());
    const int pages = (total + kPageRows - 1) / kPageRows;
    size_t from = 0, to = records.size();
    if (*what != 3) {
        const int page = WholeNumber(request.Param("page")).value_or(1);
        from = std::min(records.size(), static_cast<size_t>(std::max(0, page - 1) * kPageRows));
        to = std::min(records.size(), from + kPageRows);
    }
    std::string body;
    for (size_t i = from; i < to; ++i) body += records[i] + ":";
    return Text(body + "#" + std::to_string(total) + "_" + std::to_string(pages));
}

// --- The cashier pages -------------------------------------------------------

// What the local profile is configured with: the admin access code and the
// prefix of the purchase-crediting hash.
constexpr const char* kAdminCode = "cr0localadmin15";
constexpr const char* kHashPrefix = "cardroom-local-";
constexpr std::int64_t kChargeMin = 10'000, kChargeMax = 10'000'000;
constexpr std::int64_t kWithdrawUnit = 10'000, kWithdrawMax = 10'000'000;
constexpr std::int64_t kWithdrawPause = 3 * 60 * 60;  // seconds between two withdrawals
constexpr std::int64_t kGiftMin = 1'000, kGiftMax = 10'000'000;
constexpr std::int64_t kConvertMin = 100;
constexpr int kFreeCoinsPerDay = 5;
constexpr std::int64_t kFreeCoinReward = 1'000;
// What each of the eight store products credits, by its number.
constexpr std::int64_t kProductCredit[] = {10'000, 30'000, 50'000, 100'000, 300'000, 500'000, 20'000, 100'000};
const char* const kProductIds[] = {"gold_1", "gold_2", "gold_3", "gold_4", "gold_5", "gold_6", "ticket_1", "ticket_2"};

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Date() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
    return text;
}

std::string Records(const std::vector<std::string>& records) {
    std::string body;
    for (const std::string& r : records) body += r + "#";
    return body;
}

std::optional<std::int64_t> Amount(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// read=1 (with the access code): "-1" when a request is pending, else the
// depositor name on record; read=0: files a request, "1".
PageReply ChargePage(Standin& server, const PageRequest& request) {
    Account* account = server.accounts().Find(request.Param("userid"));
    if (!account) return BadRequest("unknown userid");
    if (request.Param("read") == "1") {
        if (request.Param("admin") != kAdminCode) return {403, "forbidden", {}};
        return Text(account->chargePending ? "-1" : account->holder);
    }
    const auto money = Amount(request.Param("money"));
    if (request.Param("deposit").empty() || !money || *money < kChargeMin || *money > kChargeMax)
        return BadRequest("deposit and money");
    account->chargePending = true;
    account->receipts.push_back(Date() + "^충전신청^" + request.Param("deposit") + "^" + std::to_string(*money));
    server.Log("deposit request by " + account->id);
    return Text("1");
}

PageReply ChargeNotice(Standin&, const PageRequest& request) {
    if (request.Param("div") == "1") return Text("입금 후 신청해 주세요. 입금자명과 신청자명이 같아야 합니다.");
    if (request.Param("div") == "2") return Text("환전은 만원 단위로, 등록된 계좌로만 보내 드립니다.");
    return BadRequest("div");
}

// read=2: "-1" within three hours of the last withdrawal, else "1"; read=1:
// the bank details on record; read=0: the request: "-1" wrong exchange
// password, "-4" an amount it refuses, else "1" and the money is taken.
PageReply OutcomPage(Standin& server, const PageRequest& request) {
    Account* account = server.accounts().Find(request.Param("userid"));
    if (!account) return BadRequest("unknown userid");
    const std::string read = request.Param("read");
    if (read == "2")
        return Text(account->lastWithdrawal && Now() - account->lastWithdrawal < kWithdrawPause ? "-1" : "1");
    if (read == "1") {
        if (account->bank.empty()) return Text("");
        return Text(account->bank + "," + account->bankAccount + "," + account->holder + "," + account->phone);
    }
    if (request.Param("pass") != account->exchangePassword) return Text("-1");
    const auto money = Amount(request.Param("outmoney"));
    if (!money || *money < kWithdrawUnit || *money > kWithdrawMax || *money % kWithdrawUnit || *money > account->money)
        return Text("-4");
    account->money -= *money;
    account->lastWithdrawal = Now();
    account->receipts.push_back(Date() + "^환전^" + request.Param("bank") + "^" + std::to_string(*money));
    server.Log("withdrawal by " + account->id);
    return Text("1");
}

// m2p moves money into saved money, p2m back: "money,saved" after it, or "-1".
PageReply ChagePointMoney(Standin& server, const PageRequest& request) {
    Account* account = server.accounts().Find(request.Param("user_id"));
    const auto point = Amount(request.Param("point"));
    const std::string action = request.Param("action");
    if (!account || !point || *point < kConvertMin || (action != "m2p" && action != "p2m")) return Text("-1");
    std::int64_t& from = action == "m2p" ? account->money : account->save;
    std::int64_t& to = action == "m2p" ? account->save : account->money;
    if (*point > from) return Text("-1");
    from -= *point;
    to += *point;
    const std::string amount = std::to_string(*point);
    account->conversions.push_back((action == "m2p" ? amount + ",0," : "0," + amount + ",") + Date());
    return Text(std::to_string(account->money) + "," + std::to_string(account->save));
}

PageReply ChangePointLog(Standin& server, const PageRequest& request) {
    const Account* account = server.accounts().Find(request.Param("userid"));
    return Text(account ? Records(account->conversions) : "");
}

// With from_user, a gift: "-1" wrong exchange password, "-2" no such
// recipient, "-4" an amount or access code it refuses, else the sender's
// money after it. With userid, the gift log.
PageReply GiftToLog(Standin& server, const PageRequest& request) {
    if (request.params.count("from_user") == 0) {
        const Account* account = server.accounts().Find(request.Param("userid"));
        return Text(account ? Records(account->gifts) : "");
    }
    Account* from = server.accounts().Find(request.Param("from_user"));
    if (!from || request.Param("admin") != kAdminCode) return Text("-4");
    if (request.Param("pass") != from->exchangePassword) return Text("-1");
    Account* to = server.accounts().Find(request.Param("to_user"));
    if (!to || to == from) return Text("-2");
    const auto money = Amount(request.Param("money"));
    if (!money || *money < kGiftMin || *money > kGiftMax || *money > from->money) return Text("-4");
    from->money -= *money;
    to->money += *money;
    const std::string date = Date(), amount = std::to_string(*money);
    from->gifts.push_back(from->id + "," + to->id + "," + amount + ",S," + date + ",");
    to->gifts.push_back(from->id + "," + to->id + "," + amount + ",R," + date + ",");
    server.Log("gift from " + from->id + " to " + to->id);
    return Text(std::to_string(from->money));
}

PageReply MyReceiptLogs(Standin& server, const PageRequest& request) {
    const Account* account = server.accounts().Find(request.Param("userid"));
    return Text(account ? Records(account->receipts) : "");
}

// type=0: the ids of the members the user referred, each closed by ",";
// type=1: the money of the member `user_id`.
PageReply MyChildrenInfo(Standin& server, const PageRequest& request) {
    const std::string type = request.Param("type");
    if (type == "0") {
        std::string list;
        for (const std::string& id : server.accounts().ReferredBy(request.Param("user_id"))) list += id + ",";
        return Text(list);
    }
    if (type != "1") return BadRequest("type");
    const Account* member = server.accounts().Find(request.Param("user_id"));
    return Text(std::to_string(member ? member->money : 0));
}

// By user_id, the hand list: "game id,time,blind,buy-in,earned,win,trace^"
// per hand. By game_id, that hand's record of "#"-closed sections: the
// players, their cards, the bets of each street, the board and the result.
PageReply GameIdLog(Standin&, const PageRequest& request) {
    static const std::map<std::string, std::string> hands = {
        {"1027",
         "1027#2026-12-28 21:14#100/200#end^show#해오름,52000^바람돌이,31000^별빛,18000^#"
         "0,12,25,0,0^1,40,41,0,0^2,7,8,0,0#해오름,SB,100^바람돌이,BB,200^별빛,call,200^해오름,call,200^#"
         "3,17,30#해오름,check,0^바람돌이,raise,800^별빛,fold,0^해오름,call,800^#44,#"
         "해오름,check,0^바람돌이,check,0^#51,#해오름,raise,2000^바람돌이,call,2000^#"
         "해오름,W,0,6000,◆A 원페어^바람돌이,L,0,-3000,♥K 하이카드^#"},
        {"1026",
         "1026#2026-12-28 21:09#100/200#end^die#해오름,49000^바람돌이,34000^#0,5,6,0,0^1,20,33,0,0#"
         "해오름,SB,100^바람돌이,BB,200^해오름,raise,600^바람돌이,fold,0^######"
         "해오름,W,0,400,기권승^바람돌이,L,0,-200,폴드^#"},
    };
    if (!request.Param("game_id").empty()) {
        const auto hand = hands.find(request.Param("game_id"));
        return Text(hand == hands.end() ? "" : hand->second);
    }
    if (request.Param("user_id").empty()) return BadRequest("user_id or game_id");
    return Text("1027,2026-12-28 21:14,100,200,6000,승,원페어^1026,2026-12-28 21:09,100,200,400,승,기권승^");
}

// action=get: the free coins taken today; action=add: "-1" when all are
// taken, else "taken^reward^money".
PageReply FreeCharge(Standin& server, const PageRequest& request) {
    Account* account = server.accounts().Find(request.Param("id"));
    if (!account) return BadRequest("unknown id");
    if (request.Param("action") == "get") return Text(std::to_string(account->freeCoinsToday));
    if (request.Param("action") != "add") return BadRequest("action");
    if (account->freeCoinsToday >= kFreeCoinsPerDay) return Text("-1");
    ++account->freeCoinsToday;
    account->money += kFreeCoinReward;
    return Text(std::to_string(account->freeCoinsToday) + "^" + std::to_string(kFreeCoinReward) + "^" +
                std::to_string(account->money));
}

// Credits a store purchase once per purchase token and answers the money
// after it; a token already credited answers the money without crediting
// again. "-1": the hash, the product or the token does not check out.
PageReply InappLog(Standin& server, const PageRequest& request) {
    static std::set<std::string> credited;
    Account* account = server.accounts().Find(request.Param("user_id"));
    if (!account) return Text("-1");
    const std::string hash =
        QCryptographicHash::hash(QByteArray(kHashPrefix) + QByteArray::fromStdString(request.Param("user_id")),
                                 QCryptographicHash::Md5)
            .toHex()
            .toStdString();
    const auto type = WholeNumber(request.Param("type"));
    const std::string token = request.Param("token");
    if (request.Param("hash") != hash || !type || *type < 0 || *type >= int(std::size(kProductIds)) ||
        request.Param("pid") != kProductIds[*type] || token.empty())
        return Text("-1");
    if (credited.insert(token).second) {
        account->money += kProductCredit[*type];
        account->receipts.push_back(Date() + "^구매^" + request.Param("pid") + "^" +
                                    std::to_string(kProductCredit[*type]));
        server.Log("purchase credited to " + account->id);
    }
    return Text(std::to_string(account->money));
}

// The notice board and, with type=1, the event board: "title#$id#$date$%"
// records, and one entry as "title#$text$%". An entry's text may itself hold "#$".
struct BoardEntry {
    const char* id;
    const char* title;
    const char* date;
    const char* text;
};
const BoardEntry kNotices[] = {
    {"31", "정기 점검 안내 (매주 목요일 06:00~08:00)", "2026-12-24",
     "매주 목요일 오전 6시부터 8시까지 서버 점검이 있습니다.\n점검 중에는 게임에 접속할 수 없습니다."},
    {"30", "<b>연말 접속 보상</b> 지급 안내", "2026-12-20",
     "연말 동안 매일 접속하시면 <font color=\"#ffd24a\">게임머니 #$ 10,000</font>을 드립니다.\n보상은 <b>로비 "
     "우편함</b>으로 지급됩니다.<img src=\"http://127.0.0.1:1/x.png\">"},
    {"29", "비매너 플레이 신고 방법", "2026-12-02",
     "게임 중 비매너 행위는 1:1 문의로 신고해 주세요.\n확인 후 조치해 드립니다."},
};
const BoardEntry kEvents[] = {
    {"12", "겨울맞이 토너먼트 주간", "2026-12-26", "12월 마지막 주 모든 토너먼트의 참가비가 절반입니다."},
    {"11", "고스톱 10연승 도전", "2026-12-15", "고스톱에서 10연승을 달성하시면 명예의 전당에 올라갑니다."},
};

std::span<const BoardEntry> Board(const PageRequest& request) {
    if (request.Param("type") == "1") return kEvents;
    return kNotices;
}

PageReply NoticeList(Standin&, const PageRequest& request) {
    std::string body;
    for (const BoardEntry& e : Board(request)) body += std::string(e.title) + "#$" + e.id + "#$" + e.date + "$%";
    return Text(body);
}

PageReply NoticeView(Standin&, const PageRequest& request) {
    for (const BoardEntry& e : Board(request))
        if (request.Param("idx") == e.id) return Text(std::string(e.title) + "#$" + e.text + "$%");
    return Text("");
}

// The one-to-one board, ten questions a page, newest first: "title#$id#$Y|N#$date$%".
PageReply QnAList(Standin& server, const PageRequest& request) {
    const Account* account = server.accounts().Find(request.Param("userid"));
    const auto page = WholeNumber(request.Param("page"));
    if (!account || !page || *page < 0) return Text("");
    std::string body;
    const int count = int(account->questions.size());
    for (int i = count - 1 - *page * 10, n = 0; i >= 0 && n < 10; --i, ++n) {
        const Question& q = account->questions[i];
        body += q.title + "#$" + q.id + "#$" + (q.answer.empty() ? "N" : "Y") + "#$" + q.date + "$%";
    }
    return Text(body);
}

// A question's id is its account's id, ".", and its number.
PageReply QnAView(Standin& server, const PageRequest& request) {
    const std::string idx = request.Param("idx");
    const Account* account = server.accounts().Find(idx.substr(0, idx.rfind('.')));
    if (account)
        for (const Question& q : account->questions)
            if (q.id == idx) return Text(q.title + "#$" + q.text + "#$" + q.answer + "$%");
    return Text("");
}

// check=1: "-1" while a question waits for its answer, else "1". The form
// POST adds a question, or answers "-1" while one waits.
PageReply QnAWrite(Standin& server, const PageRequest& request) {
    Account* account = server.accounts().Find(request.Param("userid"));
    if (!account) return BadRequest("unknown userid");
    bool waiting = false;
    for (const Question& q : account->questions) waiting = waiting || q.answer.empty();
    if (request.method == "GET") return Text(request.Param("check") == "1" && !waiting ? "1" : "-1");
    if (waiting) return Text("-1");
    const std::string title = request.Param("title"), text = request.Param("cont");
    if (title.empty() || text.empty()) return BadRequest("title and cont");
    account->questions.push_back(
        {account->id + "." + std::to_string(account->questions.size() + 1), title, text, "", Date()});
    server.Log("question from " + account->id);
    return Text("1");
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
        {"NoteView.aspx", NoteView},
        {"NoticeList.aspx", NoticeList},
        {"NoticeView.aspx", NoticeView},
        {"QnAList.aspx", QnAList},
        {"QnAView.aspx", QnAView},
        {"QnAWrite.aspx", QnAWrite},
        {"UserLobbyInfo.aspx", UserLobbyInfo},
        {"UserTestify.aspx", UserTestify},
        {"Registeruser.aspx", RegisterUser},
        {"TournaReadList.aspx", TournaReadList},
        {"TournaApplyInfo.aspx", TournaApplyInfo},
        {"TournaRegister.aspx", TournaRegister},
        {"TournaTabInfo.aspx", TournaTabInfo},
        {"TournaHallOfFame.aspx", TournaHallOfFame},
        {"ChargePage.aspx", ChargePage},
        {"CHMsg.aspx", ChargeNotice},
        {"OutcomPage.aspx", OutcomPage},
        {"ChagePointMoney.aspx", ChagePointMoney},
        {"ChangePointLog.aspx", ChangePointLog},
        {"GiftToLog.aspx", GiftToLog},
        {"MyReceiptLogs.aspx", MyReceiptLogs},
        {"MyChildrenInfo.aspx", MyChildrenInfo},
        {"GameIDLog.aspx", GameIdLog},
        {"Secret/FreeCharge.aspx", FreeCharge},
        {"InappLog.aspx", InappLog},
        {"GameLogs.aspx", gostop::GameLogs},
        {"GameLogList.aspx", gostop::GameLogList},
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
