/*
 * Checks the scrolling notice and the timed top message of the login screen in simulated time. The
 * ticker tests write the static `noticeMsg`, step a frame so that the component takes it up, then
 * read its position `tx` and turning point `hx` or the drawn item. The last test covers the
 * separate top message, which runs on its own timer.
 */
#include "LoginFixture.h"
#include "lobby/login/WindowTopGongji.h"
#include "lobby/login/WindowTopMsg.h"

#include <cmath>

namespace cardroom {
namespace {

class TickerTest : public test::LoginTest {
protected:
    void Open() {
        Load("WindowTopGongjiBar { x: 40; y: 80; width: 800 }");
        ticker = Component::FindFirst<WindowTopGongji>();
        ASSERT_TRUE(ticker);
    }
    WindowTopGongji* ticker = nullptr;
};

TEST_F(TickerTest, AShortLineTurnsAsIfItWere1000Wide) {
    Open();
    WindowTopGongji::noticeMsg = "짧은 공지";
    d.Step();
    EXPECT_EQ(ticker->preferredWidth, 1000);
    // Half of the line plus half of the 800 wide bar: 1000 / 2 + 800 / 2 = 900. The line runs from
    // 900 to -900.
    EXPECT_EQ(ticker->hx, 900);
    EXPECT_EQ(d.Text("NoticeLine"), QString::fromUtf8("짧은 공지"));
    // 1800 units at 60 a second: the line is back at the start after 30 s.
    d.RunFor(29.9, 0.1);
    // One frame and 29.9 s at 60 a second leave it near 900 - 1 - 1794 = -895, just short of the
    // turn.
    EXPECT_LT(ticker->tx, -890);
    d.RunFor(0.2, 0.1);
    EXPECT_GT(ticker->tx, 880);
}

TEST_F(TickerTest, ANewLineRestartsFromTheRightAtItsOwnTurningPoint) {
    Open();
    WindowTopGongji::noticeMsg = "첫 공지";
    d.RunFor(5, 0.1);
    const QString longLine = QString::fromUtf8("아주 긴 공지입니다 ").repeated(12);
    WindowTopGongji::noticeMsg = longLine;
    d.Step();
    const double width = d.Find("NoticeLine")->implicitWidth();
    // Past the 1000 floor, so the text's own width must set the turning point.
    ASSERT_GT(width, 1000);
    EXPECT_EQ(ticker->preferredWidth, width);
    EXPECT_NEAR(ticker->tx, width / 2 + 400 - 1.0, 0.01);  // one frame of movement
    d.RunFor(10, 0.1);                                     // the line has come in from the right
    d.Screenshot("ticker");
}

TEST_F(TickerTest, TheLineMovesByWholePixelsOfTheWindowSoNoMoreOftenThanItIsSeen) {
    // At half size a pixel of the window is two of the ticker's units: the
    // 60 units a second are 30 moves of one pixel, not 60 frames of half a one.
    Load("Item { scale: 0.5; transformOrigin: Item.TopLeft; WindowTopGongjiBar { width: 800 } }");
    ticker = Component::FindFirst<WindowTopGongji>();
    ASSERT_TRUE(ticker);
    WindowTopGongji::noticeMsg = "공지";
    d.Step();
    QQuickItem* line = d.Find("NoticeLine");
    double last = line->x();
    int moves = 0;
    for (int frame = 0; frame < 60; ++frame) {
        d.Step();
        // `remainder` gives the signed distance to the nearest multiple of 2, so negative
        // positions and rounding just below a multiple pass too.
        EXPECT_NEAR(std::remainder(line->x(), 2.0), 0.0, 1e-6) << "frame " << frame << " at " << line->x();
        if (line->x() != last) ++moves;
        last = line->x();
    }
    EXPECT_NEAR(moves, 30, 1);
}

TEST_F(TickerTest, MarkupInANoticeShowsAsText) {
    Open();
    WindowTopGongji::noticeMsg = "<img src=\"http://127.0.0.1:1/x.png\"><b>공지</b>";
    d.Step();
    QQuickItem* line = d.Find("NoticeLine");
    EXPECT_EQ(line->property("textFormat").toInt(), 0);  // Text.PlainText
    EXPECT_EQ(line->property("text").toString(), WindowTopGongji::noticeMsg);
    EXPECT_TRUE(d.Find("NoticeFrame")->isVisible());
    WindowTopGongji::noticeMsg.clear();
    d.Step();
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(d.Find("NoticeFrame")->isVisible()) << "no empty frame without a notice";
}

TEST_F(TickerTest, ASecondTopMessageShowsForAFullThreeSeconds) {
    Open();
    WindowTopMsg* top = WindowTopMsg::Instance;
    ASSERT_TRUE(top);
    top->WindowOpen("첫 소식");
    d.Step();
    EXPECT_TRUE(d.Visible("TopMsg/Panel"));
    d.RunFor(2);
    top->WindowOpen("둘째 소식");
    // Four seconds after the first message and two after the second: a timer left over from the
    // first would have closed the panel at three.
    d.RunFor(2);
    EXPECT_TRUE(d.Visible("TopMsg/Panel"));
    EXPECT_EQ(d.Text("TopMsgText"), QString::fromUtf8("둘째 소식"));
    d.Screenshot("top_message");
    d.RunFor(1.2);
    EXPECT_FALSE(d.Visible("TopMsg/Panel"));
    EXPECT_FALSE(top->on);
}

}  // namespace
}  // namespace cardroom
