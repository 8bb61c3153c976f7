/*
 * Opening the dialog fetches the user's receipt page and turns its "#"-closed records into rows of
 * delList, with SetData filling each row's cells.
 */
#include "account/cashier/MyReceiptDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void MyReceiptDlg::WindowOpen() {
    DialogBase::WindowOpen();
    StartRoutine(GoReceiptLog());
}

bool MyReceiptDlg::SetData(QQuickItem* row, const QString& record) {
    const Fields f(record, QLatin1Char('^'));
    const auto date = f.Text(0), type = f.Text(1), contents = f.Text(2);
    const auto amount = f.Int(3);
    // All four fields are read before the first cell is written, so a record is shown whole or not
    // at all: "d^t^c" has no fourth field, and the false makes RowList::AddRecords destroy its
    // row.
    if (!date || !type || !contents || !amount) return false;
    RowList::SetCell(row, QStringLiteral("Date"), *date);
    RowList::SetCell(row, QStringLiteral("Type"), *type);
    RowList::SetCell(row, QStringLiteral("Contents"), *contents);
    RowList::SetCell(row, QStringLiteral("Amount"), MyInfo::GetMoneyString(*amount));
    return true;
}

Routine MyReceiptDlg::GoReceiptLog() {
    // Old rows go before the wait, so a failed request leaves the list empty.
    delList.Clear();
    const HttpFields rFields = {{"userid", MyInfo::Instance().userID}};
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("MyReceiptLogs.aspx")), rFields);
    if (!r.Ok()) co_return;
    delList.AddRecords(this, itemPref, root, ClosedRecords(r.body, QLatin1Char('#')),
                       [this](QQuickItem* row, const QString& record) { return SetData(row, record); });
}

}  // namespace cardroom
