// What the table tests share: a fake channel 0 behind the table's seam, and
// the table screen loaded offscreen as the client loads it.
#pragma once

#include "gostop/cards/KCardCtrl.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KTableCtrl.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "support/ClipRecorder.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

namespace cardroom::test {

class TableTest : public ::testing::Test {
public:
    // The first pressable hand slot of a seat whose turn it is, as a path to click.
    static QString PlayableSlot(KPlayerCtrl* seat);
    static std::vector<int> EngineNumbers(const std::vector<Matgo::MatgoCard>& cards);

protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the table screen; `direct` plays against the local engine.
    void LoadTable(bool direct, QSize size = {1280, 720});
    KPlayerCtrl* Seat(int position) const;
    KTablePostions* Layout() const;
    KTableCtrl* Table() const;
    void Receive(const std::string& text);
    // Card numbers shown in a seat's pile (or hand for -1), sorted.
    static std::vector<int> Numbers(const QList<KCardCtrl*>& cards);
    int LooseCards() const;
    // The table's game log, and how many of its frames record `action`.
    KMatgoDebug* Debug() const;
    int Frames(FrameAction action) const;
    // Plays a whole game on the loaded table against a server engine, by
    // clicks on the own seat's hand, with this client in server seat `mine`
    // (GameSlot.slot must say so before the table loads); at its end the
    // piles and the hand shown equal the server's. `shot` names a
    // screenshot of the end, or is empty.
    void PlayNetworkGame(int mine, std::uint64_t seed, const QString& shot = {});

    std::unique_ptr<SceneDriver> d;
    ClipRecorder clips;
    QStringList sent;
    std::unique_ptr<GameSlot> slot;
};

}  // namespace cardroom::test
