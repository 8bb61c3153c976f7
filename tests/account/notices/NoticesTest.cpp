// The notice and event boards, opened from the menu, against the stand-in.
#include "AccountFixture.h"
#include "account/notices/OperatorText.h"
#include "engine/ItemPath.h"

namespace cardroom::test {
namespace {

using BoardTest = AccountScene;

// Counts only rows that can be seen; the boards also keep hidden spare rows, which are of no
// interest to the tests.
int ShownRows(QQuickItem* rows) {
    int n = 0;
    for (QQuickItem* row : rows->childItems()) n += row->isVisible();
    return n;
}

// The operator's emphasis: the whole text escaped, then only bold, colour and
// line breaks taken back as markup.
TEST(OperatorTextTest, OnlyBoldColourAndBreaksBecomeMarkup) {
    struct Case {
        // The text as the operator typed it, the input to both functions.
        const char* text;
        // What OperatorStyled gives: markup for display, with the rest escaped.
        const char* styled;
        // What OperatorPlain gives: the accepted tags are dropped, line breaks become spaces, and
        // refused tags stay as typed text.
        const char* plain;
    };
    // Colours come out in one form, so "#f00" gives "#ff0000" and "blue" gives "#0000ff", both in
    // a font tag. A font tag with a further attribute such as size is refused whole. Tags are
    // always closed in order: in the seventh case "</b>" first closes the open font, then the
    // bold. A closing tag with nothing open stays text, and a bold left open is closed at the end.
    const Case cases[] = {
        {"<b>연말</b> 보상", "<b>연말</b> 보상", "연말 보상"},
        {"<B>a</B><br/>b\nc", "<b>a</b><br>b<br>c", "a b c"},
        {"<color=#f00>red</color> <font color='blue'>blue</font>",
         "<font color=\"#ff0000\">red</font> <font color=\"#0000ff\">blue</font>", "red blue"},
        {"<img src=x> <a href=\"http://h/\">link</a>", "&lt;img src=x&gt; &lt;a href=\"http://h/\"&gt;link&lt;/a&gt;",
         "<img src=x> <a href=\"http://h/\">link</a>"},
        {"<font color=\"red\" size=9>x</font>", "&lt;font color=\"red\" size=9&gt;x&lt;/font&gt;",
         "<font color=\"red\" size=9>x</font>"},
        {"<color=javascript:x>y", "&lt;color=javascript:x&gt;y", "<color=javascript:x>y"},
        {"<b>open <color=#00ff00>both</b> after", "<b>open <font color=\"#00ff00\">both</font></b> after",
         "open both after"},
        {"</b>stray & <b>unclosed", "&lt;/b&gt;stray &amp; <b>unclosed</b>", "</b>stray & unclosed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OperatorStyled(QString::fromUtf8(c.text)), QString::fromUtf8(c.styled));
        EXPECT_EQ(OperatorPlain(QString::fromUtf8(c.text)), QString::fromUtf8(c.plain));
    }
}

TEST_F(BoardTest, EachBoardListsItsEntriesAndShowsAnEntrysOwnText) {
    SignUp();
    struct Case {
        const char* menu;
        QString board;
        // Events are asked for with type "1", and notices with no type at all.
        std::string type;  // "" for none
        int entries;
        // The entry's id, which is both the name of its row and the idx sent to read it.
        const char* entry;
        const char* text;
    };
    const Case cases[] = {
        // This notice's text holds the field separator itself, emphasis and an image.
        {"MenuNotice", QStringLiteral("Notice"), "", 3, "30",
         "연말 동안 매일 접속하시면 <font color=\"#ffd24a\">게임머니  10,000</font>을 드립니다.<br>보상은 <b>로비 "
         "우편함</b>으로 지급됩니다.&lt;img src=\"http://127.0.0.1:1/x.png\"&gt;"},
        {"MenuEvents", QStringLiteral("Event"), "1", 2, "11",
         "고스톱에서 10연승을 달성하시면 명예의 전당에 올라갑니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        // Marks where this case starts, so the reads of the board before it are not counted.
        const size_t from = standin->Received().size();
        ASSERT_TRUE(ClickMenu(c.menu));
        ASSERT_TRUE(Shown(c.board + "Panel"));
        // Both boards run through the same steps, so this makes sure that the menu entry did not
        // open the other one.
        EXPECT_FALSE(Shown(c.board == "Notice" ? "EventPanel" : "NoticePanel"));
        QQuickItem* rows = d.Find(c.board + "Rows");
        ASSERT_TRUE(Await([&] { return ShownRows(rows) == c.entries; }));
        // Thirty row items are there whatever the number of entries; 3 notices leave 27 of them
        // hidden.
        EXPECT_EQ(rows->childItems().size(), 30);
        auto lists = PageRequests("NoticeList.aspx", from);
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].value("type", ""), c.type);
        // value() gives "" both for a missing type and for an empty one. This check tells them
        // apart: for notices the key must not be sent.
        EXPECT_EQ(lists[0].contains("type"), !c.type.empty());

        // Reopening several times keeps one click action per row.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(ClickClose(c.board + "Panel"));
            ASSERT_TRUE(ClickMenu(c.menu));
        }
        Settle(200);
        const size_t before = standin->Received().size();
        // Looked up after the last reopening, when the rows have been filled again.
        auto* button = qobject_cast<QQuickItem*>(FindByName(FindByName(rows, QString::fromLatin1(c.entry)), u"Button"));
        ASSERT_TRUE(button);
        ASSERT_TRUE(d.ClickItem(button));
        ASSERT_TRUE(Await([&] { return Shown(c.board + "ViewPanel"); }));
        EXPECT_EQ(d.Text(c.board + "ViewText"), QString::fromUtf8(c.text));
        // The view takes over the title just as the list's button shows it.
        EXPECT_EQ(d.Text(c.board + "ViewTitle"), button->property("text").toString());
        Settle(200);
        const auto views = PageRequests("NoticeView.aspx", before);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].value("idx", ""), c.entry);
        // The type goes along to the entry's read too; for a notice both sides are "".
        EXPECT_EQ(views[0].value("type", ""), c.type);
        d.Screenshot(c.board.toLower() + QStringLiteral("_view"));

        // Back rereads the list; closing the list takes the view with it.
        const size_t beforeBack = standin->Received().size();
        ASSERT_TRUE(d.Click(c.board + "Back"));
        EXPECT_FALSE(Shown(c.board + "ViewPanel"));
        EXPECT_TRUE(Shown(c.board + "Panel"));
        // The panel is already visible behind the view, so the new request is the only sign that
        // the list was read again.
        ASSERT_TRUE(Await([&] { return PageRequests("NoticeList.aspx", beforeBack).size() == 1; }));
        ASSERT_TRUE(ClickClose(c.board + "Panel"));
        EXPECT_FALSE(Shown(c.board + "Panel"));
    }
}

TEST_F(BoardTest, AnEntryAlwaysOpensScrolledToItsTop) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuNotice"));
    QQuickItem* rows = d.Find(QStringLiteral("NoticeRows"));
    ASSERT_TRUE(Await([&] { return ShownRows(rows) == 3; }));
    auto* button = qobject_cast<QQuickItem*>(FindByName(FindByName(rows, u"30"), u"Button"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), "연말 접속 보상 지급 안내") << "the title's emphasis is dropped";
    d.Screenshot("notice_list");
    ASSERT_TRUE(d.ClickItem(button));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("NoticeViewPanel")); }));
    QQuickItem* scroll = d.Find(QStringLiteral("NoticeViewScroll"));
    ASSERT_TRUE(scroll);
    // Moves the text off its top directly, without a drag, so there is an old position that the
    // next opening must clear.
    scroll->setProperty("contentY", 40);
    const size_t beforeBack = Received();
    ASSERT_TRUE(d.Click(QStringLiteral("NoticeBack")));
    // The view slides away and the list is read again before its rows are pressed.
    ASSERT_TRUE(Await([&] { return !Shown(QStringLiteral("NoticeViewPanel")); }));
    // The list's reply fills the rows again, so the button is pressed only after the request is
    // out and has had time to be answered.
    ASSERT_TRUE(Await([&] { return PageRequests("NoticeList.aspx", beforeBack).size() == 1; }));
    Settle(200);
    // The same entry is opened again. With unchanged text nothing else would move the scroll
    // position, so 40 would remain if opening did not set it back.
    ASSERT_TRUE(d.ClickItem(button));
    ASSERT_TRUE(Await([&] { return Shown(QStringLiteral("NoticeViewPanel")); }));
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0.0);
}

}  // namespace
}  // namespace cardroom::test
