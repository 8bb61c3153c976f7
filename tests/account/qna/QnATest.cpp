// The one-to-one question board, opened from the menu, against the stand-in.
#include "AccountFixture.h"
#include "engine/ItemPath.h"

namespace cardroom::test {
namespace {

using QnATest = AccountScene;

// Adds the visibility flags as 0 or 1, so spare rows without a question are left out.
int ShownRows(QQuickItem* rows) {
    int n = 0;
    for (QQuickItem* row : rows->childItems()) n += row->isVisible();
    return n;
}

// Looks for the cell within the row named by the question's id, since the same cell names occur in
// other rows. A missing row or cell gives "(none)", which no expected text equals.
QString Cell(QQuickItem* rows, const QString& id, const char* cell) {
    QObject* row = FindByName(rows, id);
    QObject* label = row ? FindByName(row, QString::fromLatin1(cell)) : nullptr;
    return label ? label->property("text").toString() : QStringLiteral("(none)");
}

// Clicks the button inside the question's row, and gives false if there is none, so the test stops
// at the click.
bool ClickRow(SceneDriver& d, QQuickItem* rows, const QString& id) {
    auto* button = qobject_cast<QQuickItem*>(FindByName(FindByName(rows, id), u"Button"));
    return button && d.ClickItem(button);
}

TEST_F(QnATest, ListsTheUsersQuestionsAndKeepsItsPagesWithinZeroToTen) {
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuQnA"));
    ASSERT_TRUE(Shown(QStringLiteral("QnAPanel")));
    QQuickItem* rows = d.Find(QStringLiteral("QnARows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 2; }));
    EXPECT_EQ(rows->childItems().size(), 10);
    auto reads = Requests("QnAList.aspx");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], (nlohmann::ordered_json{{"page", "0"}, {"userid", id.toStdString()}}));
    // This state marks an answered question; one still waiting shows "대기", as the next test
    // expects.
    EXPECT_EQ(Cell(rows, id + QStringLiteral(".2"), "RepText"), "완료");
    d.Screenshot("qna_list");

    ASSERT_TRUE(ClickRow(d, rows, id + QStringLiteral(".1")));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("QnAViewPanel")); }));
    EXPECT_EQ(d.Text("QnAViewText"), "어제 충전 신청을 했는데 아직 반영되지 않았습니다.");
    EXPECT_EQ(d.Text("QnAViewAnswer"), "확인 결과 정상 반영되었습니다. 이용에 불편을 드려 죄송합니다.");
    ASSERT_TRUE(d.Click("QnAViewBack"));
    EXPECT_FALSE(Shown(QStringLiteral("QnAViewPanel")));

    ASSERT_TRUE(d.Click("QnAPrev"));                               // page 0: nothing
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(d.Click("QnANext"));  // the eleventh stays on page 10
    // The label counts from 1 and the request from 0, so the last page, 10, reads "11".
    EXPECT_EQ(d.Text("QnAPage"), "11");
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 0; }));
    Settle(200);
    reads = Requests("QnAList.aspx");
    // The sum is 1 + 1 + 10. The click on Prev at page 0 and the eleventh click on Next add
    // nothing, so a click that changes no page sends no read.
    ASSERT_EQ(reads.size(), 12u);  // the first read, the back button's reread and ten page changes
    EXPECT_EQ(reads.back().value("page", ""), "10");
}

TEST_F(QnATest, AQuestionIsCheckedThenSentOnceAndTheNextWaitsForItsAnswer) {
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuQnA"));
    ASSERT_TRUE(d.Click("QnAWriteButton"));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("QnAWritePanel")); }));
    // Opening the form already sends one request to this page, the check whether the user may
    // write. The counts below start from this 1.
    EXPECT_EQ(Requests("QnAWrite.aspx").size(), 1u);

    struct Case {
        QString title, question;
        const char* alert;
    };
    // The title is missing, then the question, then the question is too long: 1024 characters are
    // refused, while the 1023 sent further down are accepted.
    const Case refused[] = {
        {"", "내용", "제목을 입력해 주세요"},
        {"제목", "", "내용을 입력해 주세요"},
        {"제목", QString(1024, QChar(u'가')), "1024문자 이하로 작성해 주세요."},
    };
    for (const Case& c : refused) {
        SetText(QStringLiteral("QnATitle"), c.title);
        SetText(QStringLiteral("QnAQuestion"), c.question);
        ASSERT_TRUE(d.Click("QnASend"));
        // The alert is taken away before the next case, and the form has to stay open so that its
        // fields can be filled again.
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert));
        EXPECT_TRUE(Shown(QStringLiteral("QnAWritePanel")));
    }
    // Still only the opening check: the three refusals were made without asking the server.
    EXPECT_EQ(Requests("QnAWrite.aspx").size(), 1u);

    // 1023 characters, though more bytes: the limit counts characters.
    const QString question = QString(1013, QLatin1Char('a')) + QString(10, QChar(u'가'));
    // "&" and "=" separate parameters in a request, so the title arrives whole only if it is
    // encoded; the comparison below checks that.
    SetText(QStringLiteral("QnATitle"), QStringLiteral("환전 & 출금 = 언제?"));
    SetText(QStringLiteral("QnAQuestion"), question);
    // Holds the answer back so that the second click comes while the first question is still on
    // its way.
    standin->DelayPage("QnAWrite.aspx", 200);
    ASSERT_TRUE(d.Click("QnASend"));
    ASSERT_TRUE(d.Click("QnASend"));  // a double click sends one question
    QQuickItem* rows = d.Find(QStringLiteral("QnARows"));
    // The form closes by itself and the list is read again, now with the new question next to the
    // first two.
    ASSERT_TRUE(Await([&] { return !Shown(QStringLiteral("QnAWritePanel")) && ShownRows(rows) == 3; }));
    EXPECT_TRUE(Shown(QStringLiteral("QnAPanel")));
    EXPECT_EQ(Cell(rows, id + QStringLiteral(".3"), "RepText"), "대기");
    const auto writes = Requests("QnAWrite.aspx");
    // The opening check and one question; the second click added none.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1],
              (nlohmann::ordered_json{
                  {"cont", question.toStdString()}, {"title", "환전 & 출금 = 언제?"}, {"userid", id.toStdString()}}));

    // Now one waits for its answer: the check refuses, and the button works again.
    ASSERT_TRUE(d.Click("QnAWriteButton"));
    EXPECT_EQ(TakeAlert(), "미작성 글이 있습니다. 답변이 완료될때까지 글쓰기가 제한됩니다.");
    // Clicked a second time because a refusal must not leave the button blocked.
    ASSERT_TRUE(d.Click("QnAWriteButton"));
    EXPECT_EQ(TakeAlert(), "미작성 글이 있습니다. 답변이 완료될때까지 글쓰기가 제한됩니다.");
    EXPECT_FALSE(Shown(QStringLiteral("QnAWritePanel")));
}

TEST_F(QnATest, AnOpenListReloadsEveryTenSecondsAndARowStillOpensOnce) {
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuQnA"));
    QQuickItem* rows = d.Find(QStringLiteral("QnARows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 2; }));
    const size_t from = standin->Received().size();
    // Over 35 seconds the list reloads at 10, 20 and 30, which with the first read makes the 4
    // expected below.
    d.RunFor(35);
    Settle(300);
    EXPECT_EQ(Requests("QnAList.aspx").size(), 4u);
    // The rows have been filled four times by now. If each fill added a click action, this one
    // click would send several reads, not the one required.
    ASSERT_TRUE(ClickRow(d, rows, id + QStringLiteral(".2")));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("QnAViewPanel")); }));
    Settle(200);
    EXPECT_EQ(PageRequests("QnAView.aspx", from).size(), 1u);
}

}  // namespace
}  // namespace cardroom::test
