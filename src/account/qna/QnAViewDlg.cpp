/*
 * Copies the shared question strings into its items on opening, so they must be set first; going
 * back reopens the list, which reloads its page.
 */
#include "account/qna/QnAViewDlg.h"

#include "account/common/Items.h"
#include "account/qna/QnAListDlg.h"

namespace cardroom {

void QnAViewDlg::WindowOpen() {
    DialogBase::WindowOpen();
    SetItemText(titleText, titleStr);
    SetItemText(contText, contStr);
    if (repText) SetItemText(repText, repStr);
}

void QnAViewDlg::PressGoPrev() {
    DialogBase::WindowClose();
    if (QnAListDlg* list = Component::FindFirst<QnAListDlg>()) list->WindowOpen();
}

}  // namespace cardroom
