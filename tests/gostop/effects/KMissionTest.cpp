// The mission panel through a hand: its cards, the capture marks by seat,
// the result and the reset.
#include "gostop/effects/KMission.h"
#include "view/GostopViewFixture.h"

namespace cardroom {
namespace {

class KMissionTest : public test::GostopViewTest {
protected:
    bool Mark(int card, const char* mark) {
        return driver.Visible(QString("Mission/Panel/Cards/%1/%2").arg(card).arg(mark));
    }
};

TEST_F(KMissionTest, TheMissionShowsItsCardsMarksTheirCapturesAndReportsTheResult) {
    ASSERT_TRUE(LoadTable());
    KMission* m = KMission::Instance();
    ASSERT_TRUE(m);
    const QString panel = "Mission/Panel";
    const double homeX = driver.Find(panel)->x();
    EXPECT_FALSE(driver.Visible(panel)) << "no empty frame before the deal";

    m->WindowOpen(12, 3);
    driver.Step();
    EXPECT_TRUE(driver.Visible(panel));
    EXPECT_EQ(driver.Text(panel + "/TextMul"), "X 3");
    EXPECT_EQ(PictureOf(panel + "/Content"), "12.png");
    EXPECT_EQ(PictureOf(panel + "/Cards/1"), "00.png");
    EXPECT_EQ(PictureOf(panel + "/Cards/2"), "08.png");
    EXPECT_EQ(PictureOf(panel + "/Cards/3"), "28.png");
    EXPECT_FALSE(driver.Visible(panel + "/Cards/4")) << "a mission of three cards";
    // In the wide layout the hand's place lies between the seats' piles, clear of the upper ones.
    EXPECT_EQ(driver.Find(panel)->position(), QPointF(homeX, 232));

    m->SetEatMark(0, {5, 8, 40});
    m->SetEatMark(1, {28});
    m->SetEatMark(2, {0});
    EXPECT_EQ((QList<bool>{Mark(1, "A1"), Mark(2, "A1"), Mark(3, "A1")}), (QList<bool>{false, true, false}));
    EXPECT_EQ((QList<bool>{Mark(1, "A2"), Mark(2, "A2"), Mark(3, "A2")}), (QList<bool>{false, false, true}));
    m->ClearEatMark();
    EXPECT_FALSE(Mark(2, "A1"));
    EXPECT_FALSE(Mark(3, "A2"));

    m->MissionResult(1);
    EXPECT_EQ(driver.Find(panel)->position(), QPointF(homeX, m->resultY));
    EXPECT_TRUE(driver.Visible(panel + "/Success"));
    EXPECT_FALSE(driver.Visible(panel + "/Fail"));
    m->MissionResult(0);
    EXPECT_FALSE(driver.Visible(panel + "/Success"));
    EXPECT_TRUE(driver.Visible(panel + "/Fail"));

    // A month mission of the next hand after the reset.
    m->GameReset();
    EXPECT_FALSE(driver.Visible(panel + "/Fail"));
    EXPECT_FALSE(driver.Visible(panel + "/Cards/1"));
    EXPECT_EQ(driver.Text(panel + "/TextMul"), "");
    m->WindowOpen(11, 2);
    EXPECT_EQ(PictureOf(panel + "/Cards/4"), "47.png");
    EXPECT_FALSE(Mark(4, "A1"));
    m->Visible(false);
    EXPECT_FALSE(driver.Visible(panel));
    m->Visible(true);
    EXPECT_TRUE(driver.Visible(panel));

    // A mission number out of range shows no mission and marks nothing.
    m->WindowOpen(17, 2);
    m->SetEatMark(0, {0, 1, 2, 3});
    EXPECT_FALSE(driver.Visible(panel));
    m->Visible(true);  // a capture shows the panel again: still without cards
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(driver.Visible(panel + QString("/Cards/%1").arg(i)));
    EXPECT_FALSE(driver.Visible(panel + "/Content"));
}

}  // namespace
}  // namespace cardroom
