/*
 * Gives both seat marks empty defaults, so a seat may override either.
 */
#include "poker/seat/BasePlayer.h"

namespace cardroom {

void BasePlayer::SetSitAway(bool v) {
    Q_UNUSED(v);
}

void BasePlayer::SetExitMark(bool exit) {
    Q_UNUSED(exit);
}

}  // namespace cardroom
