// Whole hands at one table on a virtual clock: players are driven through the
// table's packet entry points and the packets it sends are read back.
#include "FakeHost.h"
#include "PokerPackets.h"
#include "Table.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace cardroom::standin::poker {
namespace {

class TableTest : public ::testing::Test {
protected:
    std::unique_ptr<Table> Make(int kind, int seats, std::int64_t smallBlind = 50) {
        return std::make_unique<Table>(TableConfig{.kind = kind, .seats = seats, .smallBlind = smallBlind}, Quick(),
                                       host, 7);
    }
    // The seat's 610 result as the given client saw it.
    Json Result(int client, int seat) {
        for (const Json& r : host.Of(client, PT_HM_GAME_PLAYER_RESULT))
            if (r["slot"] == seat) return r;
        return {};
    }
    FakeHost host;
};

TEST_F(TableTest, HeadsUpHandFromTheBlindsToTheShowdown) {
    auto table = Make(0, 6);
    table->ScriptDeck(Parse("As Ks 2c 7d Qs Js Ts 3h 4h"));
    ASSERT_TRUE(table->Sit(0, Human(1, 10000)));
    ASSERT_TRUE(table->Sit(3, Human(2, 10000)));
    host.Run(milliseconds(100));

    // The button (seat 0) posts the small blind heads-up and speaks first.
    const auto blinds = host.Of(2, PT_HM_START_BLIND);
    ASSERT_EQ(blinds.size(), 2u);
    EXPECT_EQ(blinds[0]["slot"], 0);
    EXPECT_EQ(blinds[0]["what"], 0);
    EXPECT_EQ(blinds[0]["money"], 50);
    EXPECT_EQ(blinds[1]["slot"], 3);
    EXPECT_EQ(blinds[1]["money"], 100);
    // Each player's deal carries its own cards in element 0; the dealer as text.
    const Json deal1 = host.Last(1, PT_HM_CARD_GIVE);
    const Json deal2 = host.Last(2, PT_HM_CARD_GIVE);
    EXPECT_EQ(deal1["card1"][0], Parse("As")[0]);
    EXPECT_EQ(deal1["card2"][0], Parse("Ks")[0]);
    EXPECT_EQ(deal2["card1"][0], Parse("2c")[0]);
    EXPECT_EQ(deal1["dealer"], "0");
    EXPECT_EQ(deal1["slot"][0], 1);
    EXPECT_EQ(deal1["slot"][1], 4);
    EXPECT_EQ(deal1["slot"][2], 0);

    Json offer = host.Last(1, PT_HM_RACEMENU_ACTIVE_RESULT);
    EXPECT_EQ(offer["slot"], 0);
    EXPECT_EQ(offer["call_enable"], 1);
    EXPECT_EQ(offer["call_money"], 50);
    EXPECT_EQ(offer["bet_money"], 200);  // the smallest raise, as the round's total
    EXPECT_EQ(offer["raise_money"], 50);
    EXPECT_EQ(offer["user_money"], 9950);
    EXPECT_EQ(offer["pot_money"], 150);
    table->OnAction(2, kCall, 0);  // not its turn: ignored
    table->OnAction(1, kCall, 0);
    EXPECT_EQ(host.Last(2, PT_HM_RACEMENU_RESULT_DONE)["bet_money"], 50);
    offer = host.Last(2, PT_HM_RACEMENU_ACTIVE_RESULT);
    EXPECT_EQ(offer["slot"], 3);
    EXPECT_EQ(offer["check_enable"], 1);
    table->OnAction(2, kCheck, 0);
    host.Run(milliseconds(100));
    const Json flop = host.Last(1, PT_HM_EVENT_CARD_RESULT);
    EXPECT_EQ(flop["round"], 1);
    EXPECT_EQ(flop["cardnum1"], Parse("Qs")[0]);
    EXPECT_EQ(host.Last(1, PT_BA_CARD_TRACE)["str"], "로티플");  // the hand name goes to its holder
    EXPECT_EQ(host.Last(2, PT_BA_CARD_TRACE)["slot"], 3);
    // After the flop the seat after the button speaks first.
    for (int street = 0; street < 3; ++street) {
        EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_ACTIVE_RESULT)["slot"], 3);
        table->OnAction(2, kCheck, 0);
        table->OnAction(1, kCheck, 0);
        host.Run(milliseconds(100));
    }
    EXPECT_EQ(Result(2, 0)["earn_money"], 100);
    EXPECT_EQ(Result(2, 0)["trace"], "로티플");
    EXPECT_EQ(Result(2, 0)["die_win"], -1);
    EXPECT_EQ(Result(2, 0)["data"], "0");
    EXPECT_EQ(Result(2, 3)["earn_money"], -100);
    EXPECT_EQ(Result(2, 3)["money"], 9900);
    EXPECT_EQ(host.Last(2, PT_HM_PLAYER_EAT_CHIP)["tot"], 1);
    EXPECT_EQ(host.Last(2, PT_HM_GAME_WINNER)["winslot1"], 0);
    EXPECT_EQ(host.handsEnded, 1);
}

TEST_F(TableTest, ARaiseBelowTheMinimumIsRaisedAndAShortAllInDoesNotReopen) {
    auto table = Make(0, 3);
    table->Sit(0, Human(1, 10000));
    table->Sit(1, Human(2, 10000));
    table->Sit(2, Human(3, 250));
    host.Run(milliseconds(100));
    // Button seat 0, blinds seats 1 and 2; seat 0 speaks first.
    ASSERT_EQ(host.Last(1, PT_HM_RACEMENU_ACTIVE_RESULT)["slot"], 0);
    table->OnAction(1, kRaise, 150);
    EXPECT_EQ(host.Last(2, PT_HM_RACEMENU_RESULT_DONE)["bet_money"], 200);
    EXPECT_EQ(host.Last(2, PT_HM_RACEMENU_ACTIVE_RESULT)["bet_money"], 300);
    table->OnAction(2, kCall, 0);
    table->OnAction(3, kRaise, 5000);  // all in for 250: a raise of 50, short of a full one
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["allin"], 1);
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["bet_money"], 150);
    const Json offer = host.Last(1, PT_HM_RACEMENU_ACTIVE_RESULT);
    EXPECT_EQ(offer["slot"], 0);
    EXPECT_EQ(offer["call_money"], 50);
    EXPECT_EQ(offer["raise_info"], 0);
    table->OnAction(1, kRaise, 1000);  // refused as a raise: it calls
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["race_attrib"], kCall);
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["bet_money"], 50);
}

TEST_F(TableTest, TimeOutsFoldToABetAndCheckWhenFreeAndTheButtonMoves) {
    auto table = Make(0, 6);
    table->Sit(0, Human(1, 10000));
    table->Sit(3, Human(2, 10000));
    host.Run(milliseconds(100));
    // Hand 1: the button faces the big blind and lets its time run out.
    host.Run(milliseconds(5400));
    EXPECT_TRUE(host.Of(1, PT_HM_RACEMENU_RESULT_DONE).empty());
    host.Run(milliseconds(200));
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["race_attrib"], kFold);
    EXPECT_EQ(Result(1, 3)["earn_money"], 50);
    EXPECT_EQ(Result(1, 3)["die_win"], 0);
    // Hand 2: the button is seat 3; seat 0 in the big blind times out with nothing to call.
    host.Run(milliseconds(1100));
    EXPECT_EQ(host.Last(1, PT_HM_CARD_GIVE)["dealer"], "3");
    table->OnAction(2, kCall, 0);
    host.Run(milliseconds(5600));
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["slot"], 0);
    EXPECT_EQ(host.Last(1, PT_HM_RACEMENU_RESULT_DONE)["race_attrib"], kCheck);
}

TEST_F(TableTest, OmahaDealsFourCardsAndCapsARaiseAtThePot) {
    auto table = Make(1, 6);
    table->Sit(0, Human(1, 10000));
    table->Sit(3, Human(2, 10000));
    host.Run(milliseconds(100));
    const Json deal = host.Last(1, PT_HM_OMAHA_CARD_GIVE);
    ASSERT_FALSE(deal.is_null());
    EXPECT_TRUE(ValidCard(deal["card4"][0]));
    // Call 50 into a pot of 150, then raise by the pot of 200: to 300 at most.
    table->OnAction(1, kRaise, 5000);
    EXPECT_EQ(host.Last(2, PT_HM_RACEMENU_RESULT_DONE)["bet_money"], 250);
}

TEST_F(TableTest, AnAllInRunsTheBoardOutAndPaysTheSidePots) {
    auto table = Make(0, 3);
    // Seat 0 holds kings, seat 1 queens, seat 2 (all in with the big blind) aces.
    table->ScriptDeck(Parse("Ks Kd Qs Qd As Ad 2c 7h 9d 3s 4c"));
    table->Sit(0, Human(1, 300));
    table->Sit(1, Human(2, 1000));
    table->Sit(2, Human(3, 100));
    host.Run(milliseconds(100));
    table->OnAction(1, kRaise, 300);  // all in
    table->OnAction(2, kCall, 0);
    host.Run(milliseconds(200));
    const Json open = host.Last(3, PT_HM_CARD_OPEN);
    ASSERT_FALSE(open.is_null());
    EXPECT_EQ(open["card1"][1], Parse("Qs")[0]);
    EXPECT_EQ(host.Of(3, PT_HM_EVENT_CARD_RESULT).size(), 3u);
    // Seat 2 takes the main pot of 300, seat 0 the side pot of 400.
    EXPECT_EQ(Result(3, 2)["earn_money"], 200);
    EXPECT_EQ(Result(3, 0)["earn_money"], 100);
    EXPECT_EQ(Result(3, 1)["earn_money"], -300);
    EXPECT_EQ(Result(3, 0)["money"], 400);
    const Json eat = host.Last(3, PT_HM_PLAYER_EAT_CHIP);
    EXPECT_EQ(eat["tot"], 2);
    EXPECT_EQ(eat["slot1"], 0);
    EXPECT_EQ(eat["slot2"], 2);
}

TEST_F(TableTest, AJoinGetsTheSeatListAndTheSnapshotOfTheRunningHand) {
    auto table = Make(0, 6);
    table->ScriptDeck(Parse("As Ks 2c 7d"));
    table->Sit(0, Human(1, 10000));
    table->Sit(3, Human(2, 10000));
    host.Run(milliseconds(100));
    table->Sit(4, Human(3, 5000));
    EXPECT_EQ(host.Last(1, PT_GAME_ADDPLAYER)["slot"], 4);
    table->SendJoin(3);
    EXPECT_EQ(host.Last(3, PT_HM_SIT_PLAYER_INFO)["data"], "0,p1,9950,0,0@3,p2,9900,0,0@4,p3,5000,0,0@");
    table->SendSnapshot(3);
    const Json snapshot = host.Last(3, PT_HM_READ_GAME);
    EXPECT_EQ(snapshot["slot"][0], 1);
    EXPECT_EQ(snapshot["slot"][4], 0);  // not in this hand
    EXPECT_EQ(snapshot["potmoney"][0], 150);
    EXPECT_EQ(snapshot["flipcard"][0], 60);
    // The button (server seat 0) drawn from seat 4's view at screen seat 5, counted from 1.
    EXPECT_EQ(snapshot["first"], 6);
    EXPECT_EQ(host.Last(3, PT_HM_RACEMENU_ACTIVE_RESULT)["slot"], 0);
    // The player who holds cards sees its own in the snapshot.
    table->SendSnapshot(1);
    EXPECT_EQ(host.Last(1, PT_HM_READ_GAME)["card1"][0], Parse("As")[0]);
}

}  // namespace
}  // namespace cardroom::standin::poker
