/*
 * Fills its items from the shared strings on opening, so these must be set beforehand; the title
 * becomes one plain line, the text keeps its emphasis.
 */
#include "account/notices/NoticeViewDlg.h"

#include "account/common/Items.h"
#include "account/notices/OperatorText.h"

namespace cardroom {

void NoticeViewDlg::WindowOpen() {
    DialogBase::WindowOpen();
    if (scorllBar) scorllBar->setProperty("contentY", 0);
    SetItemText(titleText, OperatorPlain(titleStr));
    SetItemText(contText, OperatorStyled(contStr));
    if (repText) SetItemText(repText, repStr);
}

void NoticeViewDlg::PressGoPrev() {
    DialogBase::WindowClose();
    if (noticeList) noticeList->WindowOpen();
}

}  // namespace cardroom
