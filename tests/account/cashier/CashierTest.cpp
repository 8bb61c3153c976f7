// The deposit and withdrawal dialogs, opened from the menu, against the stand-in.
#include "AccountFixture.h"
#include "account/common/AccountSettings.h"
#include "engine/ItemPath.h"
#include "platform/Http.h"
#include "shell/state/GameSlot.h"

namespace cardroom::test {
namespace {

using DepositTest = AccountScene;
using WithdrawalTest = AccountScene;

// Adds one for each request whose read field equals the given text; a request without the field
// compares as empty. In both dialogs "0" marks the request for money, and the other values are
// reads made while opening.
int Count(const std::vector<nlohmann::ordered_json>& requests, const char* read) {
    int n = 0;
    for (const auto& r : requests) n += r.value("read", "") == read;
    return n;
}

TEST_F(DepositTest, OpensWithTheSitesNameAndNoticeAndSendsOneRequestForADoubleClick) {
    const QString id = SignUp(QStringLiteral("홍길동"));
    ASSERT_TRUE(ClickMenu("MenuCharge"));
    // The notice arrives after the panel is shown, so its text is the sign that the opening reads
    // have been answered.
    ASSERT_TRUE(Await([&] { return !d.Text("ChargeMsg").isEmpty(); }));
    EXPECT_TRUE(Shown("ChargePanel"));
    EXPECT_EQ(d.Text("ChargeDeposit"), "홍길동");
    const auto reads = Requests("ChargePage.aspx");
    ASSERT_EQ(reads.size(), 1u);
    // The whole object is compared, so an extra or missing field fails as well. With ordered_json
    // the order of the fields counts too.
    EXPECT_EQ(reads[0], (nlohmann::ordered_json{{"admin", kAdminCode.toStdString()},
                                                {"deposit", ""},
                                                {"money", "0"},
                                                {"read", "1"},
                                                {"userid", id.toStdString()}}));
    d.Screenshot("deposit_dialog");

    // Quick amounts write grouped digits that read back in any edition.
    ASSERT_TRUE(d.Click("ChargeQuick2"));
    // The second button adds to the amount that the first one wrote instead of replacing it.
    ASSERT_TRUE(d.Click("ChargeQuick5"));
    EXPECT_EQ(d.Text("ChargeMoney"), "1,010,000");
    ASSERT_TRUE(d.Click("ChargeRequest"));
    // Pressed again with no wait in between, while the first request is still out. The count of
    // "0" requests below shows that this click sends nothing.
    ASSERT_TRUE(d.Click("ChargeRequest"));
    EXPECT_EQ(TakeAlert(), "충전신청이 완료됐습니다.");
    EXPECT_FALSE(Shown("ChargePanel"));
    // Leaves time for a wrongly sent second request to arrive before the requests are counted.
    Settle(100);
    const auto all = Requests("ChargePage.aspx");
    ASSERT_EQ(Count(all, "0"), 1);
    // The name was never typed: it is the one the site supplied on opening. The amount loses its
    // grouping on the way, from "1,010,000" to "1010000".
    EXPECT_EQ(all.back(),
              (nlohmann::ordered_json{
                  {"deposit", "홍길동"}, {"money", "1010000"}, {"read", "0"}, {"userid", id.toStdString()}}));
    EXPECT_EQ(slot->money, 100'000) << "a deposit request moves no money";

    // Now a request is pending: the dialog closes at once and its notice is not read again.
    const size_t notices = Requests("CHMsg.aspx").size();
    ASSERT_TRUE(ClickMenu("MenuCharge"));
    EXPECT_EQ(TakeAlert(), "이미 충전 신청이 있습니다.");
    EXPECT_FALSE(Shown("ChargePanel"));
    Settle(100);
    EXPECT_EQ(Requests("CHMsg.aspx").size(), notices);
}

// The request's reply is read, not assumed: a refusal says why.
TEST_F(DepositTest, ARefusedRequestSaysWhy) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuCharge"));
    ASSERT_TRUE(Await([&] { return !d.Text("ChargeMsg").isEmpty(); }));
    SetText("ChargeMoney", "10,000");
    // A scripted reply answers one request, so it is set anew before each press. "-3" leaves the
    // dialog open, and the same inputs can be sent again.
    standin->ScriptPage("ChargePage.aspx", "-3");
    ASSERT_TRUE(d.Click("ChargeRequest"));
    EXPECT_EQ(TakeAlert(), "바이인 중에는 사용할 수 없습니다.");
    EXPECT_TRUE(Shown("ChargePanel"));
    // "-1" means that a request is already pending. Unlike "-3" it closes the dialog.
    standin->ScriptPage("ChargePage.aspx", "-1");
    ASSERT_TRUE(d.Click("ChargeRequest"));
    EXPECT_EQ(TakeAlert(), "이미 충전 신청이 있습니다.");
    EXPECT_FALSE(Shown("ChargePanel"));
}

TEST_F(DepositTest, EveryCashierDialogOpensFromTheMenuAndFitsAPortraitScreen) {
    SignUp();
    d.Resize({720, 1280});
    const std::pair<const char*, const char*> dialogs[] = {
        {"MenuCharge", "ChargePanel"}, {"MenuOutcome", "OutcomePanel"}, {"MenuPointChange", "PointChangePanel"},
        {"MenuGiftTo", "GiftPanel"},   {"MenuShop", "ShopPanel"},       {"MenuReceipt", "ReceiptPanel"},
    };
    for (const auto& [menu, panel] : dialogs) {
        ASSERT_TRUE(ClickMenu(menu));
        ASSERT_TRUE(Shown(panel)) << panel;
        Settle(100);
        // The frame to measure is the inner item named Panel. The cast gives null when the path
        // leads nowhere, and the assertion then stops the test before the pointer is used.
        auto* frame = qobject_cast<QQuickItem*>(FindByPath(d.Find(QString::fromLatin1(panel)), u"Panel"));
        ASSERT_TRUE(frame) << panel;
        // Mapping to the scene takes in the position and scale of all parents, so the box is
        // compared as it lies on the 720 by 1280 screen.
        const QRectF box = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        EXPECT_TRUE(QRectF(0, 0, 720, 1280).contains(box)) << panel;
        d.Screenshot(QStringLiteral("portrait_") + QString::fromLatin1(panel));
        ASSERT_TRUE(ClickClose(panel));
        EXPECT_FALSE(Shown(panel)) << panel;
    }
}

TEST_F(DepositTest, RefusesNamesAndAmountsOutsideItsLimits) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuCharge"));
    ASSERT_TRUE(Await([&] { return !d.Text("ChargeMsg").isEmpty(); }));
    struct Case {
        const char* name;
        const char* amount;
        const char* alert;
    };
    // 9,999 and 10,000,001 lie one outside the limits of 10,000 and 10,000,000, which are
    // themselves accepted further down.
    const Case cases[] = {
        {"", "10000", "예금주를 입력하세요."},
        {"Hong", "", "금액을 입력하세요."},
        {"Hong", "9,999", "최소 충전 단위는 만원입니다."},
        {"Hong", "10,000,001", "최대 충전 금액은 천만원입니다."},
        {"Hong", "99999999999", "입력오류입니다.\n다시 시도해 주세요."},  // beyond 32 bits
    };
    // The dialog stays open after a refusal, so both fields are written in every round. The last
    // case leaves "Hong" as the name, and the first accepted amount below is sent with it.
    for (const Case& c : cases) {
        SetText("ChargeDeposit", QString::fromUtf8(c.name));
        SetText("ChargeMoney", QString::fromUtf8(c.amount));
        ASSERT_TRUE(d.Click("ChargeRequest"));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert)) << c.amount;
    }
    // All the refusals above are made in the client: no "0" request has reached the site.
    EXPECT_EQ(Count(Requests("ChargePage.aspx"), "0"), 0);
    // The limits themselves, and an amount off the 10,000 grid, are sent.
    for (const char* amount : {"10,000", "10,000,000", "15500"}) {
        // On the first pass the dialog is still open from the refusals. An accepted request closes
        // it, so the later passes have to open it again.
        if (!Shown("ChargePanel")) {
            const size_t reads = Requests("CHMsg.aspx").size();
            standin->ScriptPage("ChargePage.aspx", "Hong");  // the pending request is not in the way
            ASSERT_TRUE(ClickMenu("MenuCharge"));
            // Waits for a new notice request, because ChargeMsg may still hold the text of the
            // last opening and a wait for any text could then end at once.
            ASSERT_TRUE(Await([&] { return Requests("CHMsg.aspx").size() > reads; }));
        }
        SetText("ChargeMoney", QString::fromUtf8(amount));
        ASSERT_TRUE(d.Click("ChargeRequest"));
        EXPECT_EQ(TakeAlert(), "충전신청이 완료됐습니다.") << amount;
        // The amount goes out as typed, less its commas: "10,000,000" becomes "10000000", and
        // "15500" is not rounded to a step.
        EXPECT_EQ(Requests("ChargePage.aspx").back().value("money", ""),
                  QString::fromUtf8(amount).remove(',').toStdString());
    }
}

class WithdrawalOpen : public AccountScene {
protected:
    // Waits for the notice so that a test doesn't type into the fields while the opening replies
    // are still coming in. A failed assertion here ends this helper but not the test that called
    // it.
    void Open() {
        ASSERT_TRUE(ClickMenu("MenuOutcome"));
        ASSERT_TRUE(Await([&] { return !d.Text("OutcomeMsg").isEmpty(); }));
    }
    // Leaves the bank details as the dialog has them and sets the two inputs that the player gives
    // for each withdrawal.
    void Fill(const QString& amount) {
        SetText("OutcomePass", kExchangePassword);
        SetText("OutcomeAmount", amount);
    }
};

TEST_F(WithdrawalOpen, PrefillsTheBankDetailsAndTakesAnAcceptedAmountOffTheMoneyOnce) {
    const QString id = SignUp(QStringLiteral("Kim"));
    // Set before opening and different from the 100,000 of the other tests, so the results below
    // must come from the client's own balance.
    slot->money = 120'000;
    Open();
    EXPECT_EQ(d.Text("OutcomeBank"), "Shinhan");
    EXPECT_EQ(d.Text("OutcomeAccount"), "110-22-3344");
    EXPECT_EQ(d.Text("OutcomeHolder"), "Kim");
    EXPECT_EQ(d.Text("OutcomePhone"), "010-5555-0101");
    const auto reads = Requests("OutcomPage.aspx");
    // Opening asks the same page twice, first with read "2" and then with read "1". Neither is a
    // withdrawal, so the "0" count below leaves them out.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].value("read", ""), "2");
    EXPECT_EQ(reads[1].value("read", ""), "1");
    EXPECT_EQ(reads[1].value("outmoney", ""), "0");
    d.Screenshot("withdrawal_dialog");

    // Double click, then the dialog is closed while the request is under way.
    Fill("50,000");
    // The reply "1" stands for acceptance and is held back for 300, long enough for the second
    // click and the close to happen first. As it is scripted, the site doesn't record this
    // withdrawal, and its three-hour rule isn't triggered yet.
    standin->ScriptPage("OutcomPage.aspx", "1", 200, 300);
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    ASSERT_TRUE(d.Click("OutcomeClose"));
    EXPECT_EQ(TakeAlert(), "환전신청이 완료됐습니다.");
    // The reply carries no balance, so the client subtracts the amount itself: 120,000 - 50,000 =
    // 70,000. Two clicks must not make it 20,000, and closing the dialog must not lose the
    // subtraction.
    EXPECT_EQ(slot->money, 70'000);
    EXPECT_EQ(d.Text("OutcomeMoney"), "70,000");
    EXPECT_EQ(d.Text("Money"), "70,000") << "the lobby header at once";
    EXPECT_EQ(d.Text("OutcomeAmount"), "");
    Settle(300);
    const auto sent = Requests("OutcomPage.aspx");
    ASSERT_EQ(Count(sent, "0"), 1);
    EXPECT_EQ(sent.back(), (nlohmann::ordered_json{{"account", "110-22-3344"},
                                                   {"bank", "Shinhan"},
                                                   {"deposit", "Kim"},
                                                   {"outmoney", "50000"},
                                                   {"pass", kExchangePassword.toStdString()},
                                                   {"phone", "010-5555-0101"},
                                                   {"read", "0"},
                                                   {"userid", id.toStdString()}}));

    // One the site itself takes; after it, it refuses another within three hours.
    Open();
    Fill("10,000");
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    EXPECT_EQ(TakeAlert(), "환전신청이 완료됐습니다.");
    EXPECT_EQ(slot->money, 60'000);
    // The refusal comes on opening, before anything can be typed. The menu is clicked directly
    // because Open() would wait for a notice.
    ASSERT_TRUE(ClickMenu("MenuOutcome"));
    EXPECT_EQ(TakeAlert(), "한 번 환전을 하신 다음 <3시간> 이내에는 환전이 불가능합니다.");
    EXPECT_FALSE(Shown("OutcomePanel"));
}

TEST_F(WithdrawalOpen, RefusesMissingDetailsAndAmountsOutsideItsLimits) {
    SignUp();
    slot->money = 100'000.9;  // cut to a whole number for the check
    Open();
    struct Case {
        const char* field;
        const char* value;
        const char* amount;
        const char* alert;
    };
    // Each row breaks one rule. 10,010,000 is on the 10,000 step but over the maximum, 15,500 is
    // within the limits but off the step, and 110,000 is more than the 100,000 held. 4,294,977,296
    // is 2^32 + 10,000, so cut to 32 bits it would pass as a valid 10,000.
    const Case cases[] = {
        {"OutcomeHolder", "", "10,000", "예금주를 입력하세요."},
        {"OutcomeBank", "", "10,000", "은행명을 입력하세요."},
        {"OutcomeAccount", "", "10,000", "계좌를 입력하세요."},
        {"OutcomePass", "", "10,000", "비밀번호를 입력하세요."},
        {nullptr, nullptr, "", "금액을 입력하세요."},
        {nullptr, nullptr, "9,999", "최소 환전 단위는 <10,000>입니다."},
        {nullptr, nullptr, "10,010,000", "최대 환전 금액은 10,000,000입니다."},
        {nullptr, nullptr, "15,500", "환전 신청은 <만원> 단위로 가능합니다."},
        {nullptr, nullptr, "110,000", "보유금 보다 큰 금액을 신청하셨습니다."},
        {nullptr, nullptr, "4,294,977,296", "입력오류입니다.\n다시 시도해 주세요."},
    };
    for (const Case& c : cases) {
        Fill(QString::fromUtf8(c.amount));
        SetText("OutcomeHolder", "Hong");
        SetText("OutcomeBank", "Shinhan");
        SetText("OutcomeAccount", "110-22-3344");
        // Must come after the good values, because it spoils one of them for this case. Writing
        // them all again in each round also undoes what the previous case spoiled.
        if (c.field) SetText(QString::fromLatin1(c.field), QString::fromUtf8(c.value));
        ASSERT_TRUE(d.Click("OutcomeRequest"));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert)) << c.amount;
    }
    EXPECT_EQ(Count(Requests("OutcomPage.aspx"), "0"), 0);
    Fill("100,000");  // exactly the money held
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    EXPECT_EQ(TakeAlert(), "환전신청이 완료됐습니다.");
    // The fraction is dropped for the check but kept in the balance: 100,000.9 - 100,000 leaves
    // 0.9, compared with a tolerance because it is floating point.
    EXPECT_NEAR(slot->money, 0.9, 1e-9);
}

TEST_F(WithdrawalOpen, RefusalsLeaveTheMoneyAndKeepTheDialogOpen) {
    SignUp();
    Open();
    struct Case {
        const char* reply;
        const char* alert;
        bool amountKept;
    };
    // Only "-3" empties the amount. "-9" has no text of its own and gets the general refusal.
    const Case cases[] = {
        {"-1", "환전 비밀번호가 다릅니다.", true},
        {"-3", "바이인 중에는 사용할 수 없습니다.", false},
        {"-2", "<23시 30분 ~ 00시 30분> 금융공동망 점검 시간으로 환전이 불가합니다.", true},
        {"-9", "환전 신청이 거절됐습니다.", true},
    };
    for (const Case& c : cases) {
        // Needed in each round, as the "-3" case clears the amount.
        Fill("20,000");
        standin->ScriptPage("OutcomPage.aspx", c.reply);
        ASSERT_TRUE(d.Click("OutcomeRequest"));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert)) << c.reply;
        EXPECT_EQ(slot->money, 100'000) << c.reply;
        EXPECT_TRUE(Shown("OutcomePanel"));
        EXPECT_EQ(d.Text("OutcomeAmount"), c.amountKept ? "20,000" : "") << c.reply;
    }
    // The site's own refusal of a wrong password.
    Fill("20,000");
    SetText("OutcomePass", "wrong");
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    EXPECT_EQ(TakeAlert(), "환전 비밀번호가 다릅니다.");
    EXPECT_EQ(slot->money, 100'000);
}

TEST_F(WithdrawalOpen, AConnectionCutAfterTheRequestMovesNoMoneyHereAndSendsNothingAgain) {
    SignUp();
    Open();
    // Set after Open() so that the dialog's own reads still run under the normal limit. The reply
    // below takes 1500, so the client gives up long before it comes.
    Http::Instance().SetTimeoutMs(300);
    Fill("30,000");
    standin->ScriptPage("OutcomPage.aspx", "1", 200, 1500);
    ASSERT_TRUE(d.Click("OutcomeRequest"));
    const QString alert = TakeAlert();
    // The wording is left open: the player must be told something, and it must not be the text of
    // a success.
    EXPECT_FALSE(alert.isEmpty());
    EXPECT_NE(alert, "환전신청이 완료됐습니다.");
    EXPECT_EQ(slot->money, 100'000);
    EXPECT_FALSE(Shown("OutcomePanel"));
    // 1700 outlasts the reply's 1500, so the count afterwards would include a request sent again
    // after the timeout.
    Settle(1700);
    EXPECT_EQ(Count(Requests("OutcomPage.aspx"), "0"), 1);
}

TEST_F(WithdrawalOpen, QuickAmountsAddTheirStepsAndClear) {
    SignUp();
    Open();
    // The three steps add up whatever their order, here to 5,110,000. The clear button then writes
    // "0" and doesn't leave the field empty.
    for (const char* button : {"OutcomeQuick0", "OutcomeQuick5", "OutcomeQuick2"}) ASSERT_TRUE(d.Click(button));
    EXPECT_EQ(d.Text("OutcomeAmount"), "5,110,000");
    ASSERT_TRUE(d.Click("OutcomeQuickClear"));
    EXPECT_EQ(d.Text("OutcomeAmount"), "0");
}

}  // namespace
}  // namespace cardroom::test
