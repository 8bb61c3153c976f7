// The score sheet of each ending, nothing left over from the hand before,
// and the one 20017 that closing it sends.
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/KMission.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "shell/state/MyInfo.h"
#include "view/GostopViewFixture.h"

#include <QQuickItem>
#include <memory>
#include <vector>

namespace cardroom {
namespace {

// Opens the score sheet with made-up results, reads its texts and marks, and counts the packets
// that closing it sends. WindowOpen fills the sheet and starts its clock, and PressClose or the
// clock hides it and asks for the next hand. The same sheet object serves one hand after another,
// so most checks look for what an earlier hand could leave behind.
class KMatgoScoreTest : public test::GostopViewTest {
protected:
    void SetUp() override {
        GostopViewTest::SetUp();
        ASSERT_TRUE(LoadTable());
        sheet = KMatgoScore::Instance();
        ASSERT_TRUE(sheet);
        // The sheet also reports the mission's result, which needs an open mission. Its multiplier
        // 4 is what later reads "미션x4", since the score packet only says that the mission was met.
        KMission::Instance()->WindowOpen(3, 4);
    }
    // A result with every penalty and bonus set, so each part of the penalty line has something to
    // show. The points are 3, 2, 1 and 4 to make a mix-up of the groups visible.
    static Matgo::S_PT_MATGO_FINAL_SCORE Win(int slot) {
        Matgo::S_PT_MATGO_FINAL_SCORE i;
        i.slot = slot;
        i.score1 = 3;
        i.score2 = 2;
        i.score3 = 1;
        i.score4 = 4;
        i.totalScore = "40";
        i.totalMoney = "점100 x 40 = 4,000코인";
        i.광박 = 1;
        i.멍박 = 1;
        i.피박 = 1;
        i.고박 = 1;
        i.mission = 1;
        i.shakeCount = 1;
        i.흔들기 = "x2";
        i.goCount = 3;
        i.고횟수 = "x2";
        return i;
    }
    QString T(const char* name) { return driver.Text(QString::fromLatin1(name)); }
    KMatgoScore* sheet = nullptr;
    // The same packet as a yes to the rematch question: type 1 asks for the next hand.
    static inline const QString kFinish =
        QString::fromStdString(KMatgoWriteProtocols{}.WRITE_PT_MATGO_GAME_FINISH(kSeat, 1));
};

TEST_F(KMatgoScoreTest, AScoredHandShowsItsPointsPenaltiesAndWhoWon) {
    struct Case {
        int slot;
        QString mark, clip;
    };
    // The winner's slot is compared with the player's own: equal is a win, the other seat a loss,
    // and -1 a draw, which has a mark but no sound.
    for (const Case& c :
         QList<Case>{{kSeat, "win.png", "GM_Win.wav"}, {0, "lose.png", "GM_Lose.wav"}, {-1, "draw.png", ""}}) {
        SCOPED_TRACE(c.slot);
        player.played.clear();
        sheet->WindowOpen(kSeat, Win(c.slot));
        driver.Step();
        EXPECT_TRUE(driver.Visible("ScoreSheet/Panel"));
        EXPECT_EQ(T("TextScore"), "광3점 + 열끗2점 + 띠1점 + 피4점");
        EXPECT_EQ(T("TextBak"), "광박x2 멍박x2 피박x2 고박x2 미션x4 흔들기1 x2 고3 x2 ");
        EXPECT_EQ(T("TextTotScore"), "40점");
        EXPECT_EQ(T("TextResultScore"), "40");
        EXPECT_EQ(T("TextResultMoney"), "점당100 x 40 = 4,000");
        EXPECT_TRUE(driver.Visible("WinMark"));
        EXPECT_EQ(PictureOf("WinMark"), c.mark);
        EXPECT_EQ(player.played, c.clip.isEmpty() ? QStringList{} : QStringList{c.clip});
        EXPECT_TRUE(driver.Visible("Mission/Panel/Success")) << "the mission's result shows with the sheet";
        for (const char* special : {"Nagari", "3Buck", "Chongtong"}) EXPECT_FALSE(driver.Visible(special));
        sheet->PressClose();
    }
    // One packet for each of the three closings, collected over the whole loop.
    EXPECT_EQ(TakeSent(), (QStringList{kFinish, kFinish, kFinish}));
}

TEST_F(KMatgoScoreTest, ASpecialEndingShowsItsPictureAndNothingOfTheHandBefore) {
    // An ordinary win first, to fill the texts and the mark that the special endings must then
    // clear.
    sheet->WindowOpen(kSeat, Win(kSeat));
    sheet->PressClose();
    const QList<std::tuple<int, const char*, QString, QString>> cases{
        {KMatgoScore::kNagari, "Nagari", "", ""},
        {KMatgoScore::kBuck3, "3Buck", "12", "점당100 x 12 = 1,200"},
        {KMatgoScore::kChongtong, "Chongtong", "12", "점당100 x 12 = 1,200"},
    };
    for (const auto& [special, panel, score, money] : cases) {
        SCOPED_TRACE(panel);
        // The penalties and points of Win stay set in this packet. The blank lines below therefore
        // have to come from the special ending itself, not from zeros in the data. Nagari ignores
        // even the total and the money.
        auto info = Win(kSeat);
        info.special = special;
        info.totalScore = "12";
        info.totalMoney = "점100 x 12 = 1,200코인";
        sheet->WindowOpen(kSeat, info);
        driver.Step();
        EXPECT_TRUE(driver.Visible(panel));
        EXPECT_EQ(T("TextResultScore"), score);
        EXPECT_EQ(T("TextResultMoney"), money);
        EXPECT_EQ(T("TextBak"), "") << "no penalty of the hand before";
        EXPECT_EQ(T("TextScore"), "");
        EXPECT_EQ(T("TextTotScore"), "");
        EXPECT_FALSE(driver.Visible("WinMark")) << "no win mark of the hand before";
        sheet->PressClose();
    }
}

TEST_F(KMatgoScoreTest, TheSheetClosesByClickOrAfterEightSecondsAndAsksForTheNextHandOnce) {
    sheet->WindowOpen(kSeat, Win(kSeat));
    driver.Step();
    ASSERT_TRUE(driver.Click("ScoreClose"));
    EXPECT_FALSE(driver.Visible("ScoreSheet/Panel"));
    // Nine seconds is past the sheet's eight, so a clock that outlived the click would send a
    // second packet.
    driver.RunFor(9);
    EXPECT_EQ(TakeSent(), QStringList{kFinish}) << "the clock of a closed sheet sends nothing";

    sheet->WindowOpen(kSeat, Win(0));
    driver.RunFor(7.9);
    EXPECT_TRUE(TakeSent().isEmpty());
    // 7.9 + 0.2 = 8.1 s, just past the closing time.
    driver.RunFor(0.2);
    EXPECT_EQ(TakeSent(), QStringList{kFinish});
    EXPECT_FALSE(driver.Visible("ScoreSheet/Panel"));
    sheet->PressClose();
    EXPECT_TRUE(TakeSent().isEmpty());
}

// The money line speaks the client's money units, and when the loser held
// less than the product it shows what was paid.
TEST_F(KMatgoScoreTest, TheMoneyLineShowsTheAmountMovedInTheClientsUnits) {
    struct Case {
        bool isPublic;
        const char* text;
        double moved;
        QString before, after;
    };
    // With isPublic the amounts are shown times 10,000: 100 becomes 100만, and 102 x 100만 = 1억200만.
    // An arrow is added only when less moved than the product, as with 10000 against 10200; 2400
    // against 2400 adds none. A text without the expected form, such as "10200", stays as it came.
    const QList<Case> cases{
        {true, "점100 x 24 = 2400코인", 2400, "점당100만 x 24 = 2400만", "점당100만 x 24 = 2400만"},
        {true, "점100 x 102 = 10200코인", 10000, "점당100만 x 102 = 1억200만",
         "점당100만 x 102 = 1억200만 → 1억 (보유금 전부)"},
        {false, "점100 x 102 = 10200코인", 10000, "점당100 x 102 = 10,200",
         "점당100 x 102 = 10,200 → 10,000 (보유금 전부)"},
        {false, "10200", 10000, "10200", "10200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set before WindowOpen, which already writes the line in these units.
        ProjectInfo::Instance().isPublic = c.isPublic;
        auto info = Win(kSeat);
        info.totalMoney = c.text;
        sheet->WindowOpen(kSeat, info);
        EXPECT_EQ(T("TextResultMoney"), c.before);
        sheet->MoneyMoved(c.moved);
        sheet->MoneyMoved(0);  // the loser's half of the transfer says the same
        EXPECT_EQ(T("TextResultMoney"), c.after);
        sheet->PressClose();
    }
    // ProjectInfo is shared by the whole process, so the setting would carry over into later
    // tests.
    ProjectInfo::Instance().isPublic = false;
}

}  // namespace
}  // namespace cardroom
