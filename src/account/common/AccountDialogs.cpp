#include "account/common/AccountDialogs.h"

#include "account/cashier/ChargeDlg.h"
#include "account/cashier/GiftToDlg.h"
#include "account/cashier/MyReceiptDlg.h"
#include "account/cashier/OutcomeDlg.h"
#include "account/cashier/PointChange.h"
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
