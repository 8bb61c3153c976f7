/*
 * Runs the withdrawal dialog as three POST requests to one page, told apart by the "read" field:
 * "2" asks for permission, "1" fetches the remembered details and "0" submits. WindowOpen starts
 * the first two in that order, through ReadOutcome. PressCharge copies the inputs into members,
 * checks them and starts GoOutcome, which sends those members rather than the live fields. press_
 * is set from a passed check until the reply is handled, and blocks a second submission meanwhile.
 */
#include "account/cashier/OutcomeDlg.h"

#include "account/cashier/ChargeDlg.h"
#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/common/Records.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <cmath>

namespace cardroom {

namespace {

const QString kPage = QStringLiteral("OutcomPage.aspx");
const QString kMaintenance = QStringLiteral("<23시 30분 ~ 00시 30분> 금융공동망 점검 시간으로 환전이 불가합니다.");

// The page's reply codes. Any other negative number is a refusal too.
enum class OutcomeReply { WrongPassword = -1, Maintenance = -2, InBuyIn = -3 };

// The page gets the same field names as in a submission, with blanks and an amount of "0", so that
// only `read` says what is wanted.
HttpFields ReadFields(const char* read) {
    return {{"userid", MyInfo::Instance().userID},
            {"deposit", QString()},
            {"outmoney", QStringLiteral("0")},
            {"account", QString()},
            {"bank", QString()},
            {"phone", QString()},
            {"pass", QString()},
            {"read", QString::fromLatin1(read)}};
}

}  // namespace

// Step(2) is 100,000; Step(-1) and Step(6) give no amount.
std::optional<int> OutcomeDlg::Step(int n) {
    static constexpr int kSteps[] = {10'000, 50'000, 100'000, 500'000, 1'000'000, 5'000'000};
    if (n < 0 || n >= int(std::size(kSteps))) return std::nullopt;
    return kSteps[n];
}

void OutcomeDlg::SetPress(bool on) {
    if (press_ == on) return;
    press_ = on;
    emit busyChanged();
}

void OutcomeDlg::ShowButton() {
    if (outcomButton) outcomButton->setVisible(true);
}

void OutcomeDlg::WindowOpen() {
    DialogBase::WindowOpen();
    SetItemText(outMoneyInput, QString());
    if (const GameSlot* slot = Channels::Instance().gameSlot(0))
        SetItemText(moneyText, MyInfo::GetMoneyString(slot->money));
    StartRoutine(ReadOutcome());
}

void OutcomeDlg::PressSimpleButton(int n) {
    // -1 has no step, so Step gives nullopt and the last argument alone tells AddToAmountField
    // about it.
    AddToAmountField(outMoneyInput, Step(n), n == -1);
}

void OutcomeDlg::PressCharge() {
    if (press_) return;
    depositText = ItemText(depositInput);
    bankText = ItemText(bankInput);
    accountText = ItemText(accountInput);
    phoneText = ItemText(phoneInput);
    passText = ItemText(passInput);
    // Commas go first, so a grouped "30,000" is checked, sent and later subtracted as "30000".
    if (outMoneyInput) outMoneyText = WithoutCommas(ItemText(outMoneyInput));

    if (depositText.isEmpty()) return Alert(QStringLiteral("예금주를 입력하세요."));
    if (bankText.isEmpty()) return Alert(QStringLiteral("은행명을 입력하세요."));
    if (accountText.isEmpty()) return Alert(QStringLiteral("계좌를 입력하세요."));
    if (passInput && passInput->isVisible() && passText.isEmpty())
        return Alert(QStringLiteral("비밀번호를 입력하세요."));
    if (outMoneyText.isEmpty()) return Alert(QStringLiteral("금액을 입력하세요."));
    const std::optional<int> amount = ReadWhole(outMoneyText);
    if (!amount) return Alert(QStringLiteral("입력오류입니다.\n다시 시도해 주세요."));
    if (*amount < minLimited)
        return Alert(QStringLiteral("최소 환전 단위는 <%1>입니다.").arg(MyInfo::GetMoneyString(minLimited)));
    if (*amount > maxLimited)
        return Alert(QStringLiteral("최대 환전 금액은 %1입니다.").arg(MyInfo::GetMoneyString(maxLimited)));
    // 25,000 is within the default limits but leaves 5,000 over, so it is refused; 30,000 passes.
    if (*amount % kUnit != 0) return Alert(QStringLiteral("환전 신청은 <만원> 단위로 가능합니다."));
    const GameSlot* slot = Channels::Instance().gameSlot(0);
    // Fractions of money can't be withdrawn: 30,000.9 counts as 30,000. Without a slot the sum
    // held is 0, which refuses every positive amount.
    const double held = slot ? std::trunc(slot->money) : 0;
    if (*amount > held) return Alert(QStringLiteral("보유금 보다 큰 금액을 신청하셨습니다."));

    SetPress(true);
    StartRoutine(GoOutcome());
}

Routine OutcomeDlg::ReadOutcomeEnable() {
    const HttpReply r = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), ReadFields("2"));
    if (!r.Ok()) {
        Alert(kPage + QLatin1Char(' ') + r.error);
        co_return;
    }
    const std::optional<int> code = ReadWhole(r.body);
    // An unreadable reply is an empty optional, which equals neither code, so the dialog stays
    // open. For this question -1 stands for the three-hour wait after a withdrawal, although the
    // enumerator is named for the submission's meaning.
    if (code == int(OutcomeReply::Maintenance)) {
        Alert(kMaintenance);
        WindowClose();
    } else if (code == int(OutcomeReply::WrongPassword)) {
        Alert(QStringLiteral("한 번 환전을 하신 다음 <3시간> 이내에는 환전이 불가능합니다."));
        WindowClose();
    }
}

Routine OutcomeDlg::ReadOutcome() {
    co_await ReadOutcomeEnable();
    const HttpReply r = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), ReadFields("1"));
    if (!r.Ok()) {
        Alert(kPage + QLatin1Char(' ') + r.error);
    } else if (r.body.contains(QLatin1Char(','))) {
        // Bank, account, holder, phone; a reply with fewer fields fills what it has.
        const Fields f(r.body, QLatin1Char(','));
        QQuickItem* const inputs[] = {bankInput, accountInput, depositInput, phoneInput};
        for (int i = 0; i < 4; ++i)
            if (const auto t = f.Text(i)) SetItemText(inputs[i], *t);
    }
    co_await ReadCashierNotice(2, outcomeMsg);
}

Routine OutcomeDlg::GoOutcome() {
    const HttpFields rFields = {
        {"userid", MyInfo::Instance().userID},
        {"deposit", depositText},
        {"outmoney", outMoneyText},
        {"account", accountText},
        {"bank", bankText},
        {"phone", phoneText},
        {"pass", passText},
        {"read", QStringLiteral("0")},
    };
    const HttpReply r = co_await Http::Instance().PostForm(Channels::Instance().makeURL(kPage), rFields);
    // The password is dropped from the member on success and failure alike; PressCharge reads the
    // field again next time.
    passText.clear();
    if (!r.Ok()) {
        Alert(r.error);
        SetItemText(outMoneyInput, QString());
        // Each way out must clear press_, since WindowOpen does not; left set, it would make
        // PressCharge ignore every later press.
        SetPress(false);
        WindowClose();
        co_return;
    }
    const std::optional<int> code = ReadWhole(r.body.trimmed());
    if (code && *code < 0) {
        // A refusal: the money stays and the dialog stays open.
        ShowButton();
        SetPress(false);
        // The cast is valid for numbers without an enumerator, since the enum's underlying type is
        // int: -7 lands in default.
        switch (OutcomeReply(*code)) {
            case OutcomeReply::WrongPassword:
                Alert(QStringLiteral("환전 비밀번호가 다릅니다."));
                break;
            case OutcomeReply::InBuyIn:
                Alert(QStringLiteral("바이인 중에는 사용할 수 없습니다."));
                SetItemText(outMoneyInput, QString());
                break;
            case OutcomeReply::Maintenance:
                Alert(kMaintenance);
                break;
            default:
                Alert(QStringLiteral("환전 신청이 거절됐습니다."));
                break;
        }
        co_return;
    }
    Alert(QStringLiteral("환전신청이 완료됐습니다."));
    SetPress(false);
    const double amount = ReadWhole(outMoneyText).value_or(0);
    if (GameSlot* slot = Channels::Instance().gameSlot(0)) {
        // The new balance is worked out here from the submitted text: 150,000 held less 30,000
        // leaves 120,000, which MoneyMoved then passes on to the lobby.
        slot->money -= amount;
        SetItemText(moneyText, MyInfo::GetMoneyString(slot->money));
        MoneyMoved(slot->money);
    }
    SetItemText(outMoneyInput, QString());
    ShowButton();
    WindowClose();
}

}  // namespace cardroom
