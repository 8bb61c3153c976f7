#include "account/members/MyChildrenDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Records.h"
#include "engine/ItemPath.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
const QString kPage = QStringLiteral("MyChildrenInfo.aspx");
}

void MyChildrenDlg::WindowOpen() {
    StartRoutine(ReadList());
    DialogBase::WindowOpen();
}

Routine MyChildrenDlg::ReadList() {
    delList.Clear();
    const QString user = MyInfo::Instance().userID;
    qCInfo(lcAccount) << "referred members of" << user;
    const HttpFields query = {{QStringLiteral("user_id"), user}, {QStringLiteral("type"), QStringLiteral("0")}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), query);
    if (!r.Ok()) {
        Alert(r.error);
        co_return;
    }
    for (const QString& name : ClosedRecords(r.body, QLatin1Char(','))) {
        QQuickItem* row = delList.Add(this, itemPref, root);
        if (!row) continue;
        RowList::SetCell(row, QStringLiteral("TextBet"), QString());
        RowList::SetCell(row, QStringLiteral("TextName"), name);
        WireRow(row);
        row->setVisible(true);
    }
}

void MyChildrenDlg::WireRow(QQuickItem* row) {
    OnClicked(FindByName(row, QStringLiteral("Button")), row, [this, row] { PressChildInfo(row); });
}

void MyChildrenDlg::PressChildInfo(QQuickItem* row) {
    if (press || !row) return;
    press = true;
    const QString name = ItemText(qobject_cast<QQuickItem*>(FindByName(row, QStringLiteral("TextName"))));
    StartRoutine(ReadUserInfo(name, qobject_cast<QQuickItem*>(FindByName(row, QStringLiteral("TextBet")))));
}

Routine MyChildrenDlg::ReadUserInfo(QString uname, QPointer<QQuickItem> moneyText) {
    qCInfo(lcAccount) << "money of referred member" << uname;
    const HttpFields query = {{QStringLiteral("user_id"), uname}, {QStringLiteral("type"), QStringLiteral("1")}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), query);
    press = false;
    if (!r.Ok()) {
        Alert(r.error);
        co_return;
    }
    bool number = false;
    const qlonglong money = r.body.trimmed().toLongLong(&number);
    // A reply that is no number shows nothing rather than a made-up zero.
    if (number)
        SetItemText(moneyText, MyInfo::GetMoneyString(double(money)));
    else
        qCWarning(lcAccount) << "referred member's money is not a number";
}

}  // namespace cardroom
