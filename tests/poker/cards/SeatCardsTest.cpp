/*
 * Drives one seat's hand through flipping, folding, showdown lighting and the pocket pair effect,
 * and checks what the scene then shows. The tests write card codes straight into the seat and call
 * its methods, so no deal has to run first. A flip takes several frames, so tests wait for `open`
 * before they fold or inspect the hand. Where a test loops over cases, it tears the fixture down
 * and sets it up again, so that each case gets a fresh table.
 */
#include "CardTable.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/cards/TraceEffect.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

class SeatCardsTest : public CardTableTest {
protected:
    // The player at screen seat 4, in the hand, holding these cards.
    SeatCards& Mine(std::array<int, 4> codes) {
        // The slot is marked as in the hand by hand here, since no deal has run to do it. The
        // codes go directly into `cardNum`, where -1 stands for a place without a card.
        Slot().ready = true;
        SeatCards& c = seats[4]->cards;
        c.cardNum = codes;
        return c;
    }
    bool Shown(SeatCards& c, int k) { return c.openCardCtrl[std::size_t(k)]->IsShown(); }
    QColor Tint(SeatCards& c, int k) { return c.openCardCtrl[std::size_t(k)]->GetColor(); }
};

TEST_F(SeatCardsTest, AHoldemHandFlipsTwoCardsAndAnOmahaHandFour) {
    for (HoldemType type : {HoldemType::Normal, HoldemType::Omaha}) {
        Slot().holdemType = type;
        Load();
        // All four codes are filled in for both game types, so in the two-card game the last two
        // places must stay hidden although they hold valid codes.
        SeatCards& c = Mine({0, 13, 26, 39});
        int traces = 0;
        c.setTrace = [&] { ++traces; };
        c.CardOpen();
        ASSERT_TRUE(d->RunUntil([&] { return c.open; }, 3));
        const int flipped = type == HoldemType::Omaha ? 4 : 2;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Shown(c, k), k < flipped) << k;
            if (k < flipped) {
                EXPECT_EQ(c.openCardCtrl[std::size_t(k)]->cardNum, c.cardNum[std::size_t(k)]);
            }
        }
        // The trace callback runs once for the hand, not once for each card turned.
        EXPECT_EQ(traces, 1);
        EXPECT_FALSE(d->Visible("Seat4/BackCards"));
        EXPECT_TRUE(player.played.contains("paper.wav"));
        TearDown();
        SetUp();
    }
}

TEST_F(SeatCardsTest, AnOpenOrFoldedHandStaysAsItIsButAForcedShowFlipsAgain) {
    Load();
    SeatCards& c = Mine({1, 2, -1, -1});
    c.CardOpen();
    ASSERT_TRUE(d->RunUntil([&] { return c.open; }, 3));
    // New codes are stored while the hand is open, so the card on show tells whether a later call
    // really flipped it: 1 means it did not, 3 means it did.
    c.cardNum = {3, 4, -1, -1};
    c.CardOpen();
    d->RunFor(1);
    EXPECT_EQ(c.openCardCtrl[0]->cardNum, 1) << "a second flip of an open hand does nothing";
    c.CardOpenForce();
    d->RunFor(1);
    EXPECT_EQ(c.openCardCtrl[0]->cardNum, 3);
    EXPECT_EQ(c.openCardCtrl[1]->cardNum, 4);

    SeatCards& other = seats[2]->cards;
    other.cardNum = {5, 6, -1, -1};
    // Another player's hand starts face down and is folded before the flip is asked for. The 1.5
    // seconds cover both the flip that must not come and the second after which the backs go.
    other.ReadCards();
    other.DieAction();
    other.CardOpen();
    d->RunFor(1.5);
    EXPECT_FALSE(d->Visible("Seat2/OpenCards")) << "a folded hand does not flip";
    EXPECT_FALSE(d->Visible("Seat2/BackCards")) << "the folded face-down hand goes after a second";
}

TEST_F(SeatCardsTest, AFlatCardOpenedWithoutACodeShowsTheFourthBack) {
    Load();
    LnCardCtrl* card = seats[0]->cards.openCardCtrl[0];
    // `CardOpen` hands back a routine that has to be passed to `Run` to play. The checks look at
    // it mid-turn after 0.1 seconds and at rest after 0.4.
    card->Run(card->CardOpen(-1, true));
    d->RunFor(0.1);
    EXPECT_GT(card->image()->property("turn").toDouble(), 0) << "it turns edge-on first";
    d->RunFor(0.3);
    // Backs are numbered from 0, so the fourth is 3.png.
    EXPECT_EQ(card->image()->property("source").toUrl().fileName(), "3.png");
    EXPECT_DOUBLE_EQ(card->image()->property("turn").toDouble(), 0);
}

TEST_F(SeatCardsTest, FoldingTheOwnHandOffersAViewButtonThatShowsItForTwoSeconds) {
    Load();
    SeatCards& c = Mine({10, 23, -1, -1});
    c.CardOpen();
    ASSERT_TRUE(d->RunUntil([&] { return c.open; }, 3));
    c.preTrace = "원 페어";
    c.DieAction();
    EXPECT_TRUE(c.preTrace.isEmpty());
    EXPECT_EQ(Tint(c, 0), QColor(51, 51, 51));
    // Face images are named by card code, as 10.png below shows. This hand holds 10 and 23, so
    // 0.png cannot be one of its faces.
    EXPECT_EQ(c.openCardCtrl[0]->image()->property("source").toUrl().fileName(), "0.png") << "turned to the back";
    // Just over the second for which the folded hand stays on the table; the button takes its
    // place after that.
    d->RunFor(1.05);
    EXPECT_FALSE(d->Visible("Seat4/OpenCards"));
    ASSERT_TRUE(d->Visible("Seat4/DieViewButton"));
    EXPECT_EQ(d->Find("Seat4/Avata")->childItems().first()->property("tint").value<QColor>(),
              QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.75f));
    ASSERT_TRUE(d->Click("Seat4/DieViewButton"));
    d->Step();
    EXPECT_TRUE(d->Visible("Seat4/OpenCards"));
    EXPECT_FALSE(d->Visible("Seat4/DieViewButton"));
    EXPECT_EQ(c.openCardCtrl[0]->image()->property("source").toUrl().fileName(), "10.png");
    // Just over the two seconds of viewing. The button then comes back, so the hand can be looked
    // at again.
    d->RunFor(2.05);
    EXPECT_FALSE(d->Visible("Seat4/OpenCards"));
    EXPECT_TRUE(d->Visible("Seat4/DieViewButton"));
}

TEST_F(SeatCardsTest, AZentroBuildShowsTheFoldedFacesFaintInstead) {
    // The build name is set before the table loads. It changes what a fold leaves behind: faint
    // faces, and no button.
    ProjectInfo::Instance().codeName = "ZentroPoker";
    Load();
    SeatCards& c = Mine({10, 23, -1, -1});
    c.CardOpen();
    ASSERT_TRUE(d->RunUntil([&] { return c.open; }, 3));
    c.DieAction();
    d->RunFor(1.05);
    EXPECT_FALSE(d->Visible("Seat4/DieViewButton"));
    EXPECT_TRUE(Shown(c, 0) && Shown(c, 1));
    EXPECT_NEAR(Tint(c, 1).alphaF(), 0.3, 0.01);
    EXPECT_EQ(c.openCardCtrl[1]->cardNum, 23);
}

TEST_F(SeatCardsTest, TheShowdownLightsTheSeatsWinningCardsAndDimsTheRest) {
    Load();
    SeatCards& c = Mine({0, 13, -1, -1});
    // The list holds the five winning cards of the whole table. The hand has 0 and 13, and 13
    // alone is in the list, so the first card dims and the second stays white.
    c.SetTraceCards({13, 20, 30, 40, 50});
    EXPECT_EQ(Tint(c, 0), QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1));
    EXPECT_EQ(Tint(c, 1), QColor(Qt::white));
    // A list with no real card lights nothing, and the card lit a moment ago has to dim.
    c.SetTraceCards({-1, -1});
    EXPECT_EQ(Tint(c, 1), QColor::fromRgbF(0.7f, 0.7f, 0.7f, 1));
    c.die = true;
    // Both codes match this time, so the fold is the one thing that can keep the card from being
    // lit.
    c.SetTraceCards({0, 13});
    EXPECT_NE(Tint(c, 0), QColor(Qt::white)) << "a folded seat is not lit";
}

TEST_F(SeatCardsTest, APocketPairShowsItsEffectAndVoiceForThreeAndAHalfSeconds) {
    struct Case {
        int c1, c2;
        const char* shown;  // nullptr: no effect
        int clip;
    };
    // The clip number is the effect's place in the list of names below, counted from 0: KK is
    // second and plays clip 1. Codes 0 and 12 are an ace and a king, no pair, so neither effect
    // nor voice may come.
    for (const Case& k : {Case{12, 25, "KK", 1}, Case{6, 19, "9", 5}, Case{0, 12, nullptr, -1}}) {
        Load();
        auto* fx = qobject_cast<TraceEffect*>(d->Find("TraceEffect"));
        // `Instance` is shared by the whole program and has to point at the effect of the table
        // just loaded, not at one from an earlier pass.
        ASSERT_EQ(TraceEffect::Instance, fx);
        for (int i = 0; i < 6; ++i) fx->wavEffect.append(QUrl(QStringLiteral("file:///voice/%1.wav").arg(i)));
        SeatCards& c = Mine({k.c1, k.c2, -1, -1});
        c.CardOpen();
        ASSERT_TRUE(d->RunUntil([&] { return c.open; }, 3));
        d->Step();
        for (const char* name : {"AA", "KK", "QQ", "JJ", "10", "9"})
            EXPECT_EQ(d->Visible(QStringLiteral("Seat4/HandFx/") + name), k.shown && QString(name) == k.shown)
                << k.c1 << " " << name;
        // Without an effect the name looked for is "-1.wav", which must be absent.
        EXPECT_EQ(player.played.contains(QStringLiteral("%1.wav").arg(k.clip)), k.clip >= 0);
        d->RunFor(3.55);
        if (k.shown) {
            EXPECT_FALSE(d->Visible(QStringLiteral("Seat4/HandFx/") + k.shown));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(SeatCardsTest, AFaceUpPlaceReportsItsCentreOnTheScreen) {
    Load();
    SeatCards& c = seats[4]->cards;
    // The panel is shown by hand because no cards have been opened; the places report positions
    // even with no hand in them.
    d->Find("Seat4/OpenCards")->setVisible(true);
    d->RunFor(0.1);
    QQuickItem* seat = d->Find("Seat4");
    const QRectF seatRect = seat->mapRectToScene(QRectF(0, 0, seat->width(), seat->height()));
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(seatRect.contains(c.GetOpenCardPosition(k))) << k;
    EXPECT_GT(c.GetOpenCardPosition(1).x(), c.GetOpenCardPosition(0).x());
    // Places run from 0 to 3. An index past them, or a seat not yet loaded, gives the null point.
    EXPECT_EQ(c.GetOpenCardPosition(4), QPointF());
    c.loaded = false;
    EXPECT_EQ(c.GetOpenCardPosition(0), QPointF());
}

TEST_F(SeatCardsTest, HandTextAndStartingHandColours) {
    Load();
    SeatCards& c = Mine({5, 17, -1, -1});
    // Places holding -1 are left out, and the comma after the last card stays.
    EXPECT_EQ(c.GetCardNum2String(), "5,17,");
    const QColor yellow = QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f, 1);
    // Both order and suit are covered. 0 and 12 are ace and king of one suit and give yellow
    // either way round; 0 and 25 are the same ranks in two suits and give green. Queens (11, 24)
    // are yellow but jacks (10, 23) black.
    struct Case {
        int c1, c2;
        QColor colour;
    };
    // Codes: suit * 13 + rank, the ace rank 0 and the king 12.
    for (const Case& k :
         {Case{0, 12, yellow}, Case{12, 0, yellow}, Case{0, 25, QColor(0, 255, 0)}, Case{12, 11, QColor(0, 0, 255)},
          Case{0, 10, QColor(0, 0, 255)}, Case{11, 10, QColor(0, 255, 0)}, Case{0, 13, yellow}, Case{11, 24, yellow},
          Case{10, 23, QColor(Qt::black)}, Case{1, 2, QColor(Qt::black)}, Case{0, 24, QColor(Qt::black)}})
        EXPECT_EQ(HandCardColor(k.c1, k.c2), k.colour) << k.c1 << "," << k.c2;
}

}  // namespace
}  // namespace cardroom::test
