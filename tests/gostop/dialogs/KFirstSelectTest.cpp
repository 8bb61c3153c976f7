// The first pick by real clicks: the card sent, both picks revealed, the
// cards locked and the first player marked until the panel closes.
#include "gostop/dialogs/KFirstSelect.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "view/GostopViewFixture.h"

namespace cardroom {
namespace {

// Plays one first pick from opening to closing on the loaded table, with the test acting as the
// server. A click only sends a packet; the cards turn over and move once SetResult has been called
// for each seat, and the SetFirst routine then marks the first player and closes the panel. The
// stages must run in this order, because each is checked against what the one before it left on
// the table.
class KFirstSelectTest : public test::GostopViewTest {};

TEST_F(KFirstSelectTest, APickIsSentTheTwoRevealedCardsMoveApartAndTheFirstPlayerIsMarked) {
    ASSERT_TRUE(LoadTable());
    auto* pick = KFirstSelect::Instance();
    ASSERT_TRUE(pick);
    const QString card = "FirstSelect/Panel/Cards/%1";
    const QPointF home3 = driver.Find(card.arg(3))->position();
    const QPointF home1 = driver.Find(card.arg(1))->position();

    pick->WindowOpen("3,17,30,41");
    driver.Step();
    EXPECT_TRUE(driver.Visible("FirstSelect/Panel"));
    EXPECT_FALSE(driver.Visible("ZoomOpen")) << "no zoom during the pick";
    EXPECT_EQ(player.played, QStringList{"GM_StartMission.wav"});
    EXPECT_EQ(PictureOf(card.arg(2)), "back.png");

    ASSERT_TRUE(driver.Click(card.arg(3)));
    EXPECT_EQ(TakeSent(),
              QStringList{QString::fromStdString(KMatgoWriteProtocols{}.WRITE_PT_MATGO_FIRST_SELECT_DONE(kSeat, 3))});
    EXPECT_EQ(PictureOf(card.arg(3)), "back.png") << "nothing changes before the server answers";

    // SetResult takes the seat and then the card's place counted from 1. Place 3 of "3,17,30,41"
    // is card 30 and place 1 is card 3, hence 30.png and 03.png below.
    pick->SetResult(0, 3);
    pick->SetResult(1, 1);
    driver.Step();
    EXPECT_EQ(PictureOf(card.arg(3)), "30.png");
    EXPECT_EQ(PictureOf(card.arg(1)), "03.png");
    EXPECT_EQ(driver.Find(card.arg(3))->position(), home3 + QPointF(0, 10)) << "the player's pick comes down";
    EXPECT_EQ(driver.Find(card.arg(1))->position(), home1 - QPointF(0, 10)) << "the opponent's goes up";
    EXPECT_EQ(pick->done, 2);
    for (int n = 0; n < 4; ++n) EXPECT_FALSE(pick->IsPressable(n)) << n;
    // A direct call passes by the button, so the lock has to hold in the handler too.
    pick->PressCard(1);
    EXPECT_TRUE(TakeSent().isEmpty());

    player.played.clear();
    pick->StartRoutine(pick->SetFirst(0));
    driver.Step();
    EXPECT_TRUE(driver.Visible("First0"));
    EXPECT_FALSE(driver.Visible("First1"));
    EXPECT_EQ(player.played, QStringList{"GM_StartBtn.wav"});
    // The closing is pinned from both sides: still open after 2.8 s, gone by 2.8 + 0.3 = 3.1 s.
    driver.RunFor(2.8);
    EXPECT_TRUE(driver.Visible("FirstSelect/Panel"));
    driver.RunFor(0.3);
    EXPECT_FALSE(driver.Visible("FirstSelect/Panel"));
    EXPECT_TRUE(driver.Visible("ZoomOpen"));

    // The next pick starts from face-down cards at home.
    pick->WindowOpen("0,1,2,3");
    EXPECT_EQ(PictureOf(card.arg(3)), "back.png");
    EXPECT_EQ(driver.Find(card.arg(3))->position(), home3);
    EXPECT_TRUE(pick->IsPressable(2));
    EXPECT_FALSE(driver.Visible("First0"));
}

TEST_F(KFirstSelectTest, APickOfOtherThanFourCardsIsDropped) {
    ASSERT_TRUE(LoadTable());
    auto* pick = KFirstSelect::Instance();
    // Three and five numbers fail on the count; "1,2,3,99" has the right count and fails on its
    // last card number.
    for (const QString text : {"1,2,3", "1,2,3,4,5", "1,2,3,99", ""}) {
        pick->WindowOpen(text);
        EXPECT_FALSE(driver.Visible("FirstSelect/Panel")) << text.toStdString();
    }
    pick->SetResult(0, 5);
    EXPECT_EQ(pick->done, 0);
}

}  // namespace
}  // namespace cardroom
