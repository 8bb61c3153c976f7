/*
 * Keeps a page of the user's questions current by asking the site again on opening, on each page
 * change and on a timer driven by Update. Replies fill the row pool, and a clicked row fetches its
 * question into the static strings of QnAViewDlg before opening that view. The write panel opens
 * only after the site has answered a separate check, with `press` holding back further presses
 * meanwhile.
 */
#include "account/qna/QnAListDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/qna/QnAViewDlg.h"
#include "account/qna/QnAWriteDlg.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void QnAListDlg::Awake() {
    objList.Make(this, qnaPref, root, kRows, [this](QQuickItem* row) { PressQnAView(row); });
}

void QnAListDlg::WindowOpen() {
    DialogBase::WindowOpen();
    StartRoutine(ReadPage());
    // Update counts only while this is set.
    open = true;
}

void QnAListDlg::WindowClose() {
    DialogBase::WindowClose();
    // Both panels go with the list, so neither stays up without it.
    if (qnaView) qnaView->WindowClose();
    if (qnaWrite) qnaWrite->WindowClose();
    open = false;
}

// The count is kept across closing, so the first reload after reopening may come sooner.
void QnAListDlg::Update(double dt) {
    if (!open) return;
    tm += dt;
    if (tm < kReloadSeconds) return;
    // The count restarts from zero instead of keeping the excess: 9.9 plus 0.3 reloads once and
    // then waits a full 10 again.
    tm = 0;
    StartRoutine(ReadPage());
}

void QnAListDlg::PressPrev() {
    if (page <= 0) return;
    --page;
    // `page` counts from 0, the label from 1.
    SetItemText(pageText, QString::number(page + 1));
    StartRoutine(ReadPage());
}

void QnAListDlg::PressNext() {
    // `page` can reach 10 itself, which the label shows as 11.
    if (page >= kLastPage) return;
    ++page;
    SetItemText(pageText, QString::number(page + 1));
    StartRoutine(ReadPage());
}

void QnAListDlg::PressQnAWrite() {
    if (press) return;
    press = true;
    StartRoutine(CheckWriteButton());
}

void QnAListDlg::PressQnAView(QQuickItem* row) {
    if (row) StartRoutine(ReadQnAView(row->objectName()));
}

void QnAListDlg::SetData(int off, const QString& idx, const QString& title, const QString& rep, const QString& date) {
    QQuickItem* row = objList.At(off);
    if (!row) return;
    // Only an exact Y shows as answered; every other value shows as waiting.
    RowList::SetCell(row, QStringLiteral("RepText"),
                     rep == QLatin1String("Y") ? QStringLiteral("완료") : QStringLiteral("대기"));
    RowList::SetCell(row, QStringLiteral("DateText"), date);
    RowPool::Fill(row, idx, title);
}

Routine QnAListDlg::ReadPage() {
    HttpFields query;
    query.append({QStringLiteral("userid"), MyInfo::Instance().userID});
    query.append({QStringLiteral("page"), QString::number(page)});
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("QnAList.aspx")), query);
    // A failed reload keeps the rows already shown, and the timer tries again later.
    if (!r.Ok()) co_return;
    qCDebug(lcAccount) << "question list reply" << r.body;
    // The minimum of 4 covers the fields read, 0 to 3: title, id, answer state and date.
    objList.FillRecords(
        r.body, 4, [this](int off, const Fields& f) { SetData(off, *f.Text(1), *f.Text(0), *f.Text(2), *f.Text(3)); });
}

Routine QnAListDlg::ReadQnAView(QString idx) {
    HttpFields query;
    query.append({QStringLiteral("idx"), idx});
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("QnAView.aspx")), query);
    if (!r.Ok()) co_return;
    for (const QString& record : BoardRecords(r.body)) {
        const Fields f = BoardFields(record);
        // A record without all three fields neither changes the strings nor opens the view.
        if (f.Count() < 3) continue;
        QnAViewDlg::titleStr = *f.Text(0);
        QnAViewDlg::contStr = *f.Text(1);
        QnAViewDlg::repStr = *f.Text(2);
        if (qnaView) qnaView->WindowOpen();
    }
}

Routine QnAListDlg::CheckWriteButton() {
    HttpFields query;
    query.append({QStringLiteral("userid"), MyInfo::Instance().userID});
    query.append({QStringLiteral("check"), QStringLiteral("1")});
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("QnAWrite.aspx")), query);
    // Cleared before the result is looked at, so a failed request does not leave the button dead.
    press = false;
    if (!r.Ok()) co_return;
    const QString answer = r.body.trimmed();
    // -1 means an earlier question still awaits its answer, and the user is told so; 1 opens the
    // write panel. Any other reply does nothing.
    if (answer == QLatin1String("-1"))
        Alert(QStringLiteral("미작성 글이 있습니다. 답변이 완료될때까지 글쓰기가 제한됩니다."));
    else if (answer == QLatin1String("1") && qnaWrite)
        qnaWrite->WindowOpen();
}

}  // namespace cardroom
