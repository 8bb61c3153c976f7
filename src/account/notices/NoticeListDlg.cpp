/*
 * Reads the whole list in one request on opening and fills the row pool with titles and dates. A
 * clicked row gives its id to a second request, whose reply is stored in the static strings of
 * NoticeViewDlg before that view opens. `eventPage` is looked at when each request is built, so it
 * selects the board for the list and the entry alike.
 */
#include "account/notices/NoticeListDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/notices/NoticeViewDlg.h"
#include "account/notices/OperatorText.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"

namespace cardroom {

void NoticeListDlg::Awake() {
    objList.Make(this, qnaPref, root, kRows, [this](QQuickItem* row) { PressQnAView(row); });
}

void NoticeListDlg::WindowOpen() {
    DialogBase::WindowOpen();
    StartRoutine(ReadPage());
}

// The view goes with its list, also when the list slides out.
void NoticeListDlg::WindowClose() {
    DialogBase::WindowClose();
    if (noticeView) noticeView->WindowClose();
}

void NoticeListDlg::PressQnAView(QQuickItem* row) {
    // The row's object name is the entry id that RowPool::Fill put there.
    if (row) StartRoutine(ReadQnAView(row->objectName()));
}

void NoticeListDlg::SetData(int off, const QString& idx, const QString& title, const QString& date) {
    QQuickItem* row = objList.At(off);
    if (!row) return;
    RowList::SetCell(row, QStringLiteral("DateText"), date);
    // Fill comes last because it makes the row visible, with the date already in place.
    RowPool::Fill(row, idx, OperatorPlain(title));
}

Routine NoticeListDlg::ReadPage() {
    HttpFields query;
    if (eventPage) query.append({QStringLiteral("type"), QStringLiteral("1")});
    const QString url = Channels::Instance().makeURL(QStringLiteral("NoticeList.aspx"));
    qCDebug(lcAccount) << "notice list" << url << query;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    // On failure the rows of the last good reply stay on screen.
    if (!r.Ok()) co_return;
    qCDebug(lcAccount) << "notice list reply" << r.body;
    // Field 0 is the title, field 1 the id and field 2 the date; SetData takes the id first.
    objList.FillRecords(r.body, 3,
                        [this](int off, const Fields& f) { SetData(off, *f.Text(1), *f.Text(0), *f.Text(2)); });
}

Routine NoticeListDlg::ReadQnAView(QString idx) {
    HttpFields query;
    query.append({QStringLiteral("idx"), idx});
    // The type goes with the id here too, so the entry is asked from the same board as the list.
    if (eventPage) query.append({QStringLiteral("type"), QStringLiteral("1")});
    const QString url = Channels::Instance().makeURL(QStringLiteral("NoticeView.aspx"));
    qCDebug(lcAccount) << "notice view" << url << query;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    if (!r.Ok()) co_return;
    for (const QString& record : BoardRecords(r.body)) {
        const Fields f = BoardFields(record);
        if (f.Count() < 2) continue;
        // A text that itself held "#$" arrives as several fields: they are
        // joined again without it, so the separator never reaches the screen.
        NoticeViewDlg::titleStr = *f.Text(0);
        // Pieces T, a and b give the title T and the text ab.
        NoticeViewDlg::contStr = f.Pieces().mid(1).join(QString());
        qCDebug(lcAccount) << "notice text" << NoticeViewDlg::contStr;
        if (noticeView) noticeView->WindowOpen();
    }
}

}  // namespace cardroom
