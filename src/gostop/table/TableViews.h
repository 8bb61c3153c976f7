// The views the table drives besides its own: the decision box and the first
// pick, the banners, the mission panel, the score sheet, the voices, and the
// game-log recorder. Every Go-Stop piece that another reaches (these, the
// layout KTablePostions, the deck KDecCtrl, the local engine's KMatgoHost)
// is reached the one way, through its `Instance()`: the one of the current
// scene, or nullptr. A view that is not in the scene is skipped.
#pragma once

#include "gostop/dialogs/KFirstSelect.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KEventBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/KMission.h"
#include "gostop/effects/KSoundMgr.h"
#include "gostop/log/KMatgoDebug.h"

#include <QString>

namespace cardroom {

// Calls `f` on the view when there is one.
template <class View, class F>
void WithView(F&& f) {
    if (View* v = View::Instance()) f(*v);
}

}  // namespace cardroom
