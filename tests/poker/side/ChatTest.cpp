/*
 * Checks three small parts of the table in loaded scenes: the chat line with its quick phrases,
 * the win or loss figure beside a seat, and an item that hides in the sub window. Chat text goes
 * from a field or phrase button into packet 65, sent on the channel given to Create with the seat
 * of that same channel. Seats are read from the slot as frames run, so a test steps the scene
 * after changing one. The chat switch and the sub-window flag are shared by the whole process and
 * are put back afterwards.
 */
#include "SideScene.h"
#include "poker/side/ChatCtrl.h"
#include "poker/side/EarnMoneyOutput.h"
#include "poker/side/SubwinOffUI.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/widgets/ImageNumber.h"

namespace cardroom {
namespace {

// Turns chat back on after each test, since the toggle changes a static switch that would
// otherwise stay off for the tests that follow.
class ChatTest : public test::SideSceneTest {
protected:
    void TearDown() override {
        ChatCtrl::chat = true;
        SideSceneTest::TearDown();
    }
    static QString ToggleText(test::SceneDriver& d) { return d.Text("ChatToggle"); }
    ChatCtrl* Chat(test::SceneDriver& d) { return qobject_cast<ChatCtrl*>(d.Find("ChatCtrl")); }
};

TEST_F(ChatTest, TheLineShowsOnceSeatedAndSendsTypedTextOnTheTablesChannel) {
    // Channel 1 is used so that a packet sent on the default channel 0 would be noticed. A slot of
    // -1 means no seat, and the line appears on the next frame after a seat is given.
    Slot(1).GameReset();
    Slot(1).slot = -1;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    Chat(d)->Create(1);
    d.Step();
    EXPECT_FALSE(d.Visible("ChatRoot")) << "a player without a seat has no chat line";
    Slot(1).slot = 5;
    d.Step();
    ASSERT_TRUE(d.Visible("ChatRoot"));

    // Enter puts the typing into the field; Enter there sends the line.
    d.Key(Qt::Key_Return);
    d.Type("안녕하세요");
    d.Key(Qt::Key_Return);
    EXPECT_EQ(Sent(1), QStringList{R"({"protocol":65,"slot":5,"str":"안녕하세요"})"});
    d.Screenshot("side_chat");
    d.RunFor(0.3);
    EXPECT_EQ(d.Text("ChatField"), "");

    // The send button; white space alone goes nowhere.
    ASSERT_TRUE(d.Click("ChatField"));
    d.Type("   ");
    ASSERT_TRUE(d.Click("ChatSend"));
    // Replaces the spaces, which were not sent, with a text that has quotation marks in it. They
    // must be escaped in the packet or they would end the JSON string early. Two packets in total
    // show that the blank line added none.
    d.Find("ChatField")->setProperty("text", QStringLiteral("좋은 패 \"들어와\""));
    ASSERT_TRUE(d.Click("ChatSend"));
    EXPECT_EQ(Sent(1).size(), 2);
    EXPECT_EQ(Sent(1).last(), R"({"protocol":65,"slot":5,"str":"좋은 패 \"들어와\""})");
    EXPECT_TRUE(Sent(0).isEmpty());

    // The toggle switches the seats' balloons off for the process and hides the line.
    ASSERT_TRUE(d.Click("ChatToggle"));
    EXPECT_FALSE(ChatCtrl::chat) << "the seats' balloons follow";
    EXPECT_EQ(ToggleText(d), "채팅켜기");
    EXPECT_FALSE(d.Visible("ChatPanel"));
    ASSERT_TRUE(d.Click("ChatToggle"));
    EXPECT_TRUE(ChatCtrl::chat);
    EXPECT_EQ(ToggleText(d), "채팅끄기");
    EXPECT_TRUE(d.Visible("ChatPanel"));
    d.Resize({720, 1280});
    d.Step(2);
    d.Screenshot("side_chat_portrait");
    ASSERT_TRUE(d.Click("ChatSend")) << "the line keeps its buttons on a phone";
}

// The two channels hold different seats, 3 and 7, so a packet that mixed one channel's number with
// the other's seat would fail the comparison.
TEST_F(ChatTest, QuickPhrasesGoOutOnTheTablesChannelWithThatChannelsSeat) {
    Slot(0).slot = 3;
    Slot(1).GameReset();
    Slot(1).slot = 7;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    Chat(d)->Create(1);
    d.Step();
    ASSERT_TRUE(d.Click("ChatQuick"));
    ASSERT_TRUE(d.Visible("ChatBoxPanel"));
    d.Step(2);
    d.Screenshot("side_chatbox");
    QQuickItem* rows = d.Find("ChatPhrases");
    ASSERT_GE(rows->childItems().size(), 10) << "one button per line of Chat/poker.txt";
    EXPECT_EQ(rows->childItems()[0]->property("text").toString(), "안녕하세요! 반갑습니다.");
    // Phrase buttons are reached by position, so a point 20 by 20 inside the first row is
    // converted to scene coordinates before the click. Choosing a phrase sends it and closes the
    // box in one go.
    ASSERT_TRUE(d.ClickAt(rows->childItems()[0]->mapToScene(QPointF(20, 20))));
    EXPECT_FALSE(d.Visible("ChatBoxPanel"));
    EXPECT_TRUE(Sent(0).isEmpty());
    EXPECT_EQ(Sent(1), QStringList{R"({"protocol":65,"slot":7,"str":"안녕하세요! 반갑습니다."})"});
}

TEST_F(ChatTest, TheBrowserBuildTypesIntoItsOwnField) {
    // Set before the scene is loaded so that the platform is already known when the chat line
    // chooses between its two fields.
    ShellHooks::Instance().platform = [] { return QStringLiteral("browser"); };
    Slot().slot = 1;
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    Chat(d)->Create(0);
    d.Step();
    EXPECT_FALSE(d.Visible("ChatField"));
    ASSERT_TRUE(d.Visible("ChatFieldGL"));
    d.Find("ChatFieldGL")->setProperty("text", QStringLiteral("hi"));
    d.Key(Qt::Key_Return);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":65,"slot":1,"str":"hi"})"});
    EXPECT_EQ(d.Text("ChatFieldGL"), "");
}

TEST_F(ChatTest, TheWinLossNumberShowsItsMarkAndHidesAfterThreeSeconds) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    QQuickItem* seat = d.Find("Seat0");
    auto* earn = qobject_cast<EarnMoneyOutput*>(FindByPath(seat, u"Earn"));
    ASSERT_TRUE(earn);
    auto* panel = qobject_cast<QQuickItem*>(FindByPath(earn, u"EarnPanel"));
    auto* mark = qobject_cast<QQuickItem*>(FindByPath(panel, u"EarnMark"));
    // Lists the visible places by object name, so the string tells how many characters the number
    // takes and not which digits they are. For 50,000 that is five digits and a comma, six places.
    auto shownDigits = [&] {
        QString out;
        for (QQuickItem* place : qobject_cast<QQuickItem*>(FindByPath(panel, u"EarnNumber/Root"))->childItems())
            if (place->isVisible()) out += place->objectName() + ' ';
        return out.trimmed();
    };
    earn->Output(-1'234'567);
    d.Step();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(mark->property("source").toString().endsWith("5_loss.png"));
    EXPECT_EQ(shownDigits(), "1 2 3 4 5 6 7 8 9") << "seven digits and two commas, no minus";
    d.Screenshot("side_earn");  // lays the places out
    // A long number shrinks beside the mark, inside the seat.
    auto* digits = qobject_cast<QQuickItem*>(FindByPath(panel, u"EarnNumber/Root"));
    // The implicit width is what the digits need before any shrinking, and mapping to the scene
    // applies the scale. The rectangle is therefore the size as drawn, and the half unit below
    // allows for rounding.
    const QRectF shown = digits->mapRectToScene(QRectF(0, 0, digits->implicitWidth(), digits->height()));
    EXPECT_FALSE(shown.intersects(mark->mapRectToScene(QRectF(0, 0, mark->width(), mark->height()))));
    EXPECT_LE(shown.right(), panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).right() + 0.5);
    earn->Output(50'000);
    EXPECT_TRUE(mark->property("source").toString().endsWith("4_gain.png"));
    EXPECT_EQ(shownDigits(), "1 2 3 4 5 6");
    d.RunFor(1);
    // The same amount again one second later must restart the clock. After 2.9 s more the first
    // figure would have been gone for 0.9 s, and at 3.1 s the second one goes as well.
    earn->Output(50'000);
    d.RunFor(2.9);
    EXPECT_TRUE(panel->isVisible()) << "each number gets its own 3 s";
    d.RunFor(0.2);
    EXPECT_FALSE(panel->isVisible());
    // Nothing won or lost shows no figure at all, and takes down one on show.
    earn->Output(-300);
    // 0.4 is not zero but has no whole unit to show, so it counts as nothing and also removes the
    // loss of 300 still on screen.
    earn->Output(0.4);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace cardroom

namespace cardroom {
namespace {

// Loads the same two items once in the main window and once in the sub window. The flag is set
// before loading, and the item without off stays visible in both, so hiding needs the mark and the
// sub window together.
TEST(SubwinOffUITest, TheSubWindowHidesWhatIsMarkedOff) {
    for (const bool sub : {false, true}) {
        MyInfo::Instance().subWindow = sub;
        test::SceneDriver d;
        ASSERT_TRUE(d.LoadSource(R"(
            import QtQuick
            import Cardroom.Poker
            Item {
                SubwinOffUI { objectName: "Off"; off: true; width: 10; height: 10 }
                SubwinOffUI { objectName: "Kept"; width: 10; height: 10 }
            })"));
        d.Step();
        EXPECT_EQ(d.Visible("Off"), !sub);
        EXPECT_TRUE(d.Visible("Kept"));
    }
    MyInfo::Instance().subWindow = false;
}

}  // namespace
}  // namespace cardroom
