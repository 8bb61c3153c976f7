// The dispatcher in network play, with my server seat 1 (so seat numbers
// swap), against a fake channel 0.
#include "TableFixture.h"

#include "gostop/cards/KDecCtrl.h"
#include "gostop/engine/KMatgoServer.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/state/GameSlot.h"

namespace cardroom::test {
namespace {

using TableDispatchTest = TableTest;
const KMatgoWriteProtocols w;

TEST_F(TableDispatchTest, JoinsOnceAndAnswersStillAlive) {
    LoadTable(false);
    d->RunFor(0.4);
    EXPECT_TRUE(sent.isEmpty());
    d->RunFor(1);
    EXPECT_EQ(sent, QStringList{QString::fromStdString(WriteJSONPackets{}.WRITE_PT_ROOM_JOIN_DONE(4, 1))});
    Receive(w.WRITE_PT_STILL_ALIVE());
    EXPECT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last(), QString::fromStdString(w.WRITE_PT_STILL_ALIVE()));
}

TEST_F(TableDispatchTest, DealFliesToTheOtherSeatFirstYetFillsMyHandFromTheFirstTen) {
    LoadTable(false);
    d->RunFor(1.5);
    sent.clear();
    // Server seat 0 is the other player here; slots 2, 5 and 7 hold month 3.
    Receive(w.WRITE_PT_MATGO_GIVECARDS(0, "0,4,8,16,20,24,28,33,36,40,1,5,9,17,21,25,29,34,37,44,",
                                       "2,6,12,10,18,13,7,14,", "4,3"));
    EXPECT_TRUE(Seat(1)->firstMark->isVisible());
    EXPECT_FALSE(Seat(0)->firstMark->isVisible());
    ASSERT_TRUE(d->RunUntil([&] { return !sent.isEmpty(); }, 15));
    EXPECT_EQ(sent, QStringList{QString::fromStdString(w.WRITE_PT_MATGO_GIVE_CARD_DONE(1))});
    EXPECT_EQ(Seat(0)->HandCards(), (QList<int>{0, 4, 8, 16, 20, 24, 28, 33, 36, 40}));
    EXPECT_EQ(Seat(1)->GetMyPaeCount(), 10);
    EXPECT_EQ(Seat(1)->HandSlots().first()->cardNum, -1) << "the other hand shows backs only";
    EXPECT_EQ(Layout()->decRoot->Count(), KTableCtrl::kDeckAtDeal);
    d->RunFor(1);
    EXPECT_EQ(Numbers(Layout()->GetFloorCards(2)), (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(Layout()->GetFloorCards(2).at(1)->cardNum, 13) << "slot 5's card is gathered first";
    EXPECT_EQ(Layout()->GetFloorCardsCount(5) + Layout()->GetFloorCardsCount(7), 0);
    EXPECT_EQ(Layout()->GetFloorCardsCount(1) + Layout()->GetFloorCardsCount(6), 2) << "two of a month stay apart";
    EXPECT_EQ(Frames(FrameAction::카드나눠주기), 1);
    d->Screenshot("gostop_deal_network");

    // The other player plays from the hand: a back leaves it; the waiting box closes.
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(0));
    EXPECT_TRUE(Seat(1)->timer->IsRunning());
    Receive(w.WRITE_PT_MATGO_HIT_FLOOR(0, Matgo::kHitFromHand, 3, 0));
    EXPECT_FALSE(Seat(1)->timer->IsRunning()) << "the other player's ring stops with the card";
    EXPECT_EQ(Seat(1)->GetMyPaeCount(), 9);
    d->RunFor(1.5);
    EXPECT_EQ(Numbers(Layout()->GetFloorCards(0)), (std::vector<int>{2, 3}));
    // It takes both; the capture with `last` 1 acknowledges from screen seat 1.
    sent.clear();
    Receive(w.WRITE_PT_MATGO_EAT_PAE(Matgo::kEatFromFloor, 0, 0, -1, 피, 1));
    d->RunFor(1.5);
    EXPECT_EQ(Numbers(Seat(1)->GetEatList(피)), (std::vector<int>{2, 3}));
    EXPECT_EQ(sent.count(QString::fromStdString(w.WRITE_PT_MATGO_ACTION_DONE(1))), 2);
    EXPECT_EQ(Layout()->GetFloorCardsCount(0), 0);

    // I take one of them back as pi from the other seat.
    Receive(w.WRITE_PT_MATGO_EAT_PAE(Matgo::kEatFromOpponent, 1, 0, 3, 피, 0));
    d->RunFor(1.5);
    EXPECT_EQ(Numbers(Seat(0)->GetEatList(피)), (std::vector<int>{3}));
    EXPECT_EQ(Numbers(Seat(1)->GetEatList(피)), (std::vector<int>{2}));

    // The reset clears the floor, the deck and both seats.
    Receive(w.WRITE_PT_MATGO_GAME_RESET());
    d->Step(2);
    EXPECT_EQ(LooseCards(), 0);
    EXPECT_EQ(Layout()->decRoot->Count(), 0);
    for (int f = 0; f < KTablePostions::kFloorSlots; ++f) EXPECT_EQ(Layout()->GetFloorCardsCount(f), 0);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(Seat(p)->GetMyPaeCount(), 0);
        EXPECT_TRUE(Seat(p)->GetEatList(피).isEmpty());
    }
}

TEST_F(TableDispatchTest, DecisionsOpenTheirDialogForWhoeverDecides) {
    LoadTable(false);
    d->RunFor(1.5);
    Receive(w.WRITE_PT_MATGO_SELECT_MSG(0, 15, "g-123"));
    ASSERT_TRUE(Debug());
    EXPECT_EQ(Debug()->gameID, "g-123");
    KMessageBox* box = KMessageBox::Instance();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Active(), 0) << "the game id opens nothing";
    Receive(w.WRITE_PT_MATGO_SELECT_MSG(0, 12, ""));
    EXPECT_EQ(box->Active(), 12);
    box->WindowClose();
    Receive(w.WRITE_PT_MATGO_SELECT_MSG(0, 4, "3"));  // the other player's go or stop: I only wait
    EXPECT_NE(box->Active(), 4);
    box->WindowCloseWaiting();
    Receive(w.WRITE_PT_MATGO_SELECT_MSG(1, 3, ""));  // my gukjin question
    EXPECT_EQ(box->Active(), 3);
    EXPECT_TRUE(Seat(0)->gukjinMoveEnable);
    EXPECT_FALSE(Seat(1)->gukjinMoveEnable);
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(1));
    EXPECT_TRUE(d->Visible("GostopTable/Layout/Seat0/ButtonGukjinMove"));
    EXPECT_TRUE(Seat(0)->IsSelecting());
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(0));
    EXPECT_FALSE(Seat(1)->IsSelecting()) << "the other player's turn shows no prompt here";
    EXPECT_TRUE(Seat(1)->timer->IsRunning());
}

TEST_F(TableDispatchTest, RoomPacketsMoneyAndTheComputerGameButton) {
    LoadTable(false);
    d->RunFor(1.5);
    EXPECT_EQ(Seat(1)->nickName->property("text").toString(), "한강러버");
    EXPECT_EQ(Seat(1)->money->property("text").toString(), "830,500");
    EXPECT_EQ(Seat(0)->nickName->property("text").toString(), "달빛");
    Receive(R"({"protocol":65,"slot":0,"str":"  안녕하세요 "})");
    EXPECT_EQ(Seat(1)->chatText, "안녕하세요");
    d->RunFor(5.2);
    EXPECT_FALSE(Seat(1)->chatMalpoong->isVisible());

    Receive(w.WRITE_PT_MATGO_USER_MONEY(1, 2, 5));
    EXPECT_EQ(Seat(0)->money->property("text").toString(), "1,250,000") << "an unknown money type changes nothing";
    Receive(w.WRITE_PT_MATGO_USER_MONEY(1, 1, 1300000));
    EXPECT_EQ(Seat(0)->money->property("text").toString(), "1,300,000");
    EXPECT_TRUE(Seat(0)->moneyEffect->isVisible());

    Receive(R"({"protocol":213,"slot":0,"name":""})");
    EXPECT_FALSE(Seat(1)->info->isVisible());
    // A seat out of range drops the packet.
    Receive(R"({"protocol":213,"slot":7,"name":""})");
    Receive(w.WRITE_PT_MATGO_HIT_FLOOR(1, Matgo::kHitFromDeck, 3, 0));
    EXPECT_EQ(Layout()->GetFloorCardsCount(0), 0) << "a flip on an empty deck is dropped";
    Receive(w.WRITE_PT_MATGO_HIT_FLOOR(1, Matgo::kHitFromHand, 3, 12));
    EXPECT_EQ(LooseCards(), 0) << "a floor slot out of range is dropped";
    EXPECT_TRUE(d->TakeWarnings().size() >= 2);

    Receive(w.WRITE_PT_MATGO_CPU_GAME(1));
    EXPECT_TRUE(d->Visible("ButtonCpuGame"));
    ASSERT_TRUE(d->Click("ButtonCpuGame"));
    EXPECT_FALSE(d->Visible("ButtonCpuGame"));
    EXPECT_EQ(sent.last(), QString::fromStdString(w.WRITE_PT_MATGO_CPU_GAME(0)));
    Receive(w.WRITE_PT_MATGO_CPU_GAME(1));
    Receive(w.WRITE_PT_MATGO_CPU_GAME(0));
    EXPECT_FALSE(d->Visible("ButtonCpuGame"));
}

// What a game left on the table goes with the reset: a banner still in its
// seconds, the other player's go mark; the next deal marks whoever begins it.
TEST_F(TableDispatchTest, TheResetEndsTheBannersAndMarksAndTheNextDealMarksWhoBegins) {
    LoadTable(false);
    d->RunFor(1.5);
    Receive(w.WRITE_PT_MATGO_SCORE_INFO(0, 9, 0, 0, 0, 0, 1, 1, 2));
    KPlayerCtrl* other = Seat(1);
    EXPECT_TRUE(other->goMark->property("source").toString().endsWith("2고.png"));
    EXPECT_EQ(other->goMark->opacity(), 1.0);
    Receive(w.WRITE_PT_MATGO_EVENT_MSG(1, "싹쓸", 0));
    Receive(w.WRITE_PT_MATGO_EVENT_MSG(10, "", 0));
    d->RunFor(0.5);
    ASSERT_TRUE(d->Visible("싹쓸") && d->Visible("홍단"));

    Receive(w.WRITE_PT_MATGO_GAME_RESET());
    d->RunFor(4);
    EXPECT_FALSE(d->Visible("싹쓸"));
    EXPECT_FALSE(d->Visible("홍단"));
    for (QQuickItem* mark : {other->goMark.data(), other->buckMark.data(), other->shakeMark.data()})
        EXPECT_EQ(mark->opacity(), 0.5) << mark->objectName().toStdString();
    EXPECT_TRUE(other->goMark->property("source").toString().endsWith("1고.png"));
    EXPECT_TRUE(other->buckMark->property("source").toString().endsWith("똥1.png"));
    EXPECT_TRUE(other->shakeMark->property("source").toString().endsWith("흔들기1.png"));

    // I (server seat 1) begin this game.
    Receive(w.WRITE_PT_MATGO_GIVECARDS(1, "0,4,8,16,20,24,28,33,36,40,1,5,9,17,21,25,29,34,37,44,",
                                       "2,6,12,10,18,13,7,14,", "4,3"));
    EXPECT_TRUE(Seat(0)->firstMark->isVisible());
    EXPECT_FALSE(Seat(1)->firstMark->isVisible());
}

// The transfer that follows the final score tells the sheet what was paid.
TEST_F(TableDispatchTest, TheScoreSheetShowsWhatTheTransferMoved) {
    LoadTable(false);
    d->RunFor(1.5);
    Receive(w.WRITE_PT_MATGO_FINAL_SCORE(1, 3, 0, 0, 99, 102, "102", "점100 x 102 = 10200코인", 0, 0, 0, 0, 0, 0, "",
                                         "", 0, 0));
    EXPECT_EQ(d->Text("TextResultMoney"), "점당100 x 102 = 10,200");
    Receive(w.WRITE_PT_MATGO_USER_MONEY(1, 1, 1260000));
    Receive(w.WRITE_PT_MATGO_USER_MONEY(0, 0, 820500));
    EXPECT_EQ(d->Text("TextResultMoney"), "점당100 x 102 = 10,200 → 10,000 (보유금 전부)");
    EXPECT_EQ(Seat(0)->money->property("text").toString(), "1,260,000");
}

// A clock starts when the player can act: a turn asked while the cards are
// still dealt, and a question asked while a banner is up, get their whole time.
TEST_F(TableDispatchTest, TheClocksStartWhenThePlayerCanAct) {
    LoadTable(false);
    d->RunFor(1.5);
    sent.clear();
    KPlayerCtrl* me = Seat(0);
    // A server that does not wait for the deal to be shown asks me at once.
    Receive(w.WRITE_PT_MATGO_GIVECARDS(1, "0,4,8,16,20,24,28,33,36,40,1,5,9,17,21,25,29,34,37,44,",
                                       "2,6,12,10,18,13,7,14,", "4,3"));
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(1));
    EXPECT_FALSE(me->IsSelecting());
    EXPECT_FALSE(me->timer->IsRunning());
    ASSERT_TRUE(d->RunUntil([&] { return !sent.isEmpty(); }, 15)) << "the deal is shown";
    ASSERT_TRUE(d->RunUntil([&] { return me->IsSelecting(); }, 2));
    EXPECT_TRUE(me->timer->IsRunning());
    EXPECT_LT(me->timer->GetSaveTime(), 0.5f);
    for (KCardCtrl* slot : me->HandSlots()) EXPECT_TRUE(slot->Child(u"Button")->isEnabled()) << slot->cardNum;
    d->RunFor(me->timer->tTime - 1);
    EXPECT_EQ(sent.size(), 1) << "no time-out yet";
    ASSERT_TRUE(d->Click(PlayableSlot(me)));
    EXPECT_EQ(sent.size(), 2);
    EXPECT_TRUE(sent.last().contains("20005"));

    // The go/stop question under a sweep's banner: its 6 s count from the banner's end.
    sent.clear();
    Receive(w.WRITE_PT_MATGO_EVENT_MSG(1, "싹쓸", 0));
    Receive(w.WRITE_PT_MATGO_SELECT_MSG(1, 4, "7"));
    KMessageBox* box = KMessageBox::Instance();
    EXPECT_EQ(box->Active(), 4);
    EXPECT_FALSE(box->timer->IsRunning());
    d->RunFor(KEventBox::kBannerSeconds + KMessageBox::kAnswerSeconds - 0.5);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(box->timer->IsRunning());
    d->RunFor(1);
    EXPECT_EQ(sent, QStringList{QString::fromStdString(w.WRITE_PT_MATGO_SELECT_MSG_RET(1, 4, 2))});

    // The other player's ring waits for my card to land; its floor hit ends the turn unstarted.
    Receive(w.WRITE_PT_MATGO_HIT_FLOOR(1, Matgo::kHitFromHand, me->HandCards().first(), 9));
    Receive(w.WRITE_PT_MATGO_SELECT_MYPAE(0));
    EXPECT_FALSE(Seat(1)->timer->IsRunning());
    Receive(w.WRITE_PT_MATGO_HIT_FLOOR(0, Matgo::kHitFromHand, 3, 10));
    d->RunFor(2);
    EXPECT_FALSE(Seat(1)->timer->IsRunning());
    EXPECT_FALSE(Seat(1)->IsTurnPending());
}

}  // namespace
}  // namespace cardroom::test
