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
        if (list->eventPage != events) continue;
        list->WindowOpen();
        any = true;
    }
    return any;
}
}  // namespace

bool OpenAccountDialog(int dialogSelect, GameSlot* gameSlot) {
    switch (AccountDialog(dialogSelect)) {
        case AccountDialog::Charge:
            return OpenFirst<ChargeDlg>();
        case AccountDialog::Outcome:
            return OpenFirst<OutcomeDlg>();
        case AccountDialog::PointChange:
            return OpenFirst<PointChange>();
        case AccountDialog::GiftTo:
            if (GiftToDlg* gift = Component::FindFirst<GiftToDlg>()) {
                gift->WindowOpen(gameSlot);
                return true;
            }
            return false;
        case AccountDialog::QnA:
            return OpenFirst<QnAListDlg>();
        case AccountDialog::HallOfFame:
            return OpenFirst<HallOfFameDlg>();
        case AccountDialog::Notice:
            return OpenBoards(false);
        case AccountDialog::MyMessage:
            return OpenFirst<MyMessageDlg>();
        case AccountDialog::Events:
            return OpenBoards(true);
        case AccountDialog::MyChildren:
            return OpenFirst<MyChildrenDlg>();
        case AccountDialog::GameLog:
            return OpenFirst<GameLogDlg>();
        case AccountDialog::Shop:
            return OpenFirst<ShopDlg>();
        case AccountDialog::Receipt:
            return OpenFirst<MyReceiptDlg>();
    }
    return false;
}

void InstallAccountDialogs() {
    LobbyMain::dialogOpener = [](LobbyMain::DialogSelect dlg, GameSlot* gameSlot) {
        return OpenAccountDialog(int(dlg), gameSlot);
    };
}

}  // namespace cardroom
