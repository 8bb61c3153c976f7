// What the poker screen tests share: a clip player that records what it is
// asked to play and at what volume, a fake channel behind the table's seam
// (its table state, the texts sent, the error log), a seat that shows its
// marks, and a tournament overlay and add-chips window that record calls.
#pragma once

#include "poker/TableChannel.h"
#include "poker/menu/MenuLinks.h"
#include "poker/seat/BasePlayer.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/state/GameSlot.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QUrl>
#include <map>
#include <memory>
#include <stdexcept>

namespace cardroom::test {

class RecordingPlayer : public ClipPlayer {
public:
    void Play(const QUrl& clip, float volume) override {
        played.append(clip.fileName());
        volumes.append(volume);
    }
    QStringList played;
    QList<float> volumes;
};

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

class PokerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The table state of a channel, made on first use.
    GameSlot& Slot(int channel = 0);
    // The texts sent on `channel`, in order.
    QStringList Sent(int channel = 0) const;

    RecordingPlayer player;
    QList<std::pair<int, QString>> sent;
    QStringList errorLog;

private:
    std::map<int, std::unique_ptr<GameSlot>> slots_;
};

}  // namespace cardroom::test
