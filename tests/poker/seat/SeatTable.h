// A table of real seat views for the seat tests: the scene SeatTable.qml
// loaded, chip anchors on the felt in front of each seat of the layout, and
// the seats built from the three seat looks the way the table builds them.
#pragma once

#include "PokerFixture.h"
#include "poker/seat/PlayerCtrl.h"
#include "support/SceneDriver.h"

#include <QPointer>
#include <memory>

namespace cardroom {
class PlayerChipRoot;
class Stage3D;
}  // namespace cardroom

namespace cardroom::test {

// The parts of `item` that stay on screen while a hand is played, each where
// it is drawn (scene coordinates): every visible item that paints. The passing
// chat balloon and jackpot banners may cover a neighbour for a moment and are
// left out.
QList<QRectF> SeatParts(QQuickItem* item);
// " (x,y wxh)", for failure messages.
std::string RectText(const QRectF& r);

class SeatTableTest : public PokerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the table with `seats` seats of game kind `kind`, the player at
    // server seat `me` (-1: an onlooker).
    void Load(int seats = 9, HoldemType kind = HoldemType::Normal, QSize size = {1280, 720}, int me = 4);
    PlayerCtrl* Seat(int i) const { return i >= 0 && i < seats.size() ? seats[i].data() : nullptr; }
    // A seat's child by path below the seat ("Panel/Box/NameText").
    QQuickItem* Part(int i, const QString& path) const;
    QString TextOf(int i, const QString& path) const;
    bool Shown(int i, const QString& path) const;
    // Everything the seat draws, in scene coordinates.
    QRectF SeatRect(int i) const;
    // The texts of packet `id` sent on channel 0.
    QStringList SentOf(int id) const;

    std::unique_ptr<SceneDriver> d;
    Stage3D* stage = nullptr;
    PlayerChipRoot* playerChips = nullptr;
    PlayerChipRoot* dealerChips = nullptr;
    QList<QPointer<PlayerCtrl>> seats;
};

}  // namespace cardroom::test
