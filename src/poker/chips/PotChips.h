// The chip moves of the pot: each betting stage's bets swept into a pile in
// the middle of the table, and at the end of the hand the piles carried to
// the winner or shared out between the winners.
#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QPointer>
#include <QVector3D>
#include <array>
#include <functional>
#include <vector>

namespace cardroom {

class DealSeat;
class GameSlot;
class LnPlayerChipCtrl;
class Node3D;

class PotChips : public QObject {
    Q_OBJECT
public:
    static constexpr int kStages = 5;
    static constexpr int kMaxSharing = 5;

    explicit PotChips(QObject* parent = nullptr);
    ~PotChips() override;

    QPointer<GameSlot> gameSlot;
    std::function<DealSeat*(int)> seatAt;  // by screen index
    std::function<double()> timeScale = [] { return 1.0; };
    // The dealer's card round: 1 from the hand reset until the flop, so that
    // blinds and antes go to the first pile. The table state's own round is 0
    // until the flop and cannot stand in for it.
    std::function<int()> cardRound;
    bool loadDone = false;
    std::array<QPointer<LnPlayerChipCtrl>, kStages> chipCtrl;  // the pot stacks
    std::array<double, kStages> chipMoney{};
    std::vector<int> shareMoney;  // sharing winners' server seats, in order
    std::vector<QPointer<Node3D>> dealerChipList;

    void ChipToDealer();
    Routine SetLocated(float tm, int rnd, int playertot = 0);
    void SetLocated3D(int round, double m);
    Node3D* CreateChipRoot(int slot);
    void ChipToPlayerShare(int slot, double money);
    void ChipToPlayer(int slot);
    // The hand reset: piles destroyed, winners forgotten.
    void Reset();

private:
    // The sweep's pile of `amount`, `tm` seconds after the bets left the seats.
    Routine Sweep(float tm, int rnd, double amount);
    Routine Pile(int rnd, double amount);
    Node3D* NewRoot(const QString& name);
    QVector3D WinnerAnchor(int server) const;
    // Sends the piles not yet sent to the winner or winners of ChipToPlayer.
    void SendPiles();

    bool taken_ = false;  // the pot was given out this hand
    int takenBy_ = -1;
    QVector3D p0_;                        // the first pile where the sharing began
    std::vector<QPointer<Node3D>> sent_;  // piles on their way or arrived
};

}  // namespace cardroom
