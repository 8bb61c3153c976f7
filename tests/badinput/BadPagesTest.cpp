// Every dialog of the lobby's menu against a site that answers its first read
// with nothing, garbage, an error page, far too many records or records cut
// short: no crash and no script error, and the same dialog opened again
// against the good site reads its page and shows.
#include "AccountFixture.h"
#include "ScriptErrors.h"
#include "engine/ItemPath.h"
#include "shell/scene/GAlertBox.h"

#include <QRandomGenerator>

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

struct Broken {
    const char* name;
    int status;
    std::string body;
};

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

std::string Garbage() {
    QRandomGenerator rng(20261229);
    std::string s(4096, '\0');
    for (char& c : s) c = static_cast<char>(rng.bounded(256));
    return s;
}

const std::vector<Broken>& Replies() {
    static const std::vector<Broken> replies = {
        {"nothing", 200, ""},
        {"garbage", 200, Garbage()},
        {"error page", 500, "<html><head><title>500</title></head><body><h1>Server Error</h1></body></html>"},
        {"too many records", 200,
         Repeat("1#<b>제목</b>#2026-12-29#99999999999999999999#-5#1,000#$", 3000) + Repeat("7|x|9|,|", 2000)},
        {"records cut short", 200, "1#$#$2#$3#a#$-1$#$##$$"},
    };
    return replies;
}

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
    const Broken& broken = Replies()[static_cast<std::size_t>(std::get<1>(GetParam()))];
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
                         ::testing::Combine(::testing::Range(0, int(std::size(kDialogs))), ::testing::Range(0, 5)));

}  // namespace
}  // namespace cardroom::test
