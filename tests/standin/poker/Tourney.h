// A tournament or a Sit&Go: its entrants over one or more tables, the blind
// levels, a break, table moves, re-buys, eliminations and the prizes.
#pragma once

#include "Table.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cardroom::standin::poker {

// What a tournament needs beyond its tables: the entrants' accounts.
class TourneyHost : public TableHost {
public:
    // Takes a re-buy from the account; false when it has not the money.
    virtual bool Charge(const std::string& userId, std::int64_t amount) = 0;
    virtual void Pay(const std::string& userId, std::int64_t amount) = 0;
    // The tournament is over; `ranking` holds "place,amount,nick" from the winner down.
    virtual void Finished(class Tourney&, const std::vector<std::string>& ranking) = 0;
};

struct TourneyRules {
    bool sitAndGo = false;
    int kind = 0;   // the table game: 0 Hold'em, 1 Omaha, 8 short deck
    int seats = 9;  // per table
    std::int64_t stack = 1500;
    std::vector<std::int64_t> blinds = {25, 50, 100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200};
    int handsPerLevel = 3;    // hands of the busiest table between blind rises
    int breakAfterLevel = 3;  // one break when this level ends; 0 for none
    milliseconds breakLength{20000};
    int rebuyLevels = 3;  // re-buys are offered up to this level
    int rebuys = 0;       // per entrant
    std::int64_t rebuyCost = 0;
    milliseconds rebuyWait{10000};
    std::vector<int> shares = {50, 30, 20};  // percent of the prize, from first place
    std::int64_t prize = 0;
    int seq = 0;        // the tournament's number
    int firstRoom = 1;  // room number of table 0
};

class Tourney : public TableHost {
public:
    Tourney(TourneyRules rules, Pacing pacing, TourneyHost& host, std::uint64_t seed);
    ~Tourney() override;

    const TourneyRules& Rules() const { return rules_; }
    // Entrants join before the start; a person's `client` may be 0 until it arrives.
    void Enter(Player player, int seat = -1);  // a seat of its own at a Sit&Go
    // Seats the entrants, balanced over as few tables as hold them, and deals.
    void Start();
    bool Started() const { return started_; }
    bool Over() const { return over_; }
    int Level() const { return level_; }
    int Remaining() const;
    int OpenTables() const;

    // Where the account sits: its room and seat; false when it is out or no entrant.
    bool SeatOf(const std::string& userId, int& room, int& seat) const;
    // The account's socket arrives at (or leaves, with 0) its seat.
    void Arrive(const std::string& userId, int client);
    Table* TableOfClient(int client);
    Table* TableOfRoom(int room);

    // The client's packets.
    void JoinDone(int client);                    // the table is built: seats and the snapshot
    void MoveIn(int client, int room, int seat);  // the answer to a table move
    void Rebuy(int client);                       // accepts the re-buy offered
    Json Ranking() const;                         // 711
    Json RankLine(int client) const;              // 983
    void ClientGone(int client);

    // Rare paths for tests.
    bool MoveClient(int client);  // moves the client's player to another table (opening one)
    void RaiseLevel();            // the blinds rise from the next hand
    void BreakNext();             // a break after the running hands
    void BustClient(int client);  // the client's stack is lost at the end of the hand
    void WinClient(int client);   // every other entrant is out at the end of the hand

    // TableHost, for its tables.
    void Send(int client, const Json& packet) override {
        if (client > 0) host_.Send(client, packet);
    }
    void After(milliseconds delay, std::function<void()> run) override;
    void HandEnded(Table& table) override;

private:
    struct Entrant {
        Player player;
        int table = -1;
        int seat = -1;
        bool out = false;
        int rebuys = 0;
        bool offered = false;  // a re-buy is offered and not yet answered
        bool bust = false;     // scripted: loses its stack at the hand's end
    };

    Entrant* Find(const std::string& userId);
    Entrant* FindClient(int client);
    Entrant* At(int table, int seat);
    int TableIndex(const Table& table) const;
    void Busted(Entrant& entrant);
    void Eliminate(Entrant& entrant);
    void Balance();
    void CloseEmpty();
    void Move(Entrant& entrant, int toTable);
    void StartBreak();
    void EndBreak();
    void Finish(Entrant& winner);
    void RoomLine(int client, int table);
    void SetBlinds();
    std::int64_t Prize(int place) const;
    // The entrants still in, with their chips, most chips first.
    std::vector<std::pair<const Entrant*, std::int64_t>> Standings() const;

    TourneyRules rules_;
    Pacing pacing_;
    TourneyHost& host_;
    std::mt19937_64 random_;
    std::vector<Entrant> entrants_;
    std::vector<std::unique_ptr<Table>> tables_;  // null once closed
    std::vector<std::string> ranking_;            // the eliminated, last first
    bool started_ = false;
    bool over_ = false;
    int level_ = 1;
    int hands_ = 0;  // hands ended since the last rise, at the busiest table
    bool breakPending_ = false;
    bool breakDone_ = false;
    bool onBreak_ = false;
    bool winPending_ = false;
    int winClient_ = 0;
    int moveClient_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace cardroom::standin::poker
