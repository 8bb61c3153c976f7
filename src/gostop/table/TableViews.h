// The views of the table that live in their own folders: the decision box
// and the first pick, the banners, the mission panel, the score sheet, the
// voices and the game log. Each publishes itself as `Instance` while it
// lives; the table calls only what is declared here, and a view that is not
// in the scene is skipped.
#pragma once

#include "engine/Routine.h"
#include "protocol/MatgoProtocol.h"
#include "shell/state/GameSlot.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <array>

namespace cardroom {

class KCardCtrl;

// The decision dialogs with their clock, and the waiting box.
class KMessageBox {
public:
    virtual ~KMessageBox() = default;
    static inline KMessageBox* Instance = nullptr;
    // Whose answer the dialogs send ("slot" of 20002).
    QPointer<GameSlot> gameSlot;
    virtual void WindowOpenSelect(int type, const QString& data) = 0;
    virtual void WindowOpenWaiting(int type) = 0;
    virtual void WindowOpenRematch() = 0;
    virtual void WindowClose() = 0;
    virtual void WindowCloseWaiting() = 0;
};

// The first pick before the first deal.
class KFirstSelect {
public:
    virtual ~KFirstSelect() = default;
    static inline KFirstSelect* Instance = nullptr;
    virtual void WindowOpen(const QString& cards) = 0;
    virtual Routine SetFirst(int position) = 0;
    virtual void SetResult(int slot, int select) = 0;
};

// The banners of the events (20007).
class KEventBox {
public:
    virtual ~KEventBox() = default;
    static inline KEventBox* Instance = nullptr;
    virtual Routine WindowCardOpen(int type) = 0;
    virtual Routine WindowOpen(int type, const QString& t1, const QString& t2, int count) = 0;
};

// The mission panel; SetEatMark gets a seat's 광, 열끗, 띠 and 피 piles.
class KMission {
public:
    virtual ~KMission() = default;
    static inline KMission* Instance = nullptr;
    virtual void WindowOpen(int mission, int multiplier) = 0;
    virtual void Visible(bool shown) = 0;
    virtual void GameReset() = 0;
    virtual void ClearEatMark() = 0;
    virtual void SetEatMark(int index, const std::array<QList<KCardCtrl*>, 4>& piles) = 0;
};

// The score sheet at the end of a hand.
class KMatgoScore {
public:
    virtual ~KMatgoScore() = default;
    static inline KMatgoScore* Instance = nullptr;
    virtual void WindowOpen(int slot, const Matgo::S_PT_MATGO_FINAL_SCORE& score) = 0;
};

// The table's sound cues.
class KSoundMgr {
public:
    virtual ~KSoundMgr() = default;
    static inline KSoundMgr* Instance = nullptr;
    virtual void SoundOutput2(int index) = 0;
    virtual void OutputShuffle() = 0;
    virtual void OutputMoveCard() = 0;
    virtual void OutputPutHitPower() = 0;
    virtual void OutputPutHit() = 0;
    virtual void OutputPutEmpty() = 0;
    virtual void OutputPutWeek() = 0;
    virtual void Output한장줘() = 0;
};

// The game-log recorder: one frame per step of the hand.
class KMatgoDebug {
public:
    virtual ~KMatgoDebug() = default;
    static inline KMatgoDebug* Instance = nullptr;
    QString gameID;
    virtual void GiveCards() = 0;
    virtual void PaeFloorHit(int cardnum) = 0;
    virtual void DecFloorHit(int cardnum) = 0;
    virtual void DecToPlayer(int cardnum) = 0;
    virtual void FloorToFloor() = 0;
    virtual void EatMyPae() = 0;
    virtual void SteelPi(int cardnum) = 0;
};

// Calls `f` on the view when there is one.
template <class View, class F>
void WithView(F&& f) {
    if (View* v = View::Instance) f(*v);
}

}  // namespace cardroom
