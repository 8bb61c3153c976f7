// What the table tests share: a fake channel 0 behind the table's seam, and
// the table screen loaded offscreen as the client loads it.
#pragma once

#include "gostop/cards/KCardCtrl.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KTableCtrl.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "shell/packs/ClipPlayer.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <memory>

namespace cardroom::test {

// Sounds are recorded, not played.
class ClipLog : public ClipPlayer {
public:
    void Play(const QUrl& clip, float volume) override {
        Q_UNUSED(volume);
        played.append(clip.fileName());
    }
    QStringList played;
};

class TableTest : public ::testing::Test {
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

    std::unique_ptr<SceneDriver> d;
    ClipLog clips;
    QStringList sent;
    std::unique_ptr<GameSlot> slot;
};

}  // namespace cardroom::test
