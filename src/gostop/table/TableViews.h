// The views the table drives besides its own: the decision box and the first
// pick, the banners, the mission panel, the score sheet, the voices, and the
// game-log recorder. Every Go-Stop piece that another reaches (these, the
// table KTableCtrl, the layout KTablePostions, the deck KDecCtrl, the local
// engine's KMatgoHost) is reached the one way, through its `Instance()` (from
// SceneCurrent): the one of the current scene, or nullptr. A view that is not in the scene is
// skipped.
#pragma once

#include "gostop/dialogs/KFirstSelect.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KEventBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/KMission.h"
#include "gostop/effects/KSoundMgr.h"
#include "gostop/log/KMatgoDebug.h"
#include "gostop/rules/MatgoCard.h"

#include <QList>
#include <QString>

namespace cardroom {

class GameSlot;
class KCardCtrl;

// Calls `f` on the view when there is one.
template <class View, class F>
void WithView(F&& f) {
    if (View* v = View::Instance()) f(*v);
}

// The views' way up to their table: the send path KTablePostions::Instance()
// for sends, the table state and the seats, and KTableCtrl::Instance() for
// whether it rests. Without a table (a view on its own) channel 0 stands in:
// its send and table state, no captured cards, and always at rest.
//
// Sends one Go-Stop text on the send path.
void GostopSend(const QString& text);
// The table state; nullptr when there is none.
GameSlot* GostopGameSlot();
// Its seat, or -1 without a table state.
int GostopSeat();
// The shown cards of one captured group of a screen seat (0 or 1).
QList<KCardCtrl*> GostopEatList(int seat, Matgo::EatPae group);
// No deal running, no card in the air, no banner up: a turn's clock starts
// only then, when the player can act.
bool GostopTableAtRest();

}  // namespace cardroom
