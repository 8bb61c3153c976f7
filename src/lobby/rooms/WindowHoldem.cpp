/*
 * Fills the poker list's rows and copies a pressed room into the channel's slot. The base class
 * makes the rows and calls FillRow for each piece with a record; the enter button leads back to
 * PressEnterToBuyin, which ends in the base class's money and pre-join checks.
 */
#include "lobby/rooms/WindowHoldem.h"

#include "engine/ItemPath.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "shell/windows/PanelTween.h"

namespace cardroom {

void WindowHoldem::Awake() {
    const int kind = rowKind >= 0 ? rowKind : profileRowKind;
    // An itemPref already set wins, and a kind outside the list falls back to the first template.
    // Rows are made once, so a later choice does not change them.
    if (!itemPref && !itemPrefs.isEmpty()) itemPref = itemPrefs.value(kind, itemPrefs.first());
    shownKind_ = std::max(0, int(itemPrefs.indexOf(itemPref.data())));
    emit shownKindChanged();
}

void WindowHoldem::OnOpen() {
    if (PanelTween* tween = PanelTween::Of(FirstChild(this))) tween->On();
}

RoomOrderKey WindowHoldem::FillRow(int r, const QString& piece) {
    RoomBoard* board = Board(r);
    if (!board) return {};
    board->SetRoomData(r, piece);
    QPointer<WindowHoldem> self(this);
    board->pressEnterToBuyin = [self](int roomidx) {
        if (self) self->PressEnterToBuyin(roomidx);
    };
    // The empty key keeps a row with an unreadable record from moving up.
    if (!board->room) return {};
    return {board->GetUserCounter(), board->GetBuyInMin(), board->IsActive()};
}

void WindowHoldem::OnMoney(double money) {
    if (gameSlot) gameSlot->money = money;
}

void WindowHoldem::PressEnterToBuyin(int roomidx) {
    if (press) return;
    press = true;
    // Row 5 with the default start of 200 is room 205.
    selectRoomNum = roomStart + roomidx;
    RoomBoard* board = Board(roomidx);
    if (!board || !board->IsActive() || !gameSlot) {
        press = false;
        return;
    }
    // Written before CheckMoneyAndAsk, which compares minValue with the money; the buy-in window
    // later takes its range and blinds from the same slot.
    gameSlot->sitCount = board->GetSitCounter();
    gameSlot->minValue = board->GetBuyInMin();
    gameSlot->maxValue = board->GetBuyInMax();
    gameSlot->sBlind = board->GetBlind();
    gameSlot->enti = board->GetEnti();
    gameSlot->roomNum = selectRoomNum;
    gameSlot->gameSpeed = board->GetGameSpeed();
    gameSlot->holdemType = HoldemType(board->GetGameType());
    MyInfo::Instance().roomName = board->GetTitle();
    CheckMoneyAndAsk();
}

}  // namespace cardroom
