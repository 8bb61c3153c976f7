/*
 * Connects the lobby's menu to the dialogs through a callback: InstallAccountDialogs stores
 * OpenAccountDialog in LobbyMain::dialogOpener, and must run before the menu can reach these
 * dialogs. A selection is then matched to a dialog type, looked up with Component::FindFirst or
 * FindAll, and opened. The bool result tells the caller whether something was opened.
 */
#include "account/common/AccountDialogs.h"

#include "account/cashier/ChargeDlg.h"
#include "account/cashier/GiftToDlg.h"
#include "account/cashier/MyReceiptDlg.h"
#include "account/cashier/OutcomeDlg.h"
#include "account/cashier/PointChange.h"
#include "account/fame/HallOfFameDlg.h"
#include "account/history/GameLogDlg.h"
#include "account/members/MyChildrenDlg.h"
#include "account/messages/MyMessageDlg.h"
#include "account/notices/NoticeListDlg.h"
#include "account/qna/QnAListDlg.h"
#include "account/shop/ShopDlg.h"
#include "lobby/lobby/LobbyMain.h"

namespace cardroom {

namespace {
// Serves dialogs whose WindowOpen takes no argument; a null result opens nothing and is reported
// as false.
template <class T>
bool OpenFirst() {
    T* dlg = Component::FindFirst<T>();
    if (dlg) dlg->WindowOpen();
    return dlg != nullptr;
}

// Every board list of the screen that is (or is not) the event board.
bool OpenBoards(bool events) {
    bool any = false;
    for (NoticeListDlg* list : Component::FindAll<NoticeListDlg>()) {
        // Event boards and notice boards share one type and differ in eventPage, so the search
        // can't stop at the first match as OpenFirst does.
        if (list->eventPage != events) continue;
        list->WindowOpen();
        any = true;
    }
    return any;
}

// False when the screen has no such dialog.
bool OpenAccountDialog(LobbyMain::DialogSelect dialogSelect, GameSlot* gameSlot) {
    using Select = LobbyMain::DialogSelect;
    switch (dialogSelect) {
        case Select::Charge:
            return OpenFirst<ChargeDlg>();
        case Select::Outcome:
            return OpenFirst<OutcomeDlg>();
        case Select::PointChange:
            return OpenFirst<PointChange>();
        case Select::GiftTo:
            // Spelled out because this WindowOpen needs the slot, which OpenFirst can't pass on.
            if (GiftToDlg* gift = Component::FindFirst<GiftToDlg>()) {
                gift->WindowOpen(gameSlot);
                return true;
            }
            return false;
        case Select::QnA:
            return OpenFirst<QnAListDlg>();
        case Select::HallOfFame:
            return OpenFirst<HallOfFameDlg>();
        case Select::Notice:
            return OpenBoards(false);
        case Select::MyMessage:
            return OpenFirst<MyMessageDlg>();
        case Select::Events:
            return OpenBoards(true);
        case Select::MyChildren:
            return OpenFirst<MyChildrenDlg>();
        case Select::GameLog:
            return OpenFirst<GameLogDlg>();
        case Select::Shop:
            return OpenFirst<ShopDlg>();
        case Select::Receipt:
            return OpenFirst<MyReceiptDlg>();
        // These selections leave the switch and return false.
        case Select::None:
        case Select::Setup:
        case Select::Banner:
            break;  // the lobby's own windows
    }
    return false;
}

}  // namespace

void InstallAccountDialogs() {
    LobbyMain::dialogOpener = OpenAccountDialog;
}

}  // namespace cardroom
