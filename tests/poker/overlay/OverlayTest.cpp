/*
 * Drives the tournament overlay of a loaded side scene: the ranking text parsers, the break panel,
 * the live ranking, the re-buy-in offer and the notice and end panels. Each scene test loads a
 * scene, binds the overlay to a channel with Create, feeds it server messages as JSON through
 * Deliver and moves the clock with Step and RunFor. Results are read from the visible items, from
 * the Sent list of outgoing messages and from the GameSlot that overlay and test share. Timers are
 * checked from both sides, shortly before and shortly after they are due.
 */
#include "SideScene.h"
#include "poker/menu/MainMenu.h"
#include "poker/overlay/HmTourBreakTime.h"
#include "poker/overlay/HmTourReBuyin.h"
#include "poker/overlay/HmTourRealTimeRanking.h"
#include "poker/overlay/LnBlindUp.h"
#include "poker/overlay/RankingText.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {
namespace {

// An entry is nick,money closed by #, and a caret ends the whole list, so "^3,anything#" adds
// nothing although it has the form of an entry.
TEST(RankingTextTest, EntriesAreClosedByHashAndEndAtTheCaret) {
    auto two = ParseRanking("하나,1000#둘,900#^3,anything#");
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0]->nick, "하나");
    EXPECT_EQ(two[1]->money, "900");
    auto gap = ParseRanking("a,1#broken#c,3#");
    // The entry without a comma keeps its place as a null pointer. Dropping it would move "c" from
    // index 2 to 1, and the rows take their rank from the index.
    ASSERT_EQ(gap.size(), 3);
    EXPECT_TRUE(gap[0] && !gap[1] && gap[2]);
    EXPECT_TRUE(ParseRanking("a,1").isEmpty()) << "an entry without its closing # is dropped";
    EXPECT_TRUE(ParseRanking("").isEmpty());

    // The line is cut at the hyphens into three coloured parts, and markup inside a part is
    // escaped so that it shows as text.
    EXPECT_EQ(RoomLine("1번 테이블-12명-<b>x"),
              "<color=#9EDFF1>1번 테이블</color>-<color=#71FF8F>12명</color>-<color=#EF5D50>&lt;b&gt;x</color>");
    // Here the cut is at the slash, and neither the slash nor the quotes around the two parts are
    // shown.
    EXPECT_EQ(RankingLine("\"순위 3\"/\"24명\""), "<color=#97DAFB>순위 3</color><color=#F8586F>24명</color>");
}

// Makes channel 0 a running tournament with the player on seat 1. The seat matters because
// messages such as 608 and 718 carry a slot number that is compared with it.
class OverlayTest : public test::SideSceneTest {
protected:
    void SetUp() override {
        SideSceneTest::SetUp();
        GameSlot& s = Slot();
        s.tournaMent = true;
        s.tournaSeq = 42;
        s.slot = 1;
    }
    // Binds the scene's overlay to channel 0. The scene must be loaded first, since the found item
    // is used without a check.
    LnBlindUp* Overlay(test::SceneDriver& d) {
        auto* o = qobject_cast<LnBlindUp*>(d.Find("LnBlindUp"));
        o->Create(0);
        return o;
    }
};

TEST_F(OverlayTest, ABreakIsAnnouncedShownAtTheNextHandAndEndsTwoSecondsAfterItsEnd) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    HmTourBreakTime* brk = Overlay(d)->GetBreakTime();
    // Flag 0 only marks the break as pending. WindowOpen, called further down as the next hand
    // would, turns it into a visible panel.
    Deliver(R"({"protocol":707,"flag":0,"past_time":0,"holdemtype":0})");
    EXPECT_FALSE(d.Visible("BreakPanel")) << "announced, shown from the next hand";
    EXPECT_TRUE(brk->BreakTimeOn());
    brk->WindowOpen();
    d.Step();
    EXPECT_TRUE(d.Visible("BreakPanel"));
    EXPECT_EQ(d.Text("ReStartText"), "BREAK TIME");
    // The first value shown is 4:58. After 2.05 s two whole seconds have gone, so the seconds read
    // 58 - 2 = 56.
    EXPECT_EQ(d.Text("MinText") + d.Text("DotText") + d.Text("SecText"), "04:58");
    d.RunFor(2.05);
    EXPECT_EQ(d.Text("SecText"), "56");
    // A second announcement while counting does not restart the count.
    Deliver(R"({"protocol":707,"flag":0})");
    // A restarted count would be back at 58 here, while the running one, 2.1 s old, still shows
    // 56.
    d.RunFor(0.05);
    EXPECT_EQ(d.Text("SecText"), "56");
    d.Screenshot("overlay_break");

    // Flag 1 changes the text at once and closes the panel 2 s later: still there at 1.9 s, gone
    // at 2.1 s, and the pending state goes with it.
    Deliver(R"({"protocol":707,"flag":1})");
    EXPECT_EQ(d.Text("ReStartText"), "게임이 시작 됩니다.");
    d.RunFor(1.9);
    EXPECT_TRUE(d.Visible("BreakPanel"));
    d.RunFor(0.2);
    EXPECT_FALSE(d.Visible("BreakPanel"));
    EXPECT_FALSE(brk->BreakTimeOn());
    brk->WindowOpen();
    EXPECT_FALSE(d.Visible("BreakPanel")) << "no break pending";

    // The next break counts from the start again; flag 2 shows the panel without the time.
    Deliver(R"({"protocol":707,"flag":0})");
    // The digits are already reset by the announcement, before any WindowOpen.
    EXPECT_EQ(d.Text("MinText") + d.Text("SecText"), "0458");
    Deliver(R"({"protocol":707,"flag":2})");
    EXPECT_TRUE(d.Visible("BreakPanel"));
    EXPECT_FALSE(d.Visible("MinText"));

    // Other channels and cash tables are not the break's.
    Deliver(R"({"protocol":707,"flag":1})", 1);
    // The message on channel 1 came while channel 0 was still a tournament, so the channel alone
    // rejected it. Now the cash table is tested by itself. The 3 s that follow outlast the 2 s
    // closing time, so a message wrongly accepted would have hidden the panel.
    Slot().tournaMent = false;
    Deliver(R"({"protocol":707,"flag":1})");
    d.RunFor(3);
    EXPECT_TRUE(d.Visible("BreakPanel"));
}

TEST_F(OverlayTest, TheRankingPollsOnceHowOftenItIsReopenedAndFillsItsRows) {
    // The own row is found by this nick, which stands fourth in the list delivered below.
    MyInfo::Instance().userNick = "셋째";
    // A tournament on a channel of its own.
    GameSlot& t = Slot(1);
    // The reset goes first so that the tournament values set after it stand.
    t.GameReset();
    t.tournaMent = true;
    t.tournaSeq = 42;
    t.slot = 1;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    // The table's order: the menu opens the ranking, then the overlay is bound.
    auto* o = qobject_cast<LnBlindUp*>(d.Find("LnBlindUp"));
    // Creating the menu alone sends nothing on the channel. The first two requests leave when the
    // overlay is bound by its own Create.
    auto* menu = Component::FindFirst<MainMenu>();
    menu->Create(1, {}, o);
    EXPECT_TRUE(Sent(1).isEmpty());
    o->Create(1);
    HmTourRealTimeRanking* ranking = o->GetRealTimeRanking();
    const QString ask = R"({"protocol":710,"flag":0,"holdemtype":0})";
    const QString info = R"({"protocol":983})";
    EXPECT_EQ(Sent(1), (QStringList{ask, info}));
    EXPECT_TRUE(d.Visible("RankingToggle"));
    EXPECT_FALSE(d.Visible("RankingPanel"));
    EXPECT_TRUE(d.Visible("TournaInfo"));

    ranking->PressRanking();
    EXPECT_FALSE(d.Visible("RankingToggle"));
    ranking->PressRanking();
    EXPECT_EQ(d.Find("RankRows")->childItems().size(), HmTourRealTimeRanking::kRows) << "no second set of rows";
    // The sent list still holds the requests made by Create, so one info request is from there and
    // the second from the poll at 8 s. A poll started by each opening would raise the count.
    d.RunFor(8.05);
    EXPECT_EQ(Sent(1).count(info), 2) << "one poll every 8 s, not one per opening";
    EXPECT_EQ(Sent(1).count(ask), 3) << "each opening and each poll ask for the list";

    // The list and the ranking line are asked together, at most once per
    // 2 s, and a change within that time is asked for at its end.
    sent.clear();
    Deliver(R"({"protocol":216,"code":0})", 1);
    // Slot 1 is the player's own seat, so this counts as a change. It falls within 2 s of the
    // request just sent and is held back, not lost.
    Deliver(R"({"protocol":608,"slot":1,"money":1200})", 1);
    EXPECT_EQ(Sent(1), (QStringList{ask, info}));
    d.RunFor(2.1);
    EXPECT_EQ(Sent(1), (QStringList{ask, info, ask, info})) << "the player's chips changed meanwhile";
    // Waits out the 2 s that began with the held-back request. Otherwise the silence after the
    // other seat's message could come from the limit and not from the seat check.
    d.RunFor(2.1);
    sent.clear();
    Deliver(R"({"protocol":608,"slot":3,"money":1200})", 1);
    EXPECT_TRUE(Sent(1).isEmpty()) << "another seat's chips";
    // A finished hand is asked for at once although seat 0 won it, not the player.
    Deliver(R"({"protocol":612,"winslot1":0,"winslot2":-1,"winslot3":-1})", 1);
    EXPECT_EQ(Sent(1), (QStringList{ask, info}));

    // Four entries before the caret: the third has no comma and so no money, and the fourth is the
    // player.
    Deliver(QStringLiteral(
                R"({"protocol":711,"data":"가나다라마바사아자차카타,987654321000#둘째,5000#부서진#셋째,1234567#^x"})"),
            1);
    Deliver(QStringLiteral(R"({"protocol":714,"type":0,"str":"프리롤-3번 테이블-남은 인원 27명","holdemtype":0})"), 1);
    Deliver(QStringLiteral(R"({"protocol":983,"str":"\"현재 순위 4위\"/\" 평균 12,000\""})"), 1);
    ASSERT_TRUE(d.Click("RankingToggle"));
    d.Step(2);
    EXPECT_TRUE(d.Visible("RankingPanel"));
    const auto rows = d.Find("RankRows")->childItems();
    // Reads a named text inside one row. The row items all contain the same names, so the lookup
    // has to start from the row.
    auto cell = [&](int row, const char* name) { return Text(FindByPath(rows[row], QString::fromLatin1(name))); };
    EXPECT_EQ(cell(0, "RankText"), "1");
    EXPECT_EQ(cell(0, "MoneyText"), "987,654,321,000") << "one money formatter for the list and the own row";
    EXPECT_FALSE(rows[2]->isVisible()) << "an entry without its money";
    // Row index 3 shows rank 3 + 1 = 4: the broken entry before it hides its row but still uses up
    // rank 3.
    EXPECT_EQ(cell(3, "RankText"), "4");
    EXPECT_FALSE(rows[4]->isVisible());
    QQuickItem* mine = d.Find("MyRanking");
    EXPECT_EQ(Text(FindByPath(mine, u"RankText")), "4");
    EXPECT_EQ(Text(FindByPath(mine, u"MoneyText")), "1,234,567");
    EXPECT_EQ(d.Text("RoomLine"),
              "<color=#9EDFF1>프리롤</color>-<color=#71FF8F>3번 테이블</color>-<color=#EF5D50>남은 인원 27명</color>");
    // The quotes are gone, but the space before the second part is kept.
    EXPECT_EQ(d.Text("RankingLine"), "<color=#97DAFB>현재 순위 4위</color><color=#F8586F> 평균 12,000</color>");
    d.Screenshot("overlay_ranking");
    d.Resize({720, 1280});
    d.Step(3);
    d.Screenshot("overlay_ranking_portrait");
}

TEST_F(OverlayTest, AReBuyInOfferIsTakenRefusedOrLetRunOut) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    LnBlindUp* o = Overlay(d);
    auto* menu = Component::FindFirst<MainMenu>();
    menu->Create(0, {}, o);
    // Drops what the overlay and the menu sent while opening, so the exact comparison below sees
    // only the re-buy-in messages.
    sent.clear();

    // Taken: the request, then back into the tournament.
    Deliver(R"({"protocol":718,"slot":1,"data":"","holdemtype":0})");
    d.Step();
    ASSERT_TRUE(d.Visible("RebuyinPanel"));
    EXPECT_EQ(d.Text("TextTime"), "5초");
    // The remaining count fits 3 minus the offers opened so far: 3 - 1 = 2 here and 3 - 3 = 0 at
    // the third offer. Offers refused or left to run out count too.
    EXPECT_EQ(d.Text("RemainCounter"), "남은횟수 2회");
    d.Screenshot("overlay_rebuyin");
    d.RunFor(2.05);
    EXPECT_EQ(d.Text("TextTime"), "3초");
    ASSERT_TRUE(d.Click("RebuyinGo"));
    EXPECT_FALSE(d.Visible("RebuyinPanel"));
    // A slot of 0 or more in the answer means success and triggers the 705 re-entry; the -1 used
    // later is the refusal.
    Deliver(R"({"protocol":719,"slot":1,"ans":0})");
    EXPECT_EQ(Sent(), (QStringList{R"({"protocol":718,"slot":0,"data":"","holdemtype":0})",
                                   R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})"}));
    // Longer than the whole countdown, so a timer left running would have taken the player out of
    // the tournament by now.
    d.RunFor(6);
    EXPECT_TRUE(Slot().tournaMent) << "the answer stopped the countdown";

    // Refused: the alert, and 3 s later out of the tournament.
    Deliver(R"({"protocol":718,"slot":1})");
    d.Step();
    ASSERT_TRUE(d.Click("RebuyinGo"));
    Deliver(R"({"protocol":719,"slot":-1,"ans":0})");
    d.Step();
    EXPECT_EQ(TakeAlert(d), "보유금이 부족하여 리바인 할수 없습니다.");
    // The exit is due 3 s after the refusal, checked at 2.9 s and 3.1 s.
    d.RunFor(2.9);
    EXPECT_TRUE(Slot().tournaMent);
    d.RunFor(0.2);
    EXPECT_FALSE(Slot().tournaMent);

    // Let run out: six seconds after opening the player is out.
    Slot().tournaMent = true;
    sent.clear();
    Deliver(R"({"protocol":718,"slot":1})");
    d.Step();
    EXPECT_EQ(d.Text("RemainCounter"), "남은횟수 0회");
    // Five seconds are counted down and a sixth shows 0, so the panel is still open at 5.9 s and
    // closed at 6.1 s.
    d.RunFor(5.9);
    EXPECT_TRUE(d.Visible("RebuyinPanel"));
    EXPECT_EQ(d.Text("TextTime"), "0초");
    d.RunFor(0.2);
    EXPECT_FALSE(d.Visible("RebuyinPanel"));
    EXPECT_FALSE(Slot().tournaMent);
    EXPECT_TRUE(Sent().filter(QStringLiteral(R"("protocol":718,)")).isEmpty()) << "no request";
    EXPECT_TRUE(Sent().filter(QStringLiteral(R"("protocol":705,)")).isEmpty()) << "no re-entry";
    EXPECT_EQ(Slot().reBuyInCounter, 3);
}

TEST_F(OverlayTest, NoticesAndEndPanels) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    LnBlindUp* o = Overlay(d);
    o->BlindUp();
    d.RunFor(1.5);
    // The second call comes at 1.5 s. If it restarted the timer the notice would stay until 4.0 s,
    // but at 2.6 s it is gone.
    o->BlindUp();
    EXPECT_TRUE(d.Visible("Tournablindup"));
    d.RunFor(1.1);
    EXPECT_FALSE(d.Visible("Tournablindup")) << "hidden 2.5 s after the first call";

    o->TournaWaitFinishOpen();
    o->TournaWaitFinishText(QStringLiteral("마감 시간은 21:30입니다"));
    o->TournaWaitOpen();
    d.Step(2);
    EXPECT_EQ(Text(FindByPath(d.Find("WaitFinish"), u"Text")), "마감 시간은 21:30입니다");
    d.Screenshot("overlay_wait");
    o->TournaWaitClose();
    o->TournaWaitFinishClose();
    EXPECT_FALSE(d.Visible("TournaWait"));
    EXPECT_FALSE(d.Visible("WaitFinish"));

    o->TournaWinnerOpen(QStringLiteral("PRICE ") + MyInfo::GetMoneyString(123'456'789'000));
    d.Step(2);
    EXPECT_EQ(Text(FindByPath(d.Find("Winner"), u"Text")), "PRICE 123,456,789,000");
    d.Screenshot("overlay_winner");
    d.Resize({720, 1280});
    d.Step(3);
    d.Screenshot("overlay_winner_portrait");
    d.Find("Winner")->setVisible(false);

    // The Sit&Go winner routine ends by itself after 4 s; its panel stays.
    bool ended = false;
    // The routine captures nothing and takes its two pointers as parameters, because parameters
    // are kept in the coroutine's own frame while captures stay in the lambda object. The flag is
    // a local, so the routine has to finish within the test.
    auto routine = [](LnBlindUp* overlay, bool* done) -> Routine {
        co_await overlay->SitAndGoWinnerOpen(2'500'000.7);
        *done = true;
    };
    o->StartRoutine(routine(o, &ended));
    d.Step();
    // The amount is rounded, not cut: 2,500,000.7 becomes 2,500,001.
    EXPECT_EQ(Text(FindByPath(d.Find("WinnerSitAndGo"), u"Text")), "PRICE 2,500,001");
    d.RunFor(3.9);
    EXPECT_FALSE(ended);
    d.RunFor(0.2);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(d.Visible("WinnerSitAndGo"));
    d.Find("WinnerSitAndGo")->setVisible(false);
    o->SitAndGoLoserOpen();
    o->TournaLoseOpen();
    o->TournaReadyOpen(3);
    // The three panels are visible together, so opening one does not close another.
    EXPECT_TRUE(d.Visible("ExitSitAndGo") && d.Visible("ExitRanking") && d.Visible("Ready"));
}

}  // namespace
}  // namespace cardroom
