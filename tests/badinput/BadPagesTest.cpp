// Every dialog of the lobby's menu against a site that answers its first read
// with nothing, garbage, an error page, far too many records or records cut
// short: no crash and no script error, and the same dialog opened again
// against the good site reads its page and shows.
#include "AccountFixture.h"
#include "BrokenReplies.h"
#include "ScriptErrors.h"
#include "engine/ItemPath.h"
#include "shell/scene/GAlertBox.h"

namespace cardroom::test {
namespace {

struct Dialog {
    const char* menu;
    const char* panel;
    std::vector<std::string> pages;  // what opening it reads
};

const Dialog kDialogs[] = {
    {"MenuCharge", "ChargePanel", {"ChargePage.aspx"}},
    {"MenuOutcome", "OutcomePanel", {"OutcomPage.aspx"}},
    {"MenuPointChange", "PointChangePanel", {"ChangePointLog.aspx", "ChagePointMoney.aspx"}},
    {"MenuGiftTo", "GiftPanel", {"GiftToLog.aspx"}},
    {"MenuReceipt", "ReceiptPanel", {"MyReceiptLogs.aspx"}},
    {"MenuGameLog", "List", {"GameIDLog.aspx"}},
    {"MenuMyChildren", "MyChildrenPanel", {"MyChildrenInfo.aspx"}},
    {"MenuMyMessage", "MessagePanel", {"NoteList.aspx", "NoteView.aspx"}},
    {"MenuNotice", "NoticePanel", {"NoticeList.aspx", "NoticeView.aspx"}},
    {"MenuEvents", "EventPanel", {"NoticeList.aspx", "NoticeView.aspx"}},
    {"MenuQnA", "QnAPanel", {"QnAList.aspx", "QnAView.aspx"}},
};

class BadPagesTest : public AccountScene, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void CloseAlerts() {
        for (int i = 0; i < 10 && AlertOpen(); ++i) {
            if (!d.Click(QStringLiteral("AlertOk")) && !d.Click(QStringLiteral("ConfirmCancel"))) break;
            Settle(50);
        }
    }
    bool Asked(const std::string& page, size_t from) const { return !PageRequests(page, from).empty(); }
};

TEST_P(BadPagesTest, ABrokenReplyLeavesADialogThatReadsTheGoodSiteAgain) {
    const Dialog& dialog = kDialogs[std::get<0>(GetParam())];
    const Broken& broken = BrokenReplies()[static_cast<std::size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(std::string(dialog.menu) + " / " + broken.name);
    SignUp();
    Settle(300);

    const size_t from = Received();
    for (const std::string& page : dialog.pages) ASSERT_TRUE(standin->ScriptPage(page, broken.body, broken.status));
    ASSERT_TRUE(ClickMenu(dialog.menu));
    Settle(1500);
    EXPECT_TRUE(Asked(dialog.pages.front(), from)) << "the broken reply was read";
    // A reply that nothing asked for would answer a later test: take it back off the queue.
    for (const std::string& page : dialog.pages)
        if (!Asked(page, from)) standin->Get("/" + page);
    const QStringList errors = ScriptErrors(d.TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The same dialog again, against the good site.
    CloseAlerts();
    if (Shown(QString::fromLatin1(dialog.panel))) {
        ASSERT_TRUE(ClickClose(QString::fromLatin1(dialog.panel)));
        Settle(100);
    }
    const size_t again = Received();
    ASSERT_TRUE(ClickMenu(dialog.menu));
    ASSERT_TRUE(Await([&] { return Asked(dialog.pages.front(), again); })) << "the dialog reads its page again";
    ASSERT_TRUE(Await([&] { return Shown(QString::fromLatin1(dialog.panel)); }));
    Settle(300);
    CloseAlerts();
    d.TakeWarnings();
}

INSTANTIATE_TEST_SUITE_P(EveryDialogEveryFault, BadPagesTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kDialogs))),
                                            ::testing::Range(0, int(BrokenReplies().size()))));

}  // namespace
}  // namespace cardroom::test
