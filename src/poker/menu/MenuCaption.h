// The room caption of the in-room menu: plain rules, without a screen.
#pragma once

#include "shell/state/GameSlot.h"

#include <QString>

namespace cardroom {

// "홀덤", "오마하", "숏덱", "맞고", or "" for any other kind.
QString MenuGameWord(HoldemType kind);
// Room numbers count from 1 on screen and wrap at 200: 0 shows 1, 199 shows 0.
int ShownRoomNumber(int roomNum);
// The caption of the table: empty at a tournament, "S&G" at a Sit&Go table,
// the game word alone in the public edition, else the room and its stakes.
QString RoomCaption(const GameSlot& slot, const QString& roomName, bool isPublic);

}  // namespace cardroom
