// What the poker screen tests share: a clip player that records what it is
// asked to play and at what volume, a fake channel behind the table's seam
// (its table state, the texts sent, the error log), a seat that shows its
// marks, and a tournament overlay and add-chips window that record calls.
#pragma once

#include "poker/TableChannel.h"
#include "poker/menu/MenuRoles.h"
#include "poker/seat/BasePlayer.h"
#include "shell/state/GameSlot.h"
#include "support/ClipRecorder.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QUrl>
#include <QVector3D>
#include <map>
#include <memory>
#include <stdexcept>

namespace cardroom {
class PlayerChipRoot;
class Stage3D;
}  // namespace cardroom

namespace cardroom::test {

// A seat that shows its children "Away" and "ExitMark" as the menu asks.
class MarkSeat : public BasePlayer {
    Q_OBJECT
public:
    using BasePlayer::BasePlayer;
    bool failExitMark = false;
    void SetSitAway(bool v) override {
        if (auto* m = Child(u"Away")) m->setVisible(v);
    }
    void SetExitMark(bool exit) override {
        if (failExitMark) throw std::runtime_error("seat is gone");
        if (auto* m = Child(u"ExitMark")) m->setVisible(exit);
    }
};

class FakeOverlay : public QObject, public TableOverlay {
    Q_OBJECT
public:
    void OpenRealTimeRanking(int seq) override { calls.append(QStringLiteral("ranking %1").arg(seq)); }
    void OpenRebuyin() override { calls.append(QStringLiteral("rebuyin")); }
    void TournaLoseOpen() override { calls.append(QStringLiteral("lose")); }
    QStringList calls;
};

class FakeAddChips : public QQuickItem, public AddChipsWindow {
    Q_OBJECT
public:
    void WindowOpen(int index) override { opened.append(index); }
    QList<int> opened;
};

// The chip anchors of a 3D table, laid out as the table lays them: a row of
// `stacks` stacks for the pot (the dealer root's group "1") `potDepth` towards
// the camera, and a row in front of each seat `i` around `seatBases[i]`,
// across the line to the middle, `seatGap` apart. The first stack of a row
// sits in its middle, the others alternate outwards. Both roots join `stage`,
// take the scene's "ChipPack" and become the table state's chip roots.
struct ChipRoots {
    PlayerChipRoot* player = nullptr;
    PlayerChipRoot* dealer = nullptr;
};
ChipRoots MakeChipRoots(Stage3D& stage, QQuickItem* scene, GameSlot& gs, int stacks, float potDepth,
                        const QList<QVector3D>& seatBases, float seatGap);

class PokerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The table's process-wide chat and add-chips switches back to their start.
    static void ResetTableSwitches();

    // The table state of a channel, made on first use.
    GameSlot& Slot(int channel = 0);
    // The texts sent on `channel`, in order.
    QStringList Sent(int channel = 0) const;

    ClipRecorder player;
    QList<std::pair<int, QString>> sent;
    QStringList errorLog;

private:
    std::map<int, std::unique_ptr<GameSlot>> slots_;
};

}  // namespace cardroom::test
