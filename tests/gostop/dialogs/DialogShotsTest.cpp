// Screenshots of every decision dialog, the first pick, the banners, the
// score sheet, in landscape and on a portrait phone.
#include "gostop/dialogs/KFirstSelect.h"
#include "gostop/dialogs/KMessageBox.h"
#include "gostop/effects/KEventBox.h"
#include "gostop/effects/KMatgoScore.h"
#include "gostop/effects/KMission.h"
#include "shell/scene/ItemLook.h"
#include "view/GostopViewFixture.h"

#include <QFileInfo>

namespace cardroom {
namespace {

// The parameter is the window size; the whole sequence of layers runs once for each.
class DialogShotsTest : public test::GostopViewTest, public ::testing::WithParamInterface<QSize> {
protected:
    // Steps the scene before capturing, so that what was just opened can be drawn. The size is
    // part of the name, as in gostop_gostop_1280x720, which keeps one run from overwriting the
    // other.
    QString Shot(const QString& name) {
        driver.Step(2);
        const QSize size = GetParam();
        const QString path =
            driver.Screenshot(QStringLiteral("gostop_%1_%2x%3").arg(name).arg(size.width()).arg(size.height()));
        // Checks that a picture was written, not what it shows. A failed expectation does not stop
        // the test, so the later shots are still taken.
        EXPECT_TRUE(QFileInfo(path).size() > 0) << path.toStdString();
        return path;
    }
};

TEST_P(DialogShotsTest, EachLayer) {
    ASSERT_TRUE(LoadTable(GetParam()));
    auto* box = KMessageBox::Instance();
    auto* mission = KMission::Instance();
    mission->WindowOpen(15, 2);
    mission->SetEatMark(0, {1});
    mission->SetEatMark(1, {9});

    // Type, data as the dialog receives it, and picture name. Card lists travel as comma-separated
    // text.
    const QList<std::tuple<int, QString, QString>> dialogs{
        {1, "2", "chongtong"},  {2, "4,5,20", "selectpae"}, {3, "", "gukjin"},     {4, "12", "gostop"},
        {5, "8,9,10", "shake"}, {12, "", "rematch"},        {13, "", "selectout"},
    };
    for (const auto& [type, data, name] : dialogs) {
        box->WindowOpenSelect(type, data);
        driver.RunFor(2.5);  // the clock half gone
        Shot(name);
        box->WindowClose();
    }
    box->WindowOpenSelect(11, "8,9,10");
    Shot("shakedone");
    // No WindowClose for this one; time runs on instead before the waiting box opens.
    driver.RunFor(2.1);
    box->WindowOpenWaiting(9);
    Shot("waiting");
    box->WindowCloseWaiting();

    auto* pick = KFirstSelect::Instance();
    pick->WindowOpen("3,17,30,41");
    pick->SetResult(0, 3);
    pick->SetResult(1, 1);
    // Both results are set before the routine starts, and the shot comes right after. The time run
    // afterwards lets the routine go on before the banners begin.
    pick->StartRoutine(pick->SetFirst(0));
    Shot("firstpick");
    driver.RunFor(3.1);

    auto* events = KEventBox::Instance();
    events->StartRoutine(events->WindowOpen(1, "싹", "쓸", 0));
    // Catches the banner shortly after it starts; the longer run after the shot separates it from
    // the next one.
    driver.RunFor(0.5);
    Shot("banner_sweep");
    driver.RunFor(3);
    events->StartRoutine(events->WindowCardOpen(11));
    driver.RunFor(0.5);
    Shot("banner_blue");
    driver.RunFor(2);

    // Filled in by hand as display data; no scoring code runs here.
    Matgo::S_PT_MATGO_FINAL_SCORE info;
    info.slot = kSeat;
    info.score1 = 3;
    info.score2 = 1;
    info.score3 = 3;
    info.score4 = 2;
    info.totalScore = "36";
    info.totalMoney = "점100 x 36 = 3,600코인";
    info.피박 = 1;
    info.광박 = 1;
    info.goCount = 2;
    info.고횟수 = "+2점";
    info.shakeCount = 1;
    info.흔들기 = "x2";
    info.mission = 1;
    KMatgoScore::Instance()->WindowOpen(kSeat, info);
    Shot("score_win");
    KMatgoScore::Instance()->PressClose();
    // The other fields are kept, so the two sheets differ in their input by this value alone.
    info.special = KMatgoScore::kNagari;
    KMatgoScore::Instance()->WindowOpen(kSeat, info);
    Shot("score_nagari");
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogShotsTest, ::testing::Values(QSize(1280, 720), QSize(412, 915)),
                         [](const auto& info) {
                             // Joined with a letter because GoogleTest allows no punctuation such
                             // as a comma or hyphen in parameter names.
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace cardroom
