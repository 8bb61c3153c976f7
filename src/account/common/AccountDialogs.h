// Opens the account dialog of one entry of the lobby's dialogs menu, by the
// number of the lobby's DialogSelect, on the current screen. The lobby's
// menu calls it through its dialog opener.
#pragma once

namespace cardroom {

class GameSlot;

enum class AccountDialog {
    Charge = 2,
    Outcome = 3,
    PointChange = 4,
    QnA = 5,
    Notice = 6,
    GiftTo = 7,
    HallOfFame = 8,
    MyChildren = 9,
    MyMessage = 10,
    GameLog = 11,
    Events = 12,
    Shop = 13,
    Receipt = 15,
};

// False when the screen has no such dialog.
bool OpenAccountDialog(int dialogSelect, GameSlot* gameSlot);
// Makes the lobby's dialogs menu open these dialogs.
void InstallAccountDialogs();

}  // namespace cardroom
