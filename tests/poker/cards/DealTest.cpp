/*
 * Runs whole deals through CardDeal on the loaded table and reads the outcome from the seats,
 * their cards and the frame clock. Each test loads the table, starts a deal and then steps the
 * scene, because cards move as frames pass. The deal's `cardGive` flag marks the time a deal is
 * running, so most waits end when it drops. Turning the player's own hand face up comes later
 * still, and is waited for through the seat's `open` flag.
 */
#include "CardTable.h"
#include "engine/FrameClock.h"
#include "engine/stage/Node3D.h"
#include "poker/cards/CardDeal.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "protocol/protocol.h"
#include "shell/state/MyInfo.h"

#include <cmath>

namespace cardroom::test {
namespace {

// A two-card deal to the given list, server seats + 1.
DealInfo TwoCards(std::array<int, 9> slot, int dealer = 2) {
    DealInfo info;
    info.dealer = dealer;
    info.slot = slot;
    // The first entry of each round is the player's own card, whatever place that player has in
    // `slot`. In the first test the player is third in the list and still turns up 12 and 25.
    info.cards = {{12, 0, 0, 0, 0, 0, 0, 0, 0}, {25, 0, 0, 0, 0, 0, 0, 0, 0}};
    return info;
}

using DealTest = CardTableTest;

TEST_F(DealTest, CardsGoToListedSeatsOnlyEachRoundToAllBeforeTheNext) {
    Load();
    // List entries count seats from 1 and a 0 is an empty place, so {3, 0, 5} deals to seats 2 and
    // 4. `dealer` counts from 0, so its default of 2 marks seat 2 as well.
    DealInfo info = TwoCards({3, 0, 5});
    info.addmoney[0] = 500;
    QList<std::pair<int, int>> order;  // (screen seat, card)
    for (int i = 0; i < 9; ++i)
        for (int k = 0; k < 2; ++k)
            QObject::connect(
                seats[std::size_t(i)]->cards.cardCtrl[k], &LnCardCtrl::movingChanged, [&order, i, k, this] {
                    // A card moves a second time when it returns to its resting place, so just the
                    // first move of each card is noted.
                    if (seats[std::size_t(i)]->cards.cardCtrl[k]->IsMoving() && !order.contains(std::pair{i, k}))
                        order.append({i, k});
                });
    deal->Start(info);
    d->Step();
    EXPECT_TRUE(deal->cardGive);
    EXPECT_TRUE(seats[2]->ready && seats[4]->ready);
    EXPECT_EQ(seats[2]->puts, QList<double>{500}) << "the first listed seat puts its blind";
    EXPECT_TRUE(seats[2]->boss) << "the dealer mark goes to the seat in `dealer`";
    EXPECT_TRUE(Slot().ready) << "the player's own seat is in the hand";
    EXPECT_EQ(seats[4]->awayToggles, 1);
    ASSERT_TRUE(d->RunUntil([&] { return !deal->cardGive; }, 5));
    // Seat 2 and seat 4 both get card 0 before either gets card 1. That makes four flights,
    // matched by the four card sounds below.
    EXPECT_EQ(order, (QList<std::pair<int, int>>{{2, 0}, {4, 0}, {2, 1}, {4, 1}}));
    EXPECT_EQ(player.played.count("carddeal.wav"), 4);
    for (int i : {0, 1, 3, 5, 6, 7, 8}) EXPECT_FALSE(seats[std::size_t(i)]->ready) << i;
    for (int i : {2, 4})
        for (auto& c : seats[std::size_t(i)]->cards.cardCtrl)
            EXPECT_FALSE(c->IsShown()) << "dealt cards make way for the hand";
    EXPECT_TRUE(d->Visible("Seat2/BackCards")) << "another seat shows its face-down hand";
    EXPECT_FALSE(d->Visible("Seat4/BackCards"));
    ASSERT_TRUE(d->RunUntil([&] { return seats[4]->cards.open; }, 3)) << "the own hand turns face up";
    EXPECT_EQ(seats[4]->cards.openCardCtrl[0]->cardNum, 12);
    EXPECT_EQ(seats[4]->cards.openCardCtrl[1]->cardNum, 25);
}

TEST_F(DealTest, CardsFlyFromTheDeckTurnAndComeToRestBesideTheirSeat) {
    Load();
    deal->Start(TwoCards({5, 0}));
    LnCardCtrl* card = seats[4]->cards.cardCtrl[0];
    const QVector3D deck = deal->decPos->worldPosition();
    d->Step();
    // One frame of flight may already have passed, so the card is checked to be near the deck and
    // not exactly on it.
    EXPECT_LT((card->node()->worldPosition() - deck).length(), 3.0f) << "the first frame starts at the deck";
    EXPECT_FLOAT_EQ(card->node()->scale().x(), 1.5f);
    ASSERT_TRUE(d->RunUntil([&] { return !card->IsMoving(); }, 2));
    const QVector3D landed = card->node()->worldPosition();
    const QVector3D anchor = seats[4]->Stack(0)->Anchor()->worldPosition();
    // A card may land up to one unit off the anchor on either axis, while its height must be
    // exact.
    EXPECT_LE(std::abs(landed.x() - anchor.x()), 1.0f);
    EXPECT_LE(std::abs(landed.z() - anchor.z()), 1.0f);
    EXPECT_FLOAT_EQ(landed.y(), 0);
    // Then the fade carries it back to its resting place.
    ASSERT_TRUE(d->RunUntil([&] { return card->IsMoving(); }, 2));
    ASSERT_TRUE(d->RunUntil([&] { return !card->IsMoving(); }, 2));
    EXPECT_LT((card->node()->worldPosition() - card->startPos).length(), 1e-4f);
}

TEST_F(DealTest, TheFastSettingDealsSixSeatsInTwelveShortStepsAndTwoFinalWaits) {
    MyInfo::envInfo().cardGiveSpeed = 1;
    Load();
    deal->Start(TwoCards({1, 2, 3, 4, 5, 6}));
    // Time is read from the frame clock, so the result does not depend on how fast the machine
    // runs the test.
    const double start = FrameClock::Instance().Time();
    ASSERT_TRUE(d->RunUntil([&] { return !deal->cardGive; }, 5, 0.01));
    // Six seats with two cards make 12 steps of 0.05, or 0.6 seconds, and two waits of 0.2 bring
    // it to 1.0. The tolerance spans three of the 0.01 frames.
    EXPECT_NEAR(FrameClock::Instance().Time() - start, 12 * 0.05 + 2 * 0.2, 0.03);
}

TEST_F(DealTest, ADealListingASeatBeyondTheTableIsDropped) {
    Load();
    Slot().sitCount = 6;
    // Entry 7 means seat index 6, one past a table of six. The valid entry 1 is not dealt either:
    // one bad seat drops the whole deal.
    deal->Start(TwoCards({1, 7}));
    d->Step();
    EXPECT_FALSE(deal->cardGive);
    EXPECT_FALSE(seats[0]->ready);
    d->TakeWarnings();
}

TEST_F(DealTest, AResetHalfWayLetsTheNextDealRun) {
    Load();
    deal->Start(TwoCards({3, 5}));
    d->RunFor(0.15);
    ASSERT_TRUE(deal->cardGive);
    deal->Reset();
    EXPECT_FALSE(deal->cardGive);
    // Two seconds without a deal give anything left of the stopped one time to show up before the
    // next begins.
    d->RunFor(2);
    deal->Start(TwoCards({3, 5}));
    d->Step();
    EXPECT_TRUE(deal->cardGive);
    EXPECT_TRUE(d->RunUntil([&] { return !deal->cardGive; }, 5));
}

TEST_F(DealTest, AnOmahaDealLaysFourCardsAtRisingHeightsAndADealerTextThatIsNoNumberMarksNobody) {
    Slot().holdemType = HoldemType::Omaha;
    Load();
    S_PT_HM_OMAHA_CARD_GIVE p{};
    p.dealer = "x";
    p.slot[0] = 5;
    p.card1[0] = 1;
    p.card2[0] = 2;
    p.card3[0] = 3;
    p.card4[0] = 4;
    DealInfo info = DealInfo::From(p);
    EXPECT_FALSE(info.dealer.has_value());
    // The packet's four card fields become four rounds, with this player's card first in each.
    ASSERT_EQ(info.cards.size(), 4u);
    deal->Start(info);
    d->RunFor(0.8);
    // With a single seat listed, all four cards are down after 0.8 seconds. Each must lie at its
    // own height from `RestHeight`.
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(seats[4]->cards.cardCtrl[k]->node()->worldPosition().y(), CardDeal::RestHeight(k, 4)) << k;
    for (auto& s : seats) EXPECT_FALSE(s->boss);
    ASSERT_TRUE(d->RunUntil([&] { return seats[4]->cards.open; }, 5));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(seats[4]->cards.openCardCtrl[std::size_t(k)]->cardNum, k + 1);
}

}  // namespace
}  // namespace cardroom::test
