/*
 * Sends a gift and keeps the list of gifts current. PressApply checks the inputs and asks for
 * confirmation, Apply starts the request, and GoGift reads the answer as either the new balance or
 * a negative refusal code. The request uses the texts stored by PressApply, not the fields as they
 * stand after confirmation. GoGiftLog asks the same page with other fields and refills the list on
 * opening, after a gift and after a lost reply.
 */
#include "account/cashier/GiftToDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
const QString kPage = QStringLiteral("GiftToLog.aspx");
enum class GiftReply { WrongPassword = -1, NoSuchUser = -2, InBuyIn = -3 };
}  // namespace

// Without a table state the balance text is left alone, and PressApply refuses every amount.
void GiftToDlg::WindowOpen(GameSlot* gameslot) {
    gameSlot = gameslot;
    DialogBase::WindowOpen();
    if (gameSlot) SetItemText(myMoneyText, MyInfo::GetMoneyString(gameSlot->money));
    StartRoutine(GoGiftLog());
}

void GiftToDlg::PressApply() {
    if (press) return;
    moneyText = ItemText(moneyInput);
    userIdText = ItemText(toUserIdInput);
    passText = ItemText(passInput);
    const std::optional<int> amount = ReadWhole(moneyText);
    if (!amount) return Alert(QStringLiteral("금액은 숫자만 가능합니다."));
    if (*amount < kMinimum) return Alert(QStringLiteral("선물은 1000원이상 입니다."));
    if (*amount > kMaximum) return Alert(QStringLiteral("선물은 천만원이하 입니다."));
    // Compared with the locally held balance, so a gift of the whole balance is allowed.
    if (!gameSlot || *amount > gameSlot->money) return Alert(QStringLiteral("보유금보다 선물 금액이 큽니다."));
    // A gift to oneself ends here without a message.
    if (userIdText == MyInfo::Instance().userID) return;
    // The dialog may be gone by the time the question is answered, so the callback holds a
    // QPointer and checks it.
    QPointer<GiftToDlg> self = this;
    const QString question =
        QStringLiteral("%1님에게 %2을(를)\n정말로 선물 합니까?").arg(userIdText, MyInfo::GetMoneyString(*amount));
    Confirm(question, QStringLiteral("확인"), [self] {
        if (self) self->Apply();
    });
}

void GiftToDlg::Apply() {
    // A second confirmation while the first gift is under way sends nothing.
    const std::optional<int> amount = ReadWhole(moneyText);
    if (press || !amount) return;
    // Set here and not in PressApply, so declining the question leaves nothing to reset.
    press = true;
    StartRoutine(GoGift(*amount));
}

Routine GiftToDlg::GoGift(int money) {
    // The address carries the exchange password and the access code: it is never logged.
    const HttpFields rFields = {
        {"from_user", MyInfo::Instance().userID},
        {"to_user", userIdText},
        {"money", QString::number(money)},
        {"pass", passText},
        {"admin", AccountSettings::Instance().adminCode},
    };
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), rFields);
    if (!r.Ok()) {
        // The gift may have been made before the reply was lost: the log tells.
        qCInfo(lcAccount).noquote() << "gift:" << r.error;
        Alert(QStringLiteral("선물 결과를 확인하지 못했습니다.\n선물 기록을 확인해 주세요."));
        // Awaited, so press stays set until the reload has ended and no new gift can start before
        // then.
        co_await GoGiftLog();
        press = false;
        co_return;
    }
    qCInfo(lcAccount).noquote() << "gift:" << r.body;
    const std::optional<int> reply = ReadWhole(r.body.trimmed());
    // Zero or more is the balance left after the gift. An unreadable reply becomes 0 in the
    // switch, matches no named code and gets the general failure message, as an unlisted code like
    // -7 does.
    if (!reply || *reply < 0) {
        switch (GiftReply(reply.value_or(0))) {
            case GiftReply::WrongPassword:
                Alert(QStringLiteral("환전 비밀번호가 다릅니다."));
                break;
            case GiftReply::NoSuchUser:
                Alert(QStringLiteral("선물을 받을 아이디가 존재하지 않습니다."));
                break;
            case GiftReply::InBuyIn:
                Alert(QStringLiteral("바이인 중에는 사용할 수 없습니다."));
                break;
            default:
                Alert(QStringLiteral("선물을 전달하지 못했습니다."));
                break;
        }
        // The inputs stay filled after a refusal, so the user can correct one and try again.
        press = false;
        co_return;
    }
    Alert(QStringLiteral("선물을 전달했습니다."));
    // Checked again because the table state may have been destroyed while the request was under
    // way.
    if (gameSlot) gameSlot->money = *reply;
    MoneyMoved(*reply);
    SetItemText(myMoneyText, MyInfo::GetMoneyString(*reply));
    SetItemText(moneyInput, QString());
    SetItemText(toUserIdInput, QString());
    SetItemText(passInput, QString());
    passText.clear();
    // press is still set during this pause, so another gift can't start until the reload has been
    // launched.
    co_await Seconds{1};
    StartRoutine(GoGiftLog());
    press = false;
}

// All six fields are read before any cell is written, so an unreadable record leaves the row
// untouched. For "a,b,5000,S,d,n" the row names b and shows 5000 under SMoney, with GMoney empty;
// with R it names a and the amount moves to GMoney.
bool GiftToDlg::SetData(QQuickItem* row, const QString& record) {
    const Fields f(record, QLatin1Char(','));
    const auto from = f.Text(0), to = f.Text(1), direction = f.Text(3), date = f.Text(4), note = f.Text(5);
    const auto amount = f.Int(2);
    if (!from || !to || !amount || !direction || !date || !note) return false;
    // Anything other than S is treated as received.
    const bool sent = *direction == QLatin1String("S");
    const QString money = MyInfo::GetMoneyString(*amount);
    RowList::SetCell(row, QStringLiteral("Date"), *date);
    RowList::SetCell(row, QStringLiteral("UserID"), sent ? *to : *from);
    // The unused amount cell is written as empty, so it shows no earlier text.
    RowList::SetCell(row, QStringLiteral("SMoney"), sent ? money : QString());
    RowList::SetCell(row, QStringLiteral("GMoney"), sent ? QString() : money);
    RowList::SetCell(row, QStringLiteral("Log"), *note);
    return true;
}

Routine GiftToDlg::GoGiftLog() {
    // Cleared before the request, so a failed read leaves an empty list, without an alert.
    delList.Clear();
    const HttpFields rFields = {{"userid", MyInfo::Instance().userID}, {"username", MyInfo::Instance().userNick}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), rFields);
    if (!r.Ok()) co_return;
    delList.AddRecords(this, itemPref, root, ClosedRecords(r.body, QLatin1Char('#')),
                       [this](QQuickItem* row, const QString& record) { return SetData(row, record); });
}

}  // namespace cardroom
