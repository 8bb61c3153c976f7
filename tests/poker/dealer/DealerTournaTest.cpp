// The dealer at tournament and Sit&Go tables: blind rises, table moves,
// errors and waiting, and the end of the player's stay.
#include "DealerFixture.h"

#include "shell/state/GameSlot.h"

namespace cardroom::test {
namespace {

using DealerTournaTest = DealerTest;

// Both call lists are compared whole, so a further call caused by any of the four packets would
// fail the test.
TEST_F(DealerTournaTest, ABlindRiseGoesToTheMenuAndTheBanner) {
    Open({9, 3, HoldemType::Normal, true});
    Packet(R"({"protocol":982,"sb":400})");
    Packet(w.WRITE_PT_HM_TOUR_ERROR(3));
    Packet(w.WRITE_PT_HM_TOUR_ERROR(4));
    Packet(w.WRITE_PT_HM_TOUR_ERROR(2));
    EXPECT_EQ(Calls("menu"), QStringList{"UpdateBlind 400"});
    EXPECT_EQ(Calls("overlay"), (QStringList{"BlindUp", "TournaWaitOpen"})) << "flag 2 does nothing";
}

// The scene may take a piece away before the dealer: the dealer then passes
// it over rather than call into a destroyed object.
TEST_F(DealerTournaTest, APieceTheSceneDestroyedIsPassedOver) {
    Open({9, 3, HoldemType::Normal, true});
    delete overlay.data();
    delete betting.data();
    Packet(R"({"protocol":982,"sb":400})");
    Packet(w.WRITE_PT_HM_TOUR_ERROR(3));
    EXPECT_TRUE(Calls("menu").isEmpty());
    EXPECT_TRUE(Calls("overlay").isEmpty());
    // The dealer's own pointers must turn null when their objects die; a plain pointer would stay
    // set and lead into freed memory.
    EXPECT_FALSE(dealer->blindUp);
    EXPECT_FALSE(dealer->betCtrl);
}

TEST_F(DealerTournaTest, ARejoinAsksForTheTableAgain) {
    Open({9, 3, HoldemType::Normal, true});
    sent.clear();
    // Flag 1 makes the dealer send the tournament's join packet again, followed by the snapshot
    // request, without loading the scene anew.
    Packet(w.WRITE_PT_HM_TOUR_ERROR(1));
    EXPECT_EQ(Sent(), (QStringList{R"({"protocol":703,"flag":0,"roomindex":0,"slot":0,"holdemtype":0})",
                                   R"({"protocol":511,"flag":0})"}));
    EXPECT_EQ(Calls("overlay"), (QStringList{"BlindUp", "TournaWaitOpen"}));
    EXPECT_TRUE(Calls("I5").contains("ResetAway"));
    EXPECT_TRUE(Calls("I1").contains("SetSitAway 0"));

    Packet(R"({"protocol":738,"data":"2026-12-29 20:30 마감"})");
    // The log still holds the two calls checked above, so mid(2) skips them. Of the server's text
    // only the time of day reaches the player.
    EXPECT_EQ(Calls("overlay").mid(2),
              (QStringList{"TournaWaitFinishOpen", "TournaWaitFinishText 마감 시간은 20:30입니다"}));
}

TEST_F(DealerTournaTest, ATableMoveClearsTheTableAndAnswersWithTheNewRoom) {
    Open({9, 3, HoldemType::Omaha, true});
    Packet(Deal({3, 5}, 1, 2, "5"));
    // Lets the deal finish, so the move has a player in a hand to clear away.
    Run(1.5);
    ASSERT_TRUE(Slot().ready);
    sent.clear();
    CallLog::Calls().clear();
    Packet(w.WRITE_PT_HM_TOUR_ROOM_MOVE_FORCE(12, 6, 1));
    EXPECT_FALSE(Slot().ready);
    EXPECT_EQ(Slot().slot, 6);
    EXPECT_EQ(Slot().roomNum, 12);
    EXPECT_EQ(Calls("I1"), (QStringList{"DeletePlayer", "GameReset 1"}));
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":706,"roomindex":12,"slot":6,"holdemtype":0})"});

    // Seats run from 0 to 8 at this table, so 9 is the first one out of range. The slot keeps the
    // 6 of the move before.
    Packet(w.WRITE_PT_HM_TOUR_ROOM_MOVE_FORCE(12, 9, 0));
    EXPECT_EQ(Slot().slot, 6) << "a seat beyond the table drops the move";
    EXPECT_EQ(d->TakeWarnings().size(), 1);
}

TEST_F(DealerTournaTest, TheWinnerSeesThePrizeThenLeavesEvenAcrossAHandReset) {
    Open({9, 3, HoldemType::Normal, true});
    sent.clear();
    Packet(w.WRITE_PT_HM_TOUR_WINNER(0, 1500000));
    EXPECT_EQ(Calls("overlay").last(), "TournaWinnerOpen PRICE 1,500,000");
    EXPECT_EQ(player.played.mid(player.played.size() - 2), (QStringList{"pangpare.wav", "tournaend.wav"}));
    // The stay ends 5 s after the win. The reset comes at 2 s, the table is still open at 4.9 s
    // and closed at 5.1 s; a wait restarted by the reset would last until 7 s.
    Run(2);
    Packet(w.WRITE_PT_GAME_RESET(0));
    Run(2.9);
    EXPECT_TRUE(dealer->open);
    Run(0.2);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":3,"exit":1})"});
    EXPECT_FALSE(dealer->open) << "left the room";
}

TEST_F(DealerTournaTest, TheSitAndGoEndsInAWinOrAnElimination) {
    Open({6, 2, HoldemType::Normal, false, 1});
    sent.clear();
    // The fraction is cut off, not rounded: 65000.9 shows as 65000, where rounding would give
    // 65001.
    Packet(R"({"protocol":1111,"slot":2,"reward":65000.9})");
    EXPECT_EQ(Calls("overlay").last(), "SitAndGoWinnerOpen 65000") << "only the prize's whole part";
    // The Sit&Go's wait is 4 s: nothing is sent at 3.9 s, and the player is out at 4.1 s.
    Run(3.9);
    EXPECT_TRUE(Sent().isEmpty());
    Run(0.2);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":2,"exit":1})"});
    EXPECT_FALSE(dealer->open);

    Open({6, 2, HoldemType::Normal, false, 1});
    sent.clear();
    Packet(R"({"protocol":1110,"slot":2})");
    EXPECT_EQ(Calls("overlay").last(), "SitAndGoLoserOpen");
    // The reset arrives while the 4 s wait is running and must not cancel it.
    Packet(w.WRITE_PT_GAME_RESET(0));
    Run(4.1);
    EXPECT_FALSE(dealer->open) << "an eliminated player leaves though a hand began";
    EXPECT_TRUE(Sent().isEmpty()) << "the loser sends nothing";
}

}  // namespace
}  // namespace cardroom::test
