/*
 * Keeps the lobby's rooms, sit-and-go tables and tournaments in memory, writes them as delimited
 * text lists and records which client sits where. The constructor fills all three from fixed
 * tables, with tournament times counted from the given start. A client takes a place through one
 * of the Join overloads, and both call Leave, so it holds at most one seat across rooms and
 * tables. In a room, seated has the money of everyone by seat and clientSeats maps a client to its
 * seat, so the two must change together. Find and Match functions return pointers into the lobby's
 * own vectors.
 */
#include "Lobby.h"

#include <algorithm>
#include <ctime>

namespace cardroom::standin {

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::hours;
using std::chrono::minutes;

std::string Str(std::int64_t value) {
    return std::to_string(value);
}

// Money of stand-in players sitting at `seats` seats from seat 0.
std::map<int, std::int64_t> Seated(std::initializer_list<std::int64_t> money) {
    std::map<int, std::int64_t> seated;
    int seat = 0;
    for (const std::int64_t m : money) seated[seat++] = m;
    return seated;
}

// The row is the room's place in the text list and its offset from kFirstRoom in the room number,
// so it must be unique and below kRows. Go-Stop takes rows 0 to 3 and poker 10 to 21. No room may
// start with more players than seats; rows 1 and 13 start exactly full, so matching passes over
// them.
std::vector<Room> MakeRooms() {
    // Go-Stop rooms take the first rows, so they read "맞고 1" and on; the poker rooms follow.
    std::vector<Room> rooms = {
        {.row = 0,
         .kind = kGoStop,
         .seats = 2,
         .smallBlind = 100,
         .minBuyIn = 10'000,
         .maxBuyIn = 100'000,
         .seated = Seated({45'000})},
        {.row = 1,
         .kind = kGoStop,
         .seats = 2,
         .smallBlind = 500,
         .minBuyIn = 50'000,
         .maxBuyIn = 500'000,
         .seated = Seated({120'000, 310'500})},
        {
            .row = 2,
            .kind = kGoStop,
            .seats = 2,
            .smallBlind = 1'000,
            .minBuyIn = 100'000,
            .maxBuyIn = 1'000'000,
        },
        {.row = 3,
         .kind = kGoStop,
         .seats = 2,
         .smallBlind = 5'000,
         .minBuyIn = 500'000,
         .maxBuyIn = 5'000'000,
         .seated = Seated({2'400'000})},
        {.row = 10,
         .kind = kHoldem,
         .seats = 9,
         .smallBlind = 50,
         .minBuyIn = 5'000,
         .maxBuyIn = 50'000,
         .speed = 1,
         .title = "초보 홀덤",
         .gpoint = 10,
         .seated = Seated({12'300, 8'000, 50'000, 21'750, 5'000})},
        {.row = 11,
         .kind = kHoldem,
         .seats = 9,
         .smallBlind = 100,
         .minBuyIn = 10'000,
         .maxBuyIn = 100'000,
         .speed = 0,
         .waiting = 2,
         .title = "빠른 홀덤",
         .titleColor = "#FFD24A",
         .gpoint = 20,
         .seated = Seated({35'000, 100'000, 64'200, 10'000, 18'900, 77'000, 41'000})},
        {.row = 12,
         .kind = kHoldem,
         .seats = 6,
         .smallBlind = 500,
         .minBuyIn = 50'000,
         .maxBuyIn = 500'000,
         .ante = 100,
         .speed = 1,
         .title = "홀덤 6인 앤티",
         .gpoint = 50,
         .seated = Seated({210'000, 95'000, 500'000})},
        {.row = 13,
         .kind = kHoldem,
         .seats = 6,
         .smallBlind = 1'000,
         .minBuyIn = 100'000,
         .maxBuyIn = 1'000'000,
         .speed = 2,
         .waiting = 1,
         .title = "고수 홀덤",
         .titleColor = "#FF7A5C",
         .gpoint = 100,
         .seated = Seated({1'000'000, 420'000, 388'000, 150'000, 730'500, 260'000})},
        {.row = 14,
         .kind = kHoldem,
         .seats = 3,
         .smallBlind = 200,
         .minBuyIn = 20'000,
         .maxBuyIn = 200'000,
         .speed = 0,
         .title = "3인 스피드",
         .gpoint = 20,
         .seated = Seated({88'000})},
        {.row = 15,
         .kind = kHoldem,
         .seats = 9,
         .smallBlind = 5'000,
         .minBuyIn = 500'000,
         .maxBuyIn = 5'000'000,
         .ante = 1'000,
         .speed = 2,
         .title = "VIP 홀덤",
         .titleColor = "#C9A6FF",
         .gpoint = 500},
        {.row = 16,
         .kind = kOmaha,
         .seats = 9,
         .smallBlind = 100,
         .minBuyIn = 10'000,
         .maxBuyIn = 100'000,
         .speed = 1,
         .title = "오마하 입문",
         .gpoint = 20,
         .seated = Seated({40'000, 15'500, 100'000, 62'000})},
        {.row = 17,
         .kind = kOmaha,
         .seats = 6,
         .smallBlind = 1'000,
         .minBuyIn = 100'000,
         .maxBuyIn = 1'000'000,
         .ante = 200,
         .speed = 0,
         .title = "오마하 하이롤러",
         .titleColor = "#FFD24A",
         .gpoint = 100,
         .seated = Seated({900'000, 1'000'000})},
        {.row = 18,
         .kind = kOmaha,
         .seats = 3,
         .smallBlind = 300,
         .minBuyIn = 30'000,
         .maxBuyIn = 300'000,
         .speed = 2,
         .title = "오마하 3인",
         .gpoint = 30},
        {.row = 19,
         .kind = kShortDeck,
         .seats = 6,
         .smallBlind = 200,
         .minBuyIn = 20'000,
         .maxBuyIn = 200'000,
         .ante = 50,
         .speed = 1,
         .title = "숏덱 6인",
         .gpoint = 20,
         .seated = Seated({61'000, 200'000})},
        {.row = 20,
         .kind = kShortDeck,
         .seats = 3,
         .smallBlind = 1'000,
         .minBuyIn = 100'000,
         .maxBuyIn = 1'000'000,
         .speed = 0,
         .title = "숏덱 3인 스피드",
         .titleColor = "#7FE0FF",
         .gpoint = 100,
         .seated = Seated({333'000})},
        {.row = 21,
         .kind = kShortDeck,
         .seats = 9,
         .smallBlind = 100,
         .minBuyIn = 10'000,
         .maxBuyIn = 100'000,
         .speed = 2,
         .title = "숏덱 9인",
         .gpoint = 10},
    };
    return rooms;
}

// The table's position here is the index clients use for it. The shares are split by "#" and add
// up to 100 in both tables. With 4 of 6 seats taken from the start, two clients fill the first
// table.
std::vector<SitAndGo> MakeSitAndGos() {
    return {
        {.seats = 6, .buyIn = 10'000, .stack = 1'500, .shares = "65#35#0", .standinPlayers = 4},
        {.seats = 9, .buyIn = 50'000, .stack = 3'000, .shares = "50#30#20", .standinPlayers = 2},
    };
}

std::vector<Tournament> MakeTournaments(Clock::time_point now, std::chrono::seconds startIn) {
    // The list prints whole seconds, so the fraction is dropped here and the stored start equals
    // the one shown. The other two tournaments are set a day after and a day before this time.
    const auto starts = std::chrono::floor<std::chrono::seconds>(now + startIn);
    Tournament next{.seq = 1207,
                    .kind = 0,
                    .title = "저녁 정기 토너먼트",
                    .buyIn = 10'000,
                    .feeRate = 10,
                    .guarantee = 100'000,
                    .opens = starts - hours(3),
                    .closes = starts,
                    .starts = starts,
                    .otherEntrants = 5,
                    .applied = {"tester3"}};
    const auto tomorrow = starts + hours(24);
    // The manual prizes add up to the guarantee: 100,000 + 50,000 + 30,000 = 180,000. They are
    // kept as list text, closing comma included.
    Tournament freeroll{.seq = 1208,
                        .kind = 2,
                        .title = "숏덱 프리롤",
                        .free = true,
                        .guarantee = 180'000,
                        .opens = tomorrow - hours(6),
                        .closes = tomorrow,
                        .starts = tomorrow,
                        .breakMinutes = 0,
                        .rebuys = 0,
                        .maxEntrants = 45,
                        .otherEntrants = 12,
                        .manualPrizes = "100000,50000,30000,"};
    const auto yesterday = starts - hours(24);
    // The ranking's prizes add up to 240,000, which is 24 entrants at 10,000 each and so above the
    // guarantee of 200,000.
    Tournament done{.seq = 1206,
                    .kind = 1,
                    .title = "오마하 챔피언십",
                    .buyIn = 10'000,
                    .feeRate = 10,
                    .guarantee = 200'000,
                    .opens = yesterday - hours(3),
                    .closes = yesterday,
                    .starts = yesterday,
                    .blindLevel = 18,
                    .otherEntrants = 24,
                    .finished = true,
                    .ranking = {"1,108000,테스터3", "2,72000,포커왕", "3,36000,테스터2", "4,24000,에이스"}};
    return {next, freeroll, done};
}

// "M/d/yyyy h:mm:ss AM" in local time, the form the list's date parser reads.
std::string DateTime(Clock::time_point when) {
    const std::time_t t = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    // Hour 0 is written as 12 AM and hour 12 as 12 PM, while 13 becomes 1 PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900, hence the two additions. The result, such as
    // 3/1/2026 4:05:09 PM, has no comma and so fits into one field of a list record.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                  hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

// The 15 fields of a poker room record.
std::string PokerRecord(const Room& r) {
    // Fields are found by position, so the fixed "0" and "1" entries have to stay even though no
    // room changes them. Nothing is escaped: a title or colour must not contain a comma or "^".
    return Str(r.kind) + "," + Str(r.seats) + "," + Str(r.smallBlind) + "," + Str(r.minBuyIn) + "," + Str(r.maxBuyIn) +
           "," + Str(r.ante) + ",0," + Str(static_cast<std::int64_t>(r.seated.size())) + "," + Str(r.waiting) + ",1," +
           Str(r.speed) + ",0," + r.title + "," + r.titleColor + "," + Str(r.gpoint);
}

// The ten fields of a Go-Stop room record; field 8 joins the seated players' money with "_".
std::string GoStopRecord(const Room& r) {
    std::string money;
    // The map runs in seat order, so the amounts do too, but the seat numbers are not written. Row
    // 1 starts with 120000_310500 in this field.
    for (const auto& [seat, m] : r.seated) {
        if (!money.empty()) money += '_';
        money += Str(m);
    }
    // The ",0,," part writes field 5 as 0 and leaves field 6 empty, which keeps the player count
    // at field 7 and the money at field 8.
    return Str(r.kind) + "," + Str(r.seats) + "," + Str(r.smallBlind) + "," + Str(r.minBuyIn) + "," + Str(r.maxBuyIn) +
           ",0,," + Str(static_cast<std::int64_t>(r.seated.size())) + "," + money + ",1";
}

int FirstFreeSeat(const std::map<int, std::int64_t>& seated, int seats) {
    // The lowest gap wins, so a seat given up in the middle is filled again before higher ones. A
    // full room gives -1.
    for (int seat = 0; seat < seats; ++seat) {
        if (!seated.contains(seat)) return seat;
    }
    return -1;
}

}  // namespace

std::int64_t Tournament::TotalPrize() const {
    // The guarantee is a floor. With a guarantee of 100,000 and a buy-in of 10,000, the prize
    // grows from the eleventh entrant on.
    return std::max(guarantee, buyIn * Entrants());
}

std::int64_t Tournament::Cost() const {
    // The fee is a percentage on top of the buy-in: 10,000 at a rate of 10 costs 11,000.
    // Multiplying before dividing keeps small rates from becoming 0, and a remaining fraction is
    // dropped.
    return free ? 0 : buyIn + buyIn * feeRate / 100;
}

Lobby::Lobby(Clock::time_point now, std::chrono::seconds tournaStart)
    : rooms_(MakeRooms()), sitAndGos_(MakeSitAndGos()), tournaments_(MakeTournaments(now, tournaStart)) {}

std::string Lobby::RoomList(int gametype) const {
    // Rows without a room stay "0", so a reader can tell the row from the position. The first
    // poker room comes after ten such pieces.
    std::vector<std::string> pieces(kRows, "0");
    for (const Room& room : rooms_) {
        const bool goStop = room.kind == kGoStop;
        // Go-Stop and poker are never mixed in one list. Any type other than kGoStop gets the
        // rooms of all poker kinds together.
        if (goStop != (gametype == kGoStop)) continue;
        pieces[room.row] = goStop ? GoStopRecord(room) : PokerRecord(room);
    }
    std::string data;
    for (const std::string& piece : pieces) data += piece + "^";
    return data;
}

Room* Lobby::FindRoom(int roomNumber) {
    for (Room& room : rooms_) {
        if (kFirstRoom + room.row == roomNumber) return &room;
    }
    return nullptr;
}

Room* Lobby::MatchRoom(int kind) {
    Room* best = nullptr;
    for (Room& room : rooms_) {
        if (room.kind != kind || static_cast<int>(room.seated.size()) >= room.seats) continue;
        // The fullest room with a free seat is taken, and the strict comparison keeps the earlier
        // room on a tie. At the start Hold'em gives row 11 with 7 of 9 seats, and Go-Stop gives
        // row 0, though row 3 has one player as well. The result is nullptr when every room of the
        // kind is full.
        if (!best || room.seated.size() > best->seated.size()) best = &room;
    }
    return best;
}

int Lobby::Join(Room& room, int clientId, std::int64_t money) {
    // Leaving comes first so that a client already in this room frees its own seat before the
    // search. When the result is -1, the client has therefore given up its former place too.
    Leave(clientId);
    const int seat = FirstFreeSeat(room.seated, room.seats);
    if (seat < 0) return -1;
    room.seated[seat] = money;
    room.clientSeats[clientId] = seat;
    return seat;
}

std::string Lobby::SitAndGoList() const {
    std::string data;
    for (const SitAndGo& t : sitAndGos_) {
        // A table in play is reported as full, whoever sits there. Otherwise the count is the
        // table's own players plus the clients who joined.
        const auto players =
            t.playing ? std::int64_t{t.seats} : static_cast<std::int64_t>(t.standinPlayers + t.clientSeats.size());
        // The fourth field is the prize pool, buy-in times seats: 10,000 for 6 seats gives 60,000.
        // The shares use "#" inside, so they remain one field between the commas.
        data += Str(players) + "," + Str(t.seats) + "," + Str(t.buyIn) + "," + Str(t.buyIn * t.seats) + "," +
                Str(t.stack) + ",0," + t.shares + ",0,1^";
    }
    return data;
}

SitAndGo* Lobby::FindSitAndGo(int index) {
    return index >= 0 && index < static_cast<int>(sitAndGos_.size()) ? &sitAndGos_[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

int Lobby::Join(SitAndGo& table, int clientId) {
    if (table.playing) return -1;
    std::set<int> taken;
    // The table's own players have no entry in clientSeats; they hold the seats from 0 up. With
    // four of them in a table of six, clients get seats 4 and 5 and a third client gets -1.
    for (int seat = 0; seat < table.standinPlayers; ++seat) taken.insert(seat);
    for (const auto& [client, seat] : table.clientSeats) taken.insert(seat);
    for (int seat = 0; seat < table.seats; ++seat) {
        if (taken.contains(seat)) continue;
        // Leave runs once a seat has been found, so a client turned away from a full table keeps
        // the place it had. It also clears an older seat at this same table before the new one is
        // written.
        Leave(clientId);
        table.clientSeats[clientId] = seat;
        return seat;
    }
    return -1;
}

std::string Lobby::TournamentList(const std::string& userId, Clock::time_point now) const {
    std::string list;
    for (const Tournament& t : tournaments_) {
        // The blind level climbs every 10 minutes once the tournament runs.
        const int level =
            t.finished || now < t.starts
                ? t.blindLevel
                : std::min(48, 1 + static_cast<int>(std::chrono::duration_cast<minutes>(now - t.starts).count() / 10));
        std::string applied = t.applied.contains(userId) ? "1" : "0";
        // The prizes bring commas of their own, so this must remain the last field of the record.
        // A user who has not applied gets 0_100000,50000,30000, for the freeroll.
        if (!t.manualPrizes.empty()) applied += "_" + t.manualPrizes;
        list += Str(t.seq) + "," + DateTime(t.opens) + "," + DateTime(t.closes) + "," + DateTime(t.starts) + "," +
                Str(t.guarantee) + "," + Str(t.buyIn) + "," + Str(t.Entrants()) + "," + Str(t.TotalPrize()) + "," +
                Str(level) + "," + (t.free ? "1" : "0") + "," + Str(t.feeRate) + "," + (t.finished ? "1" : "0") +
                ",0," + Str(t.breakMinutes) + "," + Str(t.rebuys) + "," + Str(t.kind) + "," + t.title + "," + applied +
                "#";
    }
    return list;
}

Tournament* Lobby::FindTournament(int seq) {
    for (Tournament& t : tournaments_) {
        if (t.seq == seq) return &t;
    }
    return nullptr;
}

void Lobby::Leave(int clientId) {
    for (Room& room : rooms_) {
        if (const auto it = room.clientSeats.find(clientId); it != room.clientSeats.end()) {
            // The seat number is read from the client's entry, so the money has to go before that
            // entry is erased. Seats of the room's other players are not touched, and a client
            // without a seat changes nothing.
            room.seated.erase(it->second);
            room.clientSeats.erase(it);
        }
    }
    for (SitAndGo& table : sitAndGos_) table.clientSeats.erase(clientId);
}

Room* Lobby::RoomOfClient(int clientId) {
    for (Room& room : rooms_) {
        // Join leaves a client in one room at most, so the first match is the answer. nullptr
        // means the client sits in no room, though it may be at a sit-and-go table.
        if (room.clientSeats.contains(clientId)) return &room;
    }
    return nullptr;
}

int Lobby::SitAndGoOfClient(int clientId) const {
    for (std::size_t i = 0; i < sitAndGos_.size(); ++i) {
        // The index returned is the one FindSitAndGo accepts and follows the order of
        // SitAndGoList; -1, for a client at no table, makes FindSitAndGo return nullptr.
        if (sitAndGos_[i].clientSeats.contains(clientId)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace cardroom::standin
