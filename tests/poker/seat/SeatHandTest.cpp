/*
 * Plays single seats of a table through a hand: bets with balloon, sound and chips, the sweep to
 * the pot, blinds, turn highlight, hand name, winner display and reset. A test calls Load, seats a
 * player with Sat and then calls the PlayerCtrl methods directly. It reads the seat's fields, the
 * named items on it, the clips in player.played and the chip nodes on the 3D stage. Time passes
 * only in Step and RunFor, so flights and timed displays can be stopped half-way. Two further
 * tests cover the functions that translate, colour and rank a hand name, without a scene.
 */
#include "SeatTable.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "shell/log/WWWLocated.h"

namespace cardroom::test {
namespace {

// The winner bursts on the stage.
int Bursts(const Stage3D& stage) {
    // A burst is recognised only by its scale of exactly 4 on each axis, so another node with that
    // scale would be counted too.
    int n = 0;
    for (Node3D* node : stage.findChildren<Node3D*>())
        if (node->scale() == QVector3D(4, 4, 4)) ++n;
    return n;
}

// Adds shortcuts for seating a player and reading the balloon and the chip stacks.
class SeatHandTest : public SeatTableTest {
protected:
    void SetUp() override {
        SeatTableTest::SetUp();
        // The language is static and some tests switch it to "eng". It is set here and again in
        // TearDown, which also runs after a failed ASSERT, so no test hands its language to the
        // next.
        WWWLocated::language = "kor";
    }
    void TearDown() override {
        WWWLocated::language = "kor";
        SeatTableTest::TearDown();
    }
    // Needs a finished Load, since the seat must exist. The ready flag is set by hand after
    // AddPlayer.
    PlayerCtrl& Sat(int i, const QString& nick = "바람의노래") {
        Seat(i)->AddPlayer(nick, 1, 100000, 0, false);
        Seat(i)->ready = true;
        return *Seat(i);
    }
    // Only the file name is compared, so the asset folder in front of it does not matter.
    QString Balloon(int i) const { return Part(i, "Panel/Bet")->property("source").toUrl().fileName(); }
    // The money on each of the five stacks in betting order, 0 for an unused one.
    QList<double> Stacks(int i) const {
        QList<double> out;
        for (int k = 0; k < 5; ++k) out.append(Seat(i)->GetChipCtrl(k)->GetMoney());
        return out;
    }
};

TEST_F(SeatHandTest, AnActionShowsItsWordAmountBalloonAndChips) {
    Load();
    // One row per action. An all-in overrides the action: attr 6 with allin 1 gives the word ALLIN
    // and betting 10, not 6. Attr 5 has no word, so its log line is the amount with the space left
    // in front. A null clip means that the sound is not checked for that row.
    struct Case {
        int attr, allin;
        double money;
        const char *word, *amount, *balloon, *clip, *log;
        int betting;
    } cases[] = {
        {6, 0, 500, "CALL", "500", "06_call.png", "mm_call.wav", "콜 500", 6},
        {4, 0, 2000, "RAISE", "2,000", "04_half.png", "mm_raise.wav", "레이즈 2,000", 4},
        {0, 0, 0, "CHECK", "", "00_check.png", "mm_check.wav", "체크", 0},
        {6, 1, 7000, "ALLIN", "7,000", "10_allin.png", "mm_allin.wav", "올인 7,000", 10},
        {5, 0, 300, "", "300", "05_full.png", nullptr, " 300", 5},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each case takes a fresh seat, because bets on one seat would go on to stack 1, 2 and so
        // on and the comparison with a single filled stack would fail.
        PlayerCtrl& s = Sat(i);
        // Cleared so that the first entry is the clip of this action and not of the case before.
        player.played.clear();
        EXPECT_EQ(s.SetBaloon(c.attr, c.allin, c.money), c.log) << c.word;
        EXPECT_TRUE(Shown(i, "Panel/Bet"));
        EXPECT_EQ(Balloon(i), c.balloon);
        EXPECT_EQ(TextOf(i, "Panel/Bet/1"), c.word);
        EXPECT_EQ(TextOf(i, "Panel/Bet/2"), c.amount);
        EXPECT_EQ(s.betting, c.betting);
        EXPECT_EQ(s.bettingMoney, int(c.money));
        EXPECT_EQ(s.allin, c.allin > 0);
        if (c.clip) {
            EXPECT_EQ(player.played.value(0), c.clip) << c.word;
        }
        if (c.money > 0) {
            EXPECT_EQ(Stacks(i), (QList<double>{c.money, 0, 0, 0, 0}));
            EXPECT_TRUE(player.played.contains("chip2.wav"));
            EXPECT_EQ(TextOf(i, "Panel/BetMoney/Text"), c.amount);
        } else {
            // A check puts no chips down, so the bet label stays hidden although the balloon is
            // shown.
            EXPECT_FALSE(Shown(i, "Panel/BetMoney"));
        }
        ++i;
    }
}

TEST_F(SeatHandTest, AnAllInSaysItThenTheBackingSound) {
    Load();
    Sat(2).SetBaloon(6, 1, 7000);
    // Only the first two clips are compared, in order; further sounds may follow them.
    EXPECT_EQ(player.played.mid(0, 2), (QStringList{"mm_allin.wav", "allin_back.wav"}));
}

TEST_F(SeatHandTest, AFoldShowsNoAmountAndFoldsTheHand) {
    Load();
    PlayerCtrl& s = Sat(3);
    // Gives the seat a face-down hand, which the fold then darkens and removes.
    s.ReadCards();
    EXPECT_EQ(s.SetBaloon(7, 0, 0), "다이");
    EXPECT_EQ(TextOf(3, "Panel/Bet/1"), "FOLD");
    EXPECT_EQ(TextOf(3, "Panel/Bet/2"), "");
    EXPECT_TRUE(s.GetDie());
    EXPECT_EQ(Part(3, "Panel/BackCards")->property("tint").value<QColor>(), QColor(51, 51, 51))
        << "the fold view darkens the face-down hand";
    EXPECT_TRUE(player.played.contains("mm_fold.wav"));
    // The dark cards stay for a moment and are gone after 1.1 s.
    d->RunFor(1.1);
    EXPECT_FALSE(Shown(3, "Panel/BackCards"));
}

TEST_F(SeatHandTest, BetsOfARoundFillTheFiveStacksThenTheLastOneAgain) {
    Load();
    PlayerCtrl& s = Sat(1);
    // Six bets from 100 to 600. The first five take a stack each; the sixth joins the last one, so
    // stack 4 holds 500 + 600 = 1100 and the total is 2100.
    for (int bet = 1; bet <= 6; ++bet) s.PutChip(bet * 100);
    EXPECT_EQ(Stacks(1), (QList<double>{100, 200, 300, 400, 1100}));
    EXPECT_DOUBLE_EQ(s.GetTotalChipMoney(), 2100);
    EXPECT_DOUBLE_EQ(s.chipMoney, 2100);
    EXPECT_EQ(TextOf(1, "Panel/BetMoney/Text"), "2,100");
    // Each stack drops its chips at its own anchor, under a root named for it.
    for (int k = 0; k < 5; ++k) {
        Node3D* root = s.GetChipCtrl(k)->GetChipRoot();
        ASSERT_TRUE(root) << k;
        // The name is built from seat and stack number, here ChipRoot1_0 to ChipRoot1_4. Another
        // test searches the stage for leftovers by this prefix.
        EXPECT_EQ(root->objectName(), QStringLiteral("ChipRoot1_%1").arg(k));
        EXPECT_LT((root->worldPosition() - s.startChipPos[std::size_t(k)]).length(), 0.001f);
        EXPECT_FALSE(root->childNodes().isEmpty());
    }
    s.RoundReset();
    // With the slot back at 0 the next round starts at the first stack again.
    EXPECT_EQ(s.chipSlot, 0);
    EXPECT_FALSE(Shown(1, "Panel/BetMoney"));
    EXPECT_FALSE(Shown(1, "Panel/Bet"));
}

TEST_F(SeatHandTest, TheBetsGoToThePotAnchorOfTheirRound) {
    Load();
    PlayerCtrl& s = Sat(5);
    s.PutChip(1000);
    s.PutChip(500);
    // A QPointer turns null when the node is deleted, which is how the end of the flight is seen
    // below.
    QPointer<Node3D> root = s.GetChipCtrl(0)->GetChipRoot();
    ASSERT_TRUE(Shown(5, "Panel/BetMoney"));
    s.ChipsToDealer(2);
    // Antes are swept alone, with no round's end after them: their total goes with the chips.
    EXPECT_FALSE(Shown(5, "Panel/BetMoney")) << "the bet label stays over a seat with nothing in front of it";
    // The 2 passed to ChipsToDealer picks this anchor, so the chips must head for the place of
    // that round.
    const QVector3D pot = Slot().dealerChipRoot->GetChipCtrl(0, 2)->Anchor()->worldPosition();
    // At 0.25 s the root is under way and nearer to the pot than its start; at 0.65 s in total it
    // has arrived and is deleted, and the seat's chip total is 0.
    d->RunFor(0.25);
    ASSERT_TRUE(root);
    EXPECT_LT((root->worldPosition() - pot).length(), (s.startChipPos[0] - pot).length());
    d->RunFor(0.4);
    EXPECT_FALSE(root) << "the stack's root goes when it reaches the pot";
    EXPECT_DOUBLE_EQ(s.GetTotalChipMoney(), 0);
}

// The next round's first bet reuses stack 0: while the last round's chips
// still fly to the pot, or before the freeze of the earlier bet is due.
TEST_F(SeatHandTest, ABetOnAStackWhoseLastChipsAreLeavingKeepsAndSettlesItsOwnChips) {
    Load();
    // The end of a round: the sweep starts the flight, then the reset sets chipSlot to 0, so the
    // following PutChip uses stack 0 while its old chips may still be in the air.
    auto nextRound = [&](PlayerCtrl& s) {
        s.ChipsToDealer(0);
        s.RoundReset();
    };
    // One flag per chip under the root; a frozen chip has a kinematic body and no longer reacts to
    // forces.
    auto kinematic = [](Node3D* root) {
        QList<bool> out;
        for (Node3D* chip : root->childNodes()) out.append(chip->body()->kinematic());
        return out;
    };
    PlayerCtrl& flying = Sat(5);
    flying.PutChip(1000);
    d->RunFor(1);
    nextRound(flying);
    d->RunFor(0.2);
    // Placed 0.2 s into the flight. The stack must get a new root, and the money must be 700
    // alone, not 1700.
    flying.PutChip(700);
    QPointer<Node3D> root = flying.GetChipCtrl(0)->GetChipRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(Stacks(5), (QList<double>{700, 0, 0, 0, 0}));
    EXPECT_EQ(TextOf(5, "Panel/BetMoney/Text"), "700");
    const qsizetype dropped = root->childNodes().size();
    d->RunFor(0.5);  // the flight has ended
    ASSERT_TRUE(root);
    // The flight's end may delete only the root it carried. The new root must still be the stack's
    // current one, with as many chips as were dropped.
    EXPECT_EQ(flying.GetChipCtrl(0)->GetChipRoot(), root.data());
    EXPECT_EQ(root->childNodes().size(), dropped);
    EXPECT_DOUBLE_EQ(flying.GetTotalChipMoney(), 700);
    nextRound(flying);
    d->RunFor(0.2);
    // The search follows at once with no step between, so the reset itself has to clear both the
    // flying root and the stack's own.
    flying.GameReset(true);  // a flight stopped half-way takes its chips along
    for (Node3D* node : stage->findChildren<Node3D*>())
        EXPECT_FALSE(node->objectName().startsWith("ChipRoot5_")) << node->objectName().toStdString();

    PlayerCtrl& landed = Sat(6);
    landed.PutChip(1000);
    nextRound(landed);
    d->RunFor(1);
    // Dropped 1 s after the first bet. Running 2.1 s more reaches 3.1 s on the first bet's clock,
    // when its freeze would be due, but only 2.1 s on this bet's clock. One second later its own 3
    // s have passed and every chip must be frozen.
    landed.PutChip(500);
    root = landed.GetChipCtrl(0)->GetChipRoot();
    ASSERT_TRUE(root);
    d->RunFor(2.1);  // 3 s after the first bet: the new chips are not stopped where they are
    EXPECT_FALSE(kinematic(root).contains(true));
    d->RunFor(1);  // 3 s after their own bet
    EXPECT_FALSE(kinematic(root).contains(false));
}

TEST_F(SeatHandTest, TheBlindMarkAndItsBalloonTexts) {
    Load();
    PlayerCtrl& s = Sat(2);
    // The second argument chooses the blind: 1 is the big one (BB, violet), 0 the small one (SB,
    // orange). The amount goes into the balloon's text, which stays hidden until something else
    // shows the balloon.
    s.SetBlind(true, 1, 200);
    EXPECT_TRUE(Shown(2, "Mark/Blind"));
    EXPECT_EQ(Part(2, "Mark/Blind")->property("tint").value<QColor>(), QColor("#9884FF"));
    EXPECT_EQ(Part(2, "Mark/Blind")->property("source").toUrl().fileName(), "1_bb.png");
    EXPECT_EQ(TextOf(2, "Panel/Bet/1"), "BB");
    EXPECT_EQ(TextOf(2, "Panel/Bet/2"), "200");
    EXPECT_FALSE(Shown(2, "Panel/Bet")) << "the balloon is not shown by the blind";
    s.SetBlind(true, 0, 100);
    EXPECT_EQ(Part(2, "Mark/Blind")->property("tint").value<QColor>(), QColor("#FF8E3E"));
    EXPECT_EQ(TextOf(2, "Panel/Bet/1"), "SB");
    s.SetBlind(false, 1, 100);
    EXPECT_FALSE(Shown(2, "Mark/Blind"));
    s.SetBoss(true);
    EXPECT_TRUE(Shown(2, "Mark/Boss"));
}

TEST_F(SeatHandTest, TheTurnHighlightGrowsTheSeatForHalfASecond) {
    Load();
    PlayerCtrl& s = Sat(7);
    s.SetSequence(true);
    // The seat grows from 1.1 to 1.14. At 0.25 s it is between the two, at 0.75 s it has reached
    // the end value.
    d->RunFor(0.25);
    EXPECT_GT(s.scale(), 1.1);
    EXPECT_LT(s.scale(), 1.14);
    d->RunFor(0.5);
    EXPECT_NEAR(s.scale(), 1.14, 1e-5);
    s.SetSequence(false);
    // Switching off takes effect at once, without a step.
    EXPECT_NEAR(s.scale(), 1.1, 1e-5);
}

// The language is an argument here, so the static setting plays no part. Known hand names are
// replaced and the rest of the text stays, as "A" does. With two names in one text, "플러쉬 포카드",
// only the flush is translated and it also gives the colour. A name without a translation comes
// back unchanged.
TEST(SeatTraceTest, HandNamesInKoreanAndTranslated) {
    const struct {
        const char* received;
        const char* language;
        const char* shown;
        QColor color;
    } cases[] = {
        {"A 원페어", "kor", "A 원페어", Qt::black},
        {"A 원페어", "eng", "A One P", Qt::black},
        {"K 풀하우스", "eng", "K Full H", QColor(0, 0, 255)},
        {"플러쉬 포카드", "eng", "Flush 포카드", QColor(0, 0, 255)},
        {"로티플", "eng", "RS Flush", QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f, 1)},
        {"하이", "eng", "하이", Qt::black},
    };
    for (const auto& c : cases) {
        const TraceShown t = TranslateTrace(c.received, c.language);
        EXPECT_EQ(t.text, c.shown) << c.received;
        EXPECT_EQ(t.color, c.color) << c.received;
    }
}

// The expected strengths fit steps of 20 per category plus the card, with 7 counting as 6, 10 as 9
// and A as 13: a pair of aces is 20 + 13 = 33, a straight to the 10 is 80 + 9 = 89, a flush to the
// J is 140 + 10 = 150. Names without a card give the bare category value, and an empty name gives
// 0.
TEST(SeatTraceTest, CategoryColourAndStrengthOfAHandName) {
    const QColor yellow = QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f, 1);
    const struct {
        const char* trace;
        QColor color;
        int degree;
    } cases[] = {
        {"A 원페어", Qt::black, 33},
        {"K 투페어", Qt::black, 52},
        {"7 트리플", QColor(0, 255, 0), 66},
        {"10 스트레이트", QColor(0, 255, 0), 89},
        {"Q 풀하우스", QColor(0, 0, 255), 111},
        {"J 플러쉬", QColor(0, 0, 255), 150},
        {"포카드", QColor(255, 0, 0), 120},
        {"9 스티플", yellow, 168},
        {"로티플", yellow, 180},
        {"", Qt::black, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TraceCategoryColor(c.trace), c.color) << c.trace;
        EXPECT_EQ(TraceDegree(c.trace), c.degree) << c.trace;
    }
}

TEST_F(SeatHandTest, TheHandNameShownOnTheSeat) {
    Load();
    PlayerCtrl& s = Sat(0);
    // Stores text and colour only. SetTrace is the call that makes the name visible.
    s.SetPreTrace("A 원페어");
    EXPECT_EQ(s.traceColor, QColor(Qt::black));
    EXPECT_FALSE(Shown(0, "Panel/Trace"));
    s.SetTrace();
    EXPECT_TRUE(Shown(0, "Panel/Trace"));
    EXPECT_EQ(s.GetTrace(), "A 원페어");
    WWWLocated::language = "eng";
    s.SetPreTrace("A 원페어");
    s.SetTrace();
    EXPECT_EQ(s.GetTrace(), "A One P");
    EXPECT_EQ(s.GetTraceToDegree(), 33) << "the strength reads the name as received";
}

TEST_F(SeatHandTest, TheEndOfAHandAndTheNextHandsReset) {
    Load();
    PlayerCtrl& s = Sat(6, "새벽세시의올인전문가");
    // The win display starts from earnMoney and ends at money, so the box runs from 150,000 to
    // 250,000 below.
    s.money = 250000;
    s.earnMoney = 150000;
    s.SetWinner();
    EXPECT_TRUE(Shown(6, "Panel/Winner"));
    // Counted before the clock moves, so that the later count of 0 proves a burst that ended and
    // not one that never started.
    ASSERT_EQ(Bursts(*stage), 1);
    s.StartFxEffect(1, s.GetUserName(), 5000000);
    EXPECT_TRUE(Shown(6, "Fx/Stiple"));
    EXPECT_EQ(TextOf(6, "Fx/Stiple/NameText"), "새벽세시의올인전문가");
    EXPECT_EQ(TextOf(6, "Fx/Stiple/MoneyText"), "5,000,000");
    // Kind 3 must not disturb the running display: the one opened by kind 1 is still visible two
    // seconds later.
    s.StartFxEffect(3, "x", 1);
    s.SetRoundEvent(0, 30000);
    EXPECT_EQ(TextOf(6, "Panel/PanText"), "Round Event 30,000");
    s.StartRoutine(s.IEarnMoneyOutput());
    d->Step();
    EXPECT_EQ(TextOf(6, "Panel/Box/MoneyText"), "150,000");
    // The figure has finished counting by now while the effect panel is still up; another second
    // closes the panel, the round text and the burst.
    d->RunFor(2.1);
    EXPECT_EQ(TextOf(6, "Panel/Box/MoneyText"), "250,000");
    EXPECT_TRUE(Shown(6, "Fx/Stiple"));
    d->RunFor(1);
    EXPECT_FALSE(Shown(6, "Fx/Stiple"));
    EXPECT_FALSE(Shown(6, "Panel/PanText"));
    EXPECT_EQ(Bursts(*stage), 0) << "the burst ends by itself";

    // The win/loss figure of the side widgets, closed by the next hand.
    s.EarnMoneyOutput();
    EXPECT_TRUE(Shown(6, "Panel/EarnMoney/EarnPanel"));
    EXPECT_EQ(Part(6, "Panel/EarnMoney/EarnPanel/EarnMark")->property("source").toUrl().fileName(), "4_gain.png");
    ASSERT_TRUE(qobject_cast<LnPreFoldButton*>(s.GetPreFoldButton())) << "the betting menu finds its switch";

    // A reset in the middle of the timed displays ends them too.
    s.PutChip(800);
    s.SetBaloon(6, 0, 800);
    s.SetBlind(true, 1, 200);
    s.SetBoss(true);
    s.cards.cardNum = {1, 2, -1, -1};
    s.StartFxEffect(0, "x", 1);
    s.StartRoutine(s.IEarnMoneyOutput());
    d->Step();
    s.GameReset(true);
    for (const char* part : {"Panel/Bet", "Panel/BetMoney", "Mark/Blind", "Mark/Boss", "Fx/Fourcard", "Panel/Winner",
                             "Panel/EarnMoney/EarnPanel", "Panel/Trace", "Panel/BackCards", "Panel/OpenCards"})
        EXPECT_FALSE(Shown(6, part)) << part;
    // The routine was stopped while the box was still counting, so the reset itself must write the
    // full money back.
    EXPECT_EQ(TextOf(6, "Panel/Box/MoneyText"), "250,000");
    // An empty card place is -1.
    EXPECT_EQ(s.cards.cardNum, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(s.bettingMoney, 0);
    EXPECT_EQ(s.saveMoney, 250000);
    EXPECT_EQ(Stacks(6), (QList<double>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(s.GetDie());
}

}  // namespace
}  // namespace cardroom::test
