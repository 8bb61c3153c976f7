/*
 * Tests the one message box that the screens share. A caller opens it as an alert with one button
 * or as a confirm with two, then sets `callFunc` for OK and `confirmCloseFunc` for cancel. The
 * tests check which callback each way of closing runs, which ones are left afterwards, and that a
 * box opened later never runs the answer to an earlier question. Text, buttons and sounds are
 * checked through the real panel.
 */
#include "ShellFixture.h"
#include "shell/scene/GAlertBox.h"
#include "support/SceneDriver.h"

namespace cardroom {
namespace {

class AlertBoxTest : public test::ShellTest {
protected:
    // The shell's own set-up comes first, before the scene is loaded. A failed ASSERT here keeps
    // the test's body from running with a null `box`.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(d.LoadSource(R"(
            import QtQuick
            import Cardroom.Shell
            Item {
                GAlertBoxPanel { anchors.fill: parent; windowClip: ["qrc:/open.wav", "qrc:/close.wav"] }
            })"));
        box = GAlertBox::Instance();
        ASSERT_TRUE(box);
    }
    // The callbacks record what ran.
    void Arm(const QString& ok, const QString& close) {
        // Call this after opening a box: opening drops the callbacks of a question that was not
        // answered.
        box->callFunc = [this, ok] { ran << ok; };
        box->confirmCloseFunc = [this, close] { ran << close; };
    }

    test::SceneDriver d;
    // Belongs to the scene loaded in `d`; the test only borrows it.
    GAlertBox* box = nullptr;
    QStringList ran;
};

// The callback is set after the box is open, as the screens' callers may do, and is empty again
// after the click, so a second press could not run it twice.
TEST_F(AlertBoxTest, AnAlertShowsItsTextAndOneButtonWhoseClickRunsTheCallbackOnce) {
    box->WindowAlertOpen("보유머니가 부족합니다.");
    box->callFunc = [this] { ran << "ok"; };
    d.Step();
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(d.Text("Message"), "보유머니가 부족합니다.");
    EXPECT_TRUE(d.Visible("AlertOk"));
    EXPECT_FALSE(d.Visible("ConfirmOk"));
    EXPECT_FALSE(d.Visible("ConfirmCancel"));
    d.Screenshot("alert_box");
    ASSERT_TRUE(d.Click("AlertOk"));
    EXPECT_EQ(ran, QStringList{"ok"});
    EXPECT_FALSE(box->IsOpened());
    EXPECT_FALSE(box->callFunc);
    // The alert's one button closes the box, with its closing sound.
    EXPECT_EQ(player.played, (QStringList{"open.wav", "close.wav"}));
}

// Cancel runs its own callback and throws OK's away with it, so "gift" can no longer be sent by a
// later press.
TEST_F(AlertBoxTest, AConfirmShowsItsOwnButtonsAndItsCancelRunsOnlyTheCancelCallback) {
    box->WindowConfirmOpen("선물을 보내시겠습니까?", "보내기");
    Arm("gift", "cancel");
    d.Step();
    EXPECT_FALSE(d.Visible("AlertOk"));
    EXPECT_TRUE(d.Visible("ConfirmOk"));
    EXPECT_EQ(d.Text("ConfirmOk"), "보내기");
    d.Screenshot("confirm_box");
    ASSERT_TRUE(d.Click("ConfirmCancel"));
    EXPECT_EQ(ran, QStringList{"cancel"});
    EXPECT_FALSE(box->callFunc);
    EXPECT_FALSE(box->confirmCloseFunc);
    EXPECT_EQ(player.played, (QStringList{"open.wav", "close.wav"}));
}

TEST_F(AlertBoxTest, ButtonsConsumeTheCallbacksAsTheyShould) {
    // Lambdas without captures turn into plain function pointers, which lets the table name the
    // way of closing for each case.
    static constexpr auto kOk = [](GAlertBox* b) { b->PressOK(); };
    static constexpr auto kClose = [](GAlertBox* b) { b->PressClose(); };
    static constexpr auto kWindowClose = [](GAlertBox* b) { b->WindowClose(); };
    struct Case {
        const char* name;
        bool confirm;
        void (*press)(GAlertBox*);
        QStringList ran;
        bool okLeft, closeLeft;
    };
    // The last two columns tell whether OK's and cancel's callbacks are still set afterwards. An
    // alert has no cancel, so closing it counts as OK and runs "ok"; closing a confirm runs
    // "close" and drops "ok". `WindowClose` runs nothing and leaves both in place.
    const Case cases[] = {
        {"alert OK", false, kOk, {"ok"}, false, true},
        {"alert close runs OK's callback", false, kClose, {"ok"}, false, false},
        {"confirm OK keeps the cancel callback", true, kOk, {"ok"}, false, true},
        {"confirm close drops OK's callback", true, kClose, {"close"}, false, false},
        {"window close runs nothing", true, kWindowClose, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        c.confirm ? box->WindowConfirmOpen("?", "확인") : box->WindowAlertOpen("!");
        Arm("ok", "close");
        c.press(box);
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(bool(box->callFunc), c.okLeft);
        EXPECT_EQ(bool(box->confirmCloseFunc), c.closeLeft);
        EXPECT_FALSE(box->IsOpened());
        // Some cases leave callbacks behind; they are removed so that the next box opens without
        // them.
        box->callFunc = nullptr;
        box->confirmCloseFunc = nullptr;
    }
}

TEST_F(AlertBoxTest, OkOnANoticeNeverAnswersAnEarlierQuestion) {
    // Replaced while open, or closed unanswered: the question's callbacks go with it.
    for (bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed unanswered" : "replaced while open");
        ran.clear();
        box->WindowConfirmOpen("토너먼트에 참가하시겠습니까?", "참가");
        Arm("enter", "cancel");
        // This alone leaves both callbacks set, as the table above shows. It is the opening of the
        // next box that has to drop them.
        if (closedFirst) box->WindowClose();
        box->WindowAlertOpen("서버 공지");
        d.Step();
        ASSERT_TRUE(d.Click("AlertOk"));
        EXPECT_TRUE(ran.isEmpty()) << qPrintable(ran.join(","));
    }
    // A callback set before opening the next box after an answered question stays.
    box->WindowConfirmOpen("?", "확인");
    Arm("first", "first-cancel");
    // OK answers the question but leaves "first-cancel" set. The alert's close must then run
    // "second", which was set before the alert opened, and not that leftover.
    box->PressOK();
    box->callFunc = [this] { ran << "second"; };
    box->WindowAlertOpen("!");
    box->PressClose();
    EXPECT_EQ(ran, (QStringList{"first", "second"}));
}

// The callback opens a new box while the click on the old one is still being handled. If the box
// were closed or `callFunc` cleared after the callback had run, the new box or its "done" would be
// lost.
TEST_F(AlertBoxTest, ACallbackThatOpensTheNextBoxLeavesItShown) {
    box->WindowConfirmOpen("보내시겠습니까?", "확인");
    box->callFunc = [this] {
        box->WindowAlertOpen("보냈습니다.");
        box->callFunc = [this] { ran << "done"; };
    };
    d.Step();
    ASSERT_TRUE(d.Click("ConfirmOk"));
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(d.Text("Message"), "보냈습니다.");
    d.Step(2);  // the button row lays out the newly shown button
    ASSERT_TRUE(d.Click("AlertOk"));
    EXPECT_EQ(ran, QStringList{"done"});
}

TEST_F(AlertBoxTest, OneSoundPlaysOnOpeningAndNothingOnClosing) {
    // With two clips the first plays on opening and the second on closing. With one, two boxes
    // opened and closed make two sounds, not four.
    box->windowClip = {QUrl("qrc:/open.wav")};
    box->WindowAlertOpen("!");
    box->PressClose();
    box->WindowConfirmOpen("?", "확인");
    box->WindowClose();
    EXPECT_EQ(player.played, (QStringList{"open.wav", "open.wav"}));
}

// A second panel in another scene does not take over while the first is alive, so callers keep
// reaching the same box.
TEST_F(AlertBoxTest, TheFirstLiveBoxStaysTheInstanceUntilItIsGone) {
    test::SceneDriver other;
    ASSERT_TRUE(other.LoadSource(R"(
        import QtQuick
        import Cardroom.Shell
        Item { GAlertBoxPanel { objectName: "Second"; anchors.fill: parent } })"));
    EXPECT_EQ(GAlertBox::Instance(), box);
    // Each call adds its own line to the box's debug text, ended by a line break, and keeps the
    // earlier ones.
    box->Log("광고 로드");
    box->Log("광고 보상");
    EXPECT_EQ(d.Text("DebugLog"), "광고 로드\n광고 보상\n");
}

}  // namespace
}  // namespace cardroom
