// The banners: which panel, which words and which voice, and how long.
#include "gostop/effects/KEventBox.h"
#include "shell/scene/ItemLook.h"
#include "view/GostopViewFixture.h"

#include <QColor>
#include <QSet>

namespace cardroom {
namespace {

// Runs the banner routines of KEventBox and checks the panel, the words, the voice and the time
// each stays up. WindowOpen serves the events with words and WindowCardOpen the sets of cards;
// both are routines that must be started and then given frames. Several events share one panel, so
// the words and colours are checked anew for each.
class KEventBoxTest : public test::GostopViewTest {
protected:
    void SetUp() override {
        GostopViewTest::SetUp();
        ASSERT_TRUE(LoadTable());
        events = KEventBox::Instance();
        ASSERT_TRUE(events);
    }
    // The first-level text of a banner panel.
    QString Word(const QString& panel, const char* name) {
        QObject* t = FindByName(driver.Find("EventBox/" + panel), QString::fromLatin1(name));
        return t ? t->property("text").toString() : QString("<none>");
    }
    KEventBox* events = nullptr;
};

TEST_F(KEventBoxTest, EachEventShowsItsBannerWithItsVoiceForThreeSeconds) {
    struct Case {
        EventBox box;
        QString t1, t2;
        int count;
        QString panel, text1, text2;
        QSet<QString> clips;
    };
    // The panel does not follow from the event: 쪽 borrows that of 싹쓸, and 첫뻑 that of 스톱 with both
    // words joined in Text1. For 고 the words come from the count, 2 giving "2고". The count also
    // picks the voice: 설사 with 2 says "또야", and 첫뻑 with 1 draws one of five clips.
    const QList<Case> cases{
        {EventBox::고, "", "", 2, "고", "2고", "<none>", {"투고1", "투고2", "투고3"}},
        {EventBox::스톱, "스", "톱", 0, "스톱", "스", "<none>", {}},
        {EventBox::싹쓸, "싹", "쓸", 0, "싹쓸", "싹", "쓸", {"싹쓸", "싹쓸2"}},
        {EventBox::쪽, "쪽", "쪽", 0, "싹쓸", "쪽", "쪽", {"쪽", "쪽2"}},
        {EventBox::따닥, "따", "닥", 0, "따닥", "따", "닥", {"따닥"}},
        {EventBox::설사, "설", "사", 2, "설사", "설", "사", {"또야"}},
        {EventBox::폭탄, "폭", "탄", 0, "폭탄", "폭", "탄", {"폭탄", "폭탄2"}},
        {EventBox::첫뻑, "첫", "뻑", 1, "스톱", "첫뻑", "<none>", {"아후", "어후", "우후", "이런", "이런2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text1.toStdString());
        player.played.clear();
        events->StartRoutine(events->WindowOpen(int(c.box), c.t1, c.t2, c.count));
        driver.Step();
        EXPECT_TRUE(driver.Visible("EventBox/" + c.panel));
        EXPECT_EQ(Word(c.panel, "Text1"), c.text1);
        EXPECT_EQ(Word(c.panel, "Text2"), c.text2);
        ASSERT_EQ(player.played.size(), c.clips.isEmpty() ? 0 : 1);
        if (!c.clips.isEmpty()) {
            // chopped(4) takes off ".wav", as the table lists the clips by bare name.
            EXPECT_TRUE(c.clips.contains(player.played[0].chopped(4))) << player.played[0].toStdString();
        }
        driver.RunFor(2.9);
        EXPECT_TRUE(driver.Visible("EventBox/" + c.panel));
        driver.RunFor(0.2);
        EXPECT_FALSE(driver.Visible("EventBox/" + c.panel));
    }
}

TEST_F(KEventBoxTest, ASetShowsItsThreeCardsInItsColourForTwoSecondsAndTheKwangsOnlySpeak) {
    // All four sets use the 홍단 panel, so name, colour and pictures must be written at each
    // opening. The order of the faces counts too: face i goes to the child named i + 1, so card 5
    // comes first for 홍단.
    const QList<std::tuple<EventBox, QString, QColor, QStringList>> sets{
        {EventBox::초단, "초단", QColor::fromRgbF(1, 0, 0, 1), {"13.png", "17.png", "25.png"}},
        {EventBox::홍단, "홍단", QColor::fromRgbF(1, 0, 0, 1), {"05.png", "09.png", "01.png"}},
        {EventBox::청단, "청단", QColor::fromRgbF(0, 0, 1, 1), {"21.png", "33.png", "37.png"}},
        {EventBox::고도리, "고도리", QColor::fromRgbF(0, 1, 0, 1), {"04.png", "12.png", "29.png"}},
    };
    for (const auto& [box, name, colour, faces] : sets) {
        SCOPED_TRACE(name.toStdString());
        player.played.clear();
        events->StartRoutine(events->WindowCardOpen(int(box)));
        driver.Step();
        EXPECT_TRUE(driver.Visible("EventBox/홍단"));
        EXPECT_EQ(Word("홍단", "Text1"), name);
        QObject* text = FindByName(driver.Find("EventBox/홍단"), u"Text1");
        EXPECT_EQ(text->property("color").value<QColor>(), colour);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Picture(FindByName(driver.Find("EventBox/홍단"), QString::number(i + 1))).fileName(), faces[i]);
        ASSERT_EQ(player.played.size(), 1);
        EXPECT_TRUE(player.played[0].startsWith(name));
        driver.RunFor(2.1);
        EXPECT_FALSE(driver.Visible("EventBox/홍단"));
    }
    player.played.clear();
    // The panel was hidden by the last set, so a picture shown here could only come from this
    // call.
    events->StartRoutine(events->WindowCardOpen(int(EventBox::오광)));
    driver.Step();
    EXPECT_FALSE(driver.Visible("EventBox/홍단"));
    ASSERT_EQ(player.played.size(), 1);
    EXPECT_TRUE(player.played[0].startsWith("오광"));
}

}  // namespace
}  // namespace cardroom
