/*
 * Takes a deposit request from the opened form to the site's answer. Opening empties the amount
 * and fetches the depositor name, the quick buttons edit the amount, and PressCharge checks both
 * inputs before GoCharge posts them. Both requests go to one page and differ in the "read" field,
 * 1 to fetch and 0 to submit. The checked texts travel in depositText and moneyText, while press
 * blocks a second submission until the reply arrives.
 */
#include "account/cashier/ChargeDlg.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

#include <limits>

namespace cardroom {

namespace {
const QString kPage = QStringLiteral("ChargePage.aspx");
const QString kNoticePage = QStringLiteral("CHMsg.aspx");
constexpr auto kAlreadyPending = "-1";
}  // namespace

void AddToAmountField(QQuickItem* field, std::optional<int> step, bool clear) {
    if (!field) return;
    if (clear) {
        SetItemText(field, QStringLiteral("0"));
        return;
    }
    const QString text = WithoutCommas(ItemText(field));
    // An empty field counts as 0, so the first quick button works on a freshly opened form.
    const std::optional<int> current = text.isEmpty() ? std::optional<int>(0) : ReadWhole(text);
    if (!current) return;
    // Added in 64 bits so the limit can be tested before anything wraps: 2,147,000,000 + 1,000,000
    // exceeds the int maximum of 2,147,483,647, and the field keeps its text.
    const qint64 sum = qint64(*current) + step.value_or(0);
    if (sum > std::numeric_limits<int>::max()) return;
    SetItemText(field, GroupDigits(sum));
}

std::optional<int> ChargeDlg::Step(int n) {
    static constexpr int kSteps[] = {1'000, 5'000, 10'000, 50'000, 100'000, 1'000'000};
    if (n < 0 || n >= int(std::size(kSteps))) return std::nullopt;
    return kSteps[n];
}

void ChargeDlg::WindowOpen() {
    DialogBase::WindowOpen();
    SetItemText(moneyInput, QString());
    StartRoutine(ReadChargeInfo());
}

void ChargeDlg::PressSimpleButton(int n) {
    // For -1 the clear flag wins and the step is never looked at. For an index past the table,
    // such as 6, the step is empty and adds 0.
    AddToAmountField(moneyInput, Step(n), n == -1);
}

void ChargeDlg::PressCharge() {
    if (press) return;
    depositText = ItemText(depositInput);
    // Commas go because the quick buttons write grouped digits, while the check and the request
    // use plain ones.
    if (moneyInput) moneyText = WithoutCommas(ItemText(moneyInput));
    if (depositText.isEmpty()) return Alert(QStringLiteral("예금주를 입력하세요."));
    if (moneyText.isEmpty()) return Alert(QStringLiteral("금액을 입력하세요."));
    const std::optional<int> amount = ReadWhole(moneyText);
    if (!amount) return Alert(QStringLiteral("입력오류입니다.\n다시 시도해 주세요."));
    // Both limits are inclusive: 10,000 passes and 9,999 is refused.
    if (*amount < kMinimum) return Alert(QStringLiteral("최소 충전 단위는 만원입니다."));
    if (*amount > kMaximum) return Alert(QStringLiteral("최대 충전 금액은 천만원입니다."));
    // Set only after every check has passed, so a refused input leaves the button usable.
    press = true;
    StartRoutine(GoCharge());
}

// The label is a QPointer because the item can be destroyed during the request; it then reads as
// null instead of dangling.
Routine ReadCashierNotice(int div, QPointer<QQuickItem> label) {
    const HttpFields fields = {{"div", QString::number(div)}};
    const HttpReply notice = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kNoticePage), fields);
    if (notice.Ok())
        SetItemText(label, notice.body);
    else
        Alert(notice.error);
}

Routine ChargeDlg::ReadChargeInfo() {
    const AccountSettings& s = AccountSettings::Instance();
    const HttpFields infoFields = {
        {"userid", MyInfo::Instance().userID}, {"deposit", QString()},
        {"money", QStringLiteral("0")},        {"admin", s.adminCode},
        {"read", QStringLiteral("1")},
    };
    const HttpReply info = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), infoFields);
    if (!info.Ok()) {
        // A failed read of the name doesn't end the routine: the notice is still fetched below.
        // Only a pending request closes the dialog and skips it.
        Alert(info.error);
    } else if (info.body == QLatin1String(kAlreadyPending)) {
        Alert(QStringLiteral("이미 충전 신청이 있습니다."));
        WindowClose();
        co_return;
    } else {
        SetItemText(depositInput, info.body);
    }
    co_await ReadCashierNotice(1, chargeMsg);
}

Routine ChargeDlg::GoCharge() {
    const HttpFields replyFields = {
        {"userid", MyInfo::Instance().userID},
        {"deposit", depositText},
        {"money", moneyText},
        {"read", QStringLiteral("0")},
    };
    const HttpReply reply = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), replyFields);
    // Cleared before the reply is examined, so every path below leaves the dialog ready for
    // another press.
    press = false;
    if (!reply.Ok()) {
        Alert(reply.error);
        WindowClose();
        co_return;
    }
    // Read as the withdrawal's reply is: a refusal by its code, anything else accepted.
    const QString answer = reply.body.trimmed();
    if (answer == QLatin1String("-3")) {
        Alert(QStringLiteral("바이인 중에는 사용할 수 없습니다."));
        // This refusal leaves the dialog open with its inputs; the other outcomes close it.
        co_return;
    }
    Alert(answer == QLatin1String("-1") ? QStringLiteral("이미 충전 신청이 있습니다.")
                                        : QStringLiteral("충전신청이 완료됐습니다."));
    WindowClose();
}

}  // namespace cardroom
