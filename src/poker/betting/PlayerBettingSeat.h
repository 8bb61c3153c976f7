// The player's seat view and its away switch as the betting menu sees them.
#pragma once

#include "poker/betting/BettingSeat.h"
#include "poker/seat/LnAway.h"
#include "poker/seat/PlayerCtrl.h"

#include <QPointer>
#include <optional>

namespace cardroom {

// Forwards the menu's away calls to an `LnAway` it does not own, and turns into a no-op when that
// object is gone.
class LnAwayBetting : public BettingAway {
public:
    explicit LnAwayBetting(LnAway* away) : away_(away) {}
    void Create(int index) override;
    void GameReset() override;
    void AddCount() override;
    bool IsOn() const override;
    bool IsAwayOut() const override;
    void OnAway() override;

private:
    QPointer<LnAway> away_;
};

class PlayerBettingSeat : public BettingSeat {
public:
    explicit PlayerBettingSeat(PlayerCtrl* seat);
    QQuickItem* SeatItem() override;
    BaTimer* GetTimer() override;
    bool GetDie() const override;
    QString GetCardNum2String() const override;
    LnPreFoldButton* GetPreFoldButton() override;
    BettingAway* GetAwayCtrl() override;

private:
    // Not owned; it becomes null by itself when the seat view is destroyed.
    QPointer<PlayerCtrl> seat_;
    // Held by value, so a `BettingAway` pointer taken from it is valid only while this object
    // lives.
    std::optional<LnAwayBetting> away_;
};

}  // namespace cardroom
