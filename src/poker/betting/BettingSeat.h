// What the betting menu needs of the player's own seat and of that seat's
// away switch. The seat view (PlayerCtrl) and its away switch (LnAway) play
// these roles themselves; tests fake them.
#pragma once

#include <QString>

class QQuickItem;

namespace cardroom {

class BaTimer;
class LnPreFoldButton;

// The away switch of the player's seat.
class BettingAway {
public:
    virtual ~BettingAway() = default;
    // Binds the switch to channel `index`.
    virtual void Create(int index) = 0;
    // Label cleared, count 0, switch state off.
    virtual void GameReset() = 0;
    // Shows how many hands are left, then counts one more away hand.
    virtual void AddCount() = 0;
    // The switch is on.
    virtual bool IsOn() const = 0;
    // More than two away hands with the switch on: time to leave.
    virtual bool IsAwayOut() const = 0;
    // Switches away on, as if the player had flipped it.
    virtual void OnAway() = 0;
};

class BettingSeat {
public:
    virtual ~BettingSeat() = default;
    // The seat's object; the High1 phone layout lifts it above the menu.
    virtual QQuickItem* SeatItem() = 0;
    virtual BaTimer* GetTimer() const = 0;
    // The seat folded this hand.
    virtual bool GetDie() const = 0;
    // The seat's hole-card codes, each followed by ",".
    virtual QString GetCardNum2String() const = 0;
    // The seat's pre-fold toggle (child "PreFold"), or nullptr.
    virtual LnPreFoldButton* GetPreFoldButton() const = 0;
    // The seat's away switch (child "AwayText"), or nullptr.
    virtual BettingAway* GetAwayCtrl() const = 0;
};

}  // namespace cardroom
