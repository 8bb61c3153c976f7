// The seat view, the card objects and the layout on their own: pile labels,
// hint marks, the turn timer, score marks, bomb dummies, hit sounds and the
// motion streak.
#include "TableFixture.h"

#include "gostop/table/TableKind.h"
#include "platform/Settings.h"
#include "poker/timer/BaTimer.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "shell/state/GameSlot.h"

namespace cardroom::test {
namespace {

using SeatViewTest = TableTest;
const KMatgoWriteProtocols w;

KCardCtrl* PutInto(KTablePostions* layout, QQuickItem* root, int num) {
    KCardCtrl* c = layout->CreateCard(QString::number(num));
    c->setVisible(true);
    c->SetCardNum(num);
    c->Reparent(root);
    return c;
}

void Deal(KPlayerCtrl* seat, KTablePostions* layout, const QList<int>& cards) {
    for (int n : cards) {
        KCardCtrl* c = layout->CreateCard(QString::number(n));
        c->cardNum = n;
        seat->InsertAddMyPae(c);
    }
}

QString Label(KCardCtrl* card) {
    QQuickItem* panel = card ? card->Child(u"Panel") : nullptr;
    if (!panel || !panel->isVisible() || panel->childItems().isEmpty()) return {};
    return panel->childItems().first()->property("text").toString();
}

// The pile's kind that a count label names beside its count.
QString Kind(KCardCtrl* card) {
    QQuickItem* panel = card ? card->Child(u"Panel") : nullptr;
    return panel ? panel->property("kind").toString() : QString();
}

TEST(CardValueTest, PiValues) {
    const std::vector<std::pair<int, int>> cases{{41, 1}, {49, 3}, {0, 0},  {47, 2}, {48, 2}, {32, 1},
                                                 {2, 1},  {39, 1}, {40, 0}, {44, 0}, {36, 0}};
    for (auto [card, value] : cases) EXPECT_EQ(KCardCtrl::PiValue(card), value) << card;
}

TEST_F(SeatViewTest, PiRowsFillEightAtATimeAndTheLastCardCarriesTheCount) {
    LoadTable(false);
    KPlayerCtrl* seat = Seat(0);
    // 32 lies here as the gukjin chosen as pi: one pi, as the server counts it.
    for (int n : {2, 3, 6, 7, 10, 11, 14, 41, 49, 32}) seat->EatCard(PutInto(Layout(), seat->EatRoot(피), n));
    for (int n : {0, 4}) seat->EatCard(PutInto(Layout(), seat->EatRoot(광), n));
    EXPECT_EQ(std::get<0>(seat->GetPiCount(0)), 8);
    EXPECT_EQ(std::get<0>(seat->GetPiCount(1)), 2) << "the 9th pi opens row 2";
    seat->UpdateEatCount();
    const QList<KCardCtrl*> pi = seat->GetEatList(피);
    EXPECT_EQ(Label(pi.last()), "10/<color=#ff0000>13</color>");
    EXPECT_EQ(Label(pi.first()), "");
    EXPECT_EQ(Label(seat->GetEatList(광).last()), "2");
    EXPECT_EQ(Kind(pi.last()), "피");
    EXPECT_EQ(Kind(seat->GetEatList(광).last()), "광");
    // The double pi 32 counts as 열끗 in the 열끗 pile: its label takes the pile's kind.
    seat->EatCard(PutInto(Layout(), seat->EatRoot(열끗), 32));
    seat->UpdateEatCount();
    EXPECT_EQ(Label(seat->GetEatList(열끗).last()), "1");
    EXPECT_EQ(Kind(seat->GetEatList(열끗).last()), "열끗");
    d->Screenshot("gostop_pi_labels");
}

TEST_F(SeatViewTest, HintMarksTimerAndScoreMarks) {
    LoadTable(false);
    d->RunFor(1.5);
    sent.clear();
    KPlayerCtrl* seat = Seat(0);
    Deal(seat, Layout(), {13, 40, 12, 5});
    seat->SortMyPae();
    EXPECT_EQ(seat->HandCards(), (QList<int>{5, 12, 13, 40}));
    seat->SetCardMark("12,13,", "1,0,");
    auto mark = [&](int n) { return seat->FindEatPae(n, -1)->Child(u"Mark"); };
    EXPECT_TRUE(mark(12)->isVisible());
    EXPECT_TRUE(mark(12)->property("source").toString().endsWith("match.png"));
    EXPECT_FALSE(mark(13)->isVisible());

    // The clock runs out on my turn: the first card in sorted order is played.
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(1));
    d->RunFor(seat->timer->tTime + 0.5);
    EXPECT_EQ(sent, QStringList{QString::fromStdString(w.WRITE_PT_MATGO_SELECT_MYPAE_RET(0, 5))});
    EXPECT_FALSE(seat->IsSelecting());
    EXPECT_EQ(seat->HandCards(), (QList<int>{12, 13, 40}));

    Receive(w.WRITE_PT_MATGO_SCORE_INFO(1, 5, 0, 0, 1, 0, 1, 0, 2));
    EXPECT_EQ(seat->scoreText->property("text").toString(), "5점");
    EXPECT_TRUE(seat->goMark->property("source").toString().endsWith("2고.png"));
    EXPECT_TRUE(seat->piBakMark->isVisible());
    Receive(w.WRITE_PT_MATGO_SCORE_INFO(1, 0, 0, 0, 0, 0, 0, 0, 7));
    EXPECT_EQ(seat->scoreText->property("text").toString(), "") << "stolen pi took the points away";
    EXPECT_TRUE(seat->goMark->property("source").toString().endsWith("2고.png")) << "go 7 keeps the mark";
    EXPECT_FALSE(seat->piBakMark->isVisible());
}

// What the arrow and the star mean is told beside the hand the first time
// each shows on this device, while that turn's prompt lasts; never again.
TEST_F(SeatViewTest, EachHintMarkIsExplainedOnceWhileItsFirstPromptLasts) {
    Settings& settings = Settings::Instance();
    const QStringList keys{TableKind::NoteKey("hint_match"), TableKind::NoteKey("hint_sure")};
    for (const QString& k : keys) settings.Remove(k);
    struct Forget {
        Settings& s;
        QStringList keys;
        ~Forget() {
            for (const QString& k : keys) s.Remove(k);
        }
    } forget{settings, keys};
    LoadTable(false);
    d->RunFor(1.5);
    KPlayerCtrl* seat = Seat(0);
    Deal(seat, Layout(), {13, 40, 12, 5});
    const QString note = "GostopTable/Layout/Seat0/HintNote";
    auto told = [&](const char* kind) { return d->FindObject(QStringLiteral("HintNote_%1").arg(kind)) != nullptr; };

    seat->SetCardMark("12,13,", "1,0,");
    EXPECT_FALSE(d->Visible(note)) << "told only while the player chooses";
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(1));
    EXPECT_TRUE(d->Visible(note));
    EXPECT_TRUE(told("match"));
    EXPECT_FALSE(told("sure"));
    d->Screenshot("gostop_hint_note");
    seat->MyPaeSelectActive(false);
    EXPECT_FALSE(d->Visible(note));

    // The next turn shows the arrow again and a star for the first time: only the star is told.
    seat->AllOffCardMark();
    seat->SetCardMark("12,13,", "1,2,");
    seat->MyPaeSelectActive(true);
    EXPECT_TRUE(d->Visible(note));
    EXPECT_TRUE(told("sure"));
    EXPECT_FALSE(told("match"));
    seat->MyPaeSelectActive(false);

    seat->AllOffCardMark();
    seat->SetCardMark("12,13,", "1,2,");
    seat->MyPaeSelectActive(true);
    EXPECT_FALSE(d->Visible(note)) << "each is told once";
}

TEST_F(SeatViewTest, BombDummiesPlayLikeCards) {
    LoadTable(false);
    d->RunFor(1.5);
    sent.clear();
    KPlayerCtrl* seat = Seat(0);
    Deal(seat, Layout(), {8, 9, 10, 30});
    Receive(w.WRITE_PT_MATGO_BOMB_ADDCARD(1, 9, 10, 3, 50));
    EXPECT_EQ(seat->HandCards(), (QList<int>{8, 50, 51, 30}));
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(1));
    ASSERT_TRUE(
        d->Click(QStringLiteral("GostopTable/Layout/Seat0/MyRoot/%1").arg(seat->FindEatPae(50, -1)->objectName())));
    EXPECT_EQ(sent, QStringList{QString::fromStdString(w.WRITE_PT_MATGO_SELECT_MYPAE_RET(0, 50))});
    EXPECT_FALSE(seat->FindEatPae(8, -1)->Child(u"Button")->isEnabled()) << "one choice per prompt";
}

TEST_F(SeatViewTest, PlayedCardsLandOnTheirSlotAndLongFlightsStreakHalfway) {
    LoadTable(false);
    for (int n : {20, 21, 22}) PutInto(Layout(), Layout()->Floor(3), n);
    Seat(0)->HitFloorCard(23, 3);
    Seat(1)->HitFloorCard(44, 4);
    d->RunFor(2);
    EXPECT_EQ(Layout()->GetFloorCardsCount(3), 4);

    KCardCtrl* far = Layout()->GetFloorCards(3).first();
    far->StartRoutine(far->FloorToFloor(3, 8));  // more than 400 units
    KCardCtrl* still = Layout()->GetFloorCards(4).first();
    still->StartRoutine(still->FloorToFloor(4, 4));
    d->Step(120, 1.0 / 600);
    EXPECT_NEAR(far->lastStreakAt, 0.5, 0.02);
    EXPECT_NEAR(still->lastStreakAt, 0.1, 0.02);
}

}  // namespace
}  // namespace cardroom::test
