// The roles the table's pieces play for the dealer, which drives them but
// does not build them: each seat view (PlayerCtrl), the betting menu
// (BettingPanel), the tournament overlay (LnBlindUp), the chat line (ChatCtrl)
// and the operator's removal dialog (OutUserDlg) implements its role itself;
// tests put recording fakes in their place. A piece the scene lacks is skipped.
#pragma once

#include "engine/Routine.h"
#include "poker/cards/DealSeat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QQmlComponent;

namespace cardroom {

class BaTimer;
class BasePlayer;
class BettingSeat;
class GameSlot;

// A seat view, addressed by screen position. The operations are the seat's
// own (named as the seat names them); the dealer calls them as packets come.
class DealerSeat : public DealSeat {
public:
    // Set-up: screen position `index` (also the seat's origin) on the table
    // state `slot`, then the seat builds itself with the 3D card template.
    virtual void SetPosition(int index, GameSlot* slot) = 0;
    virtual void CreatePlayer(QQmlComponent* cardpref, int packetindex) = 0;
    virtual void DestroyPlayer() = 0;

    virtual void AddPlayer(const QString& username, int avata, double money, int nation, bool first) = 0;
    virtual void DeletePlayer() = 0;
    virtual QString GetUserName() const = 0;
    virtual void SetMoney(double m) = 0;
    // Redraws the money text from the seat's money.
    virtual void SetMoney() = 0;
    // The hand's result as the server reports it.
    virtual void SetResult(double money, double earnMoney, bool win) = 0;
    virtual bool IsWin() const = 0;
    virtual BaTimer* GetTimer() const = 0;
    virtual bool GetDie() const = 0;

    virtual void SitVisible(bool v) = 0;
    virtual void SitReserved(const QString& name) = 0;
    virtual void ResetSitReserved() = 0;
    virtual void SetSitAway(bool v) = 0;
    // The player's own away switch back to its start (count 0, off).
    virtual void ResetAway() = 0;
    virtual void SetChatText(const QString& str) = 0;

    virtual void GameReset(bool initdie) = 0;
    virtual void RoundReset() = 0;
    virtual void SetSequence(bool f) = 0;
    // Shows an action; returns a line for the developer log.
    virtual QString SetBaloon(int attr, int allin, double chipmoney) = 0;
    virtual void SetBlind(bool a, int attr, double money) = 0;
    virtual void SetPreTrace(const QString& trace) = 0;
    virtual void SetTrace() = 0;
    virtual void SetWinner() = 0;
    virtual void EarnMoneyOutput() = 0;
    virtual void StartFxEffect(int what, const QString& userid, double money) = 0;
    virtual void SetRoundEvent(int pan, double money) = 0;

    virtual void SetCardNum(int off, int cn) = 0;
    virtual void ReadCards() = 0;
    virtual void CardOpen() = 0;
    virtual void CardOpenForce() = 0;
    virtual void DieAction() = 0;
    virtual void SetTraceCards(const QList<int>& card) = 0;
};

// The player's action menu.
class DealerBetting {
public:
    virtual ~DealerBetting() = default;
    // Binds the menu to channel `index` and the player's own seat.
    virtual void Create(int index, BettingSeat* player) = 0;
    virtual void SetPreFold(bool v) = 0;
    virtual void CardOpenButton() = 0;
    virtual void UpdateBlind(int sb) = 0;
    // The menu is open for the player's turn.
    virtual bool Action() const = 0;
};

// The tournament and Sit&Go overlay.
class DealerOverlay {
public:
    virtual ~DealerOverlay() = default;
    virtual void Create(int index) = 0;
    virtual void BlindUp() = 0;
    virtual void TournaWaitOpen() = 0;
    virtual void TournaWaitClose() = 0;
    virtual void TournaWaitFinishOpen() = 0;
    virtual void TournaWaitFinishClose() = 0;
    virtual void TournaWaitFinishText(const QString& t) = 0;
    virtual void TournaWinnerOpen(const QString& t) = 0;
    // Ends when the winner panel has been shown long enough.
    virtual Routine SitAndGoWinnerOpen(double reward) = 0;
    virtual void SitAndGoLoserOpen() = 0;
    // The break panel, asked at every hand reset; it opens only while a break is pending.
    virtual void BreakTimeOpen() = 0;
};

// The chat line.
class DealerChat {
public:
    virtual ~DealerChat() = default;
    virtual void Create(int index) = 0;
    // Received chat is shown on the seats.
    virtual bool ChatOn() const = 0;
};

// The operator's removal dialog, given the table's seats.
class DealerOperatorTools {
public:
    virtual ~DealerOperatorTools() = default;
    virtual void Create(const QList<BasePlayer*>& players, int index) = 0;
};

// A piece held in one of its roles, read as null once the piece's scene
// object is gone (every piece is a QObject; the scene may destroy it first).
template <class Role>
class TablePiece {
public:
    TablePiece() = default;
    TablePiece(Role* role) : role_(role), object_(dynamic_cast<QObject*>(role)) {}
    Role* get() const { return object_ ? role_ : nullptr; }
    Role* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Role* role_ = nullptr;
    QPointer<QObject> object_;
};

}  // namespace cardroom
