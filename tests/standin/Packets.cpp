// The game channel's packet handlers, one per packet number.
#include "Handlers.h"
#include "gostop/GostopHost.h"
#include "poker/PokerHall.h"
#include "poker/PokerPackets.h"

#include <chrono>
#include <cstdio>
#include <iterator>
#include <string>

namespace cardroom::standin {

namespace {

// Login results the client tells apart.
constexpr int kLoginOk = 1;
// Refuses the new socket only: nothing in UserLogin touches the client that is already signed in.
constexpr int kLoginAlreadyConnected = -1;
constexpr int kLoginWrongPassword = -2;
// Reported only after the password matched, because UserLogin tests the password first.
constexpr int kLoginNotApproved = -3;

// Pre-join check results the lobby tells apart.
constexpr int kCheckOk = 1;
constexpr int kCheckPlaying = 0;   // "already playing": the room is full
constexpr int kCheckBadRoom = -1;  // no such room

// Tournament check verdicts (packet 702).
constexpr int kTournaEnter = 1;
// Also the verdict when no tournament has the number sent.
constexpr int kTournaNotApplied = -1;
constexpr int kTournaOver = -2;
constexpr int kTournaNotBegun = -4;

// Tournament notice flags (packet 701).
constexpr int kTournaStarted = 2;
constexpr int kTournaTableReady = 10;
// Goes out with room_index and slot both 0, which name no seat in this case.
constexpr int kTournaEntryFailed = 11;

// Sit&Go join refusals (packet 1105).
constexpr int kSitAndGoRefused = -1;
// Refusals share the result field with seat numbers, and seat 0 is a valid seat, so these codes
// must stay below zero.
constexpr int kSitAndGoNoMoney = -2;
constexpr int kSitAndGoFull = -3;

// Korean for "This is a local test server. Enjoy it with play money."
const char* const kNoticeLine = "로컬 테스트 서버입니다. 플레이 머니로 즐기세요.";

// Builds the answer for both the password login and the automatic one. A null account means a
// refusal: the text fields then go out empty and the numbers as 0. With save 5000, nation 82,
// charge 0 and degree 3, data becomes "0,5000,82,0,0,0,0,0,3"; the zeros in fields 4 to 7 must
// stay, since the client finds degree by its position.
Json LoginAnswer(int result, const Account* account) {
    Json packet = NewPacket(PT_USER_LOGIN_ANS);
    packet["result"] = result;
    packet["user_id"] = account ? account->id : "";
    packet["user_nick"] = account ? account->nick : "";
    // A double holds whole numbers exactly up to 2^53, so amounts below about nine quadrillion
    // pass through this cast unchanged.
    packet["money"] = Number(account ? static_cast<double>(account->money) : 0);
    // The coin field carries the account's manager value, not an amount of money.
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

// Goes through the refusals in a fixed order and keeps the first that fits. An unknown id and a
// wrong password give the same result. A refused login leaves from.userId as it was, so a socket
// that had signed in earlier keeps that login.
void UserLogin(Standin& server, Client& from, const Packet& packet) {
    const std::string id = packet.Text("user_id");
    Account* account = server.accounts().Find(id);
    int result = kLoginOk;
    // The null test has to come first: it guards the password comparison, and it lets the later
    // branches use account without testing it again.
    if (!account || account->password != packet.Text("user_pass")) {
        result = kLoginWrongPassword;
    } else if (!account->approved) {
        result = kLoginNotApproved;
    } else if (server.SignedIn(account->id, from.channel, &from)) {
        result = kLoginAlreadyConnected;
    }
    // This is what signs the socket in: SignedInAccount looks the account up by this id for the
    // handlers that follow.
    if (result == kLoginOk) from.userId = account->id;
    server.Send(from, LoginAnswer(result, result == kLoginOk ? account : nullptr));
}

// A login without a password: only for an id already signed in with its
// password on another main-channel socket (the tournament channel, a second window).
void AutoLogin(Standin& server, Client& from, const Packet& packet) {
    const std::string id = packet.Text("user_id");
    Account* account = server.accounts().Find(id);
    // Looks at the main channel whatever channel this socket is on, and passes the socket itself
    // so that its own earlier login does not count as the other one.
    if (!account || !server.SignedIn(account->id, Channel::Main, &from)) {
        // There is no separate code for a missing main-channel login, so the client sees the
        // wrong-password result.
        server.Send(from, LoginAnswer(kLoginWrongPassword, nullptr));
        return;
    }
    from.userId = account->id;
    server.Send(from, LoginAnswer(kLoginOk, account));
    // An entrant who signs in again while its tournament runs is called to its
    // seat once more, as at the start.
    if (from.channel == server.TournaChannel() && server.poker().HoldsTournamentSeat(account->id)) {
        // This call follows the login answer and only announces the running tournament. The zeros
        // are not a seat: the client learns its room and seat from the answer to its room-in
        // packet, built in TournaRoomIn.
        Json call = NewPacket(PT_HM_TOUR_USER_READY);
        call["flag"] = kTournaStarted;
        call["room_index"] = 0;
        call["slot"] = 0;
        call["holdemtype"] = server.lobby().NextTournament().kind;
        server.Send(from, call);
    }
}

void NoticeRequest(Standin& server, Client& from, const Packet&) {
    if (!SignedInAccount(server, from, "notice request")) return;
    Json packet = NewPacket(PT_NOTICE_MSG);
    packet["flag"] = 0;
    packet["msg"] = kNoticeLine;
    server.Send(from, packet);
}

// Reports the account's full balance. RoomJoin deducts nothing on entry, so a stake just brought
// to a cash room is still part of this amount.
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
    // Echoed unchanged, so the answer carries the same flag as the request.
    answer["flag"] = packet.Int("flag");
    // Wins, losses and games played: 12 wins and 8 losses give "12,8,20".
    answer["str"] = std::to_string(account->wins) + "," + std::to_string(account->losses) + "," +
                    std::to_string(account->wins + account->losses);
    server.Send(from, answer);
}

// The request and its answer use the same packet number. The count is only read here; asking for
// it does not raise it.
void Attendance(Standin& server, Client& from, const Packet&) {
    const Account* account = SignedInAccount(server, from, "attendance request");
    if (!account) return;
    Json packet = NewPacket(PT_PRESENT_COUNT);
    packet["count"] = account->attendance;
    server.Send(from, packet);
}

// "avata:3,nation:12" from the settings window; not answered.
void ChangeAvatar(Standin& server, Client& from, const Packet& packet) {
    Account* account = SignedInAccount(server, from, "avatar change");
    if (!account) return;
    int avata = 0;
    int nation = 0;
    // Catches anything after the second number. "avata:3,nation:12" fills two values and passes,
    // "avata:3,nation:12x" fills three and is refused, and "avata:3" fills one and is refused.
    // Without it, trailing text would go unnoticed.
    char end = 0;
    if (std::sscanf(packet.Text("data").c_str(), "avata:%d,nation:%d%c", &avata, &nation, &end) != 2 || avata < 0 ||
        nation < 0) {
        server.Log("client " + std::to_string(from.id) + ": avatar change \"" + packet.Text("data") + "\" ignored");
        return;
    }
    // Both values are stored only after both have passed the test above, so a malformed packet
    // changes neither. The next login answer carries them as avata and gift.
    account->avata = avata;
    account->nation = nation;
}

// 80 pieces, one per list row, for the poker (gametype 0) or the Go-Stop (4) list.
void RoomList(Standin& server, Client& from, const Packet& packet) {
    if (!SignedInAccount(server, from, "room list request")) return;
    Json answer = NewPacket(PT_ROOM_INFO_ANS4);
    // The answer holds all the rows at once, so the page number stays 0.
    answer["page"] = 0;
    answer["data"] = server.lobby().RoomList(static_cast<int>(packet.Int("gametype")));
    server.Send(from, answer);
}

// Only looks and reserves nothing. The room may fill up between this check and the join, so
// RoomJoin decides again for itself and its answer is the one that counts.
void PreJoinCheck(Standin& server, Client& from, const Packet& packet) {
    if (!SignedInAccount(server, from, "pre-join check")) return;
    const int number = static_cast<int>(packet.Int("roomindex"));
    const Room* room = server.lobby().FindRoom(number);
    int result = kCheckOk;
    if (!room) {
        result = kCheckBadRoom;
    } else if (static_cast<int>(room->seated.size()) >= room->seats && !room->clientSeats.contains(from.id)) {
        result = kCheckPlaying;
    }
    Json answer = NewPacket(PT_PRE_ROOM_JOIN_CHECK_RESULT);
    answer["roomindex"] = number;
    answer["result"] = result;
    answer["roomdiv"] = 0;
    server.Send(from, answer);
}

// "flag" is the game kind; the answer names the fullest room of that kind with a free seat, or -1.
void RoomMatch(Standin& server, Client& from, const Packet& packet) {
    if (!SignedInAccount(server, from, "room match")) return;
    // The kind is taken from flag; gametype plays no part in the choice and is merely echoed
    // below.
    const Room* room = server.lobby().MatchRoom(static_cast<int>(packet.Int("flag")));
    Json answer = NewPacket(PT_ANS_ROOM_MATCH);
    answer["gametype"] = packet.Int("gametype");
    // A match names a room but takes no seat in it; the client gets its seat by sending a room
    // join afterwards.
    answer["slot"] = -1;
    // Turns the list row back into the room number that FindRoom expects: row 5 becomes 205.
    answer["roomindex"] = room ? Lobby::kFirstRoom + room->row : -1;
    answer["result"] = room ? 1 : 0;
    server.Send(from, answer);
}

// Seats the player with its stake. The stake stays in the account's money:
// the table settles what it wins or loses.
void RoomJoin(Standin& server, Client& from, const Packet& packet) {
    const Account* account = SignedInAccount(server, from, "room join");
    if (!account) return;
    const int number = static_cast<int>(packet.Int("roomindex"));
    const std::int64_t stake = packet.Int("enter_money");
    Room* room = server.lobby().FindRoom(number);
    // Stays -1 through each kind of refusal: an unknown room, a stake out of range or above the
    // account's money, or a full room. The client sees slot -1 and result 0 and is not told which
    // it was.
    int seat = -1;
    // The room is tested first because the limits are read from it. Both limits are inclusive:
    // with a buy-in of 1000 to 5000, stakes of 1000 and 5000 pass and 5001 does not. An account
    // holding 3000 is refused a stake of 4000 even though the room would allow it.
    if (room && stake >= room->minBuyIn && stake <= room->maxBuyIn && stake <= account->money) {
        seat = server.lobby().Join(*room, from.id, stake);
    }
    Json answer = NewPacket(PT_ANS_ROOM_JOIN);
    answer["slot"] = seat;
    answer["roomindex"] = number;
    answer["roomdiv"] = 0;
    // Seat 0 is a success, so the test is for a negative seat and not for zero.
    answer["result"] = seat >= 0 ? 1 : 0;
    server.Send(from, answer);
}

void SitAndGoList(Standin& server, Client& from, const Packet&) {
    if (!SignedInAccount(server, from, "Sit&Go list request")) return;
    Json answer = NewPacket(PT_SEND_ROOMINFO);
    answer["data"] = server.lobby().SitAndGoList();
    server.Send(from, answer);
}

// The answer is the seat, or a refusal; the buy-in is taken when the game starts.
void SitAndGoJoin(Standin& server, Client& from, const Packet& packet) {
    const Account* account = SignedInAccount(server, from, "Sit&Go join");
    if (!account) return;
    // The fallback of -1 keeps a packet without room_num from being read as a request for table 0.
    SitAndGo* table = server.lobby().FindSitAndGo(static_cast<int>(packet.Int("room_num", -1)));
    int result = kSitAndGoRefused;  // no such table, or already seated there
    if (table && !table->clientSeats.contains(from.id)) {
        // Only compares the money and takes nothing, so the balance can still change before the
        // game starts.
        if (account->money < table->buyIn) {
            result = kSitAndGoNoMoney;
        } else {
            const int seat = server.lobby().Join(*table, from.id);
            // Seat numbers go out as they are, so a result of 0 means seated at seat 0. Each
            // negative answer from Join is reported as a full table.
            result = seat >= 0 ? seat : kSitAndGoFull;
        }
    }
    Json answer = NewPacket(PT_JOIN_ROOM_RESULT);
    answer["result"] = result;
    server.Send(from, answer);
}

// The entrants and the prize of the next tournament.
void TournaInfo(Standin& server, Client& from, const Packet&) {
    if (!SignedInAccount(server, from, "tournament information request")) return;
    // The request's content is ignored: the figures are those of the first tournament in the
    // lobby's list.
    const Tournament& next = server.lobby().NextTournament();
    Json answer = NewPacket(PT_HM_TOUR_INFO_ANS);
    answer["apply_count"] = next.Entrants();
    answer["reward"] = Number(static_cast<double>(next.TotalPrize()));
    answer["data"] = "";
    server.Send(from, answer);
}

// "result" carries the tournament's number; the same verdict answers a check (flag 0) and an entry (flag 1).
void TournaCheck(Standin& server, Client& from, const Packet& packet) {
    // Gives a verdict and changes nothing, even for an entry; the seat itself comes from
    // TournaRoomIn. The order of the tests matters: someone who did not apply hears that first,
    // even if the tournament is already over.
    const Account* account = SignedInAccount(server, from, "tournament check");
    if (!account) return;
    const Tournament* t = server.lobby().FindTournament(static_cast<int>(packet.Int("result")));
    int verdict = kTournaEnter;
    if (!t || !t->applied.contains(account->id)) {
        verdict = kTournaNotApplied;
    } else if (t->finished) {
        verdict = kTournaOver;
    } else if (std::chrono::system_clock::now() < t->starts) {
        // The comparison is strict, so entry opens at the start time itself: with a start at
        // 20:00:00, a check at 19:59:59 gives -4 and one at 20:00:00 gives 1.
        verdict = kTournaNotBegun;
    }
    Json answer = NewPacket(PT_HM_TOUR_GAMING_CHECK);
    answer["result"] = verdict;
    // Sent back so that the client can tell the answer to a check from the answer to an entry.
    answer["flag"] = packet.Int("flag");
    answer["holdemtype"] = packet.Int("holdemtype");
    server.Send(from, answer);
}

// Entering the player's running tournament: its table is ready at once (701
// flag 10) with the room and seat the tournament gave the player.
void TournaRoomIn(Standin& server, Client& from, const Packet&) {
    const Account* account = SignedInAccount(server, from, "tournament room-in");
    if (!account) return;
    const Tournament& t = server.lobby().NextTournament();
    Json answer = NewPacket(PT_HM_TOUR_USER_READY);
    int room = 0;
    int seat = 0;
    // Fills room and seat when it returns true. The false branch writes its own zeros, so it does
    // not depend on what the call left in them.
    if (server.poker().TournamentSeat(from, room, seat)) {
        answer["flag"] = kTournaTableReady;
        answer["room_index"] = room;
        answer["slot"] = seat;
    } else {
        answer["flag"] = kTournaEntryFailed;
        answer["room_index"] = 0;
        answer["slot"] = 0;
    }
    answer["holdemtype"] = t.kind;
    server.Send(from, answer);
}

// The poker table's packets go to its dealer.
void TableReadGame(Standin& server, Client& from, const Packet&) {
    // This handler and those below share one pattern: check the login, unpack the fields, and pass
    // the client to the poker hall. The hall receives the client and no table, so it has to work
    // out the table from the client.
    if (SignedInAccount(server, from, "game snapshot request")) server.poker().ReadGame(from);
}

void SitAndGoJoinDone(Standin& server, Client& from, const Packet& packet) {
    if (SignedInAccount(server, from, "Sit&Go join done"))
        server.poker().SitAndGoArrived(from, static_cast<int>(packet.Int("room_num", -1)));
}

void TableAction(Standin& server, Client& from, const Packet& packet) {
    // The values go on as they were sent, with -1 for a missing action; turn order and bet size
    // are not looked at here.
    if (SignedInAccount(server, from, "table action"))
        server.poker().Action(from, static_cast<int>(packet.Int("race_attrib", -1)), packet.Int("bet_money"));
}

void TableAway(Standin& server, Client& from, const Packet& packet) {
    // Exactly 1 means away; any other value counts as being back.
    if (SignedInAccount(server, from, "away")) server.poker().Away(from, packet.Int("on") == 1);
}

void TableChat(Standin& server, Client& from, const Packet& packet) {
    if (SignedInAccount(server, from, "chat")) server.poker().Chat(from, packet.Text("str"));
}

void ExitReserve(Standin& server, Client& from, const Packet& packet) {
    if (!SignedInAccount(server, from, "exit reservation")) return;
    // Unlike the away flag, any non-zero value counts as a reservation, and 0 withdraws it.
    const bool exit = packet.Int("exit") != 0;
    // Both games use this packet number. Go-Stop is asked first, and the poker hall hears of the
    // request only when Go-Stop returns false.
    if (!gostop::ExitReserve(server, from, exit)) server.poker().ExitReserve(from, exit);
}

void SitReserve(Standin& server, Client& from, const Packet& packet) {
    // A missing sit_index arrives as -1, so it cannot be mistaken for seat 0.
    if (SignedInAccount(server, from, "seat reservation"))
        server.poker().SitReserve(from, static_cast<int>(packet.Int("sit_index", -1)));
}

// 642 from a player: show my cards after the hand (the boss-shot number the other way).
void ShowCards(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "show cards")) server.poker().ShowCards(from);
}

void AddChipsAsk(Standin& server, Client& from, const Packet&) {
    // Carries no amount; the sum the player wants comes in a separate packet, handled by AddChips.
    if (SignedInAccount(server, from, "add chips request")) server.poker().AddChipsAsk(from);
}

void AddChips(Standin& server, Client& from, const Packet& packet) {
    if (SignedInAccount(server, from, "add chips")) server.poker().AddChips(from, packet.Int("money"));
}

void TournaJoinDone(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "tournament join done")) server.poker().TournaJoinDone(from);
}

void TournaMoveIn(Standin& server, Client& from, const Packet& packet) {
    // Room and seat come from the client here, unlike TournaRoomIn, where the hall supplies both.
    // A missing one is passed on as -1.
    if (SignedInAccount(server, from, "tournament move"))
        server.poker().TournaMoveIn(from, static_cast<int>(packet.Int("roomindex", -1)),
                                    static_cast<int>(packet.Int("slot", -1)));
}

void TournaRanking(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "tournament ranking")) server.poker().Ranking(from);
}

void TournaRankLine(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "tournament information")) server.poker().RankLine(from);
}

void TournaRebuy(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "re-buy")) server.poker().Rebuy(from);
}

// The poker table's join: its dealer sends the seats.
void PokerJoinDone(Standin& server, Client& from, const Packet&) {
    if (SignedInAccount(server, from, "room join done")) server.poker().JoinDone(from);
}

// 45 after room entry: the table of the room's game takes it.
void RoomJoinDone(Standin& server, Client& from, const Packet& packet) {
    // A packet without gametype reads as -1 and so goes to poker, as does any kind other than
    // Go-Stop. The poker branch checks the login inside PokerJoinDone.
    if (packet.Int("gametype", -1) == gostop::kGameTypeGostop)
        gostop::JoinDone(server, from, packet);
    else
        PokerJoinDone(server, from, packet);
}

// Packets that need no answer: the heartbeat, the lobby's style notice, the
// jackpot poll, the tournament application that follows the web registration,
// and the table's own notices (tournament table ready, tournament away, the
// test server's game mark).
void Accept(Standin&, Client&, const Packet&) {}

}  // namespace

// Maps each packet number to its handler. The table is built on the first call and shared by
// reference afterwards. A number can have only one entry: if it were listed twice, one of the two
// would be dropped without an error. That is why numbers used by both games, such as the exit
// reservation and the room join done, get one handler that chooses the game itself.
const std::map<int, PacketHandler>& PacketHandlers() {
    static const std::map<int, PacketHandler> handlers = {
        {PT_HEART_BEAT, Accept},
        {PT_USER_LOGIN_REQ, UserLogin},
        {PT_USER_AUTO_LOGIN_ROOM, AutoLogin},
        {PT_REQ_ROOM_MATCH, RoomMatch},
        {PT_REQ_ROOM_JOIN, RoomJoin},
        {PT_ROOM_INFO_REQ, RoomList},
        {PT_REQ_USER_REINFO, UserRecord},
        {PT_DB_USER_READ_MONEY_IMEDIATLY, ReadMoney},
        {PT_PRE_ROOM_JOIN_CHECK, PreJoinCheck},
        {PT_CHANGE_USER_AVATA, ChangeAvatar},
        {PT_NOTICE_MSG_REQ, NoticeRequest},
        {PT_ROOM_STYLE_NOTIFY, Accept},
        {PT_HM_TOUR_REQ_APPLY, Accept},
        {PT_HM_TOUR_GAMING_CHECK, TournaCheck},
        {PT_HM_TOUR_ROOM_IN, TournaRoomIn},
        {PT_HM_TOUR_INFO_REQ, TournaInfo},
        {PT_REQ_ROOMINFO, SitAndGoList},
        {PT_JOIN_ROOM, SitAndGoJoin},
        {PT_JACKPOT_REQ, Accept},
        {PT_PRESENT_COUNT, Attendance},
        {gostop::PT_ROOM_JOIN_DONE, RoomJoinDone},
        {gostop::PT_MATGO_SELECT_MSG_RET, gostop::TablePacket},
        {gostop::PT_MATGO_SELECT_MYPAE_RET, gostop::TablePacket},
        {gostop::PT_MATGO_ACTION_DONE, gostop::TablePacket},
        {gostop::PT_MATGO_GAME_FINISH, gostop::TablePacket},
        {gostop::PT_MATGO_GUKJIN_MOVE, gostop::TablePacket},
        {gostop::PT_MATGO_REQUEST_SCOREINFO, gostop::TablePacket},
        {gostop::PT_MATGO_FIRST_SELECT_DONE, gostop::TablePacket},
        {gostop::PT_MATGO_CPU_GAME, gostop::TablePacket},
        {gostop::PT_MATGO_GIVE_CARD_DONE, gostop::TablePacket},
        {gostop::PT_STILL_ALIVE, gostop::TablePacket},
        {poker::PT_TABLE_READ_GAME, TableReadGame},
        {poker::PT_SITGO_JOIN_DONE, SitAndGoJoinDone},
        {poker::PT_HM_RACEMENU_RESULT_DONE, TableAction},
        {poker::PT_HM_GAME_AWAY, TableAway},
        {poker::PT_GAME_CHAT_ROOM, TableChat},
        {poker::PT_EXIT_PLAYER_NOTIFY, ExitReserve},
        {poker::PT_HM_REQ_SIT_RESERVE, SitReserve},
        {poker::PT_HM_SHOW_CARDS, ShowCards},
        {poker::PT_USER_ADD_ROOM_MONEY_REQ, AddChipsAsk},
        {poker::PT_USER_ADD_ROOM_MONEY, AddChips},
        {poker::PT_HM_TOUR_ROOM_JOIN_DONE, TournaJoinDone},
        {poker::PT_HM_TOUR_MOVE_ROOM_IN, TournaMoveIn},
        {poker::PT_HM_TOUR_REALTIME_RANKING_REQ, TournaRanking},
        {poker::PT_HM_TOUR_RANK_LINE, TournaRankLine},
        {poker::PT_HM_TOUR_REBUYIN_REQ, TournaRebuy},
        {poker::PT_HM_TOUR_TABLE_READY, Accept},
        {poker::PT_HM_TOUR_USER_ABSENT, Accept},
        {poker::PT_MARK_GAME, Accept},
    };
    return handlers;
}

// The login gate for the handlers above. It returns null, after logging what was asked, both when
// the socket has not signed in and when its id is no longer among the accounts. The client gets no
// answer from here, so callers must stop on null.
Account* SignedInAccount(Standin& server, Client& from, const char* what) {
    // The empty id is tested first, so a socket that never signed in causes no account lookup.
    Account* account = from.userId.empty() ? nullptr : server.accounts().Find(from.userId);
    if (!account) server.Log("client " + std::to_string(from.id) + ": " + what + " before a login, ignored");
    return account;
}

}  // namespace cardroom::standin
