/*
 * Fetches one page of records from the site and shows them in a fixed pool of rows, each row
 * carrying its message id as its object name. A click reads that id back, fetches the message and
 * puts it into the static strings of MyMessageWrite before opening that view. Closing also goes
 * through the view, since its Close sends the request that marks messages read.
 */
#include "account/messages/MyMessageDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/messages/MyMessageWrite.h"
#include "lobby/lobby/LobbyMain.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void MyMessageDlg::Awake() {
    objList.Make(this, qnaPref, root, kRows, [this](QQuickItem* row) { PressQnAView(row); });
    SetPager();
}

void MyMessageDlg::SetPager() {
    if (!pager) return;
    QPointer<MyMessageDlg> self(this);
    // The callback is kept by the pager, so it holds a guarded pointer and does nothing once the
    // dialog is gone.
    pager->pageCallBack = [self](int n) {
        if (!self) return;
        self->page = n;
        self->StartRoutine(self->ReadPage());
    };
}

void MyMessageDlg::WindowOpen() {
    DialogBase::WindowOpen();
    StartRoutine(ReadPage());
    SetPager();
    if (pager) pager->SetPage(page);
}

void MyMessageDlg::WindowClose() {
    CloseWith({});
}

void MyMessageDlg::PressQnAView(QQuickItem* row) {
    if (row) StartRoutine(ReadQnAView(row->objectName()));
}

void MyMessageDlg::PressLobby() {
    CloseWith([] {
        if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) lobby->StartRoutine(lobby->CheckNewMessage());
    });
}

// Calls the view's Close whether or not the view is shown. `after` runs only through the view:
// when the screen has none, nothing is marked and `after` is dropped.
void MyMessageDlg::CloseWith(std::function<void()> after) {
    if (MyMessageWrite* view = Component::FindFirst<MyMessageWrite>()) view->Close(std::move(after));
    DialogBase::WindowClose();
}

void MyMessageDlg::SetData(int off, const QString& idx, const QString& title, const QString& rep, const QString& date,
                           const QString& attrib) {
    Q_UNUSED(rep);
    Q_UNUSED(attrib);
    QQuickItem* row = objList.At(off);
    if (!row) return;
    // The answer state is not shown for messages: the cell holds dashes whatever `rep` says.
    RowList::SetCell(row, QStringLiteral("RepText"), QStringLiteral("--"));
    RowList::SetCell(row, QStringLiteral("DateText"), date);
    RowPool::Fill(row, idx, title);
}

Routine MyMessageDlg::ReadPage() {
    HttpFields query;
    query.append({QStringLiteral("userid"), MyInfo::Instance().userID});
    query.append({QStringLiteral("page"), QString::number(page)});
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("NoteList.aspx")), query);
    // A failed request leaves the rows as they were.
    if (!r.Ok()) co_return;
    qCDebug(lcAccount) << "message list reply" << r.body;
    // Records start with the title, then the id: a record with title Hello and id 17 names its row
    // 17. The minimum of 5 covers the highest field read, index 4.
    objList.FillRecords(r.body, 5, [this](int off, const Fields& f) {
        SetData(off, *f.Text(1), *f.Text(0), *f.Text(2), *f.Text(3), *f.Text(4));
    });
}

Routine MyMessageDlg::ReadQnAView(QString idx) {
    HttpFields query;
    query.append({QStringLiteral("idx"), idx});
    query.append({QStringLiteral("write"), QStringLiteral("0")});
    const QString url = Channels::Instance().makeURL(QStringLiteral("NoteView.aspx"));
    qCDebug(lcAccount) << "message view" << url << idx;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    if (!r.Ok()) {
        qCInfo(lcAccount) << "message view failed:" << r.error;
        co_return;
    }
    MyMessageWrite* view = Component::FindFirst<MyMessageWrite>();
    for (const QString& record : BoardRecords(r.body)) {
        const Fields f = BoardFields(record);
        if (f.Count() < 4) continue;
        // The strings must be set before WindowOpen, which copies them into the items.
        MyMessageWrite::titleStr = *f.Text(0);
        MyMessageWrite::contStr = *f.Text(1);
        MyMessageWrite::repStr = *f.Text(2);
        MyMessageWrite::idx = idx;
        MyMessageWrite::attrib = *f.Text(3);
        if (view) view->WindowOpen();
    }
}

}  // namespace cardroom
