// The message list and view, opened from the menu, against the stand-in.
#include "AccountFixture.h"
#include "account/messages/MyMessageDlg.h"
#include "account/messages/MyMessageWrite.h"
#include "engine/ItemPath.h"
#include "shell/state/MyInfo.h"

#include <QtQuickTest/quicktest.h>
#include <QTest>

namespace cardroom::test {
namespace {

using MessageTest = AccountScene;

// A visible row adds 1 and a hidden one 0. Qt reports an item as hidden when its parent is hidden,
// so the rows of a closed panel count as 0.
int ShownRows(QQuickItem* rows) {
    int n = 0;
    for (QQuickItem* row : rows->childItems()) n += row->isVisible();
    return n;
}

// The row is found by the message id it carries as its name, not by its position, so the order of
// the list does not matter here.
bool ClickRow(SceneDriver& d, QQuickItem* rows, const QString& id) {
    auto* button = qobject_cast<QQuickItem*>(FindByName(FindByName(rows, id), u"Button"));
    return button && d.ClickItem(button);
}

// A list without rows says so.
TEST_F(MessageTest, AListWithNoRowsSaysItIsEmpty) {
    // Set directly instead of through SignUp, because a newly signed-up user already has messages
    // and questions, as the other tests show.
    MyInfo::Instance().userID = QStringLiteral("tester3");  // no messages, questions or referred members
    const struct {
        const char* menu;
        const char* panel;
        const char* rows;
        const char* empty;
        const char* text;
    } cases[] = {
        {"MenuMyMessage", "MessagePanel", "MessageRows", "MessageEmpty", "받은 쪽지가 없습니다."},
        {"MenuQnA", "QnAPanel", "QnARows", "QnAEmpty", "문의하신 글이 없습니다."},
        {"MenuMyChildren", "MyChildrenPanel", "MyChildrenRows", "MyChildrenEmpty", "추천한 회원이 없습니다."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        // Taken before the click, so the wait below ends only on a request sent after it. Without
        // that wait, a list that has not been read yet would pass for an empty one.
        const size_t from = Received();
        ASSERT_TRUE(ClickMenu(c.menu));
        ASSERT_TRUE(Await([&] { return Received() > from; }));
        // The request has arrived, but its reply still has to be shown.
        Settle(150);
        EXPECT_EQ(ShownRows(d.Find(QString::fromLatin1(c.rows))), 0);
        EXPECT_TRUE(d.Visible(QString::fromLatin1(c.empty)));
        EXPECT_EQ(d.Text(QString::fromLatin1(c.empty)), QString::fromUtf8(c.text));
        // The panel is closed so that the next case starts from the lobby menu again.
        ASSERT_TRUE(ClickClose(QString::fromLatin1(c.panel)));
    }
}

TEST_F(MessageTest, ListsAPageOpensAMessageOnceAndKeepsThePageChosen) {
    const QString id = SignUp();
    const size_t from = Received();
    ASSERT_TRUE(ClickMenu("MenuMyMessage"));
    ASSERT_TRUE(Shown(QStringLiteral("MessagePanel")));
    QQuickItem* rows = d.Find(QStringLiteral("MessageRows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 3; }));
    // The list holds ten row items and hides the ones without a message: with 3 messages, 7 are
    // hidden.
    EXPECT_EQ(rows->childItems().size(), 10);
    // Pages count from 0 in the request, and the user id goes with them.
    EXPECT_EQ(Requests("NoteList.aspx").back(), (nlohmann::ordered_json{{"page", "0"}, {"userid", id.toStdString()}}));
    d.Screenshot("message_list");

    // The third page button asks for page 2, which is empty here.
    ASSERT_TRUE(d.Click("MessagePage2"));
    // Going from 3 rows to 0 and back to 3 gives the waits a change to see, so each page's reply
    // is in before the next click.
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 0; }));
    EXPECT_EQ(Requests("NoteList.aspx").back().value("page", ""), "2");
    ASSERT_TRUE(d.Click("MessagePage0"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 3; }));

    const size_t beforeView = Received();
    ASSERT_TRUE(ClickRow(d, rows, id + QStringLiteral(".2")));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("MessageViewPanel")); }));
    // Leaves time for a second request to arrive, if one was sent, before exactly one is required.
    Settle(200);
    const auto views = PageRequests("NoteView.aspx", beforeView);
    ASSERT_EQ(views.size(), 1u);
    // With write "0" the idx is the message's own id. The request that marks all as read has write
    // "3" and the user's id as idx.
    EXPECT_EQ(views[0], (nlohmann::ordered_json{{"idx", (id + QStringLiteral(".2")).toStdString()}, {"write", "0"}}));
    EXPECT_EQ(d.Text("MessageViewText"), "연말 이벤트에 당첨되셨습니다.\n보상은 이미 지급되었습니다.");
    EXPECT_EQ(d.Text("MessageAnswer"), "YES");
    // Message .2 comes with YES already in place, and the field is locked. Message .3 in a later
    // test leaves it open for typing.
    EXPECT_TRUE(d.Find(QStringLiteral("MessageAnswer"))->property("readOnly").toBool());
    d.Screenshot("message_view");

    // Back marks all read once and rereads the list; page 2 is kept across closing.
    const size_t beforeBack = Received();
    ASSERT_TRUE(d.Click("MessageBack"));
    ASSERT_TRUE(Await([&] { return !Shown(QStringLiteral("MessageViewPanel")); }));
    // Page 2 is chosen last before closing, so the reopened list has to ask for page 2 and not
    // start over at 0.
    ASSERT_TRUE(d.Click("MessagePage2"));
    ASSERT_TRUE(ClickClose(QStringLiteral("MessagePanel")));
    ASSERT_TRUE(ClickMenu("MenuMyMessage"));
    Settle(300);
    auto lists = Requests("NoteList.aspx");
    // Such a read may well be the latest one, and back() below would then give "-1" instead of the
    // list's own page.
    std::erase_if(lists, [](const auto& r) { return r.value("page", "") == "-1"; });  // the lobby's unread count
    EXPECT_EQ(lists.back().value("page", ""), "2");
    EXPECT_EQ(PageRequests("NoteView.aspx", beforeBack).size(), 2u);  // back and close: one write=3 each
    // Goes over the requests of the whole test, so a mark-all request sent at some other moment
    // must carry the user's id as well.
    for (const auto& r : PageRequests("NoteView.aspx", from)) {
        if (r.value("write", "") == "3") {
            EXPECT_EQ(r.value("idx", ""), id.toStdString());
        }
    }
}

// The list is read again after a message (its back button): a press on a row
// that the reply fills again, with the same message, still opens it.
TEST_F(MessageTest, APressOnARowSurvivesTheListBeingFilledAgain) {
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuMyMessage"));
    QQuickItem* rows = d.Find(QStringLiteral("MessageRows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 3; }));
    auto* list = Component::FindFirst<MyMessageDlg>();
    // Fetches the same page the list has just read, so that the refill below can use the very same
    // records.
    const auto reply = standin->Get("/NoteList.aspx?page=0&userid=" + id.toStdString());
    ASSERT_TRUE(list && reply);

    auto* button = qobject_cast<QQuickItem*>(FindByName(FindByName(rows, id + QStringLiteral(".3")), u"Button"));
    ASSERT_TRUE(button);
    // The rows are placed when the window polishes: the press goes where the row lies.
    if (QQuickTest::qIsPolishScheduled(d.Window())) QQuickTest::qWaitForPolish(d.Window(), 2000);
    // The middle of the button in scene coordinates, which are the window's own. For a button of
    // 40 by 20 that is the point (20, 10) within it.
    const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    // Press and release are sent apart, not as one click, so that the refill can take place
    // between them.
    QTest::mousePress(d.Window(), Qt::LeftButton, Qt::NoModifier, at);
    d.Step();
    // A record has five fields, 0 to 4, and SetData takes field 1 ahead of field 0. The refill
    // runs while the button is held down, so a list that replaced its row items here would lose
    // the press.
    list->objList.FillRecords(QString::fromStdString(reply->body), 5, [&](int off, const Fields& f) {
        list->SetData(off, *f.Text(1), *f.Text(0), *f.Text(2), *f.Text(3), *f.Text(4));
    });
    QTest::mouseRelease(d.Window(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("MessageViewPanel")); }));
    // The static idx names the message that was opened, so this also rules out that the press
    // ended up on another row.
    EXPECT_EQ(MyMessageWrite::idx, id + QStringLiteral(".3"));
}

TEST_F(MessageTest, TheAnswerIsAlwaysYesAndClosingHidesTheMarkWithOneRequest) {
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuMyMessage"));
    QQuickItem* rows = d.Find(QStringLiteral("MessageRows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 3; }));

    // A message that takes no answer hides the answer controls; the next one shows them again.
    ASSERT_TRUE(ClickRow(d, rows, id + QStringLiteral(".1")));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("MessageViewPanel")); }));
    EXPECT_FALSE(Shown(QStringLiteral("MessageAnswerRow")));
    ASSERT_TRUE(d.Click("MessageBack"));
    // Both conditions are needed: the view has to be gone and the list filled again before the
    // next row is clicked.
    ASSERT_TRUE(Await([&] { return !Shown(QStringLiteral("MessageViewPanel")) && ShownRows(rows) == 3; }));
    ASSERT_TRUE(ClickRow(d, rows, id + QStringLiteral(".3")));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("MessageViewPanel")); }));
    EXPECT_TRUE(Shown(QStringLiteral("MessageAnswerRow")));
    EXPECT_FALSE(d.Find(QStringLiteral("MessageAnswer"))->property("readOnly").toBool());

    const size_t beforeWrite = Received();
    // The text typed here must not reach the server: the request checked below carries "YES" in
    // str.
    SetText(QStringLiteral("MessageAnswer"), QStringLiteral("아니요 & 싫어요"));
    ASSERT_TRUE(d.Click("MessageWrite"));
    ASSERT_TRUE(Await([&] { return !Shown(QStringLiteral("MessageViewPanel")); }));
    Settle(300);
    const auto writes = PageRequests("NoteView.aspx", beforeWrite);
    // One click on write sends two requests, in this order: the answer with the message's id, then
    // the mark-all request with the user's id.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0], (nlohmann::ordered_json{
                             {"idx", (id + QStringLiteral(".3")).toStdString()}, {"str", "YES"}, {"write", "1"}}));
    EXPECT_EQ(writes[1], (nlohmann::ordered_json{{"idx", id.toStdString()}, {"write", "3"}}));
    EXPECT_TRUE(Shown(QStringLiteral("MessagePanel")));

    // Closing the list with the lobby's mark shown hides it and marks all read once.
    QQuickItem* mark = d.Find(QStringLiteral("MessageMark"));
    ASSERT_TRUE(mark);
    // Shown by hand, so the mark is certain to be up before closing and its hiding must come from
    // the close.
    mark->setVisible(true);
    const size_t beforeClose = Received();
    ASSERT_TRUE(ClickClose(QStringLiteral("MessagePanel")));
    // Checked at once and again after the wait, because a late reply to the unread count could
    // bring the mark back.
    EXPECT_FALSE(mark->isVisible());
    Settle(500);
    const auto closes = PageRequests("NoteView.aspx", beforeClose);
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0], (nlohmann::ordered_json{{"idx", id.toStdString()}, {"write", "3"}}));
    EXPECT_FALSE(mark->isVisible()) << "the unread count is asked only after all are read";
    EXPECT_FALSE(AlertOpen());
}

}  // namespace
}  // namespace cardroom::test
