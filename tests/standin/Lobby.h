// The stand-in's lobby: cash rooms, Sit&Go tables and tournaments, small
// in-memory tables filled at start, and who of the connected clients sits
// where. Records are written in the comma forms the lobby lists read.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cardroom::standin {

// Game kinds as the room records and the join packets carry them.
enum GameKind : int { kHoldem = 0, kOmaha = 1, kGoStop = 4, kShortDeck = 8 };

struct Room {
    int row = 0;  // the list row; the room number is kFirstRoom + row
    int kind = kHoldem;
    int seats = 9;
    std::int64_t smallBlind = 0;  // Go-Stop: the stake
    std::int64_t minBuyIn = 0;    // Go-Stop: the money needed to enter
    std::int64_t maxBuyIn = 0;
    std::int64_t ante = 0;
    int speed = 1;  // 0 fast, 1 normal, 2 slow
    int waiting = 0;
    std::string title;
    std::string titleColor = "#FFFFFF";
    int gpoint = 0;
    std::map<int, std::int64_t> seated;  // seat -> the money brought; stand-in players and clients
    std::map<int, int> clientSeats;      // client id -> seat
};

struct SitAndGo {
    int seats = 6;
    std::int64_t buyIn = 0;  // taken when the game starts, not on joining
    std::int64_t stack = 0;  // chips every player starts with
    std::string shares;      // prize shares of places 1 to 3, percent, "#"-separated
    int standinPlayers = 0;  // seats 0.. taken by stand-in players
    std::map<int, int> clientSeats;
    bool playing = false;  // started: no more joins until it ends
};

struct Tournament {
    int seq = 0;
    int kind = 0;  // the tournament list's own kinds: 0 Hold'em, 1 Omaha, 2 short deck
    std::string title;
    std::int64_t buyIn = 0;
    int feeRate = 0;  // percent on top of the buy-in
    bool free = false;
    std::int64_t guarantee = 0;  // the least total prize
    std::chrono::system_clock::time_point opens, closes, starts;
    int blindLevel = 1;
    int breakMinutes = 55;  // 0: no breaks
    int rebuys = 2;
    int maxEntrants = 90;
    int otherEntrants = 0;          // entrants without an account here
    std::set<std::string> applied;  // account ids
    std::string manualPrizes;       // "amount,amount," or empty for the shares table
    bool finished = false;
    std::vector<std::string> ranking;  // finished: "place,amount,nick" records

    int Entrants() const { return otherEntrants + static_cast<int>(applied.size()); }
    std::int64_t TotalPrize() const;
    std::int64_t Cost() const;  // buy-in and fee, 0 when free
};

class Lobby {
public:
    static constexpr int kFirstRoom = 200;  // room number of list row 0
    static constexpr int kRows = 80;

    // Fills the tables; the first tournament starts `tournaStart` after `now`.
    Lobby(std::chrono::system_clock::time_point now, std::chrono::seconds tournaStart);

    // The "^"-separated 80 pieces of a room list answer: records for rooms of
    // the list (gametype 0 poker, 4 Go-Stop), "0" for the other rows.
    std::string RoomList(int gametype) const;
    Room* FindRoom(int roomNumber);
    // The open room of that kind with the most players and a free seat; nullptr when none.
    Room* MatchRoom(int kind);
    // Seats the client at its first free seat; -1 when the room is full.
    int Join(Room& room, int clientId, std::int64_t money);

    std::string SitAndGoList() const;
    SitAndGo* FindSitAndGo(int index);
    int Join(SitAndGo& table, int clientId);

    // "#"-separated tournament records as the user with `userId` sees them.
    std::string TournamentList(const std::string& userId, std::chrono::system_clock::time_point now) const;
    Tournament* FindTournament(int seq);
    Tournament& NextTournament() { return tournaments_.front(); }

    // Frees every seat of the client (its socket closed).
    void Leave(int clientId);
    // The cash room the client sits in; nullptr when none.
    Room* RoomOfClient(int clientId);
    // The index of the Sit&Go table the client joined; -1 when none.
    int SitAndGoOfClient(int clientId) const;

private:
    std::vector<Room> rooms_;
    std::vector<SitAndGo> sitAndGos_;
    std::vector<Tournament> tournaments_;
};

}  // namespace cardroom::standin
