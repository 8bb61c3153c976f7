// The tournament hall of fame and a tournament's ranking, opened from the
// lobby's menu, against the stand-in's pages.
#include "AccountFixture.h"
#include "account/fame/HallOfFameDlg.h"
#include "engine/ItemPath.h"
#include "shell/state/MyInfo.h"

#include <QDate>

namespace cardroom::test {
namespace {

using HallOfFameTest = AccountScene;

// The rows under a list area's "Root" (or under the named column itself).
// Rows of an earlier list are taken off at once, so every child counts.
QList<QQuickItem*> Rows(SceneDriver& d, const QString& area) {
    QQuickItem* root = d.Find(area);
    if (auto* inner = root ? qobject_cast<QQuickItem*>(FindByName(root, u"Root")) : nullptr) root = inner;
    return root ? root->childItems() : QList<QQuickItem*>{};
}

QString Cell(QQuickItem* row, const char* name) {
    QObject* cell = FindByName(row, QString::fromLatin1(name));
    return cell ? cell->property("text").toString() : QStringLiteral("<none>");
}

QString Medal(QQuickItem* row) {
    for (const char* m : {"Gold", "Silver", "Bronze"})
        if (auto* item = qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(m))); item && item->isVisible())
            return QString::fromLatin1(m);
    return {};
}

bool TabMarked(SceneDriver& d, const char* tab) {
    auto* check = qobject_cast<QQuickItem*>(FindByPath(d.Find(QString::fromLatin1(tab)), u"Check"));
    return check && check->isVisible();
}

bool ClickIn(SceneDriver& d, QQuickItem* row, const char* name) {
    auto* item = qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(name)));
    return item && d.ClickItem(item);
}

TEST_F(HallOfFameTest, TabsAndPagesAskTheSiteAndShowItsRows) {
    SignUp();
    const QString nick = MyInfo::Instance().userNick;
    const size_t from = 0;  // the winners load when the lobby is built, before the menu is touched
    ASSERT_TRUE(Await([&] { return Rows(d, "FameWinners").size() == 10; }));
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    ASSERT_TRUE(Shown("HallOfFamePanel"));
    Settle(100);
    // Opening reads nothing more: the winners of page 1, newest first.
    auto asked = PageRequests("TournaHallOfFame.aspx", from);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (nlohmann::ordered_json{{"page", "1"}, {"what", "0"}}));
    QList<QQuickItem*> rows = Rows(d, "FameWinners");
    EXPECT_EQ(Cell(rows[0], "Text_Seq"), "1206");
    EXPECT_EQ(Cell(rows[0], "Text_Name"), "테스터3");
    EXPECT_EQ(Cell(rows[0], "Text_Price"), "108,000");
    EXPECT_TRUE(TabMarked(d, "FameTabWinners"));
    d.Screenshot("hall_of_fame_winners");

    struct Case {
        const char* click;
        const char* area;
        const char* markedTab;
        nlohmann::ordered_json query;
        int rows;
    } cases[] = {
        {"FameTabPrize",
         "FamePrize",
         "FameTabPrize",
         {{"page", "1"}, {"username", nick.toStdString()}, {"what", "1"}},
         10},
        {"FameTabWins",
         "FameWins",
         "FameTabWins",
         {{"page", "1"}, {"username", nick.toStdString()}, {"what", "2"}},
         10},
        // Paging on tab 2 asks for its next page and keeps tab 2 marked.
        {"FamePage1", "FameWins", "FameTabWins", {{"page", "2"}, {"username", nick.toStdString()}, {"what", "2"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        const size_t before = Received();
        ASSERT_TRUE(d.Click(QString::fromLatin1(c.click)));
        ASSERT_TRUE(Await([&] { return PageRequests("TournaHallOfFame.aspx", before).size() == 1; }));
        ASSERT_TRUE(Await([&] { return Rows(d, c.area).size() == c.rows; }));
        Settle(50);
        EXPECT_EQ(PageRequests("TournaHallOfFame.aspx", before)[0], c.query);
        EXPECT_TRUE(TabMarked(d, c.markedTab));
        for (const char* other : {"FameWinners", "FamePrize", "FameWins", "FameMonth"})
            EXPECT_EQ(d.Visible(QString::fromLatin1(other)), std::string(other) == c.area) << other;
        EXPECT_TRUE(Rows(d, "FameWinners").isEmpty()) << "the rows of an earlier list are gone";
    }
    // The all-time wins: place 1 with its medal, the count as the amount.
    ASSERT_TRUE(d.Click("FamePage0"));
    ASSERT_TRUE(Await([&] { return Rows(d, "FameWins").size() == 10; }));
    rows = Rows(d, "FameWins");
    EXPECT_EQ(Cell(rows[0], "Text_No"), "1");
    EXPECT_EQ(Cell(rows[0], "Text_Name"), "포커왕");
    EXPECT_EQ(Cell(rows[0], "Text_Price"), "4");
    EXPECT_EQ(Medal(rows[0]), "Gold");
    EXPECT_EQ(Medal(rows[2]), "Bronze");
    EXPECT_EQ(Medal(rows[3]), "");
    d.Screenshot("hall_of_fame_wins");
}

TEST_F(HallOfFameTest, TheMonthTabPagesItsRowsElevenAtATime) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    const QDate today = QDate::currentDate();
    const size_t before = Received();
    ASSERT_TRUE(d.Click("FameTabMonth"));
    ASSERT_TRUE(Await([&] { return Rows(d, "FameMonth").size() == 11; }));
    EXPECT_TRUE(Shown("FameMonthPage"));
    EXPECT_EQ(d.Find("DropdownYear")->property("currentText").toString(), QString::number(today.year()));
    EXPECT_EQ(d.Find("DropdownYear")->property("count").toInt(), 4);
    EXPECT_EQ(d.Find("DropdownMonth")->property("currentText").toString(), QString::number(today.month()));
    const auto asked = PageRequests("TournaHallOfFame.aspx", before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (nlohmann::ordered_json{{"month", std::to_string(today.month())},
                                                {"page", "0"},
                                                {"username", ""},
                                                {"what", "3"},
                                                {"year", std::to_string(today.year())}}));
    d.Screenshot("hall_of_fame_month");

    // The site gives 25 places this month: local pages of 11, 11 and 3.
    const struct {
        const char* button;
        int rows;
        const char* first;
    } pages[] = {{"FameMonthPage1", 11, "12"}, {"FameMonthPage3", 0, ""}, {"FameMonthPage2", 3, "23"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(d.Click(QString::fromLatin1(p.button)));
        ASSERT_TRUE(Await([&] {
            const auto rows = Rows(d, "FameMonth");
            return rows.size() == p.rows && (rows.isEmpty() || Cell(rows[0], "Text_No") == p.first);
        }));
    }

    // A month to come has no places; searching keeps the local page.
    const size_t search = Received();
    d.Find("DropdownYear")->setProperty("currentIndex", 3);
    ASSERT_TRUE(d.Click("FameFind"));
    ASSERT_TRUE(Await([&] { return PageRequests("TournaHallOfFame.aspx", search).size() == 1; }));
    EXPECT_EQ(PageRequests("TournaHallOfFame.aspx", search)[0].value("year", ""), std::to_string(today.year() + 2));
    Settle(150);
    EXPECT_TRUE(Rows(d, "FameMonth").isEmpty());
    EXPECT_EQ(Component::FindFirst<HallOfFameDlg>()->monthPricePage, 2);
}

TEST_F(HallOfFameTest, AWinnerRowOpensItsTournamentsRankingOnce) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    ASSERT_TRUE(Await([&] { return Rows(d, "FameWinners").size() == 10; }));
    Settle(100);
    const size_t before = Received();
    ASSERT_TRUE(ClickIn(d, Rows(d, "FameWinners")[0], "Button"));
    ASSERT_TRUE(Shown("TourRankingPanel"));
    ASSERT_TRUE(Await([&] { return Rows(d, "TourRankingRows").size() == 4; }));
    const auto asked = PageRequests("TournaTabInfo.aspx", before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (nlohmann::ordered_json{{"seq", "1206"}}));
    QList<QQuickItem*> rows = Rows(d, "TourRankingRows");
    EXPECT_EQ(Cell(rows[0], "TextSeq"), "1");
    EXPECT_EQ(Cell(rows[0], "TextName"), "테스터3");
    EXPECT_EQ(Cell(rows[0], "TextMoey"), "108,000");
    EXPECT_EQ(Medal(rows[0]), "Gold");
    EXPECT_EQ(Medal(rows[1]), "Silver");
    EXPECT_EQ(Medal(rows[3]), "");
    d.Screenshot("tournament_ranking");

    // Opened again without closing, and a slow first reply overtaken by a
    // second opening: either way the ranking shows once.
    auto* ranking = Component::FindFirst<TourRankingDlg>();
    ranking->WindowOpen(QStringLiteral("1206"));
    ASSERT_TRUE(Await([&] { return PageRequests("TournaTabInfo.aspx", before).size() == 2; }));
    ASSERT_TRUE(Await([&] { return Rows(d, "TourRankingRows").size() == 4; }));
    Settle(200);
    EXPECT_EQ(Rows(d, "TourRankingRows").size(), 4);
    standin->ScriptPage("TournaTabInfo.aspx", "1,1,지난답#2,2,지난답#", 200, 600);
    const size_t slow = Received();
    ranking->WindowOpen(QStringLiteral("1206"));
    // The first request must have reached the site, or the late answer would be the second's.
    ASSERT_TRUE(Await([&] { return PageRequests("TournaTabInfo.aspx", slow).size() == 1; }));
    ranking->WindowOpen(QStringLiteral("1205"));
    // The slow first reply comes 0.6 s late and must not be shown over the second.
    ASSERT_TRUE(Await([&] {
        const QList<QQuickItem*> now = Rows(d, "TourRankingRows");
        return now.size() == 4 && Cell(now[0], "TextName") == "포커왕";
    }));
    Settle(900);
    rows = Rows(d, "TourRankingRows");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(Cell(rows[0], "TextName"), "포커왕");

    // Closed, its rows go; the hall of fame below keeps its list.
    ASSERT_TRUE(ClickClose("TourRankingPanel"));
    EXPECT_FALSE(Shown("TourRankingPanel"));
    EXPECT_TRUE(Shown("HallOfFamePanel"));
    EXPECT_TRUE(ranking->delList.Count() == 0);
    EXPECT_EQ(Rows(d, "FameWinners").size(), 10);
}

TEST_F(HallOfFameTest, ASlowOrFailedReplyLeavesNoRowsOfAnotherList) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    ASSERT_TRUE(Await([&] { return Rows(d, "FameWinners").size() == 10; }));
    // The prize ranking answers late; the wins tab chosen meanwhile shows only its own rows.
    standin->ScriptPage("TournaHallOfFame.aspx", "1,999,늦은답:2,998,늦은답:3,997,늦은답:#3_1", 200, 500);
    ASSERT_TRUE(d.Click("FameTabPrize"));
    Settle(50);
    ASSERT_TRUE(d.Click("FameTabWins"));
    Settle(900);
    EXPECT_TRUE(Rows(d, "FamePrize").isEmpty());
    QList<QQuickItem*> rows = Rows(d, "FameWins");
    ASSERT_EQ(rows.size(), 10);
    for (QQuickItem* row : rows) EXPECT_NE(Cell(row, "Text_Name"), "늦은답");

    // A failed request leaves the list empty and says nothing.
    standin->ScriptPage("TournaHallOfFame.aspx", "busy", 500);
    ASSERT_TRUE(d.Click("FameTabPrize"));
    Settle(300);
    EXPECT_TRUE(Rows(d, "FamePrize").isEmpty());
    EXPECT_TRUE(Rows(d, "FameWins").isEmpty());
    EXPECT_FALSE(AlertOpen());
}

TEST_F(HallOfFameTest, ReopenedItShowsWhatItLastHeldAndFitsAPortraitScreen) {
    SignUp();
    ASSERT_TRUE(Await([&] { return Rows(d, "FameWinners").size() == 10; }));
    d.Resize({720, 1280});
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    Settle(150);
    auto* frame = qobject_cast<QQuickItem*>(FindByPath(d.Find("HallOfFamePanel"), u"Panel"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(QRectF(0, 0, 720, 1280).contains(frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()))));
    d.Screenshot("portrait_HallOfFamePanel");
    const size_t before = Received();
    ASSERT_TRUE(ClickClose("HallOfFamePanel"));
    ASSERT_TRUE(ClickMenu("MenuHallOfFame"));
    Settle(200);
    EXPECT_TRUE(PageRequests("TournaHallOfFame.aspx", before).empty());
    EXPECT_EQ(Rows(d, "FameWinners").size(), 10);
}

}  // namespace
}  // namespace cardroom::test
