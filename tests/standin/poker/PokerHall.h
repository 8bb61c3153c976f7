// The stand-in's poker rooms: a table per cash room, a Sit&Go game per Sit&Go
// table, and the tournament once its start comes; the packets of the poker
// table are routed here from the handler table.
#pragma once

#include "Tourney.h"

#include <QObject>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace cardroom::standin {
class Standin;
struct Client;
struct Room;
}  // namespace cardroom::standin

namespace cardroom::standin::poker {

struct HallOptions {
    std::uint64_t seed = 0;
    bool quick = false;    // short pauses and quick house players, for tests
    int turnSeconds = 20;  // a player's turn before the table acts for it
};

class PokerHall : public TourneyHost {
public:
    PokerHall(Standin& server, HallOptions options);
    ~PokerHall() override;

    // The table's packets, from a signed-in client.
    void JoinDone(Client& from);                   // 45: the cash or Sit&Go table is built
    void ReadGame(Client& from);                   // 511: the snapshot
    void SitAndGoArrived(Client& from, int room);  // 1107
    void Action(Client& from, int raceAttrib, std::int64_t betMoney);
    void Away(Client& from, bool on);
    void Chat(Client& from, const std::string& text);
    void ExitReserve(Client& from, bool exit);
    void SitReserve(Client& from, int seat);
    void ShowCards(Client& from);
    void AddChipsAsk(Client& from);
    void AddChips(Client& from, std::int64_t amount);
    // The tournament's.
    bool TournamentSeat(Client& from, int& room, int& seat);  // 705: where the player sits
    bool HoldsTournamentSeat(const std::string& userId);      // still in the running tournament
    void TournaJoinDone(Client& from);                        // 703
    void TournaMoveIn(Client& from, int room, int seat);      // 706
    void Ranking(Client& from);                               // 710
    void RankLine(Client& from);                              // 983
    void Rebuy(Client& from);                                 // 718
    void ClientGone(int client);

    // The test hook's rare paths; the answer is "ok" or why not.
    std::string Control(const std::string& action, std::optional<int> client, const std::string& body);

    // TourneyHost.
    void Send(int client, const Json& packet) override;
    void After(milliseconds delay, std::function<void()> run) override;
    void HandEnded(Table& table) override;
    void Left(Table& table, int client) override;
    bool Charge(const std::string& userId, std::int64_t amount) override;
    void Pay(const std::string& userId, std::int64_t amount) override;
    void Finished(Tourney& tourney, const std::vector<std::string>& ranking) override;

private:
    Table* CashTableOf(int client);
    Tourney* TourneyOf(int client);
    Table* AnyTableOf(int client);
    Table& CashTable(Room& room);
    void Tick();
    TourneyRules BaseRules() const;

    Standin& server_;
    HallOptions options_;
    Pacing pacing_;
    std::mt19937_64 seeds_;
    QObject context_;                                    // owns the timers
    std::map<int, std::unique_ptr<Table>> cash_;         // by room number
    std::map<int, std::unique_ptr<Tourney>> sitAndGos_;  // by Sit&Go table index
    std::unique_ptr<Tourney> tournament_;
    std::vector<std::unique_ptr<Tourney>> finished_;  // kept until their last timers are spent
};

}  // namespace cardroom::standin::poker
