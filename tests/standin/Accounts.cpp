/*
 * Fills an in-memory table of accounts with fixed test users and load-test bots, and looks
 * accounts up by id, nick or referral code. Every account enters through Create, which keeps ids
 * and nicks unique. The map is keyed by the lower-cased id while the account keeps its id as
 * written, so lookups lower their argument first. Find and FindByNick return pointers into the
 * map, so a change made through them changes the stored account.
 */
#include "Accounts.h"

#include <algorithm>
#include <utility>

namespace cardroom::standin {

namespace {

std::string Lower(std::string text) {
    // Just A to Z are changed, whatever the locale. Bytes of UTF-8 text lie above that range and
    // pass through as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

Accounts::Accounts() {
    // Every fixed account but the bots has the password "test1234".
    const std::string pass = "test1234";
    Create({.id = "tester",
            .password = pass,
            .nick = "테스터",
            .avata = 1,
            .nation = 0,
            .degree = 1,
            .money = 1'000'000,
            .save = 250'000,
            .wins = 12,
            .losses = 8,
            .attendance = 3,
            .exchangePassword = "1234",
            .phone = "010-1234-5678",
            .bank = "국민은행",
            .bankAccount = "123-456-789012",
            .holder = "김테스",
            .conversions = {"50000,0,2026-12-01 20:14", "0,20000,2026-12-03 09:41"},
            .gifts = {"tester,tester2,10000,S,2026-12-02 18:30,생일 축하", "tester3,tester,30000,R,2026-12-04 22:05,"},
            .receipts = {"2026-12-01 20:10^충전^계좌 입금^100000", "2026-12-05 11:00^환전^국민은행^50000"},
            .questions = {{"tester.1", "환전 시간 문의", "환전은 몇 시까지 되나요?",
                           "매일 23시 30분까지 신청하실 수 있습니다.", "2026-12-06 14:02"}},
            .notes = {{"tester.1", "가입을 환영합니다", "즐거운 게임 되세요.", "", "2026-12-01 09:00", "1"}}});
    // The unread count is a separate field and has to agree with the notes below: two of them
    // carry the attribute "0".
    Create({.id = "tester2",
            .password = pass,
            .nick = "테스터2",
            .avata = 2,
            .nation = 1,
            .degree = 2,
            .money = 500'000,
            .save = 0,
            .wins = 0,
            .losses = 0,
            .unreadNotes = 2,
            .notes = {
                {"tester2.2", "환전 신청 처리 안내",
                 "신청하신 환전이 처리되었습니다. 확인하셨으면 확인 버튼을 눌러 주세요.", "", "2026-12-23 10:15", "0"},
                {"tester2.1", "출석 보상 지급 안내", "3일 연속 출석 보상이 지급되었습니다.", "", "2026-12-21 08:30",
                 "0"}}});
    Create({.id = "tester3",
            .password = pass,
            .nick = "테스터3",
            .avata = 3,
            .nation = 2,
            .degree = 1,
            .money = 9'999'999,
            .save = 1'000'000,
            .wins = 40,
            .losses = 60,
            .attendance = 10});
    Create({.id = "manager", .password = pass, .nick = "운영자", .manager = 1, .degree = 9, .money = 5'000'000});
    Create({.id = "blocked", .password = pass, .nick = "정지회원", .approved = false});
    // The load-test bots: bot01..bot09, then bot10..bot200, one shared password.
    for (int n = 1; n <= kBots; ++n) {
        // Numbers below 10 get a leading zero and longer ones stay as they are: 7 gives bot07, 42
        // gives bot42 and 200 gives bot200.
        std::string number = std::to_string(n);
        if (n < 10) number.insert(number.begin(), '0');
        std::string id = "bot";
        id.append(number);
        std::string nick = "봇";
        nick.append(number);
        Create({.id = std::move(id), .password = "bot1234", .nick = std::move(nick), .money = 1'000'000});
    }
}

Account* Accounts::Find(const std::string& id) {
    const auto it = byId_.find(Lower(id));
    return it == byId_.end() ? nullptr : &it->second;
}

Account* Accounts::FindByNick(const std::string& nick) {
    // Nicks are not a key, so this walks the whole map and compares exactly, letter case included.
    for (auto& [id, account] : byId_) {
        if (account.nick == nick) return &account;
    }
    return nullptr;
}

std::vector<std::string> Accounts::ReferredBy(const std::string& id) const {
    std::vector<std::string> ids;
    for (const auto& [key, account] : byId_) {
        // An empty id must match nobody, or it would return every account that signed up without a
        // referral code.
        if (!id.empty() && Lower(account.referrer) == Lower(id)) ids.push_back(account.id);
    }
    return ids;
}

bool Accounts::Create(Account account) {
    if (account.id.empty() || account.nick.empty() || FindByNick(account.nick)) return false;
    // The key is made before the account is moved into the map. If the key exists already, emplace
    // leaves the old account in place and second is false.
    std::string key = Lower(account.id);
    return byId_.emplace(std::move(key), std::move(account)).second;
}

}  // namespace cardroom::standin
