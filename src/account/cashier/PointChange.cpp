/*
 * Converts between the two balances of slot 0 with one GET per conversion, then rereads the log.
 * PressChange sets press and hands the chosen field and balance to CheckInput, which either
 * refuses or starts WriteMoney. WriteMoney stores the two balances from the reply instead of
 * computing them, refreshes the labels and awaits GoPointLog. press stays set along that chain,
 * and whichever step ends it must clear it.
 */
#include "account/cashier/PointChange.h"

#include "account/common/AccountSettings.h"
#include "account/common/Records.h"
#include "lobby/lobby/LobbyMain.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <cmath>
#include <limits>

namespace cardroom {

namespace {
const QString kPage = QStringLiteral("ChagePointMoney.aspx");
const QString kLogPage = QStringLiteral("ChangePointLog.aspx");
const QString kFailed = QStringLiteral("전환중 에러가 발생했습니다.");

// Converting a double outside int's range is undefined behaviour, so the value is clamped first:
// 3e9 becomes 2,147,483,647, -2.7 becomes -2, and NaN or infinity 0.
int Whole(double v) {
    if (!std::isfinite(v)) return 0;
    return int(
        std::clamp(std::trunc(v), double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
}  // namespace

int PointChange::GetMoneyToDigit() const {
    const GameSlot* slot = Channels::Instance().gameSlot(0);
    return slot ? Whole(slot->money) : 0;
}

int PointChange::GetSaveToDigit() const {
    const GameSlot* slot = Channels::Instance().gameSlot(0);
    return slot ? Whole(slot->saveMoney) : 0;
}

void PointChange::WindowOpen() {
    DialogBase::WindowOpen();
    // Unless the layout names others, the labels are the lobby's money and saved money.
    if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) {
        // Set only when null, so labels named by the layout win; the pointers are kept and serve
        // WriteMoney too.
        if (!mainMoneyText) mainMoneyText = lobby->moneyText;
        if (!mainSaveText) mainSaveText = lobby->saveText;
    }
    SetItemText(moneyText, ItemText(mainMoneyText));
    SetItemText(saveText, ItemText(mainSaveText));
    StartRoutine(GoPointLog());
}

void PointChange::PressChange(const QString& action) {
    if (press) return Alert(QStringLiteral("잠시 기다려 주세요."));
    // The balance goes in as the upper limit: money for "m2p", saved money for "p2m". Any other
    // action does nothing and leaves press clear.
    if (action == QLatin1String("m2p")) {
        press = true;
        CheckInput(action, m2pInput, GetMoneyToDigit());
    } else if (action == QLatin1String("p2m")) {
        press = true;
        CheckInput(action, p2mInput, GetSaveToDigit());
    }
}

bool PointChange::CheckInput(const QString& action, QQuickItem* ifield, int m2) {
    // With 5,000 held, 99 is too small, 100 to 5,000 pass and 5,001 is too large.
    const std::optional<int> point = ReadWhole(ItemText(ifield));
    QString refusal;
    if (!point)
        refusal = QStringLiteral("입력오류입니다.\n다시 시도해 주세요.");
    else if (*point < kMinimum)
        refusal = QStringLiteral("전환 금액이 너무 작습니다.");
    else if (*point > m2)
        refusal = QStringLiteral("전환금이 너무 큽니다.\n다시 시도해 주세요.");
    if (!refusal.isEmpty()) {
        Alert(refusal);
        press = false;
        return false;
    }
    StartRoutine(WriteMoney(action, *point));
    // The field can be emptied now, because WriteMoney got the parsed number.
    SetItemText(ifield, QString());
    return true;
}

// action is taken by value: a reference could dangle once the coroutine suspends at the request.
Routine PointChange::WriteMoney(QString action, int point) {
    const HttpFields query = {
        {"user_id", MyInfo::Instance().userID}, {"point", QString::number(point)}, {"action", action}};
    qCInfo(lcAccount).noquote() << "conversion:"
                                << Http::BuildUrl(Channels::Instance().makeURL(kPage), query).toString();
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kPage), query);
    if (!r.Ok()) {
        Alert(QStringLiteral("전환중 에러가 발생했습니다.다시 시도해 주세요"));
        press = false;
        co_return;
    }
    const Fields f(r.body.trimmed(), QLatin1Char(','));
    // "70000,5000" gives 70,000 as money and 5,000 as saved money; a missing or unreadable half
    // leaves the slot as it was.
    const std::optional<int> money = f.Int(0), save = f.Int(1);
    if (r.body == QLatin1String("-1") || !money || !save) {
        // A refusal, or a reply without the two amounts: nothing was moved here.
        Alert(kFailed);
        press = false;
        co_return;
    }
    if (GameSlot* slot = Channels::Instance().gameSlot(0)) {
        slot->money = *money;
        slot->saveMoney = *save;
    }
    SetItemText(mainMoneyText, MyInfo::GetMoneyString(*money));
    // The dialog's labels copy the main ones, so they come out empty when no main label was found.
    SetItemText(moneyText, ItemText(mainMoneyText));
    SetItemText(mainSaveText, MyInfo::GetMoneyString(*save));
    SetItemText(saveText, ItemText(mainSaveText));
    Alert(QStringLiteral("전환이 성공적으로 끝났습니다."));
    // press is still set here; GoPointLog clears it on both of its paths.
    co_await GoPointLog();
}

bool PointChange::SetData(QQuickItem* row, const QString& record) {
    const Fields f(record, QLatin1Char(','));
    const auto first = f.Int(0), second = f.Int(1);
    const auto date = f.Text(2);
    if (!first || !second || !date) return false;
    RowList::SetCell(row, QStringLiteral("SMoney"), MyInfo::GetMoneyString(*first));
    RowList::SetCell(row, QStringLiteral("GMoney"), MyInfo::GetMoneyString(*second));
    RowList::SetCell(row, QStringLiteral("Date"), *date);
    return true;
}

Routine PointChange::GoPointLog() {
    delList.Clear();
    const HttpFields rFields = {{"userid", MyInfo::Instance().userID}};
    const HttpReply r = co_await Http::Instance().Get(Channels::Instance().makeURL(kLogPage), rFields);
    if (!r.Ok()) {
        qCInfo(lcAccount).noquote() << "conversion log:" << r.error;
        press = false;
        co_return;
    }
    qCInfo(lcAccount).noquote() << "conversion log:" << r.body;
    const int skipped =
        delList.AddRecords(this, itemPref, root, ClosedRecords(r.body, QLatin1Char('#')),
                           [this](QQuickItem* row, const QString& record) { return SetData(row, record); });
    if (skipped > 0) qCInfo(lcAccount) << "conversion log: unreadable records skipped:" << skipped;
    press = false;
}

}  // namespace cardroom
