// What the table tests share: stand-ins for the dialogs, the mission panel,
// the score sheet and the game log that record what the table asks of them,
// a fake channel 0 behind the table's seam, and the table screen loaded
// offscreen as the client loads it.
#pragma once

#include "gostop/cards/KCardCtrl.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KTableCtrl.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <functional>
#include <memory>
#include <random>

namespace cardroom::test {

// The decision box: records each call; `answer` (when set) replies to a
// decision of the local player as its buttons would.
class FakeMessageBox : public KMessageBox {
public:
    void WindowOpenSelect(int type, const QString& data) override;
    void WindowOpenWaiting(int type) override { calls.append(QStringLiteral("waiting %1").arg(type)); }
    void WindowOpenRematch() override { calls.append(QStringLiteral("rematch")); }
    void WindowClose() override { calls.append(QStringLiteral("close")); }
    void WindowCloseWaiting() override { calls.append(QStringLiteral("closeWaiting")); }
    QStringList calls;
    std::function<int(int type)> answer;
};

class FakeMission : public KMission {
public:
    void WindowOpen(int mission, int multiplier) override { opened = {mission, multiplier}; }
    void Visible(bool v) override { shown = v; }
    void GameReset() override {}
    void ClearEatMark() override {}
    void SetEatMark(int, const std::array<QList<KCardCtrl*>, 4>&) override {}
    std::pair<int, int> opened{-1, -1};
    bool shown = false;
};

class FakeScore : public KMatgoScore {
public:
    void WindowOpen(int slot, const Matgo::S_PT_MATGO_FINAL_SCORE& s) override {
        Q_UNUSED(slot);
        ++opened;
        last = s;
    }
    int opened = 0;
    Matgo::S_PT_MATGO_FINAL_SCORE last{};
};

class FakeDebug : public KMatgoDebug {
public:
    void GiveCards() override { ++deals; }
    void PaeFloorHit(int) override {}
    void DecFloorHit(int) override {}
    void DecToPlayer(int) override {}
    void FloorToFloor() override {}
    void EatMyPae() override {}
    void SteelPi(int) override {}
    int deals = 0;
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

    std::unique_ptr<SceneDriver> d;
    FakeMessageBox box;
    FakeMission mission;
    FakeScore score;
    FakeDebug debug;
    QStringList sent;
    std::unique_ptr<GameSlot> slot;
};

}  // namespace cardroom::test
