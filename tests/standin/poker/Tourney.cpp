/*
 * Runs a multi-table tournament or a one-table Sit&Go on top of Table. The entrant list says who
 * is still in and at which table index and seat, while the live chip counts stay with the tables.
 * Start builds the tables and seats the entrants; from then on the tables' calls to HandEnded
 * drive the course, in the order scripted outcomes, busts, blind levels, moves, balancing, break.
 * A bust leads to a re-buy offer or to Eliminate, and the last entrant left goes to Finish. A room
 * number is the first room plus the table index, so a closed table leaves a null slot and later
 * indexes hold.
 */
#include "Tourney.h"

#include "PokerPackets.h"

#include <algorithm>

namespace cardroom::standin::poker {

namespace {

// The cast to double keeps whole amounts exact up to 2 to the power 53.
Json Money(std::int64_t value) {
    return Number(static_cast<double>(value));
}

}  // namespace

Tourney::Tourney(TourneyRules rules, Pacing pacing, TourneyHost& host, std::uint64_t seed)
    : rules_(std::move(rules)), pacing_(pacing), host_(host), random_(seed) {
    // Start reads the first blind and the level lookups index the last one, so the list must never
    // be empty.
    if (rules_.blinds.empty()) rules_.blinds = {25};
}

Tourney::~Tourney() {
    *alive_ = false;
}

void Tourney::After(milliseconds delay, std::function<void()> run) {
    // The host may run this after the tourney is gone. The weak pointer and the flag, which the
    // destructor clears, turn such a late call into nothing, so callbacks may capture this.
    host_.After(delay, [alive = std::weak_ptr<bool>(alive_), run = std::move(run)] {
        if (const auto live = alive.lock(); live && *live) run();
    });
}

// Entries close at Start. The stack the player brings is replaced by the starting stack, and a
// negative seat leaves the choice to Start.
void Tourney::Enter(Player player, int seat) {
    if (started_) return;
    Entrant entrant;
    entrant.seat = seat;
    entrant.player = std::move(player);
    entrant.player.stack = rules_.stack;
    entrants_.push_back(std::move(entrant));
}

// Entrants with a re-buy offer open still count, though they hold no chips. Eliminate uses this
// number as the finishing place.
int Tourney::Remaining() const {
    return static_cast<int>(std::count_if(entrants_.begin(), entrants_.end(), [](const Entrant& e) { return !e.out; }));
}

int Tourney::OpenTables() const {
    return static_cast<int>(std::count_if(tables_.begin(), tables_.end(), [](const auto& t) { return t != nullptr; }));
}

void Tourney::Start() {
    // With fewer than two entrants nothing changes, so more can enter and Start can be called
    // again.
    if (started_ || entrants_.size() < 2) return;
    started_ = true;
    const int seats = std::clamp(rules_.seats, 2, 9);
    const int count = static_cast<int>(entrants_.size());
    // Rounds up: 20 entrants at 9 seats give (20 + 8) / 9 = 3 tables.
    const int tables = rules_.sitAndGo ? 1 : (count + seats - 1) / seats;
    for (int t = 0; t < tables; ++t) {
        TableConfig config{.kind = rules_.kind,
                           .seats = seats,
                           .smallBlind = rules_.blinds.front(),
                           .mode = rules_.sitAndGo ? TableMode::SitAndGo : TableMode::Tournament,
                           .room = rules_.firstRoom + t};
        tables_.push_back(std::make_unique<Table>(config, pacing_, *this, random_()));
    }
    // Balanced: entrant i at table i mod n, seats filled from 0. A Sit&Go keeps
    // the seats its entrants were given.
    std::vector<int> next(static_cast<std::size_t>(tables), 0);
    for (int i = 0; i < count; ++i) {
        Entrant& e = entrants_[static_cast<std::size_t>(i)];
        e.table = i % tables;
        Table& table = *tables_[static_cast<std::size_t>(e.table)];
        // A seat given beforehand is kept while it is free. Otherwise a tournament takes the
        // table's next number: with 3 tables, entrants 0, 3 and 6 get seats 0, 1 and 2 of table 0.
        if (e.seat < 0 || table.At(e.seat)) {
            e.seat = rules_.sitAndGo ? table.FreeSeat() : next[static_cast<std::size_t>(e.table)]++;
        }
        // The table gets a copy. The entrant's own stack field stays at the starting stack from
        // here on, so read chips from the table.
        table.Sit(e.seat, e.player);
    }
}

// Lookup.

Tourney::Entrant* Tourney::Find(const std::string& userId) {
    // House players have an empty id and must not match. Unlike FindClient this also returns
    // entrants who are out, so callers check that themselves.
    if (userId.empty()) return nullptr;
    for (Entrant& e : entrants_) {
        if (e.player.userId == userId) return &e;
    }
    return nullptr;
}

Tourney::Entrant* Tourney::FindClient(int client) {
    // Client 0 is shared by house players and absent entrants, so it identifies nobody.
    if (client <= 0) return nullptr;
    for (Entrant& e : entrants_) {
        if (e.player.client == client && !e.out) return &e;
    }
    return nullptr;
}

Tourney::Entrant* Tourney::At(int table, int seat) {
    for (Entrant& e : entrants_) {
        if (!e.out && e.table == table && e.seat == seat) return &e;
    }
    return nullptr;
}

int Tourney::TableIndex(const Table& table) const {
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        if (tables_[t].get() == &table) return static_cast<int>(t);
    }
    return -1;
}

// Writes room and seat only when it returns true; an entrant who is out or not yet seated gives
// false.
bool Tourney::SeatOf(const std::string& userId, int& room, int& seat) const {
    for (const Entrant& e : entrants_) {
        if (e.player.userId != userId || e.out || e.table < 0) continue;
        room = rules_.firstRoom + e.table;
        seat = e.seat;
        return true;
    }
    return false;
}

void Tourney::Arrive(const std::string& userId, int client) {
    Entrant* e = Find(userId);
    if (!e || e->out) return;
    // The client number is held twice, here and at the table, and both must change together.
    // Before Start there is no table yet, and Start passes the number on when it seats the
    // entrant.
    e->player.client = client;
    if (e->table >= 0 && tables_[static_cast<std::size_t>(e->table)])
        tables_[static_cast<std::size_t>(e->table)]->SetClient(e->seat, client);
}

Table* Tourney::TableOfClient(int client) {
    const Entrant* e = FindClient(client);
    return e && e->table >= 0 ? tables_[static_cast<std::size_t>(e->table)].get() : nullptr;
}

// Null for a room outside the range and also for a table that has closed.
Table* Tourney::TableOfRoom(int room) {
    const int t = room - rules_.firstRoom;
    return t >= 0 && t < static_cast<int>(tables_.size()) ? tables_[static_cast<std::size_t>(t)].get() : nullptr;
}

// The client's packets.

void Tourney::RoomLine(int client, int t) {
    // Levels count from 1 and the last blind repeats once the list is used up: with blinds 25 and
    // 50, level 5 reads index min(5, 2) - 1 = 1, which is 50.
    const std::int64_t sb =
        rules_.blinds[static_cast<std::size_t>(std::min<int>(level_, static_cast<int>(rules_.blinds.size())) - 1)];
    Json line = NewPacket(PT_HM_TOUR_MSG_INFO);
    line["type"] = 0;
    // A tournament shows three parts split at "-"; a Sit&Go puts "S&G " in front.
    line["str"] = rules_.sitAndGo
                      ? "Lv " + std::to_string(level_) + " " + std::to_string(sb) + "/" + std::to_string(2 * sb)
                      : std::to_string(rules_.firstRoom + t) + "번 테이블-Lv " + std::to_string(level_) + "-" +
                            std::to_string(sb) + "/" + std::to_string(2 * sb);
    line["holdemtype"] = 0;
    Send(client, line);
}

void Tourney::JoinDone(int client) {
    Entrant* e = FindClient(client);
    if (!e || e->table < 0) return;
    Table& table = *tables_[static_cast<std::size_t>(e->table)];
    table.SendJoin(client);
    table.SendSnapshot(client);
    RoomLine(client, e->table);
}

// Move has already changed the entrant's table and seat by the time the client asks, so the
// request is compared with them and moves nobody itself.
void Tourney::MoveIn(int client, int room, int seat) {
    Entrant* e = FindClient(client);
    // Only the move the table asked for.
    if (!e || rules_.firstRoom + e->table != room || e->seat != seat) return;
    JoinDone(client);
}

void Tourney::Rebuy(int client) {
    Entrant* e = FindClient(client);
    if (!e || !e->offered) return;
    Json answer = NewPacket(PT_HM_TOUR_REBUYIN_ANS);
    int verdict = 1;
    // The level is tested before the charge, so a re-buy that comes too late costs nothing. The
    // client reads the verdict in "slot": 1 accepted, -1 charge refused, -2 too late.
    if (level_ > rules_.rebuyLevels) {
        verdict = -2;
    } else if (!host_.Charge(e->player.userId, rules_.rebuyCost)) {
        verdict = -1;
    }
    answer["slot"] = verdict;
    answer["ans"] = 0;
    Send(client, answer);
    if (verdict != 1) return;  // the offer's time runs out and the entrant goes
    e->offered = false;
    // The higher count also makes the timer set in Busted for this offer stale.
    ++e->rebuys;
    Table& table = *tables_[static_cast<std::size_t>(e->table)];
    table.AddChips(e->seat, rules_.stack);
    // The table may have stopped for want of players with chips, so it is prodded once the chips
    // are there.
    table.Kick();
}

std::vector<std::pair<const Tourney::Entrant*, std::int64_t>> Tourney::Standings() const {
    std::vector<std::pair<const Entrant*, std::int64_t>> in;
    for (const Entrant& e : entrants_) {
        if (e.out) continue;
        const Table* table = e.table >= 0 ? tables_[static_cast<std::size_t>(e.table)].get() : nullptr;
        const Player* p = table ? table->At(e.seat) : nullptr;
        in.emplace_back(&e, p ? p->stack : 0);
    }
    // Stable, so equal stacks keep the order of entry. The pointers reach into the entrant list
    // and are meant for use at once.
    std::stable_sort(in.begin(), in.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return in;
}

Json Tourney::Ranking() const {
    std::string data;
    for (const auto& [e, stack] : Standings()) {
        // Comma, "#" and "^" are the separators of the list, as in "p1,9950#p2,9900#^", so a nick
        // containing one would break its row.
        std::string nick = e->player.nick;
        std::replace_if(
            nick.begin(), nick.end(), [](char c) { return c == ',' || c == '#' || c == '^'; }, ' ');
        data += nick + "," + std::to_string(stack) + "#";
    }
    Json ranking = NewPacket(PT_HM_TOUR_REALTIME_RANKING);
    ranking["data"] = data + "^";
    return ranking;
}

Json Tourney::RankLine(int client) const {
    const auto standings = Standings();
    // Stays "-" for a client who is out or never entered.
    std::string rank = "-";
    for (std::size_t i = 0; i < standings.size(); ++i) {
        if (client > 0 && standings[i].first->player.client == client) rank = std::to_string(i + 1) + "위";
    }
    Json line = NewPacket(PT_HM_TOUR_RANK_LINE);
    line["str"] = "순위 " + rank + "/" + std::to_string(Remaining()) + "명 남음";
    return line;
}

void Tourney::ClientGone(int client) {
    Entrant* e = FindClient(client);
    if (!e) return;
    // The entrant stays in with seat and chips, and Arrive can attach a new socket by user id.
    // While the client is 0, a bust brings no re-buy offer.
    e->player.client = 0;
    if (e->table >= 0 && tables_[static_cast<std::size_t>(e->table)])
        tables_[static_cast<std::size_t>(e->table)]->SetClient(e->seat, 0);
}

// Rare paths.

bool Tourney::MoveClient(int client) {
    Entrant* e = FindClient(client);
    if (!e || rules_.sitAndGo || over_) return false;
    // The move itself happens in HandEnded when a hand at this client's table ends. A bust still
    // marked would empty the stack there first, so it is dropped.
    e->bust = false;
    moveClient_ = client;
    return true;
}

void Tourney::RaiseLevel() {
    if (over_) return;
    ++level_;
    hands_ = 0;
    SetBlinds();
}

// Announces the break without stopping anything. HandEnded pauses the tables one by one as their
// hands end and starts the break when none is running.
void Tourney::BreakNext() {
    if (over_ || rules_.sitAndGo) return;
    breakPending_ = true;
    Json notice = NewPacket(PT_HM_TOUR_BREAK_TIME);
    notice["flag"] = 0;
    notice["past_time"] = 0;
    notice["holdemtype"] = 0;
    for (const Entrant& e : entrants_) {
        if (!e.out) Send(e.player.client, notice);
    }
}

void Tourney::BustClient(int client) {
    // Takes effect at the end of the next hand at this entrant's table.
    if (Entrant* e = FindClient(client)) e->bust = true;
}

void Tourney::WinClient(int client) {
    if (FindClient(client)) {
        winPending_ = true;
        winClient_ = client;
    }
}

// The course of the tournament.

void Tourney::SetBlinds() {
    const std::size_t i = static_cast<std::size_t>(std::min<int>(level_, static_cast<int>(rules_.blinds.size())) - 1);
    const std::int64_t sb = rules_.blinds[i];
    // From level 5 on the ante is a fifth of the small blind, rounded down: 100 gives 20.
    const std::int64_t ante = level_ >= 5 ? sb / 5 : 0;
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        if (!tables_[t]) continue;
        tables_[t]->SetBlinds(sb, ante);
    }
    for (const Entrant& e : entrants_) {
        if (!e.out && e.player.client > 0) RoomLine(e.player.client, e.table);
    }
}

std::int64_t Tourney::Prize(int place) const {
    if (place < 1 || place > static_cast<int>(rules_.shares.size())) return 0;
    // Shares are percentages. Multiplying first keeps the precision, and the division drops the
    // fraction: a prize of 150 at 33 percent pays 4950 / 100 = 49.
    return rules_.prize * rules_.shares[static_cast<std::size_t>(place - 1)] / 100;
}

void Tourney::HandEnded(Table& table) {
    if (over_) return;
    const int t = TableIndex(table);
    if (t < 0) return;
    // Scripted outcomes first: they act as if the hand had gone that way.
    for (Entrant& e : entrants_) {
        if (e.out || e.table != t) continue;
        // A scripted win empties all other seats at this table; the bust mark empties just its own
        // entrant's and is used up here.
        const bool lose = e.bust || (winPending_ && e.player.client != winClient_);
        if (lose) table.SetStack(e.seat, 0);
        e.bust = false;
    }
    if (winPending_) {
        for (Entrant& e : entrants_) {
            if (!e.out && e.table != t && e.player.client != winClient_) {
                Table& other = *tables_[static_cast<std::size_t>(e.table)];
                // A stack is not changed in the middle of a hand. That table is handled when its
                // own hand ends, because the win stays pending until one entrant is left.
                if (!other.Running()) other.SetStack(e.seat, 0);
            }
        }
    }
    // Who is out of chips.
    for (Entrant& e : entrants_) {
        if (e.out || e.offered || e.table < 0) continue;
        const Table& at = *tables_[static_cast<std::size_t>(e.table)];
        const Player* p = at.At(e.seat);
        // All tables are looked at, since a scripted win may have emptied seats elsewhere. During
        // a hand a stack of 0 can be an all-in that still wins, so running tables are passed over.
        if (p && p->stack == 0 && !at.Running()) Busted(e);
        // Busted may have ended the tournament, and nothing below may run after that.
        if (over_) return;
    }
    if (winPending_) {
        // Players at tables still in a hand go when those hands end.
        if (Remaining() == 1) winPending_ = false;
    }

    // Blind levels, counted in hands of the busiest table.
    int open = 0;
    for (const auto& tbl : tables_) open += tbl ? 1 : 0;
    // The count goes up for a hand at any table, so the limit scales with the open tables: 10
    // hands per level and 3 tables raise the level at the 30th hand.
    if (++hands_ >= rules_.handsPerLevel * std::max(open, 1)) {
        // Checked before RaiseLevel because it compares the level that has just been played.
        if (level_ == rules_.breakAfterLevel && !breakDone_) BreakNext();
        RaiseLevel();
    }
    if (moveClient_ > 0) {
        Entrant* e = FindClient(moveClient_);
        if (e && e->table == t) {
            moveClient_ = 0;
            int to = -1;
            for (std::size_t o = 0; o < tables_.size(); ++o) {
                if (tables_[o] && static_cast<int>(o) != t && tables_[o]->FreeSeat() >= 0) to = static_cast<int>(o);
            }
            if (to < 0) {
                // Open a table and give it half of this one.
                TableConfig config = table.Config();
                config.room = rules_.firstRoom + static_cast<int>(tables_.size());
                // Growing the list moves the pointers and not the tables, so the reference to the
                // current table stays valid. The new index is the old size, which matches the room
                // number set above.
                tables_.push_back(std::make_unique<Table>(config, pacing_, *this, random_()));
                to = static_cast<int>(tables_.size()) - 1;
                tables_[static_cast<std::size_t>(to)]->SetBlinds(config.smallBlind, config.ante);
                // Half the table less the player being moved: of 8 seated, 3 others go and the
                // player makes 4.
                int others = table.Seated() / 2 - 1;
                for (Entrant& o : entrants_) {
                    if (others <= 0) break;
                    if (!o.out && !o.offered && o.table == t && &o != e) {
                        Move(o, to);
                        --others;
                    }
                }
            }
            Move(*e, to);
        }
    }
    Balance();
    if (breakPending_) {
        table.Pause();
        bool all = true;
        for (const auto& tbl : tables_) all = all && (!tbl || !tbl->Running());
        if (all) StartBreak();
    }
}

// Either opens a re-buy offer, leaving the entrant seated without chips, or eliminates at once. An
// offer needs a connected player, a re-buy left and a level that still allows it.
void Tourney::Busted(Entrant& e) {
    const bool person = e.player.client > 0;
    if (!rules_.sitAndGo && person && e.rebuys < rules_.rebuys && level_ <= rules_.rebuyLevels) {
        // The offer stands for a while; without an answer the entrant goes.
        e.offered = true;
        Json offer = NewPacket(PT_HM_TOUR_REBUYIN_REQ);
        offer["slot"] = e.seat;
        offer["data"] = "";
        offer["holdemtype"] = 0;
        Send(e.player.client, offer);
        // The timer keeps the id and the re-buy count and looks the entrant up again, because much
        // can change while it waits.
        const std::string id = e.player.userId;
        const int rebuys = e.rebuys;
        After(rules_.rebuyWait + pacing_.handPause, [this, id, rebuys] {
            Entrant* again = Find(id);
            // A changed count means this offer was taken. If the entrant bought in once and bust
            // again, the first timer sees 1 instead of 0 and leaves the second offer to its own
            // timer.
            if (!again || again->out || !again->offered || again->rebuys != rebuys) return;
            again->offered = false;
            Json over = NewPacket(PT_HM_TOUR_MSG_INFO);
            over["type"] = 1;
            over["str"] = "";
            over["holdemtype"] = 0;
            Send(again->player.client, over);
            Eliminate(*again);
        });
        return;
    }
    if (person) {
        if (rules_.sitAndGo) {
            Json out = NewPacket(PT_SITGO_OUT);
            out["slot"] = e.seat;
            Send(e.player.client, out);
        } else {
            Json out = NewPacket(PT_HM_TOUR_REBUYIN_REQ);
            out["slot"] = -1;  // no re-buy: the player's tournament is over
            out["data"] = "";
            out["holdemtype"] = 0;
            Send(e.player.client, out);
        }
    }
    Eliminate(e);
}

void Tourney::Eliminate(Entrant& e) {
    // Read before the entrant is marked out: with 5 left, the one who goes finishes 5th. When
    // several bust in one hand, the earlier in the entrant list gets the lower place.
    const int place = Remaining();
    e.out = true;
    const std::int64_t prize = Prize(place);
    ranking_.push_back(std::to_string(place) + "," + std::to_string(prize) + "," + e.player.nick);
    if (prize > 0 && !e.player.userId.empty()) host_.Pay(e.player.userId, prize);
    if (e.table >= 0 && tables_[static_cast<std::size_t>(e.table)]) {
        Table& table = *tables_[static_cast<std::size_t>(e.table)];
        table.Remove(e.seat);
        table.Kick();
    }
    e.table = -1;
    // An open re-buy offer keeps its entrant counted, so the tournament cannot end until that
    // offer is settled.
    if (Remaining() == 1) {
        for (Entrant& w : entrants_) {
            if (!w.out) return Finish(w);
        }
    }
}

void Tourney::Finish(Entrant& winner) {
    // Set first, so that hand ends and scripted requests arriving from now on change nothing.
    over_ = true;
    const std::int64_t prize = Prize(1);
    if (prize > 0 && !winner.player.userId.empty()) host_.Pay(winner.player.userId, prize);
    if (winner.player.client > 0) {
        if (rules_.sitAndGo) {
            Json won = NewPacket(PT_SITGO_WINNER);
            won["slot"] = winner.seat;
            won["reward"] = Money(prize);
            Send(winner.player.client, won);
        } else {
            Json won = NewPacket(PT_HM_TOUR_WINNER);
            won["seq"] = rules_.seq;
            won["reward"] = Money(prize);
            Send(winner.player.client, won);
        }
    }
    for (auto& table : tables_) {
        if (table) table->Pause();
    }
    CloseEmpty();
    std::vector<std::string> ranking = {"1," + std::to_string(prize) + "," + winner.player.nick};
    // Eliminations were recorded from last place upward, so they are added in reverse: winner,
    // 2nd, 3rd and so on.
    ranking.insert(ranking.end(), ranking_.rbegin(), ranking_.rend());
    host_.Finished(*this, ranking);
}

void Tourney::CloseEmpty() {
    // Later: this may run inside a table's own hand end.
    After(milliseconds(0), [this] {
        for (auto& table : tables_) {
            // Tested when the callback runs, so a table where someone still sits, such as an
            // entrant with an open offer, stays.
            if (table && table->Seated() == 0) table.reset();
        }
    });
}

void Tourney::Move(Entrant& e, int to) {
    Table& from = *tables_[static_cast<std::size_t>(e.table)];
    Table& dest = *tables_[static_cast<std::size_t>(to)];
    const int seat = dest.FreeSeat();
    // With no free seat or a hand running at the old table the move is dropped and the entrant
    // stays as before. The new table may be in a hand; the player then joins its next one.
    if (seat < 0 || from.Running()) return;
    // Remove hands back the table's record of the player, so the current chips travel along.
    Player player = from.Remove(e.seat);
    e.table = to;
    e.seat = seat;
    dest.Sit(seat, player);
    if (player.client > 0) {
        Json move = NewPacket(PT_HM_TOUR_ROOM_MOVE_FORCE);
        move["roomindex"] = rules_.firstRoom + to;
        move["slot"] = seat;
        move["holdemtype"] = 0;
        Send(player.client, move);
    }
}

// Does one of two things per call: closes the smallest table when the others can seat everybody,
// or else moves one player from the fullest table to the emptiest.
void Tourney::Balance() {
    if (rules_.sitAndGo) return;
    // Tables between hands can give players away; a table holding one player cannot play.
    std::vector<int> open;
    int total = 0;
    for (std::size_t t = 0; t < tables_.size(); ++t) {
        if (!tables_[t]) continue;
        open.push_back(static_cast<int>(t));
        for (const Entrant& e : entrants_) total += !e.out && e.table == static_cast<int>(t) ? 1 : 0;
    }
    if (open.size() < 2) return;
    const auto count = [this](int t) {
        return static_cast<int>(std::count_if(entrants_.begin(), entrants_.end(),
                                              [t](const Entrant& e) { return !e.out && e.table == t; }));
    };
    std::sort(open.begin(), open.end(), [&](int a, int b) { return count(a) < count(b); });
    const int smallest = open.front();
    const int biggest = open.back();
    const int seats = std::clamp(rules_.seats, 2, 9);
    Table& small = *tables_[static_cast<std::size_t>(smallest)];
    // With 9 seats and 3 tables, 18 players fit at two tables and the smallest closes; 19 do not.
    if (total <= seats * static_cast<int>(open.size() - 1) && !small.Running()) {
        // The smallest table closes: its players go where there is room.
        for (Entrant& e : entrants_) {
            // An entrant deciding on a re-buy is not moved, which keeps this table open until a
            // later call finds it empty.
            if (e.out || e.offered || e.table != smallest) continue;
            for (const int t : open) {
                if (t != smallest && tables_[static_cast<std::size_t>(t)]->FreeSeat() >= 0) {
                    Move(e, t);
                    break;
                }
            }
        }
        CloseEmpty();
        return;
    }
    // A gap of 2 is the least worth closing: 7 and 5 become 6 and 6, while 6 and 5 would only
    // swap.
    if (count(biggest) - count(smallest) >= 2 && !tables_[static_cast<std::size_t>(biggest)]->Running()) {
        for (auto it = entrants_.rbegin(); it != entrants_.rend(); ++it) {
            if (!it->out && !it->offered && it->table == biggest) {
                Move(*it, smallest);
                break;
            }
        }
    }
}

void Tourney::StartBreak() {
    breakPending_ = false;
    // Keeps HandEnded from calling a second break at the break level.
    breakDone_ = true;
    onBreak_ = true;
    // A reset clears the tables and shows the break panel.
    Json reset = NewPacket(PT_GAME_RESET);
    reset["code"] = 0;
    for (auto& table : tables_) {
        if (table) table->Broadcast(reset);
    }
    After(rules_.breakLength, [this] { EndBreak(); });
}

void Tourney::EndBreak() {
    onBreak_ = false;
    Json end = NewPacket(PT_HM_TOUR_BREAK_TIME);
    end["flag"] = 1;
    end["past_time"] = 0;
    end["holdemtype"] = 0;
    for (auto& table : tables_) {
        if (table) table->Broadcast(end);
    }
    // The client shows "게임이 시작 됩니다." for two seconds.
    After(milliseconds(2000), [this] {
        for (auto& table : tables_) {
            // The tournament can end during the break, when a re-buy offer runs out. The tables
            // then stay paused.
            if (table && !over_) table->Resume();
        }
    });
}

}  // namespace cardroom::standin::poker
