// Whole hands through the dealer, packet by packet as the server sends them.
#include "DealerFixture.h"

#include "poker/cards/CommunityCards.h"
#include "poker/timer/BaTimer.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

using DealerHandTest = DealerTest;

// A result record: the writer leaves out "data", which the server always sends.
std::string Result(int slot, double money, double earn, int win, int dieWin, int die, std::array<std::int16_t, 5> cards,
                   std::array<std::int16_t, 5> real, const std::string& trace, const std::string& data) {
    WriteJSONPackets w;
    // The writer takes its arguments in another order than this helper: the trace comes before the
    // win flags, and the made hand before the hole cards.
    std::string text = w.WRITE_PT_HM_GAME_PLAYER_RESULT(std::int16_t(slot), money, 0, 0, earn, trace, std::int16_t(win),
                                                        std::int16_t(dieWin), std::int16_t(die), cards, real);
    if (data.empty()) return text;
    // Takes off the closing brace, adds the field and closes the object again. This relies on the
    // writer's text ending in that brace.
    text.pop_back();
    return text + R"(,"data":")" + data + R"("})";
}

// With the player at server seat 2 of nine, server seats 0, 2 and 4 are the scene's I3, I5 and I7.
TEST_F(DealerHandTest, AHandFromTheBlindsToASplitPotAtTheShowdown) {
    Open({9, 2});  // the player at server seat 2, screen seat 4
    // Drops what the start-up sent, so that the exact list at the end of the test begins with the
    // answer to the deal.
    sent.clear();
    Packet(w.WRITE_PT_GAME_RESET(0));
    EXPECT_EQ(Calls("overlay"), QStringList{"BreakTimeOpen"});
    Packet(w.WRITE_PT_HM_START_BLIND(0, 0, 50));
    Packet(w.WRITE_PT_HM_START_BLIND(4, 1, 100));
    // mid(1) skips the one line logged for the seat before its blind.
    EXPECT_EQ(Calls("I3").mid(1), (QStringList{"SetBlind 1 0 50", "PutChip 50"}));

    Packet(Deal({0, 2, 4}, 5, 17, "4"));
    EXPECT_TRUE(dealer->deal.cardGive);
    // The deal plays over frame time; until it is through, cardGive stays set and the cards are
    // not checked.
    Run(1.5);
    EXPECT_FALSE(dealer->deal.cardGive);
    EXPECT_TRUE(Slot().ready);
    EXPECT_EQ(SeatAt(4)->Cards2(), "5,17");
    EXPECT_TRUE(SeatOfServer(4)->boss);
    for (int s : {0, 2, 4}) EXPECT_TRUE(SeatOfServer(s)->ready);

    Packet(w.WRITE_PT_HM_SEQUENCE(0, 3));
    BaTimer* ring = SeatOfServer(0)->GetTimer();
    EXPECT_TRUE(ring->IsRunning());
    EXPECT_TRUE(SeatOfServer(0)->turn);
    EXPECT_TRUE(betting->preFold) << "another seat's turn offers the pre-fold toggle";
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 6, 0, 100, 100));
    EXPECT_FALSE(ring->IsRunning());
    Packet(w.WRITE_PT_HM_PLAYER_MONEY(0, 9900));
    Packet(w.WRITE_PT_HM_POT_MONEY(250));
    EXPECT_EQ(dealer->PotText(), "250");
    Packet(w.WRITE_PT_HM_SEQUENCE(2, 0));
    EXPECT_FALSE(betting->preFold) << "the player's own turn hides it";
    EXPECT_FALSE(SeatOfServer(0)->turn);
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(2, 6, 0, 100, 100));
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(4, 0, 0, 0, 0));

    CallLog::Calls().clear();
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(1, 10, 11, 12));
    EXPECT_EQ(dealer->cardRound, 1);
    // The blind of 50 and the call of 100 make the 150. The stage is 0 although the dealer's round
    // is already 1, because these chips were put in before the flop.
    EXPECT_EQ(Calls("I3"), (QStringList{"ChipsToDealer 0 150", "RoundReset"}))
        << "blinds and calls go to the first pile";
    // The turn and the river bring one card each, in the first place. The two zeros behind it must
    // not reach the board, which ends as 10,11,12,20,30.
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(2, 20, 0, 0));
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(3, 30, 0, 0));
    auto* board = d->Root()->findChild<CommunityCards*>("Board");
    EXPECT_EQ(board->communityCards, (std::array<int, 5>{10, 11, 12, 20, 30}));
    EXPECT_EQ(Slot().cardRound, 3);
    Packet(w.WRITE_PT_BA_CARD_TRACE(2, "원페어"));
    EXPECT_EQ(SeatAt(4)->trace, "원페어");

    CallLog::Calls().clear();
    // The first five codes are the made hand, the next the hole cards. Data equals the own seat
    // for seats 0 and 2 but not for seat 4, and that decides below whose cards light up. The
    // earnings cancel out: 150 + 150 - 300 = 0.
    Packet(Result(0, 10150, 150, 1, -1, 0, {5, 10, 11, 20, 30}, {40, 41, 0, 0, 0}, "투페어", "0"));
    Packet(Result(2, 10150, 150, 1, -1, 0, {5, 10, 11, 20, 30}, {5, 17, 0, 0, 0}, "투페어", "2"));
    Packet(Result(4, 9700, -300, 0, -1, 0, {0, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, "탑", "0"));
    EXPECT_EQ(dealer->gameResult, 1);
    // No sweep comes before it, since the flop emptied the bet and no chips were put in after
    // that.
    EXPECT_EQ(Calls("I3").first(), "RoundReset") << "the first result ends the last betting round";
    EXPECT_TRUE(Calls("I3").contains("CardOpen 40,41"));
    EXPECT_EQ(SeatOfServer(0)->trace, "투페어");
    EXPECT_EQ(SeatOfServer(4)->earn, -300);

    // A count, then pairs of seat and amount. The count decides how many pairs are read: the
    // unused ones hold zeros here, which would otherwise name seat 0 again.
    Packet(w.WRITE_PT_HM_PLAYER_EAT_CHIP(2, 0, 150, 2, 150, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(dealer->pots.shareMoney, (std::vector<int>{0, 2}));
    // Up to three winners by server seat, with -1 for a place not used.
    Packet(w.WRITE_PT_HM_GAME_WINNER(0, 2, -1));
    EXPECT_TRUE(Calls("I3").contains("SetWinner"));
    EXPECT_TRUE(Calls("I5").contains("SetWinner"));
    EXPECT_FALSE(Calls("I7").contains("SetWinner"));
    EXPECT_TRUE(Calls("I7").contains("EarnMoneyOutput -300"));
    // The highlighting comes some time after the winner packet, so its lines are looked for only
    // once this time has passed.
    Run(2.1);
    EXPECT_TRUE(Calls("I3").contains("SetTraceCards 5,10,11,20,30")) << "data equal to the seat lights its cards";
    EXPECT_TRUE(Calls("I5").contains("SetTraceCards 5,10,11,20,30"));
    EXPECT_TRUE(Calls("I7").contains("SetTraceCards -1,-1")) << "the others are dimmed";

    EXPECT_EQ(Sent(), (QStringList{R"({"protocol":634,"slot":2,"on":0})", R"({"protocol":31,"flag":2})",
                                   R"({"protocol":31,"flag":2})", R"({"protocol":31,"flag":2})"}))
        << "the deal is answered with the away switch; each seat in the hand asks the points once";
}

TEST_F(DealerHandTest, ChipsPutBeforeTheFlopGoToTheFirstPile) {
    // Antes are swept at the money update that follows them; a hand won
    // before the flop sweeps the blinds and bets at its first result.
    struct Case {
        const char* name;
        std::string put;
        std::string then;
        QString swept;
    };
    // In the first case a stack of 10,000 less the ante of 30 gives the 9,970 of the money update.
    // In the second the 300 are still in front of the seat when the result arrives.
    const Case cases[] = {
        {"antes", w.WRITE_PT_HM_ADD_CHIP(0, 30, 0), w.WRITE_PT_HM_PLAYER_MONEY(0, 9970), "ChipsToDealer 0 30"},
        {"a hand won before the flop", w.WRITE_PT_HM_RACEMENU_RESULT_DONE(0, 4, 0, 300, 0),
         Result(0, 10300, 300, 1, 1, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "", ""), "ChipsToDealer 0 300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({9, 2});
        Packet(w.WRITE_PT_GAME_RESET(0));
        Packet(Deal({0, 2}, 5, 17, "2"));
        Run(1.5);
        ASSERT_EQ(Slot().cardRound, 0) << "the table state counts no card round before the flop";
        Packet(c.put);
        // Cleared between the two packets, so a sweep found below can only come from the second
        // one.
        CallLog::Calls().clear();
        Packet(c.then);
        EXPECT_TRUE(Calls("I3").contains(c.swept)) << Calls("I3").join(", ").toStdString();
        EXPECT_EQ(SeatOfServer(0)->bet, 0) << "nothing stays in front of the seat";
    }
}

TEST_F(DealerHandTest, AtTheEndThePotShowsWhatTheWinnerTookNotAnUncalledBet) {
    struct Case {
        const char* name;
        double pot;                 // the server's last pot figure
        double won;                 // what the lone winner (server seat 2) takes
        std::vector<double> earns;  // server seats 0, 2, 4
        QString shown;
    };
    // The figure shown is what the losers lost plus the winner's matching part, as large as the
    // biggest loss. In the first case 50 + 100 + 100 = 250, and 900 of the 1,150 go uncalled; in
    // the second 3,000 + 3,000 = 6,000, and 2,000 do.
    const Case cases[] = {
        {"all fold to a raise of 1,000 over the blinds", 1150, 1150, {-50, 150, -100}, "250"},
        {"an all-in of 5,000 called for 3,000", 8000, 8000, {-3000, 3000, 0}, "6,000"},
        {"a bet called by both", 3000, 3000, {-1000, 2000, -1000}, "3,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({9, 2});
        Packet(w.WRITE_PT_GAME_RESET(0));
        Packet(Deal({0, 2, 4}, 5, 17, "2"));
        Run(1.5);
        Packet(w.WRITE_PT_HM_POT_MONEY(c.pot));
        for (int k = 0; k < 3; ++k) {
            // Turns the index into the server seats 0, 2 and 4. Only seat 2 wins, and the other
            // two are sent as folded.
            const int seat = 2 * k;
            const double e = c.earns[std::size_t(k)];
            Packet(
                Result(seat, 10000 + e, e, seat == 2, 0, seat == 2 ? 0 : 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "", ""));
        }
        EXPECT_EQ(dealer->PotText(), MyInfo::GetMoneyString(c.pot)) << "until the pot is taken";
        Packet(w.WRITE_PT_HM_PLAYER_EAT_CHIP(1, 2, c.won, -1, 0, -1, 0, -1, 0, -1, 0));
        EXPECT_EQ(dealer->PotText(), c.shown);
    }
}

TEST_F(DealerHandTest, AnAllInTurnsEveryHandInTheHandOver) {
    Open({6, 1});
    Packet(Deal({1, 3}, 8, 9, "3"));
    Run(1.5);
    CallLog::Calls().clear();
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(3, 6, 1, 5000, 0));
    EXPECT_TRUE(Calls(SeatOfServer(3)->objectName()).contains("SetBaloon 6 1 5000"));
    // Set by hand, so that the false expected below can only come from the opening of the cards.
    betting->preFold = true;
    std::array<std::int16_t, 9> c1{}, c2{}, none{};
    // The arrays are indexed by server seat from zero, unlike the deal's seat list. The last two
    // arrays of the packet stand for the third and fourth cards, which this game does not use.
    c1[1] = 8, c2[1] = 9, c1[3] = 44, c2[3] = 45;
    Packet(w.WRITE_PT_HM_CARD_OPEN(0, c1, c2, none, none));
    EXPECT_TRUE(dealer->allInOpen);
    EXPECT_FALSE(betting->preFold);
    EXPECT_EQ(Calls("I4"), QStringList{"CardOpen 8,9"}) << "server seat 1 is the own screen seat 3";
    EXPECT_EQ(SeatOfServer(3)->Cards2(), "44,45");
    EXPECT_FALSE(Calls("I1").contains("CardOpen 0,0")) << "a seat outside the hand stays down";
}

TEST_F(DealerHandTest, ASeatLeftOutOfTheNextDealDoesNotStopTheAllInOpening) {
    Open({6, 1});
    Packet(Deal({1, 3, 5}, 8, 9, "3"));
    Run(1.5);
    // Server seat 5 lost its stack: the next hand is dealt without it.
    Packet(w.WRITE_PT_GAME_RESET(0));
    Packet(Deal({1, 3}, 10, 11, "1"));
    Run(1.5);
    // The flag was set in the first hand; if it outlived the reset and the new deal, the seat
    // would still count as being in the hand.
    EXPECT_FALSE(SeatOfServer(5)->ready);
    CallLog::Calls().clear();
    std::array<std::int16_t, 9> c1{}, c2{}, none{};
    // Here -1 stands for no card, so the absent seat 5 arrives as -1,-1 and must neither open nor
    // hold up the others.
    c1.fill(-1), c2.fill(-1), none.fill(-1);
    c1[1] = 10, c2[1] = 11, c1[3] = 44, c2[3] = 45;
    Packet(w.WRITE_PT_HM_CARD_OPEN(0, c1, c2, none, none));
    EXPECT_TRUE(dealer->allInOpen);
    EXPECT_EQ(SeatOfServer(3)->Cards2(), "44,45");
    EXPECT_FALSE(Calls(SeatOfServer(5)->objectName()).contains("CardOpen -1,-1"));
}

TEST_F(DealerHandTest, ATimeOutRunsTheRingOutAndTheServersFoldOffersTheCardsShow) {
    Open({9, 4});
    Packet(Deal({4, 6}, 3, 16, "6"));
    Run(1.5);
    Packet(w.WRITE_PT_HM_SEQUENCE(4, 0));
    BaTimer* ring = SeatAt(4)->GetTimer();
    Run(15.2);
    EXPECT_TRUE(ring->IsDone()) << "the turn's length passed";
    // Cleared after the ring has run out, so the fold logged next comes from the server's packet
    // and not from the time-out.
    CallLog::Calls().clear();
    Packet(w.WRITE_PT_AM_I_DIE(4, 1));
    EXPECT_EQ(Calls("I5"), QStringList{"DieAction"});
    Packet(w.WRITE_PT_HM_SEQUENCE(6, 0));
    EXPECT_FALSE(ring->IsRunning());
    EXPECT_FALSE(ring->IsDone()) << "the next turn stops every ring";
    EXPECT_FALSE(betting->preFold) << "a folded player gets no pre-fold toggle";
    // The showdown tests pass -1 for dieWin; here it is 0, and each of the two results makes the
    // menu offer the card button.
    Packet(Result(4, 9900, -100, 0, 0, 1, {}, {}, "", "4"));
    Packet(Result(6, 10100, 100, 1, 0, 0, {}, {}, "", "6"));
    EXPECT_EQ(Calls("menu"), (QStringList{"CardOpenButton", "CardOpenButton"}));
    EXPECT_FALSE(Calls("I5").contains("CardOpen 3,16"));
    sent.clear();
    Packet(w.WRITE_PT_HM_GAME_WINNER(6, -1, -1));
    // Matches only the SetMoney without an argument, as the other overload logs its amount too.
    EXPECT_TRUE(Calls("I7").contains("SetMoney")) << "a hand won by folds redraws the winner's money";
    EXPECT_FALSE(Calls("I5").contains("SetMoney"));
}

TEST_F(DealerHandTest, AFourCardDealGivesFourCodesAndClosesTheWaitingPanels) {
    Open({6, 0, HoldemType::Omaha});
    // Seats count from one and 0 fills the unused places, so 1 and 2 are server seats 0 and 1. The
    // 200 in second place is put in by server seat 1, which is I5 here.
    const std::array<std::int16_t, 9> seats{1, 2, 0, 0, 0, 0, 0, 0, 0}, c1{1}, c2{2}, c3{3}, c4{4};
    const std::array<std::int16_t, 5> flip{};
    const std::array<std::int32_t, 9> add{0, 200};
    Packet(w.WRITE_PT_HM_OMAHA_CARD_GIVE(0, 1, seats, c1, c2, c3, c4, add, 0, flip));
    EXPECT_TRUE(Calls("overlay").contains("TournaWaitClose"));
    EXPECT_TRUE(Calls("I5").contains("PutChip 200")) << "chips put at the deal";
    Run(2);
    EXPECT_EQ(SeatAt(3)->cards.cardNum, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_FALSE(SeatAt(4)->boss) << "the writer's number is no dealer text: no button, the hand still plays";
}

TEST_F(DealerHandTest, AResetInTheMiddleOfADealLetsTheNextDealPlay) {
    Open();
    Packet(Deal({4, 5}, 1, 2, "5"));
    Packet(Deal({4, 5}, 9, 9, "5"));
    Run(1.5);
    EXPECT_EQ(SeatAt(4)->Cards2(), "1,2") << "a second deal during the first is ignored";
    // No reset is needed in between: once the first deal has played out, the next one is taken.
    Packet(Deal({4, 5}, 3, 4, "5"));
    Run(0.1);
    // Makes sure the reset below really falls inside a deal; after a finished one the test would
    // prove nothing.
    ASSERT_TRUE(dealer->deal.cardGive);
    Packet(w.WRITE_PT_GAME_RESET(0));
    // The reset drops the flag at once, without a frame step. If it stayed set, the next deal
    // would be ignored like the second one above.
    EXPECT_FALSE(dealer->deal.cardGive);
    Packet(Deal({4, 5}, 7, 8, "5"));
    Run(1.5);
    EXPECT_EQ(SeatAt(4)->Cards2(), "7,8");
}

TEST_F(DealerHandTest, AResultWithoutDataStillOpensAndHighlightsNothing) {
    Open();
    Packet(Deal({4, 5}, 1, 2));
    Run(1.5);
    CallLog::Calls().clear();
    Packet(Result(5, 100, 10, 1, -1, 0, {1, 2, 3, 4, 5}, {30, 31, 0, 0, 0}, "로티플", ""));
    EXPECT_EQ(Calls("I6").first(), "RoundReset");
    EXPECT_TRUE(Calls("I6").contains("CardOpen 30,31"));
    Run(2.1);
    // Without data no seat number can match, so even the winner with a full made hand is dimmed.
    EXPECT_TRUE(Calls("I6").contains("SetTraceCards -1,-1"));
}

TEST_F(DealerHandTest, AJackpotHandStartsItsEffect) {
    Open();
    Packet(Deal({4, 5}, 1, 2));
    Run(1.5);
    // No packet seated a player here, so the name that the effect has to carry is set by hand.
    SeatAt(5)->name = "한강러버";
    CallLog::Calls().clear();
    std::string text = Result(5, 100, 10, 1, -1, 0, {}, {30, 31, 0, 0, 0}, "스티플", "5");
    // Puts an amount in place of the writer's zero; 11 is the length of the text searched for. If
    // the writer stopped producing that text, replace would throw instead of leaving the packet
    // unchanged.
    text.replace(text.find(R"("jmoney1":0)"), 11, R"("jmoney1":500000)");
    Packet(text);
    EXPECT_TRUE(Calls("I6").contains("StartFxEffect 1 한강러버 500000"));
}

TEST_F(DealerHandTest, ShownCardsAreTakenOnlyAfterTheResult) {
    Open();
    Packet(Deal({4, 5}, 1, 2));
    Run(1.5);
    CallLog::Calls().clear();
    const std::string show = R"({"protocol":642,"slot":5,"card":"40,41,"})";
    // The same packet is sent twice: before a result it has no effect on the seat, and after one
    // it opens the cards.
    Packet(show);
    EXPECT_TRUE(Calls("I6").isEmpty());
    Packet(Result(5, 100, 10, 1, 0, 0, {}, {}, "", "5"));
    Packet(R"({"protocol":642,"flag":0,"multi":3,"chips":300})");
    EXPECT_FALSE(Calls("I6").contains("CardOpenForce 1,-1")) << "the bonus form carries no cards";
    Packet(show);
    EXPECT_TRUE(Calls("I6").contains("CardOpenForce 40,41"));
}

TEST_F(DealerHandTest, PacketsOutOfRangeAreDropped) {
    Open({6, 0});
    CallLog::Calls().clear();
    // The board packets mix good codes with one bad code, and the pot packet names seat 9 at a
    // six-seat table as its second taker.
    const std::string drops[] = {
        w.WRITE_PT_GAME_ADDPLAYER(10, "멀리", 100, 0, 0),  // seat beyond the table
        w.WRITE_PT_GAME_ADDPLAYER(6, "여섯", 100, 0, 0),   // seat 6 of a 6-seat table
        w.WRITE_PT_HM_SEQUENCE(-1, 0),                     // no seat
        w.WRITE_PT_HM_EVENT_CARD_RESULT(4, 1, 2, 3),       // round beyond the river
        w.WRITE_PT_HM_EVENT_CARD_RESULT(1, 1, 2, 52),      // a card beyond the deck
        w.WRITE_PT_HM_COMUNITYCARD_ANS(5, 6, 70, -1, -1),  // a board card beyond the deck
        w.WRITE_PT_HM_PLAYER_EAT_CHIP(2, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0),
        R"({"protocol":618,"data":"0,1,2^"})",  // an operator's view of the hands
    };
    for (const std::string& p : drops) Packet(p);
    EXPECT_TRUE(CallLog::Calls().isEmpty()) << CallLog::Calls().join("; ").toStdString();
    // Eight packets go in and seven warnings are expected, so at least one is passed over without
    // a line.
    EXPECT_EQ(d->TakeWarnings().size(), 7) << "one log line for each dropped packet";
    auto* board = d->Root()->findChild<CommunityCards*>("Board");
    // The place is still empty, so a packet with one bad card is dropped whole: its good codes,
    // such as 5 and 6 ahead of 70, are not laid either.
    EXPECT_EQ(board->communityCards[0], -1);
    EXPECT_EQ(dealer->cardRound, 1);

    // The same packet with 7 in place of 70 is taken. The turn and river places are -1, and three
    // cards count as round 1.
    Packet(w.WRITE_PT_HM_COMUNITYCARD_ANS(5, 6, 7, -1, -1));
    EXPECT_EQ(board->communityCards[2], 7);
    EXPECT_EQ(Slot().cardRound, 1);
}

TEST_F(DealerHandTest, SeatListsReservationsChatAndCommands) {
    Open({6, -1});
    // Rows are split by @ and fields by commas, with the server seat first. The name loses its
    // part from the underscore on, and a row without fields is skipped.
    Packet(R"({"protocol":622,"data":"0,한강러버_x,5000,3,2@4,테스터,7000,1,1@junk"})");
    EXPECT_EQ(Slot().slot, 4) << "the own nick sets the own seat";
    EXPECT_EQ(SeatOfServer(0)->name, "한강러버");
    EXPECT_EQ(SeatOfServer(4)->name, "테스터");
    EXPECT_TRUE(SeatOfServer(1)->name.isEmpty());

    CallLog::Calls().clear();
    // One name for each server seat in order, empty where nothing is reserved; the name in second
    // place belongs to server seat 1.
    Packet(R"({"protocol":621,"data":",테스터,,,,"})");
    EXPECT_EQ(Calls(SeatOfServer(1)->objectName()), (QStringList{"SitReserved 테스터", "SitVisible 0"}));

    // The count of 0 rules, although the first entry still holds a seat and a name.
    Packet(R"({"protocol":43,"tot":0,"slot1":0,"name1":"남은이"})");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(SeatAt(i)->name.isEmpty()) << "an empty list clears every seat";

    CallLog::Calls().clear();
    Packet(w.WRITE_PT_GAME_CHAT_ROOM(0, "안녕"));
    chat->on = false;
    Packet(w.WRITE_PT_GAME_CHAT_ROOM(0, "안 보임"));
    EXPECT_EQ(Calls(SeatOfServer(0)->objectName()), QStringList{"SetChatText 안녕"});

    // The command has to match in full: "outside" alone does nothing, while "outside2" reaches the
    // quit hook, which only counts here.
    Packet(w.WRITE_PT_COMMAND(0, "outside"));
    EXPECT_EQ(quits, 0);
    Packet(w.WRITE_PT_COMMAND(0, "outside2"));
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace cardroom::test
