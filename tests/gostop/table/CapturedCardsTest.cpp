// The views that read the seats' captured cards from the table: the zoom
// view copies them by seat and group, and the score sheet names the winner's
// sets after them. My server seat is 1, at screen position 0.
#include "TableFixture.h"

#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/ZoomEatPanel.h"
#include "shell/scene/ItemLook.h"

namespace cardroom::test {
namespace {

class CapturedCardsTest : public TableTest {
protected:
    static constexpr int kSeat = 1;

    void SetUp() override {
        TableTest::SetUp();
        LoadTable(false);
    }
    // A card shown in a seat's captured group, as a capture files it.
    KCardCtrl* Capture(int seat, Matgo::EatPae group, int num) {
        KCardCtrl* card = Layout()->CreateCard(QStringLiteral("Captured%1").arg(num));
        card->SetCardNum(num);
        card->setParentItem(Seat(seat)->EatRoot(int(group)));
        card->setVisible(true);
        return card;
    }
    void ClearCaptures() {
        for (int seat = 0; seat < 2; ++seat)
            for (int g = 0; g < 4; ++g)
                for (KCardCtrl* c : Seat(seat)->GetEatList(g)) delete c;
    }
};

TEST_F(CapturedCardsTest, TheZoomViewCopiesEachSeatsCapturedCardsIntoTheirGroups) {
    ZoomEatPanel* zoom = ZoomEatPanel::Instance();
    ASSERT_TRUE(zoom);
    QList<KCardCtrl*> myKwang{Capture(0, Matgo::EatPae::광, 0), Capture(0, Matgo::EatPae::광, 8)};
    Capture(0, Matgo::EatPae::피, 1);
    for (int n : {5, 9, 13}) Capture(1, Matgo::EatPae::띠, n);
    auto faces = [&](const QString& root) {
        QStringList out;
        for (QQuickItem* c : d->Find(root)->childItems()) {
            EXPECT_DOUBLE_EQ(c->scale(), 0.8);
            out.append(Picture(c).fileName());
        }
        return out;
    };

    ASSERT_TRUE(d->Click("ZoomOpen"));
    EXPECT_TRUE(d->Visible("GostopTable/ZoomEat/Panel"));
    EXPECT_EQ(faces("광루트0"), (QStringList{"00.png", "08.png"}));
    EXPECT_EQ(faces("피루트0"), QStringList{"01.png"});
    EXPECT_EQ(faces("띠루트1"), (QStringList{"05.png", "09.png", "13.png"}));
    EXPECT_TRUE(faces("광루트1").isEmpty());
    EXPECT_TRUE(faces("띠루트0").isEmpty());

    // A card captured since, and its face as it is now.
    Capture(0, Matgo::EatPae::피, 48);
    myKwang[1]->SetCardNum(10);
    ASSERT_TRUE(d->Click("ZoomClose"));
    EXPECT_FALSE(d->Visible("GostopTable/ZoomEat/Panel"));
    zoom->WindowOpen();
    d->Step();
    EXPECT_EQ(faces("광루트0"), (QStringList{"00.png", "10.png"}));
    EXPECT_EQ(faces("피루트0"), (QStringList{"01.png", "48.png"}));
    EXPECT_EQ(zoom->objList.size(), 7) << "the copies of the last opening are gone";
}

// The winner's sets are named after the points they brought, read from the
// winner's piles on the table.
TEST_F(CapturedCardsTest, TheSetsAmongTheWinnersCapturesAreNamed) {
    KMatgoScore* sheet = KMatgoScore::Instance();
    ASSERT_TRUE(sheet);
    struct Case {
        QList<int> tens, fives;
        int score2, score3;
        QString text;
    };
    const QList<Case> cases{
        {{4, 12, 29, 16, 20}, {1, 5}, 6, 0, "광3점 + 열끗6점(고도리) + 띠0점 + 피4점"},
        {{4, 12, 16}, {1, 5, 9, 21, 33, 37}, 0, 8, "광3점 + 열끗0점 + 띠8점(홍단·청단) + 피4점"},
        {{}, {13, 17, 25, 1, 5}, 0, 4, "광3점 + 열끗0점 + 띠4점(초단) + 피4점"},
        {{4, 12, 20, 24, 36}, {13, 17, 21, 33, 46}, 1, 1, "광3점 + 열끗1점 + 띠1점 + 피4점"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ClearCaptures();
        for (int n : c.tens) Capture(0, Matgo::EatPae::열끗, n);
        for (int n : c.fives) Capture(0, Matgo::EatPae::띠, n);
        Matgo::S_PT_MATGO_FINAL_SCORE info;
        info.slot = kSeat;
        info.score1 = 3;
        info.score2 = c.score2;
        info.score3 = c.score3;
        info.score4 = 4;
        info.totalScore = "40";
        info.totalMoney = "점100 x 40 = 4,000코인";
        sheet->WindowOpen(kSeat, info);
        EXPECT_EQ(d->Text("TextScore"), c.text);
        sheet->PressClose();
    }
}

}  // namespace
}  // namespace cardroom::test
