// The views the table drives besides its own: the decision box and the first
// pick, the banners, the mission panel, the score sheet, the voices, and the
// game-log recorder. Each publishes itself through `Instance()`; a view that
// is not in the scene is skipped.
#pragma once

#include "gostop/dialogs/KFirstSelect.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KEventBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/KMission.h"
#include "gostop/effects/KSoundMgr.h"

#include <QString>

namespace cardroom {

// The game-log recorder: one frame per step of the hand. It is told of the
// deal and of the game id; until a recorder is in the scene nothing is kept.
class KMatgoDebug {
public:
    virtual ~KMatgoDebug() = default;
    static inline KMatgoDebug* current = nullptr;
    static KMatgoDebug* Instance() { return current; }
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
    if (View* v = View::Instance()) f(*v);
}

}  // namespace cardroom
