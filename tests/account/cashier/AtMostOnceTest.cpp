// Withdrawal, conversion and gift each move money at most once, whatever the
// player or the network does while the request is out: a second click, the
// dialog closed before the answer, or an answer that never comes back though
// the site did its work.
#include "AccountFixture.h"
#include "platform/Http.h"
#include "shell/state/GameSlot.h"

namespace cardroom::test {
namespace {

using AtMostOnceTest = AccountScene;

// Each value needs its own timing. The first two leave the request out for a delayed answer while
// the test clicks again or closes the dialog. The third lets the client time out before the page
// answers, so the site has done its work but the client never learns of it.
enum class Trouble { DoubleClick, ClosedMidRequest, CutAfterRequest };

struct MoneyDialog {
    const char* name;
    const char* menu;
    const char* panel;
    const char* page;  // the page that moves the money
    // Tells a money request from the others sent to the same page. A withdrawal is marked by read
    // "0" and a gift by a from_user field, while a request to the conversion page always counts.
    std::function<bool(const nlohmann::ordered_json&)> moves;
    qint64 amount;
    const char* done;  // the alert of a success
};

const char* TroubleName(Trouble t) {
    switch (t) {
        case Trouble::DoubleClick:
            return "double click";
        case Trouble::ClosedMidRequest:
            return "closed mid-request";
        case Trouble::CutAfterRequest:
            return "cut after the request";
    }
    return "";
}

TEST_F(AtMostOnceTest, SecondClicksClosedDialogsAndLostAnswersMoveMoneyOnceAtMost) {
    const MoneyDialog dialogs[] = {
        {"withdrawal", "MenuOutcome", "OutcomePanel", "OutcomPage.aspx",
         [](const nlohmann::ordered_json& p) { return p.value("read", "") == "0"; }, 50'000,
         "환전신청이 완료됐습니다."},
        {"conversion", "MenuPointChange", "PointChangePanel", "ChagePointMoney.aspx",
         [](const nlohmann::ordered_json&) { return true; }, 30'000, "전환이 성공적으로 끝났습니다."},
        {"gift", "MenuGiftTo", "GiftPanel", "GiftToLog.aspx",
         [](const nlohmann::ordered_json& p) { return p.contains("from_user"); }, 3'000, "선물을 전달했습니다."},
    };
    // New players are signed up for each pair of dialog and trouble. The checks below rely on a
    // start of 100,000, so the expected rest is 50,000 after the withdrawal, 70,000 after the
    // conversion and 97,000 after the gift.
    for (const MoneyDialog& dlg : dialogs) {
        for (const Trouble trouble : {Trouble::DoubleClick, Trouble::ClosedMidRequest, Trouble::CutAfterRequest}) {
            SCOPED_TRACE(std::string(dlg.name) + ", " + TroubleName(trouble));
            // The friend comes first because the player signed up last is the one who acts in the
            // dialogs.
            const QString friendId = SignUp();
            const QString id = SignUp();
            const auto siteMoney = [&] {
                const auto r = standin->Get("/MyChildrenInfo.aspx?type=1&user_id=" + id.toStdString());
                return r ? std::stoll(r->body) : -1;
            };
            const auto moneyRequests = [&] {
                int n = 0;
                for (const auto& p : Requests(dlg.page)) n += dlg.moves(p);
                return n;
            };
            // Set in each round, also to the default, because Http is a single shared instance and
            // the 300 of a cut round would otherwise carry over into the next dialog's rounds.
            Http::Instance().SetTimeoutMs(trouble == Trouble::CutAfterRequest ? 300 : Http::kDefaultTimeoutMs);

            ASSERT_TRUE(ClickMenu(dlg.menu));
            ASSERT_TRUE(Shown(dlg.panel));
            // These reads have to finish before DelayPage below slows the page that some of them
            // use.
            Settle(300);  // the dialog's own reads
            const QString amount = QString::number(dlg.amount);
            const std::string name = dlg.name;
            if (name == "withdrawal") {
                SetText("OutcomePass", kExchangePassword);
                SetText("OutcomeAmount", amount);
            } else if (name == "conversion") {
                SetText("M2PInput", amount);
            } else {
                SetText("GiftTo", friendId);
                SetText("GiftAmount", amount);
                SetText("GiftPass", kExchangePassword);
            }
            // The site does its work at once; its answer comes late, or after the client gave up.
            standin->DelayPage(dlg.page, trouble == Trouble::CutAfterRequest ? 1500 : 400);
            // A gift goes out after a confirmation, so its press counts as done once AcceptConfirm
            // returns the question's text. An empty text means that no question appeared.
            const auto press = [&] {
                if (name == "withdrawal") return d.Click("OutcomeRequest");
                if (name == "conversion") return d.Click("M2PButton");
                const bool clicked = d.Click("GiftSend");
                return clicked && !AcceptConfirm().isEmpty();
            };
            ASSERT_TRUE(press());
            if (trouble == Trouble::DoubleClick) {
                // The second click shows differently in each dialog: the conversion answers with
                // an alert, the gift stays silent, and the withdrawal is judged by the request
                // count further down.
                if (name == "conversion") {
                    SetText("M2PInput", amount);  // the field empties as the request starts
                    ASSERT_TRUE(d.Click("M2PButton"));
                    // Taken here so that the next TakeAlert gets the result of the first request.
                    EXPECT_EQ(TakeAlert(), "잠시 기다려 주세요.");
                } else if (name == "gift") {
                    // With all inputs filled again, a missing confirmation can't be put down to an
                    // empty field.
                    SetText("GiftTo", friendId);
                    SetText("GiftAmount", amount);
                    SetText("GiftPass", kExchangePassword);
                    ASSERT_TRUE(d.Click("GiftSend"));
                    EXPECT_FALSE(AlertOpen()) << "no second confirmation while the gift is out";
                } else {
                    ASSERT_TRUE(d.Click("OutcomeRequest"));
                }
            }
            if (trouble == Trouble::ClosedMidRequest) {
                if (name == "withdrawal")
                    ASSERT_TRUE(d.Click("OutcomeClose"));
                else
                    ASSERT_TRUE(ClickClose(dlg.panel));
                EXPECT_FALSE(Shown(dlg.panel));
            }

            const QString alert = TakeAlert(4000);
            // After a cut, 1600 outlasts the page's delay of 1500, so a late answer has had its
            // chance to do harm before the checks.
            Settle(trouble == Trouble::CutAfterRequest ? 1600 : 500);
            EXPECT_EQ(moneyRequests(), 1) << "one request reached the site";
            EXPECT_EQ(siteMoney(), 100'000 - dlg.amount) << "the site moved the money once";
            // The two balances differ after a cut: for the gift the site holds 97,000 while the
            // client still shows 100,000.
            if (trouble == Trouble::CutAfterRequest) {
                EXPECT_NE(alert, QString::fromUtf8(dlg.done)) << "an unanswered request is not reported as done";
                EXPECT_EQ(slot->money, 100'000) << "nothing is taken here without the site's answer";
            } else {
                EXPECT_EQ(alert, QString::fromUtf8(dlg.done));
                EXPECT_EQ(slot->money, 100'000 - dlg.amount);
            }
            if (AlertOpen()) TakeAlert(10);
            // The panel may be closed already, by the test or by the dialog itself. If it is still
            // open it must go before the next round uses the menu.
            if (Shown(dlg.panel)) {
                if (name == "withdrawal")
                    ASSERT_TRUE(d.Click("OutcomeClose"));
                else
                    ASSERT_TRUE(ClickClose(dlg.panel));
            }
            Settle(1100);  // a gift reloads its log a second later
            // The gift's log reload goes to the same page but has no from_user, so it doesn't
            // raise this count.
            EXPECT_EQ(moneyRequests(), 1) << "nothing was sent again";
        }
    }
}

}  // namespace
}  // namespace cardroom::test
