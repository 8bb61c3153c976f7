/*
 * Connects the server's clients, accounts and lobby to the poker games and acts as the host those
 * games call back. A client's packet is routed by looking up the table or tournament where that
 * client sits; sends, timers, charges and payouts come back through the host methods. Cash tables
 * are made on first use, a Sit&Go when its player arrives, and the scheduled tournament by Tick
 * once its time has come. Games that end move to finished_, because Finished is called from within
 * their own code.
 */
#include "PokerHall.h"

#include "PokerPackets.h"
#include "Standin.h"

#include <QTimer>

#include <sstream>

namespace cardroom::standin::poker {

namespace {

// House players' nicks; none is an account's.
const char* const kHouseNicks[] = {"포커왕", "에이스", "리버킹", "올인맨",     "블러퍼",   "하트퀸",
                                   "칩리더", "승부사", "행운아", "다이아몬드", "스페이드", "클로버"};
constexpr int kHouseNickCount = static_cast<int>(std::size(kHouseNicks));

// The nick list repeats with a number from the second round on: n = 12 takes the first nick with 2
// appended, n = 24 with 3, so nicks stay distinct. No userId is set, which is how a player without
// an account is told apart.
Player HousePlayer(int n, std::int64_t stack) {
    Player player;
    player.nick = kHouseNicks[n % kHouseNickCount];
    if (n >= kHouseNickCount) player.nick += std::to_string(n / kHouseNickCount + 1);
    player.house = true;
    player.avatar = n % 8;
    player.nation = n % 3;
    player.stack = stack;
    return player;
}

// The client is 0 for a tournament entrant who has not come to the table yet; TournamentSeat
// supplies the real one later.
Player Person(const Account& account, int client, std::int64_t stack) {
    Player player;
    player.userId = account.id;
    player.nick = account.nick;
    player.client = client;
    player.avatar = account.avata;
    player.nation = account.nation;
    player.stack = stack;
    return player;
}

// The tournament list's kinds (0 Hold'em, 1 Omaha, 2 short deck) as table kinds.
int TableKind(int tournamentKind) {
    // The two lists number the short deck differently, 2 here and 8 for a table; an unlisted kind
    // becomes Hold'em.
    return tournamentKind == 1 ? 1 : tournamentKind == 2 ? 8 : 0;
}

}  // namespace

// seeds_ starts from the given seed and hands a fresh seed to each game made, so a run repeats
// only if its games are created in the same order.
PokerHall::PokerHall(Standin& server, HallOptions options) : server_(server), options_(options), seeds_(options.seed) {
    const auto ms = [](int n) { return milliseconds(n); };
    if (options_.quick) {
        // This replaces the whole pacing, so a member left out returns to its default. The turn
        // limit is therefore set afterwards, for both paces.
        pacing_ = {.houseThink = ms(40), .deal = ms(150), .street = ms(150), .handPause = ms(400), .grace = ms(500)};
    }
    // At least one second, even if the option holds zero or less.
    pacing_.turnLimit = std::chrono::seconds(std::max(1, options_.turnSeconds));
    // The clock is a child of context_ and goes with it. Timers bound to context_ do not fire once
    // it is destroyed, so their lambdas cannot reach a hall that is gone.
    auto* clock = new QTimer(&context_);
    QObject::connect(clock, &QTimer::timeout, &context_, [this] { Tick(); });
    clock->start(500);
}

PokerHall::~PokerHall() = default;

// TourneyHost.

void PokerHall::Send(int client, const Json& packet) {
    server_.SendToClient(client, packet);
}

void PokerHall::After(milliseconds delay, std::function<void()> run) {
    // The callback runs from the event loop and not inside this call, even with no delay.
    QTimer::singleShot(delay, &context_, std::move(run));
}

void PokerHall::HandEnded(Table& table) {
    // A cash hand is play money won or lost at once in the account.
    for (const SeatResult& result : table.LastResults()) {
        // Results without a userId belong to house players and touch no account.
        Account* account = result.userId.empty() ? nullptr : server_.accounts().Find(result.userId);
        if (!account) continue;
        // The account's money includes the chips at the table, so a hand changes it by the amount
        // earned alone: 1000 with -200 becomes 800. It stops at zero.
        account->money = std::max<std::int64_t>(0, account->money + result.earned);
        if (result.won) {
            ++account->wins;
        } else {
            ++account->losses;
        }
    }
}

void PokerHall::Left(Table&, int client) {
    // The table reports a departure here so that the lobby frees the client's place too.
    server_.lobby().Leave(client);
}

bool PokerHall::Charge(const std::string& userId, std::int64_t amount) {
    Account* account = server_.accounts().Find(userId);
    // A refusal changes nothing; an unknown user is refused like one who is short of money.
    if (!account || account->money < amount) return false;
    account->money -= amount;
    return true;
}

void PokerHall::Pay(const std::string& userId, std::int64_t amount) {
    // An id without an account is skipped silently, which lets house players finish in the prizes.
    if (Account* account = server_.accounts().Find(userId)) account->money += amount;
}

void PokerHall::Finished(Tourney& tourney, const std::vector<std::string>& ranking) {
    server_.Log("poker: " + std::string(tourney.Rules().sitAndGo ? "Sit&Go " : "tournament ") +
                std::to_string(tourney.Rules().seq) + " over, won by " + (ranking.empty() ? "" : ranking.front()));
    // The game is kept until its timers are spent: this runs inside one of its hands.
    if (tournament_.get() == &tourney) {
        // The lobby keeps the result for its list; the game object itself is no longer needed for
        // that.
        if (Tournament* t = server_.lobby().FindTournament(tourney.Rules().seq)) {
            t->finished = true;
            t->ranking = ranking;
        }
        // Moving the pointer empties tournament_, so Tick can start the next one, while the object
        // and the tourney reference stay valid for the code still running in it.
        finished_.push_back(std::move(tournament_));
        return;
    }
    for (auto it = sitAndGos_.begin(); it != sitAndGos_.end(); ++it) {
        if (it->second.get() != &tourney) continue;
        // The index is copied and the game moved out before erase, which invalidates the iterator
        // and would otherwise destroy the running game.
        const int index = it->first;
        finished_.push_back(std::move(it->second));
        sitAndGos_.erase(it);
        // The table opens for the next game once the players have seen the end.
        After(pacing_.handPause * 2, [this, index] {
            // The lobby entry is looked up again when the timer fires, so no pointer is held
            // across the delay. At the quick pace the wait is 800 ms.
            if (SitAndGo* table = server_.lobby().FindSitAndGo(index)) {
                table->playing = false;
                table->clientSeats.clear();
            }
        });
        return;
    }
}

// Lookup.

Table* PokerHall::CashTableOf(int client) {
    for (auto& [room, table] : cash_) {
        // SeatOf gives a negative number for a client who is not at the table.
        if (table->SeatOf(client) >= 0) return table.get();
    }
    return nullptr;
}

Tourney* PokerHall::TourneyOf(int client) {
    // Games in finished_ are not searched, so late packets for them find no game and are dropped
    // by the callers.
    if (tournament_ && tournament_->TableOfClient(client)) return tournament_.get();
    for (auto& [index, game] : sitAndGos_) {
        if (game->TableOfClient(client)) return game.get();
    }
    return nullptr;
}

Table* PokerHall::AnyTableOf(int client) {
    // A cash seat takes precedence over a tournament seat.
    if (Table* table = CashTableOf(client)) return table;
    Tourney* tourney = TourneyOf(client);
    return tourney ? tourney->TableOfClient(client) : nullptr;
}

Table& PokerHall::CashTable(Room& room) {
    const int number = Lobby::kFirstRoom + room.row;
    // The reference is to the map's own slot, which [] creates empty for a new room and which is
    // filled below.
    auto& table = cash_[number];
    if (!table) {
        TableConfig config{.kind = room.kind,
                           .seats = room.seats,
                           .smallBlind = room.smallBlind,
                           .ante = room.ante,
                           .mode = TableMode::Cash,
                           .room = number};
        table = std::make_unique<Table>(config, pacing_, *this, seeds_());
        // The room's stand-in players become house players at their seats.
        std::set<int> people;
        // Seats of connected clients are left out here; those players are seated by JoinDone when
        // their client is ready.
        for (const auto& [client, seat] : room.clientSeats) people.insert(seat);
        for (const auto& [seat, money] : room.seated) {
            // The row shifts the choice so that rooms differ: row 4, seat 1 gives 13 % 12 = 1. The
            // remainder stays below the nick count, so no number is appended.
            if (!people.contains(seat)) table->Sit(seat, HousePlayer((room.row * 3 + seat) % kHouseNickCount, money));
        }
    }
    return *table;
}

// The cash and Sit&Go table.

void PokerHall::JoinDone(Client& from) {
    // Tournament and Sit&Go players hold no cash room, so their game answers before the room
    // checks.
    if (Tourney* game = TourneyOf(from.id)) return game->JoinDone(from.id);
    Room* room = server_.lobby().RoomOfClient(from.id);
    Account* account = server_.accounts().Find(from.userId);
    if (!room || !account || room->kind == kGoStop) {
        server_.Log("poker: join done from client " + std::to_string(from.id) + " without a poker seat, ignored");
        return;
    }
    Table& table = CashTable(*room);
    // A repeated join finds the client seated and just sends the join again, without a second
    // stake.
    if (table.SeatOf(from.id) < 0) {
        int seat = room->clientSeats[from.id];
        // The stake is read before the seat may change, so it can move with the player.
        const std::int64_t stake = room->seated[seat];
        if (table.At(seat)) {
            // Still held by a player who is leaving: the next free seat, and the lobby follows.
            room->seated.erase(seat);
            seat = table.FreeSeat();
            if (seat < 0) return;
            room->clientSeats[from.id] = seat;
            room->seated[seat] = stake;
        }
        table.Sit(seat, Person(*account, from.id, stake));
    }
    table.SendJoin(from.id);
}

void PokerHall::ReadGame(Client& from) {
    if (Table* table = AnyTableOf(from.id)) table->SendSnapshot(from.id);
}

void PokerHall::SitAndGoArrived(Client& from, int room) {
    const int index = server_.lobby().SitAndGoOfClient(from.id);
    SitAndGo* sitAndGo = server_.lobby().FindSitAndGo(index);
    Account* account = server_.accounts().Find(from.userId);
    // The arrival must match the seat the lobby gave, and a game already running at this index is
    // not replaced.
    if (!sitAndGo || index != room || !account || sitAndGos_.contains(index)) {
        server_.Log("poker: Sit&Go arrival of client " + std::to_string(from.id) + " for room " + std::to_string(room) +
                    " refused");
        return;
    }
    TourneyRules rules = BaseRules();
    rules.sitAndGo = true;
    rules.seats = sitAndGo->seats;
    rules.stack = sitAndGo->stack;
    rules.breakAfterLevel = 0;
    // House seats count towards the prize as well: a buy-in of 1000 at six seats makes 6000.
    rules.prize = sitAndGo->buyIn * sitAndGo->seats;
    rules.shares.clear();
    std::istringstream shares(sitAndGo->shares);
    // A text such as "50#30#20" gives three shares, and empty parts are skipped. A part must begin
    // with a number, since std::stoi throws otherwise.
    for (std::string share; std::getline(shares, share, '#');) {
        if (!share.empty()) rules.shares.push_back(std::stoi(share));
    }
    rules.seq = index;
    rules.firstRoom = index;
    auto game = std::make_unique<Tourney>(rules, pacing_, *this, seeds_());
    // The player's seat is the one the join gave; house players fill the others, and it starts.
    const int own = sitAndGo->clientSeats.at(from.id);
    game->Enter(Person(*account, from.id, 0), own);
    // n advances for house players only, so their nicks run on without a gap at the player's own
    // seat; index 1 starts at nick 5.
    for (int seat = 0, n = 0; seat < sitAndGo->seats; ++seat) {
        if (seat != own) game->Enter(HousePlayer(index * 5 + n++, 0), seat);
    }
    Charge(account->id, sitAndGo->buyIn);
    // The lobby entry stays marked as playing until the timer set in Finished clears it.
    sitAndGo->playing = true;
    game->Start();
    sitAndGos_[index] = std::move(game);
}

void PokerHall::Action(Client& from, int raceAttrib, std::int64_t betMoney) {
    if (Table* table = AnyTableOf(from.id)) table->OnAction(from.id, raceAttrib, betMoney);
}

void PokerHall::Away(Client& from, bool on) {
    if (Table* table = AnyTableOf(from.id)) table->OnAway(from.id, on);
}

void PokerHall::Chat(Client& from, const std::string& text) {
    if (Table* table = AnyTableOf(from.id)) table->OnChat(from.id, text);
}

void PokerHall::ExitReserve(Client& from, bool exit) {
    // A cash table handles both the request and its withdrawal; a tournament seat knows only the
    // exit, so a withdrawal is ignored below.
    if (Table* table = CashTableOf(from.id)) return table->OnExitReserve(from.id, exit);
    Tourney* game = TourneyOf(from.id);
    if (!game || !exit) return;
    // A tournament or Sit&Go seat stays and plays on without the player.
    Table* table = game->TableOfClient(from.id);
    // The seat is read and the answer sent before ClientGone, after which the client may no longer
    // be found there.
    Json result = NewPacket(PT_EXIT_PLAYER_RESULT);
    result["slot"] = table ? table->SeatOf(from.id) : -1;
    Send(from.id, result);
    game->ClientGone(from.id);
}

void PokerHall::SitReserve(Client& from, int seat) {
    if (Table* table = CashTableOf(from.id)) table->OnSitReserve(from.id, seat);
}

void PokerHall::ShowCards(Client& from) {
    if (Table* table = AnyTableOf(from.id)) table->OnShowCards(from.id);
}

// Add chips: the money outside the table and the chips at it; the chips come with the next hand.
void PokerHall::AddChipsAsk(Client& from) {
    Table* table = CashTableOf(from.id);
    const Account* account = server_.accounts().Find(from.userId);
    if (!table || !account) return;
    const Player* player = table->At(table->SeatOf(from.id));
    Json answer = NewPacket(PT_DB_USER_READ_MONEY);
    answer["userid"] = account->id;
    // Table chips are part of the account's money, so they are taken off here: 5000 with 2000 at
    // the table shows 3000 outside and 2000 as save.
    answer["money"] = Number(static_cast<double>(std::max<std::int64_t>(0, account->money - player->stack)));
    answer["save"] = Number(static_cast<double>(player->stack));
    answer["free"] = 0;
    Send(from.id, answer);
}

void PokerHall::AddChips(Client& from, std::int64_t amount) {
    Table* table = CashTableOf(from.id);
    const Account* account = server_.accounts().Find(from.userId);
    Room* room = server_.lobby().RoomOfClient(from.id);
    if (!table || !account || !room || amount <= 0) return;
    const int seat = table->SeatOf(from.id);
    const std::int64_t stack = table->At(seat)->stack;
    // At most up to the room's maximum buy-in, and never more than the account holds.
    const std::int64_t roomLeft = room->maxBuyIn - stack;
    const std::int64_t outside = account->money - stack;
    // With a maximum of 2000, a stack of 1500 and 10000 in the account, asking for 1000 adds 500.
    // A stack already above the maximum makes roomLeft negative and adds nothing. The account is
    // not debited, as its money still covers the table chips.
    const std::int64_t added = std::min({amount, roomLeft, outside});
    if (added > 0) table->AddChips(seat, added);
}

// The tournament.

TourneyRules PokerHall::BaseRules() const {
    TourneyRules rules;
    if (options_.quick) {
        rules.handsPerLevel = 1;
        // With a level a hand, re-buys stay open for as many hands as they
        // would for levels at the usual pace.
        rules.rebuyLevels *= TourneyRules{}.handsPerLevel;
        rules.breakLength = milliseconds(2000);
        rules.rebuyWait = milliseconds(3000);
    }
    return rules;
}

void PokerHall::Tick() {
    // One scheduled tournament runs at a time; the next waits until Finished has emptied
    // tournament_.
    if (tournament_) return;
    Tournament& next = server_.lobby().NextTournament();
    if (next.finished || std::chrono::system_clock::now() < next.starts) return;
    // The lobby may still offer a tournament that has just been played, and this keeps it from
    // starting again. Sit&Go games are skipped because their seq is a table index and could equal
    // a tournament's.
    for (const auto& done : finished_) {
        if (!done->Rules().sitAndGo && done->Rules().seq == next.seq) return;
    }
    TourneyRules rules = BaseRules();
    rules.kind = TableKind(next.kind);
    // The break length in minutes serves only as a switch here; the rules hold the length used in
    // play.
    rules.breakAfterLevel = next.breakMinutes > 0 ? 3 : 0;
    rules.rebuys = next.rebuys;
    rules.rebuyCost = next.buyIn;
    rules.prize = next.TotalPrize();
    rules.seq = next.seq;
    tournament_ = std::make_unique<Tourney>(rules, pacing_, *this, seeds_());
    // The entrants without an account here first, then the accounts in the order of their ids.
    for (int n = 0; n < next.otherEntrants; ++n) tournament_->Enter(HousePlayer(n, 0));
    for (const std::string& id : next.applied) {
        // Applicants enter whether or not they are connected, with client 0 and no chips of their
        // own yet.
        if (const Account* account = server_.accounts().Find(id)) tournament_->Enter(Person(*account, 0, 0));
    }
    tournament_->Start();
    server_.Log("poker: tournament " + std::to_string(next.seq) + " started with " + std::to_string(next.Entrants()) +
                " entrants");
}

bool PokerHall::TournamentSeat(Client& from, int& room, int& seat) {
    Tick();  // its time may have come since the last tick
    // SeatOf fills room and seat for the caller. A false return covers both no running tournament
    // and no seat in it.
    if (!tournament_ || !tournament_->SeatOf(from.userId, room, seat)) return false;
    // This ties the connection to the seat; until then TourneyOf cannot find the player by client.
    tournament_->Arrive(from.userId, from.id);
    return true;
}

bool PokerHall::HoldsTournamentSeat(const std::string& userId) {
    // Same lookup as TournamentSeat but without Arrive, so asking does not bind a client to the
    // seat.
    Tick();
    int room = 0;
    int seat = 0;
    return tournament_ && tournament_->SeatOf(userId, room, seat);
}

void PokerHall::TournaJoinDone(Client& from) {
    if (Tourney* game = TourneyOf(from.id)) game->JoinDone(from.id);
}

void PokerHall::TournaMoveIn(Client& from, int room, int seat) {
    if (Tourney* game = TourneyOf(from.id)) game->MoveIn(from.id, room, seat);
}

void PokerHall::Ranking(Client& from) {
    if (Tourney* game = TourneyOf(from.id)) Send(from.id, game->Ranking());
}

void PokerHall::RankLine(Client& from) {
    if (Tourney* game = TourneyOf(from.id)) Send(from.id, game->RankLine(from.id));
}

void PokerHall::Rebuy(Client& from) {
    if (Tourney* game = TourneyOf(from.id)) game->Rebuy(from.id);
}

void PokerHall::ClientGone(int client) {
    // A cash seat is given up when the connection ends, while a tournament is told that the client
    // has gone and decides about the seat itself.
    if (Table* table = CashTableOf(client)) table->Leave(table->SeatOf(client));
    if (Tourney* game = TourneyOf(client)) game->ClientGone(client);
}

// The test hook.

std::string PokerHall::Control(const std::string& action, std::optional<int> client, const std::string& body) {
    // The answer is "ok" or a text that says why nothing was done.
    if (!client) return "needs ?client=N";
    Tourney* game = TourneyOf(*client);
    if (action == "deck") {
        Table* table = AnyTableOf(*client);
        // A player who has joined a room but not yet reached its table: that room's table.
        Room* room = table ? nullptr : server_.lobby().RoomOfClient(*client);
        // CashTable makes the table if need be, so a test can set the deck before the player's
        // JoinDone.
        if (room && room->kind != kGoStop) table = &CashTable(*room);
        if (!table) return "the client sits at no table";
        std::vector<Card> cards;
        std::istringstream in(body);
        for (std::string code; std::getline(in, code, ',');) {
            if (code.empty()) continue;
            const int card = std::atoi(code.c_str());
            // One bad code returns before ScriptDeck, so the table is left as it was and not given
            // half a deck.
            if (!ValidCard(card)) return "not a card: " + code;
            cards.push_back(card);
        }
        table->ScriptDeck(std::move(cards));
        return "ok";
    }
    // The deck action above also works at cash tables; the actions from here on need a tournament
    // or Sit&Go.
    if (!game) return "the client plays in no tournament or Sit&Go";
    if (action == "move") return game->MoveClient(*client) ? "ok" : "no move at a Sit&Go";
    if (action == "break") {
        game->BreakNext();
        return "ok";
    }
    if (action == "blindup") {
        game->RaiseLevel();
        return "ok";
    }
    if (action == "bust") {
        game->BustClient(*client);
        return "ok";
    }
    if (action == "win") {
        game->WinClient(*client);
        return "ok";
    }
    return "unknown action " + action;
}

}  // namespace cardroom::standin::poker
