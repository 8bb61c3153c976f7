/*
 * Opens the on-screen keyboard dialog over a form with a plain, a password and a multi-line field,
 * presses its keys by click or keyboard, and checks the dialog's text and what it hands back. Load
 * sets the host to phone or desktop before the scene is built and then finds the dialog; Open
 * points it at a field and gives it time to appear. Shown reads the dialog's own field, and done
 * collects the texts passed to inputDone, so a second handover would be noticed.
 */
#include "engine/ItemPath.h"
#include "screen/FakeScreenHost.h"
#include "shell/input/GLInputDlg.h"
#include "shell/input/GLKorInput.h"
#include "shell/input/WebKey.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QTest>

namespace cardroom {
namespace {

constexpr const char* kScreen = R"(
    import QtQuick
    import Cardroom.Shell
    Rectangle {
        color: "#0f1a17"
        Column {
            x: 20; y: 20; spacing: 12
            KorTextField { objectName: "target"; text: "안녕" }
            KorTextField { objectName: "secret"; password: true }
            KorTextArea { objectName: "note" }
        }
        GLInputDlgPanel { objectName: "dlg" }
    })";

const QSize kPhone{412, 915};

class KeyboardDialogTest : public ::testing::Test {
protected:
    void Load(bool phone) {
        // The mode is static and outlives the scene, so a test that switched it would otherwise
        // change the start of the next one.
        GLKorInput::kor = true;
        host.mobile = phone;
        ASSERT_TRUE(d.LoadSource(kScreen, phone ? kPhone : QSize(1280, 720)));
        dlg = qobject_cast<GLInputDlg*>(d.Find("dlg"));
        ASSERT_TRUE(dlg);
        dlg->inputDone = [this](const QString& t) { done << t; };
    }
    void Open(const char* field, int content = 0, int line = 0, bool submit = true, bool kor = true) {
        dlg->inputField = d.Find(field);
        dlg->WindowOpen(content, line, submit, kor);
        d.RunFor(0.25);
    }
    // The field of the panel in use.
    QString Shown() { return dlg->korInput ? dlg->korInput->GetString() : QString(); }
    // The WebKey has to be the button's first child item; with anything else there the cast gives
    // null.
    WebKey* Key(const char* button) { return qobject_cast<WebKey*>(d.Find(button)->childItems().value(0)); }

    test::FakeScreenHost host;
    test::SceneDriver d;
    GLInputDlg* dlg = nullptr;
    QStringList done;
};

TEST_F(KeyboardDialogTest, OnAPhoneTappingAFieldOpensTheKeysOnItsText) {
    Load(true);
    EXPECT_FALSE(d.Visible("dlg/Panel"));
    ASSERT_TRUE(d.Click("target"));
    d.RunFor(0.25);
    ASSERT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(d.Visible("Letters"));
    EXPECT_FALSE(d.Visible("Symbols"));
    EXPECT_EQ(Shown(), "안녕");

    // The three keys form the new syllable 한 behind the field's old text, and KeyBack then takes
    // off only its final ㄴ.
    for (const char* k : {"Key_g", "Key_k", "Key_s"}) ASSERT_TRUE(d.Click(k));
    EXPECT_EQ(Shown(), "안녕한");
    d.Screenshot("keyboard-phone-letters");
    ASSERT_TRUE(d.Click("KeyBack"));
    EXPECT_EQ(Shown(), "안녕하");
    ASSERT_TRUE(d.Click("KeyEnter"));
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_EQ(d.Text("target"), "안녕하");
    EXPECT_EQ(done, QStringList{"안녕하"});
    EXPECT_EQ(Shown(), "") << "closing empties the dialog's field";
}

TEST_F(KeyboardDialogTest, TheModeOnOpeningFollowsTheField) {
    Load(false);
    struct Case {
        const char* field;
        int content, line;
        bool startKor, korean;
    };
    for (const Case& c : {
             Case{"target", 0, 0, true, true},
             Case{"target", 0, 0, false, false},
             Case{"secret", 7, 0, true, false},
             Case{"note", 0, 2, false, true},
             Case{"note", 7, 2, false, true},
         }) {
        Open(c.field, c.content, c.line, true, c.startKor);
        EXPECT_EQ(GLKorInput::kor, c.korean) << c.field << " " << c.content << " " << c.line << " " << c.startKor;
        EXPECT_EQ(d.Visible("MultiPc"), c.line != 0);
        dlg->WindowClose();
    }
}

TEST_F(KeyboardDialogTest, ShiftStaysLatchedUntilPressedAgainAndOpeningClearsIt) {
    Load(true);
    Open("target");
    ASSERT_TRUE(d.Click("KeyShift"));
    EXPECT_TRUE(dlg->shift);
    EXPECT_EQ(Key("KeyShift")->Tint(), QColor::fromRgbF(1, 0.5, 0.5, 1));
    EXPECT_EQ(d.Text("Key_r"), "ㄲ");
    EXPECT_EQ(d.Text("Key_o"), "ㅒ");
    // Shift is pressed once for all three keys: ㄲ, ㅏ, which has no shifted form, and ㄲ again as
    // the final make 깎.
    ASSERT_TRUE(d.Click("Key_r"));
    ASSERT_TRUE(d.Click("Key_k"));
    ASSERT_TRUE(d.Click("Key_r"));
    EXPECT_EQ(Shown(), "안녕깎");
    d.Screenshot("keyboard-phone-shift");

    // Only the language changes here; Shift is still latched, so the key is labelled R and types a
    // capital.
    ASSERT_TRUE(d.Click("KeyIme"));
    EXPECT_EQ(d.Text("Key_r"), "R");
    ASSERT_TRUE(d.Click("Key_r"));
    EXPECT_EQ(Shown(), "안녕깎R");
    dlg->WindowClose();

    Open("target");
    EXPECT_FALSE(dlg->shift);
    EXPECT_EQ(d.Text("Key_r"), "ㄱ");
    EXPECT_EQ(Key("KeyShift")->Tint(), QColor(Qt::white));
}

TEST_F(KeyboardDialogTest, ThePageKeySwitchesToDigitsThatTypeTheirLabels) {
    Load(true);
    Open("target");
    ASSERT_TRUE(d.Click("To123"));
    EXPECT_TRUE(d.Visible("Symbols"));
    EXPECT_FALSE(d.Visible("Letters"));
    // Sym_63 carries the character code of the question mark it types.
    for (const char* k : {"Key_1", "Key_0", "Sym_63"}) ASSERT_TRUE(d.Click(k));
    EXPECT_EQ(Shown(), "안녕10?");
    d.Screenshot("keyboard-phone-symbols");
    ASSERT_TRUE(d.Click("ToLetters"));
    EXPECT_TRUE(d.Visible("Letters"));
    dlg->WindowClose();

    // Each opening starts on the letter page.
    Open("target");
    ASSERT_TRUE(d.Click("To123"));
    dlg->WindowClose();
    Open("target");
    EXPECT_TRUE(d.Visible("Letters"));
    ASSERT_TRUE(d.Click("To123"));
    EXPECT_TRUE(d.Visible("Symbols"));
}

TEST_F(KeyboardDialogTest, ReturnOnOneLineSubmitsAFifthOfASecondLaterAndOnlyOnce) {
    Load(false);
    Open("target");
    EXPECT_TRUE(d.Visible("SinglePC"));
    d.Type("dk");
    EXPECT_EQ(Shown(), "안녕아");
    d.Screenshot("keyboard-desktop-1280x720");
    d.Key(Qt::Key_Return);
    // The checks at 0.1 s and 0.25 s bracket the delay: still open before 0.2 s, closed after it.
    d.RunFor(0.1);
    EXPECT_TRUE(dlg->IsOpen());
    d.RunFor(0.15);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_EQ(d.Text("target"), "안녕아");

    // OK pressed before the delayed one runs: the text is handed over once.
    Open("target");
    d.Key(Qt::Key_Return);
    ASSERT_TRUE(d.Click("KeyOk"));
    // This runs well past the delay, so a pending submit would have fired. The two entries in done
    // are one from the first opening and one from OK; a third would mean a double handover.
    d.RunFor(0.5);
    EXPECT_EQ(done, (QStringList{"안녕아", "안녕아"}));
    EXPECT_EQ(d.Text("target"), "안녕아");

    // Escape closes without handing anything over.
    Open("target");
    // The s reaches only the dialog's field, so after Escape the target and the count in done are
    // as before.
    d.Type("s");
    d.Key(Qt::Key_Escape);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_FALSE(GLInputDlg::open);
    EXPECT_EQ(done.size(), 2);
    EXPECT_EQ(d.Text("target"), "안녕아");
}

TEST_F(KeyboardDialogTest, SeveralLinesOnAPhoneBreakWithTheEnterKey) {
    Load(true);
    ASSERT_TRUE(d.Click("note"));
    d.RunFor(0.25);
    ASSERT_TRUE(dlg->IsOpen());
    EXPECT_TRUE(d.Visible("MultiMobile"));
    // With several lines KeyEnter types a break, where on one line it submits, so KeyOkMobile is
    // needed to hand the text over. The break also ends 가, and ㄴ starts a new syllable.
    for (const char* k : {"Key_r", "Key_k", "KeyEnter", "Key_s", "Key_k"}) ASSERT_TRUE(d.Click(k));
    EXPECT_EQ(Shown(), "가\n나");
    ASSERT_TRUE(d.Click("KeyOkMobile"));
    EXPECT_EQ(d.Text("note"), "가\n나");
}

}  // namespace
}  // namespace cardroom
