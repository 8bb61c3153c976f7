/*
 * Types into Korean text fields through window key events and checks composition, mode switching,
 * input method text and Return on desktop and phone. SetUp resets the static mode flags, loads
 * four fields and focuses the first. Keys turns a readable script into key presses with their
 * modifiers, and Send delivers the mode keys as bare events. Inside finds an item within a field,
 * on which Composer and Badge build.
 */
#include "engine/ItemPath.h"
#include "screen/FakeScreenHost.h"
#include "shell/input/GLKorInput.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

// A statically linked QML plugin is registered only when the program refers to it, which these
// macros do; the import lines in the QML below depend on that.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)

namespace cardroom {
namespace {

constexpr const char* kFields = R"(
    import QtQuick
    import Cardroom.Shell
    Rectangle {
        color: "#0f1a17"
        Column {
            x: 20; y: 20; spacing: 12
            KorTextField { objectName: "a"; placeholderText: "닉네임" }
            KorTextField { objectName: "b" }
            KorTextField { objectName: "secret"; password: true }
            KorTextArea { objectName: "area" }
        }
    })";

class KoreanFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both flags are static and would carry over from the test before.
        GLKorInput::kor = true;
        GLKorInput::shift = false;
        ASSERT_TRUE(d.LoadSource(kFields));
        ASSERT_TRUE(d.Click("a"));
    }

    // Keys as typed, blank-separated: a letter or symbol is its key, a
    // capital or a shifted symbol holds Shift, ⌫ ␣ ⏎ are Backspace, Space
    // and Return.
    void Keys(const char* keys) {
        for (const QString& k : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
            if (k == u"⌫") {
                d.Key(Qt::Key_Backspace);
            } else if (k == u"␣") {
                d.Key(Qt::Key_Space);
            } else if (k == u"⏎") {
                d.Key(Qt::Key_Return);
            } else {
                // The two strings run in parallel: the question mark has the place of the slash,
                // so it is sent as the slash key with Shift.
                static const QString shifted = QStringLiteral("<>?:\"{}!@#$%^&*()");
                static const QString unshifted = QStringLiteral(",./;'[]1234567890");
                QChar c = k[0];
                bool shift = c.isUpper() || shifted.contains(c);
                if (shifted.contains(c)) c = unshifted[shifted.indexOf(c)];
                // Qt's letter keys follow each other from Key_A, so r becomes Key_A + 17, which is
                // Key_R. Digits and the symbols used here have their character code as key code.
                const int key = c.isLetter() ? Qt::Key_A + (c.toLower().unicode() - 'a') : int(c.unicode());
                // Shift gets its own press and release around the key, as on a real keyboard, so
                // code that follows the Shift key and code that reads the modifier both see it.
                if (shift) QTest::keyPress(d.Window(), Qt::Key_Shift);
                d.Key(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
                if (shift) QTest::keyRelease(d.Window(), Qt::Key_Shift, Qt::ShiftModifier);
            }
        }
    }
    // Keys that the test library has no text for.
    void Send(QEvent::Type type, int key) {
        QKeyEvent e(type, key, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack; the step then
        // lets a frame handle it.
        QCoreApplication::sendEvent(d.Window(), &e);
        d.Step();
    }
    QObject* Inside(const char* field, const char* child) {
        return FindByPath(d.Find(field), QString::fromUtf8(child));
    }
    GLKorInput* Composer(const char* field) {
        auto* c = qobject_cast<GLKorInput*>(Inside(field, "Composer"));
        EXPECT_TRUE(c) << field;
        return c;
    }
    QString Badge(const char* field) { return Inside(field, "ModeBadge")->property("text").toString(); }

    test::FakeScreenHost host;
    test::SceneDriver d;
};

struct Case {
    const char* keys;
    const char* text;
};

TEST_F(KoreanFieldsTest, KoreanModeComposesSyllablesFromTheKeys) {
    for (const Case& c : {
             Case{"r k", "가"},
             Case{"R k", "까"},
             Case{"r k 1", "가1"},
             Case{"d k s s u d g k t p d y", "안녕하세요"},
             Case{"e k f r ⌫", "달"},
             Case{"r k ␣ r k", "가 가"},
             Case{"r k ! ,", "가!,"},
             Case{"Q k Q", "빠\u1108"},
         }) {
        // Text would otherwise pile up from case to case and stand before the expected result.
        Composer("a")->Clear();
        Keys(c.keys);
        EXPECT_EQ(d.Text("a").toStdU16String(), QString::fromUtf8(c.text).toStdU16String()) << c.keys;
    }
}

TEST_F(KoreanFieldsTest, EnglishModeTypesTheLayoutsOwnCharacters) {
    GLKorInput::SetKorean(false);
    for (const Case& c : {
             Case{"L", "L"},
             Case{"r k", "rk"},
             Case{", <", ",<"},
             Case{"' \"", "'\""},
             Case{"; : / ?", ";:/?"},
             Case{"1 ! 0 )", "1!0)"},
         }) {
        Composer("a")->Clear();
        Keys(c.keys);
        EXPECT_EQ(d.Text("a"), QString::fromUtf8(c.text)) << c.keys;
    }
}

TEST_F(KoreanFieldsTest, APasswordTakesTheKeysAsLabelledInEitherMode) {
    ASSERT_TRUE(d.Click("secret"));
    // Korean mode is on, so the same r k would make 가 in a plain field.
    Keys("r k 1 R");
    EXPECT_EQ(d.Text("secret"), "rk1R");
    EXPECT_TRUE(GLKorInput::kor) << "the mode itself stays";
}

TEST_F(KoreanFieldsTest, KeysWithinOneFrameKeepTheirOrder) {
    // Both clicks come before the single step and so share a frame. In the wrong order they would
    // give a lone vowel and a lone initial, not 가.
    QTest::keyClick(d.Window(), Qt::Key_R);
    QTest::keyClick(d.Window(), Qt::Key_K);
    d.Step();
    EXPECT_EQ(d.Text("a"), "가");
}

TEST_F(KoreanFieldsTest, TheHangulKeySwitchesEveryFieldOnRelease) {
    Send(QEvent::KeyPress, Qt::Key_Hangul);
    EXPECT_TRUE(GLKorInput::kor);
    Send(QEvent::KeyRelease, Qt::Key_Hangul);
    EXPECT_FALSE(GLKorInput::kor);
    EXPECT_EQ(d.Text("a"), "") << "the mode key types nothing";

    ASSERT_TRUE(d.Click("b"));
    // The switch was made while field a had the focus; b shows it because the mode is shared.
    EXPECT_EQ(Badge("b"), QString::fromUtf8("영"));
    Keys("r k");
    EXPECT_EQ(d.Text("b"), "rk");
    // AltGr acts as the same switch and brings Korean back. The rk typed before stays as it is,
    // and only the next keys compose.
    Send(QEvent::KeyPress, Qt::Key_AltGr);
    Send(QEvent::KeyRelease, Qt::Key_AltGr);
    Keys("r k");
    EXPECT_EQ(d.Text("b"), "rk가");
    EXPECT_EQ(Badge("b"), "한");
}

TEST_F(KoreanFieldsTest, InputMethodTextLandsInTheFieldAndTypingGoesOnFromIt) {
    Keys("r k");
    // Preedit text is provisional: the field shows it through preeditText, and its text stays 가
    // until a commit arrives.
    QInputMethodEvent preedit(QStringLiteral("ㄴ"), {});
    QCoreApplication::sendEvent(d.Window()->focusObject(), &preedit);
    d.Step();
    EXPECT_EQ(d.Find("a")->property("preeditText").toString(), "ㄴ");
    EXPECT_EQ(d.Text("a"), "가");

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("나"));
    QCoreApplication::sendEvent(d.Window()->focusObject(), &commit);
    d.Step();
    EXPECT_EQ(d.Text("a"), "가나");

    // The committed 나 is finished text. s k adds a second 나, the two backspaces take its ㅏ and
    // then its ㄴ, and the committed one remains.
    Keys("s k ⌫ ⌫");
    EXPECT_EQ(d.Text("a"), "가나");
    Keys("e k");
    EXPECT_EQ(d.Text("a"), "가나다");
}

TEST_F(KoreanFieldsTest, ReturnSubmitsOneLineAndBreaksSeveral) {
    // The string form looks the signal up at run time, so the generic item that Find returns is
    // enough.
    QSignalSpy submitted(d.Find("a"), SIGNAL(submitted(QString)));
    Keys("r k ⏎");
    EXPECT_EQ(d.Text("a"), "가");
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted[0][0].toString(), "가");

    ASSERT_TRUE(d.Click("area"));
    // Here Return goes into the text and ends 가, so s k starts 나 on the new line.
    Keys("r k ⏎ s k");
    EXPECT_EQ(d.Text("area"), "가\n나");
}

TEST_F(KoreanFieldsTest, OnAPhoneTheKeyboardIsTheFieldsOwn) {
    // The host changes after the scene was loaded, so the fields must ask it when a key arrives
    // and not just once at the start. Korean mode is still on, yet r k comes out uncomposed.
    host.mobile = true;
    Composer("a")->Clear();
    Keys("r k");
    EXPECT_EQ(d.Text("a"), "rk");
    // No keyboard dialog on this screen: a tap still edits the field.
    ASSERT_TRUE(d.Click("b"));
    EXPECT_TRUE(d.Find("b")->hasActiveFocus());
    Keys("r");
    EXPECT_EQ(d.Text("b"), "r");
}

TEST_F(KoreanFieldsTest, Screenshot) {
    // The keys spell 안녕 하세요, with a space between the words.
    Keys("d k s s u d ␣ g k t p d y");
    d.Screenshot("korean-fields-1280x720");
}

}  // namespace
}  // namespace cardroom
