// A dealing table for the card and chip tests: the scene CardTable.qml
// loaded, its 3D anchors and dealt cards built around an oval, and nine
// seats that take the deal and put bets the way the seat view does.
#pragma once

#include "PokerFixture.h"
#include "poker/cards/CardDeal.h"
#include "poker/cards/DealSeat.h"
#include "poker/cards/SeatCards.h"
#include "poker/chips/PotChips.h"
#include "support/SceneDriver.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace cardroom {
class CommunityCards;
class LnPlayerChipCtrl;
class Node3D;
class PlayerChipRoot;
class Stage3D;
}  // namespace cardroom

namespace cardroom::test {

class TableSeat : public QObject, public DealSeat {
public:
    TableSeat(int index, GameSlot& slot, QQuickItem* panel);
    bool IsReady() const override { return ready; }
    void SetReady(bool r) override { ready = r; }
    void OnAwayToggle() override { ++awayToggles; }
    void SetBoss(bool b) override { boss = b; }
    void PutChip(double money) override;
    SeatCards& Cards() override { return cards; }
    double GetTotalChipMoney() const override;
    double LastChipMoney() const override { return lastBet; }
    void ChipsToDealer(int stage) override;

    LnPlayerChipCtrl* Stack(int k) const;

    int index;
    GameSlot& slot;
    SeatCards cards;
    bool ready = false;
    bool boss = false;
    int awayToggles = 0;
    double lastBet = 0;
    QList<double> puts;
};

class CardTableTest : public PokerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the table at `size` with the player at server seat `me`.
    void Load(QSize size = {1280, 720}, int me = 4);
    // The seat panels under their seats' 3D positions.
    void PlacePanels();
    TableSeat* SeatAtScreen(int i) const {
        return i >= 0 && i < int(seats.size()) ? seats[std::size_t(i)].get() : nullptr;
    }
    QVector3D SeatPosition(int i, float reach) const;

    std::unique_ptr<SceneDriver> d;
    Stage3D* stage = nullptr;
    PlayerChipRoot* playerChips = nullptr;
    PlayerChipRoot* dealerChips = nullptr;
    CommunityCards* board = nullptr;
    std::vector<std::unique_ptr<TableSeat>> seats;
    std::unique_ptr<CardDeal> deal;
    std::unique_ptr<PotChips> pot;
    int dealerRound = 1;  // the dealer's card round the pot reads
};

}  // namespace cardroom::test
