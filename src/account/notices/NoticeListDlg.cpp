#include "account/notices/NoticeListDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/notices/NoticeViewDlg.h"
#include "platform/Http.h"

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
    if (row) StartRoutine(ReadQnAView(row->objectName()));
}

void NoticeListDlg::SetData(int off, const QString& idx, const QString& title, const QString& date) {
    QQuickItem* row = objList.At(off);
    if (!row) return;
    RowList::SetCell(row, QStringLiteral("DateText"), date);
    RowPool::Fill(row, idx, title);
}

Routine NoticeListDlg::ReadPage() {
    HttpFields query;
    if (eventPage) query.append({QStringLiteral("type"), QStringLiteral("1")});
    const QString url = MakeURL(QStringLiteral("NoticeList.aspx"));
    qCDebug(lcAccount) << "notice list" << url << query;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    if (!r.Ok()) co_return;
    qCDebug(lcAccount) << "notice list reply" << r.body;
    objList.HideAll();
    int off = 0;
    for (const QString& record : BoardRecords(r.body)) {
        if (off >= objList.Count()) break;
        const QStringList f = BoardFields(record);
        if (f.size() < 3) continue;
        SetData(off++, f[1], f[0], f[2]);
    }
}

Routine NoticeListDlg::ReadQnAView(QString idx) {
    HttpFields query;
    query.append({QStringLiteral("idx"), idx});
    if (eventPage) query.append({QStringLiteral("type"), QStringLiteral("1")});
    const QString url = MakeURL(QStringLiteral("NoticeView.aspx"));
    qCDebug(lcAccount) << "notice view" << url << query;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    if (!r.Ok()) co_return;
    for (const QString& record : BoardRecords(r.body)) {
        QStringList f = BoardFields(record);
        if (f.size() < 2) continue;
        // The text may itself hold "#$": everything after the title is the text.
        NoticeViewDlg::titleStr = f.takeFirst();
        NoticeViewDlg::contStr = f.join(QStringLiteral("#$"));
        qCDebug(lcAccount) << "notice text" << NoticeViewDlg::contStr;
        if (noticeView) noticeView->WindowOpen();
    }
}

}  // namespace cardroom
