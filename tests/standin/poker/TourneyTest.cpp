// Tournaments and Sit&Go on a virtual clock: house players play them out, a
// person who never acts is blinded away, and the rare paths are scripted.
#include "FakeHost.h"
#include "PokerPackets.h"

#include <gtest/gtest.h>

#include <set>

namespace cardroom::standin::poker {
namespace {

Player House(int n) {
    Player player;
    player.nick = std::string("house").append(std::to_string(n));
    player.house = true;
    return player;
}

TourneyRules Rules(bool sitAndGo = false) {
    TourneyRules rules;
    rules.sitAndGo = sitAndGo;
    rules.seats = sitAndGo ? 6 : 9;
    rules.handsPerLevel = 2;
    rules.breakAfterLevel = sitAndGo ? 0 : 1;
    rules.breakLength = milliseconds(30000);
    rules.rebuys = sitAndGo ? 0 : 2;
    rules.rebuyCost = 10000;
    rules.prize = 100000;
    rules.seq = 1207;
    return rules;
}

bool Sent(const FakeHost& host, int client, int protocol, const char* key, int value) {
    for (const Json& p : host.Of(client, protocol))
        if (p[key] == value) return true;
    return false;
}

TEST(TourneyTest, ATournamentRisesItsBlindsBreaksMergesItsTablesAndEndsWithAWinner) {
    FakeHost host;
    Tourney tourney(Rules(), Quick(), host, 11);
    for (int n = 0; n < 11; ++n) tourney.Enter(House(n));
    tourney.Enter(Human(1, 0));  // two people who never act
    tourney.Enter(Human(2, 0));
    tourney.Start();
    int room = 0, seat = -1;
    ASSERT_TRUE(tourney.SeatOf("u1", room, seat));
    EXPECT_EQ(room, 2);                          // entrant 11 of 13: the second table
    ASSERT_NE(tourney.TableOfRoom(2), nullptr);  // 13 entrants: two tables
    tourney.JoinDone(1);
    EXPECT_EQ(host.Last(1, PT_GAME_READ_ANS_PLAYERS)["tot"], 6);
    EXPECT_FALSE(host.Last(1, PT_HM_READ_GAME).is_null());

    host.Run(std::chrono::hours(24));
    ASSERT_TRUE(tourney.Over());
    EXPECT_GT(tourney.Level(), 3);
    // The blinds rose at the table, and a break was announced, held and ended.
    EXPECT_TRUE(Sent(host, 1, PT_HM_TOUR_ERROR, "flag", 3));
    EXPECT_FALSE(host.Last(1, PT_HM_TOUR_BLIND_UP).is_null());
    EXPECT_TRUE(Sent(host, 1, PT_HM_TOUR_BREAK_TIME, "flag", 0));
    EXPECT_TRUE(Sent(host, 1, PT_HM_TOUR_BREAK_TIME, "flag", 1));
    // At most one of them wins; the other is out: offered a re-buy in the
    // re-buy period and gone without an answer, or told that there is none.
    const int loser = host.Of(1, PT_HM_TOUR_WINNER).empty() ? 1 : 2;
    EXPECT_TRUE(host.Of(loser, PT_HM_TOUR_WINNER).empty());
    const Json offer = host.Last(loser, PT_HM_TOUR_REBUYIN_REQ);
    ASSERT_FALSE(offer.is_null());
    if (offer["slot"] != -1) {
        EXPECT_EQ(host.Last(loser, PT_HM_TOUR_MSG_INFO)["type"], 1);
    }
    // Every entrant has one place, 1 to 13, and the winner the first share.
    ASSERT_EQ(host.ranking.size(), 13u);
    std::set<int> places;
    for (const std::string& line : host.ranking) places.insert(std::stoi(line));
    EXPECT_EQ(places.size(), 13u);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), 13);
    EXPECT_EQ(host.ranking[0].substr(0, 8), "1,50000,");
    EXPECT_EQ(tourney.OpenTables(), 1);  // one closed when the players fit at the other
}

TEST(TourneyTest, AScriptedMoveRebuyAndWinFollowTheClient) {
    FakeHost host;
    Tourney tourney(Rules(), Quick(), host, 5);
    for (int n = 0; n < 5; ++n) tourney.Enter(House(n));
    tourney.Enter(Human(1, 0));
    tourney.Start();
    tourney.JoinDone(1);
    ASSERT_EQ(tourney.TableOfRoom(2), nullptr);

    // A move opens a second table and sends the client there.
    ASSERT_TRUE(tourney.MoveClient(1));
    host.Run(milliseconds(30000));
    const Json move = host.Last(1, PT_HM_TOUR_ROOM_MOVE_FORCE);
    ASSERT_FALSE(move.is_null());
    EXPECT_EQ(move["roomindex"], 2);
    ASSERT_NE(tourney.TableOfRoom(2), nullptr);
    const std::size_t seatLists = host.Of(1, PT_GAME_READ_ANS_PLAYERS).size();
    tourney.MoveIn(1, 1, 0);  // not the move it was given
    EXPECT_EQ(host.Of(1, PT_GAME_READ_ANS_PLAYERS).size(), seatLists);
    tourney.MoveIn(1, 2, move["slot"].get<int>());
    EXPECT_EQ(host.Of(1, PT_GAME_READ_ANS_PLAYERS).size(), seatLists + 1);

    // Busted: a re-buy is offered, taken and charged.
    tourney.BustClient(1);
    for (int step = 0; step < 600 && host.Of(1, PT_HM_TOUR_REBUYIN_REQ).empty(); ++step) host.Run(milliseconds(100));
    const int seat = host.Last(1, PT_HM_TOUR_REBUYIN_REQ)["slot"].get<int>();
    ASSERT_GE(seat, 0);
    Json stack;
    for (const Json& m : host.Of(1, PT_HM_PLAYER_MONEY))
        if (m["slot"] == seat) stack = m;
    EXPECT_EQ(stack["money"], 0) << "the table shows the lost stack";
    tourney.Rebuy(1);
    EXPECT_EQ(host.Last(1, PT_HM_TOUR_REBUYIN_ANS)["slot"], 1);
    EXPECT_EQ(host.charged["u1"], 10000);
    host.Run(milliseconds(30000));
    EXPECT_TRUE(host.Of(1, PT_HM_TOUR_MSG_INFO).empty() || host.Last(1, PT_HM_TOUR_MSG_INFO)["type"] == 0);

    // A scripted win: everyone else is out when the hands end.
    tourney.WinClient(1);
    host.Run(std::chrono::minutes(10));
    ASSERT_TRUE(tourney.Over());
    EXPECT_EQ(host.Last(1, PT_HM_TOUR_WINNER)["reward"], 50000);
    EXPECT_EQ(host.paid["u1"], 50000);
}

TEST(TourneyTest, ASitAndGoTellsTheLoserAndTheWinner) {
    for (const bool win : {true, false}) {
        FakeHost host;
        Tourney sitAndGo(Rules(true), Quick(), host, 3);
        for (int n = 0; n < 5; ++n) sitAndGo.Enter(House(n), n < 4 ? n : 5);
        sitAndGo.Enter(Human(1, 0), 4);
        sitAndGo.Start();
        sitAndGo.JoinDone(1);
        EXPECT_NE(host.Last(1, PT_HM_SIT_PLAYER_INFO)["data"].get<std::string>().find("4,p1,1500,"), std::string::npos);
        if (win) {
            sitAndGo.WinClient(1);
        } else {
            sitAndGo.BustClient(1);
        }
        host.Run(std::chrono::minutes(5));
        if (win) {
            ASSERT_TRUE(sitAndGo.Over());
            EXPECT_EQ(host.Last(1, PT_SITGO_WINNER)["slot"], 4);
            EXPECT_EQ(host.Last(1, PT_SITGO_WINNER)["reward"], 50000);
        } else {
            EXPECT_EQ(host.Last(1, PT_SITGO_OUT)["slot"], 4);
            EXPECT_TRUE(host.Of(1, PT_HM_TOUR_REBUYIN_REQ).empty());
        }
    }
}

}  // namespace
}  // namespace cardroom::standin::poker
