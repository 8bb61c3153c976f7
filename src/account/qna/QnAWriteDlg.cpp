/*
 * Posts a title and a question to the site, then returns to the question list. PressWrite checks
 * both inputs and starts QnAWrite, which sends them and calls PressGoPrev when the request went
 * through. A failed request leaves the dialog open with its text.
 */
#include "account/qna/QnAWriteDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/qna/QnAListDlg.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void QnAWriteDlg::WindowOpen() {
    DialogBase::WindowOpen();
    SetItemText(titleInput, QString());
    SetItemText(contInput, QString());
}

void QnAWriteDlg::PressGoPrev() {
    DialogBase::WindowClose();
    if (QnAListDlg* list = Component::FindFirst<QnAListDlg>()) list->WindowOpen();
}

void QnAWriteDlg::PressWrite() {
    if (press) return;
    // The inputs are checked in order and one alert is shown at a time: with both empty, only the
    // title is asked for.
    const QString title = ItemText(titleInput), question = ItemText(contInput);
    if (title.isEmpty())
        Alert(QStringLiteral("제목을 입력해 주세요"));
    else if (question.isEmpty())
        Alert(QStringLiteral("내용을 입력해 주세요"));
    else if (question.size() >= kMaxQuestion)
        Alert(QStringLiteral("1024문자 이하로 작성해 주세요."));
    else {
        press = true;
        StartRoutine(QnAWrite());
    }
}

Routine QnAWriteDlg::QnAWrite() {
    HttpFields form;
    form.append({QStringLiteral("userid"), MyInfo::Instance().userID});
    form.append({QStringLiteral("title"), ItemText(titleInput)});
    form.append({QStringLiteral("cont"), ItemText(contInput)});
    const HttpReply r =
        co_await Http::Instance().PostForm(Channels::Instance().makeURL(QStringLiteral("QnAWrite.aspx")), form);
    // Cleared before the error check, so a failed request can be sent again from the same dialog.
    press = false;
    if (!r.Ok()) {
        Alert(r.error);
        co_return;
    }
    if (r.body.trimmed() == QLatin1String("-1")) Alert(QStringLiteral("미 답변글이 있습니다."));
    PressGoPrev();
}

}  // namespace cardroom
