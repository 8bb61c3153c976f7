// The decision dialogs answered by real clicks and by their clock, with the
// exact packet each answer sends.
#include "gostop/dialogs/KMessageBox.h"
#include "poker/timer/BaTimer.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "view/GostopViewFixture.h"

namespace cardroom {
namespace {

using Box = KMessageBox::DlgBox;

// Opens each question of KMessageBox and checks the panel, the sound, the clock and the packet
// that ends it. A question becomes `active`, and a click or the clock's end sends one answer and
// sets `active` back to None. Leaving has no clock, while the shake notice and the waiting boxes
// are only shown and never become a question to answer. Each test starts from a freshly set up
// table with the game slot handed to the box.
class KMessageBoxTest : public test::GostopViewTest {
protected:
    void SetUp() override {
        GostopViewTest::SetUp();
        ASSERT_TRUE(LoadTable());
        box = KMessageBox::Instance();
        ASSERT_TRUE(box);
        box->SetGameSlot(slot.get());
    }
    // The expected answer of the in-game questions. The choice counts from 1, so the first button
    // or card is 1 and the second is 2.
    static QString Ret(int type, int select) {
        return QString::fromStdString(KMatgoWriteProtocols{}.WRITE_PT_MATGO_SELECT_MSG_RET(kSeat, type, select));
    }
    // A rematch is answered with a different packet from the other questions: 1 for yes, 2 for no
    // and 3 when the clock runs out.
    static QString Finish(int type) {
        return QString::fromStdString(KMatgoWriteProtocols{}.WRITE_PT_MATGO_GAME_FINISH(kSeat, type));
    }
    KMessageBox* box = nullptr;
};

// The other tests build their expected packets with the same writer the dialogs may use, so a
// change of format would pass them unseen. This literal fixes the field names, their order and the
// numbers once.
TEST_F(KMessageBoxTest, TheAnswerPacketHasTheSeatTheTypeAndTheChoice) {
    EXPECT_EQ(Ret(4, 2), R"({"protocol":20002,"slot":1,"type":4,"select":2})");
}

TEST_F(KMessageBoxTest, EachDialogShowsItsCardsAndAClickSendsItsAnswerOnce) {
    struct Case {
        Box type;
        QString data, panel, button;
        QString packet;
        QList<std::pair<QString, QString>> pictures;  // path below the panel, file
        bool clock = true;
    };
    // Chongtong's data is a month counted from 0, and its four cards start at month x 4: "3" gives
    // 12 to 15. SelectPae lists the two cards to choose from and then the player's own, and a
    // trailing comma does no harm. SelectGukjin shows card 32 whatever the data. The card buttons
    // are given by full path because Cards/1 and Cards/2 occur in several panels.
    const QList<Case> cases{
        {Box::Chongtong,
         "3",
         "ChongTong",
         "ChongTongYes",
         Ret(1, 1),
         {{"Cards/1", "12.png"}, {"Cards/2", "13.png"}, {"Cards/3", "14.png"}, {"Cards/4", "15.png"}}},
        {Box::Chongtong, "0", "ChongTong", "ChongTongNo", Ret(1, 2), {{"Cards/1", "00.png"}}},
        {Box::SelectPae,
         "4,5,20",
         "SelectPae",
         "MessageBox/SelectPae/Panel/Cards/2",
         Ret(2, 2),
         {{"Cards/1", "04.png"}, {"Cards/2", "05.png"}, {"My", "20.png"}}},
        {Box::SelectPae, "4,5,20,", "SelectPae", "MessageBox/SelectPae/Panel/Cards/1", Ret(2, 1), {}},
        {Box::SelectGukjin, "", "SelectGukjin", "GukjinPi", Ret(3, 1), {{"Gukjin", "32.png"}}},
        {Box::SelectGukjin, "", "SelectGukjin", "GukjinYeol", Ret(3, 2), {}},
        {Box::SelectGoStop, "7", "SelectGoStop", "Go", Ret(4, 1), {}},
        {Box::SelectGoStop, "7", "SelectGoStop", "Stop", Ret(4, 2), {}},
        {Box::SelectShake,
         "8,9,10",
         "SelectShake",
         "ShakeYes",
         Ret(5, 1),
         {{"Cards/1", "08.png"}, {"Cards/2", "09.png"}, {"Cards/3", "10.png"}}},
        {Box::SelectShake, "8,9,10", "SelectShake", "ShakeNo", Ret(5, 2), {}},
        {Box::Rematch, "", "SelectRematch", "RematchYes", Finish(1), {}},
        {Box::Rematch, "", "SelectRematch", "RematchNo", Finish(2), {}},
        {Box::SelectOut, "", "SelectOut", "OutYes", Ret(13, 1), {}, false},
        {Box::SelectOut, "", "SelectOut", "OutNo", Ret(13, 2), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.toStdString());
        const QString panel = "MessageBox/" + c.panel + "/Panel";
        box->WindowOpenSelect(int(c.type), c.data);
        driver.Step();
        EXPECT_TRUE(driver.Visible(panel));
        EXPECT_EQ(box->active, c.type);
        // The clock must run just for the questions that have one; the two SelectOut cases set
        // this to false.
        EXPECT_EQ(box->timer->IsRunning(), c.clock);
        EXPECT_EQ(player.played, QStringList{"GM_Select.wav"});
        for (const auto& [path, file] : c.pictures)
            EXPECT_EQ(PictureOf(panel + "/" + path), file) << path.toStdString();
        if (c.type == Box::SelectGoStop) {
            EXPECT_EQ(driver.Text(panel + "/TextCount"), "7점");
        }

        ASSERT_TRUE(driver.Click(c.button));
        driver.Step();
        EXPECT_EQ(TakeSent(), QStringList{c.packet});
        EXPECT_FALSE(driver.Visible(panel));
        EXPECT_EQ(box->active, Box::None);
        EXPECT_FALSE(box->timer->IsRunning());
        // A late press of the closed dialog, or its clock, sends nothing more.
        box->PressSelectGoStop(0);
        box->PressSelectRematch(0);
        // Seven seconds is longer than the clock of about six, so a clock left running by the
        // click would send its default here.
        driver.RunFor(7);
        EXPECT_TRUE(TakeSent().isEmpty());
        // The next case expects exactly one sound, so this one's must be cleared.
        player.played.clear();
    }
}

TEST_F(KMessageBoxTest, AnUnansweredDialogSendsItsDefaultWhenTheClockRunsOut) {
    // Each default is a fixed choice, not simply the first button: Chongtong falls to no and
    // go-stop to stop (both 2), while the card choice, Gukjin and the shake fall to 1. The rematch
    // sends 3, which neither of its buttons sends.
    const QList<std::tuple<Box, QString, QString>> cases{
        {Box::Chongtong, "5", Ret(1, 2)},        {Box::SelectPae, "4,5,20", Ret(2, 1)},
        {Box::SelectGukjin, "", Ret(3, 1)},      {Box::SelectGoStop, "9", Ret(4, 2)},
        {Box::SelectShake, "8,9,10", Ret(5, 1)}, {Box::Rematch, "", Finish(3)},
    };
    for (const auto& [type, data, packet] : cases) {
        SCOPED_TRACE(int(type));
        box->WindowOpenSelect(int(type), data);
        driver.RunFor(5.8);
        EXPECT_TRUE(TakeSent().isEmpty()) << "still the player's to answer";
        EXPECT_EQ(box->active, type);
        // The answer must come between 5.8 s and 5.8 + 0.4 = 6.2 s after the opening.
        driver.RunFor(0.4);
        EXPECT_EQ(TakeSent(), QStringList{packet});
        EXPECT_EQ(box->active, Box::None);
        driver.RunFor(7);
        EXPECT_TRUE(TakeSent().isEmpty()) << "answered once";
    }
    box->WindowOpenSelect(int(Box::SelectOut), "");
    driver.RunFor(20);
    EXPECT_TRUE(TakeSent().isEmpty()) << "leaving has no clock";
    EXPECT_TRUE(driver.Visible("MessageBox/SelectOut/Panel"));
}

TEST_F(KMessageBoxTest, ANewQuestionTakesOverTheDialogAndStartsTheClockAgain) {
    box->WindowOpenSelect(int(Box::SelectShake), "8,9,10");
    driver.RunFor(5);
    box->WindowOpenSelect(int(Box::SelectGoStop), "7");
    driver.Step();
    EXPECT_FALSE(driver.Visible("MessageBox/SelectShake/Panel"));
    EXPECT_TRUE(driver.Visible("MessageBox/SelectGoStop/Panel"));
    // Ten seconds have now passed since the shake question but five since this one. Had the first
    // clock gone on, it would have answered one second into this wait; the new one ends within the
    // further 1.2 s, at about six.
    driver.RunFor(5);
    EXPECT_TRUE(TakeSent().isEmpty());
    driver.RunFor(1.2);
    EXPECT_EQ(TakeSent(), QStringList{Ret(4, 2)}) << "only the open question is answered";
}

TEST_F(KMessageBoxTest, QuestionsWhoseDataDoesNotFitAreDropped) {
    // Month "12" would start at card 12 x 4 = 48, past the last month's 44 to 47, and "x" is no
    // number. "4,5" lacks the player's own card, and 50 and -1 are outside the card range although
    // the count is right.
    for (const auto& [type, data] : QList<std::pair<Box, QString>>{{Box::Chongtong, "12"},
                                                                   {Box::Chongtong, "x"},
                                                                   {Box::SelectPae, "4,5"},
                                                                   {Box::SelectPae, "4,5,50"},
                                                                   {Box::SelectShake, "8,-1,10"},
                                                                   {Box::ShakeDone, ""}}) {
        SCOPED_TRACE(data.toStdString());
        box->WindowOpenSelect(int(type), data);
        driver.Step();
        EXPECT_EQ(box->active, Box::None);
        EXPECT_FALSE(box->timer->IsRunning());
    }
    driver.RunFor(7);
    EXPECT_TRUE(TakeSent().isEmpty());
    // A question has to be checked before its opening sound, or a dropped one would still be
    // heard.
    EXPECT_TRUE(player.played.isEmpty());
}

TEST_F(KMessageBoxTest, TheShakeIsShownForTwoSecondsWithoutAClockAndLeavesANewQuestionOpen) {
    box->WindowOpenSelect(int(Box::ShakeDone), "8,9,10");
    driver.Step();
    const QString panel = "MessageBox/ShakeDone/Panel";
    EXPECT_TRUE(driver.Visible(panel));
    EXPECT_EQ(PictureOf(panel + "/Cards/3"), "10.png");
    EXPECT_FALSE(box->timer->IsRunning());
    ASSERT_EQ(player.played.size(), 3);
    // The voice is drawn from two clips, so either may come first; the two sounds after it are
    // fixed.
    EXPECT_TRUE(player.played[0] == "흔들기.wav" || player.played[0] == "흔들기2.wav")
        << player.played[0].toStdString();
    EXPECT_EQ(player.played[1], "GM_Shake2.wav");
    EXPECT_EQ(player.played[2], "GM_Select.wav");

    driver.RunFor(1);
    box->WindowOpenSelect(int(Box::SelectPae), "4,5,20");
    // The notice is now 1 + 1.1 = 2.1 s old and hides itself. It may hide its own panel only:
    // clearing `active` or closing everything would lose the card choice opened halfway through.
    driver.RunFor(1.1);
    EXPECT_FALSE(driver.Visible(panel));
    EXPECT_TRUE(driver.Visible("MessageBox/SelectPae/Panel"));
    EXPECT_EQ(box->active, Box::SelectPae);
    EXPECT_TRUE(TakeSent().isEmpty());
}

TEST_F(KMessageBoxTest, TheWaitingBoxFollowsTheQuestionUntilItIsClosed) {
    const QString goStop = "MessageBox/SelectGoStopWaiting/Panel";
    const QString pae = "MessageBox/SelectPaeWaiting/Panel";
    box->WindowOpenWaiting(9);
    driver.Step();
    EXPECT_TRUE(driver.Visible(goStop));
    EXPECT_EQ(player.played, QStringList{"GM_Select.wav"});
    // A second box replaces the first without a close in between, so the caller need not pair each
    // opening with a closing.
    box->WindowOpenWaiting(2);
    EXPECT_FALSE(driver.Visible(goStop));
    EXPECT_TRUE(driver.Visible(pae));
    box->WindowCloseWaiting();
    EXPECT_FALSE(driver.Visible(pae));
    // Nothing is visible at this point, so the unknown number brings back the box shown last, even
    // though it had been closed.
    box->WindowOpenWaiting(42);
    EXPECT_TRUE(driver.Visible(pae)) << "an unknown question keeps the last box";
    driver.RunFor(10);
    EXPECT_TRUE(driver.Visible(pae)) << "no clock";
    EXPECT_TRUE(TakeSent().isEmpty());
    // The waiting boxes are about the other player's decision, so a press or a clock here must
    // have nothing to answer.
    EXPECT_EQ(box->active, Box::None);
}

}  // namespace
}  // namespace cardroom
