#include "account/notices/NoticeViewDlg.h"

#include "account/common/Items.h"

namespace cardroom {

void NoticeViewDlg::WindowOpen() {
    DialogBase::WindowOpen();
    if (scorllBar) scorllBar->setProperty("contentY", 0);
    SetItemText(titleText, titleStr);
    SetItemText(contText, contStr);
    if (repText) SetItemText(repText, repStr);
}

void NoticeViewDlg::PressGoPrev() {
    DialogBase::WindowClose();
    if (noticeList) noticeList->WindowOpen();
}

}  // namespace cardroom
