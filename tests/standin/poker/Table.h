// One poker table of the stand-in: its seats, the hand and its betting
// rounds, and every packet of a hand as the client's table reads them.
// Seats are the server's seat numbers 0..seats-1.
#pragma once

#include "HandRank.h"
#include "HousePlayer.h"
#include "Pots.h"
#include "Wire.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace cardroom::standin::poker {

using std::chrono::milliseconds;

// How long things take. The defaults suit a person at the table; tests shorten them.
struct Pacing {
    milliseconds houseThink{900};   // a house player's turn
    milliseconds deal{2500};        // from the deal to the first turn (the cards fly)
    milliseconds street{1200};      // between the last action of a round and the next board cards
    milliseconds handPause{5000};   // from the winners to the next hand
    milliseconds turnLimit{15000};  // a player's turn, before the table acts for the player
    milliseconds grace{2000};       // added to the turn limit: the client folds by itself first
};

class Table;

// What a table needs from the server around it.
class TableHost {
public:
    virtual ~TableHost() = default;
    virtual void Send(int client, const Json& packet) = 0;
    virtual void After(milliseconds delay, std::function<void()> run) = 0;
    // A hand is over: stacks and results are final; the host may change seats and blinds.
    virtual void HandEnded(Table&) {}
    // The player of `client` left its seat.
    virtual void Left(Table&, int /*client*/) {}
};

enum class TableMode { Cash, Tournament, SitAndGo };

struct TableConfig {
    int kind = 0;  // 0 Hold'em, 1 Omaha (pot limit), 8 short deck
    int seats = 9;
    std::int64_t smallBlind = 50;
    std::int64_t ante = 0;
    TableMode mode = TableMode::Cash;
    int room = 0;  // the room number the table goes by
};

struct Player {
    std::string userId;  // empty for a house player
    std::string nick;
    int client = 0;  // the socket it plays from; 0 for a house player or an absent entrant
    int avatar = 0;
    int nation = 0;
    std::int64_t stack = 0;
    bool house = false;
};

// The result of one seat in the hand just played.
struct SeatResult {
    int seat = 0;
    std::string userId;
    std::int64_t earned = 0;  // won less put in
    bool won = false;
    std::int64_t stack = 0;
};

class Table {
public:
    Table(TableConfig config, Pacing pacing, TableHost& host, std::uint64_t seed);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableConfig& Config() const { return config_; }
    Game GameKind() const { return game_; }

    // Seats a player; false when the seat is taken or out of range. The seat
    // joins the next hand. A seated client then gets the seat list (SendJoin).
    bool Sit(int seat, Player player);
    // The seat list and the seat-reservation buttons, after the client's join-done packet.
    void SendJoin(int client);
    // The hand snapshot for a client that asks for it (and the turn running).
    void SendSnapshot(int client);
    // Frees the seat: at once outside a hand, else folded now and freed when the hand ends.
    void Leave(int seat);
    // The seat of a client, or -1.
    int SeatOf(int client) const;
    const Player* At(int seat) const;
    int FreeSeat() const;  // the first free seat, -1 when full
    int Seated() const;
    int HumanCount() const;                // players with a socket
    void SetClient(int seat, int client);  // an absent entrant arrives (or leaves: 0)

    // The client's own packets. Each checks that it comes from that seat's socket.
    void OnAction(int client, int raceAttrib, std::int64_t betMoney);
    void OnAway(int client, bool on);
    void OnChat(int client, const std::string& text);
    void OnExitReserve(int client, bool exit);
    void OnSitReserve(int client, int seat);
    void OnShowCards(int client);

    // A seat's chips, between hands (a scripted loss).
    void SetStack(int seat, std::int64_t stack);
    // Chips added to a seat before the next hand (add chips, a re-buy).
    void AddChips(int seat, std::int64_t amount);
    // New blinds from the next hand on; the players are told then.
    void SetBlinds(std::int64_t smallBlind, std::int64_t ante);
    // Stops dealing after the running hand; Resume deals again.
    void Pause();
    void Resume();
    bool Running() const { return inHand_; }
    // The next hand deals these cards first: the hole cards of the dealt seats
    // in ascending seat order, then the five board cards.
    void ScriptDeck(std::vector<Card> cards);
    // Removes a seat's player from the table outright (a tournament move or elimination), between hands.
    Player Remove(int seat);
    const std::vector<SeatResult>& LastResults() const { return results_; }
    // Sends a packet to every player at the table with a socket.
    void Broadcast(const Json& packet);
    // Starts a hand when none runs and enough players have chips.
    void Kick();

private:
    struct SeatState {
        bool taken = false;
        Player player;
        // The hand.
        bool inHand = false;
        bool folded = false;
        bool allIn = false;
        bool acted = false;
        int raiseMark = 0;             // full raises seen when it last acted
        std::int64_t bet = 0;          // this round
        std::int64_t contributed = 0;  // this hand
        std::vector<Card> hole;
        // Between hands.
        bool leaving = false;  // its exit is reserved, or its socket closed
        bool away = false;
        std::int64_t topUp = 0;
        int moveTo = -1;  // a seat reserved to move to
    };

    void StartHand();
    void DealNext();
    void BeginRound();
    void Turn();
    void HouseTurn(int turn);
    void TimeOut(int turn);
    void Apply(int seat, Move move, std::int64_t raiseTo);
    void Advance();
    void NextStreet();
    void Showdown();
    void EndHand(bool showdown);
    void FinishHand();
    void AfterHand();
    void ApplyMoves();

    Json SeatList() const;       // 622, or 43 at a tournament table
    Json Offer(int seat) const;  // 600 for the seat to act
    Json Snapshot(int client) const;
    void SendTrace(int seat);
    TurnView View(int seat) const;
    std::int64_t Highest() const;
    std::int64_t Pot() const;
    std::int64_t MinRaiseTo() const;
    std::int64_t MaxRaiseTo(int seat) const;
    bool CanRaise(int seat) const;
    int Next(int from, const std::function<bool(const SeatState&)>& which) const;
    int LiveCount() const;
    int ActorCount() const;
    void Send(int client, const Json& packet);
    void Later(milliseconds delay, std::function<void()> run);
    std::int64_t BigBlind() const { return 2 * config_.smallBlind; }

    TableConfig config_;
    Game game_;
    Pacing pacing_;
    TableHost& host_;
    std::mt19937_64 random_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<SeatState> seats_;

    bool inHand_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    bool showCards_ = false;  // after the results: a player may show his cards
    bool blindsChanged_ = false;
    std::int64_t nextSmallBlind_ = 0;
    std::int64_t nextAnte_ = 0;
    int button_ = -1;
    int actor_ = -1;
    int turnId_ = 0;
    int round_ = 0;  // 0 before the flop, 1 flop, 2 turn, 3 river
    int fullRaises_ = 0;
    std::int64_t lastRaise_ = 0;  // the size of the last full raise this round
    bool cardsOpened_ = false;    // all hands turned up for an all-in
    std::vector<Card> deck_;
    std::vector<Card> board_;
    std::vector<Card> scripted_;
    std::vector<SeatResult> results_;
};

}  // namespace cardroom::standin::poker
