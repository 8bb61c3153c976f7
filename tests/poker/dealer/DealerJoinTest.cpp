// The table's start-up and join, the rejoin snapshot and leaving the room.
#include "DealerFixture.h"

#include "poker/cards/CommunityCards.h"
#include "poker/timer/BaTimer.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

using DealerJoinTest = DealerTest;

// Opens a cash, a Sit&Go and a tournament table in turn and compares the packets each one sends,
// order included. The cash table has also asked for its snapshot (511) by the time Open returns,
// while the Sit&Go names its room before it takes its slot.
TEST_F(DealerJoinTest, EachKindOfTableJoinsWithItsOwnPackets) {
    struct Case {
        const char* name;
        Table table;
        QStringList sent;
    };
    const Case cases[] = {
        {"cash", {9, 2}, {R"({"protocol":45,"gametype":0,"slot":2})", R"({"protocol":511,"flag":0})"}},
        {"sit&go",
         {6, 1, HoldemType::Normal, false, 1},
         {R"({"protocol":1107,"room_num":7})", R"({"protocol":45,"gametype":0,"slot":1})"}},
        {"tournament",
         {9, 3, HoldemType::Omaha, true},
         {R"({"protocol":745})", R"({"protocol":703,"flag":0,"roomindex":0,"slot":0,"holdemtype":1})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent() does not empty the list, so it is cleared here to make the comparison cover this
        // table alone.
        sent.clear();
        Open(c.table);
        EXPECT_EQ(Sent(), c.sent);
    }
}

// Loads the scene by hand because Open returns with both packets already sent, too late to look
// between them.
TEST_F(DealerJoinTest, TheSnapshotRequestFollowsTheJoinHalfASecondLater) {
    Slot().GameReset();
    Slot().slot = 2;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/DealerScene.qml")));
    dealer = qobject_cast<DealerCtrl*>(d->Find("Dealer"));
    // A packet before the table is loaded is not shown.
    Packet(w.WRITE_PT_HM_POT_MONEY(5000));
    // 0.45 s stops just short of the request; the further 0.5 s below brings the clock to 0.95 s,
    // well past it.
    d->RunFor(0.45);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":45,"gametype":0,"slot":2})"});
    EXPECT_EQ(dealer->PotText(), "");
    d->RunFor(0.5);
    EXPECT_EQ(Sent().size(), 2);
}

TEST_F(DealerJoinTest, SeatsTakeTheirLookPlaceAndTurnLength) {
    Slot().GameReset();
    Slot().sitCount = 6;
    Slot().slot = 0;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/DealerScene.qml")));
    d->RunFor(0.5);
    EXPECT_EQ(Calls("menu"), QStringList{"Create 0 I4"}) << "the menu gets the player's own seat";
    EXPECT_EQ(Calls("overlay"), QStringList{"Create 0"});
    EXPECT_EQ(Calls("chat"), QStringList{"Create 0"});
    Open({6, 0});
    ASSERT_EQ(game->SeatCount(), 6);
    // The own seat is drawn at screen seat 3 of six, whatever its server seat. Object names count
    // from one, so this is the "I4" handed to the menu above.
    EXPECT_EQ(Slot().mainSlot, 3);
    for (int i = 0; i < 6; ++i) {
        FakeSeat* s = SeatAt(i);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->objectName(), QStringLiteral("I%1").arg(i + 1));
        EXPECT_EQ(s->index, i);
        EXPECT_EQ(s->GetTimer()->tTime, 15) << "speed 0 takes the first turn length";
    }
    // The look depends on the table size as well as the screen seat: seat 4 has look 2 among six,
    // but look 1 among nine, where it is the own seat.
    EXPECT_EQ(GameCtrl::SeatLook(3, 6), 1);
    EXPECT_EQ(GameCtrl::SeatLook(2, 6), 0);
    EXPECT_EQ(GameCtrl::SeatLook(4, 6), 2);
    EXPECT_EQ(GameCtrl::SeatLook(4, 9), 1);
    EXPECT_EQ(GameCtrl::SeatLook(2, 3), 2);
    EXPECT_EQ(game->SeatItem(3), SeatAt(3));
    // The own seat sits nearest the camera, below the table's middle.
    EXPECT_GT(SeatAt(3)->y(), SeatAt(0)->y());

    Open({9, 0, HoldemType::Normal, false, 1});
    EXPECT_EQ(SeatAt(0)->GetTimer()->tTime, 12) << "a Sit&Go table takes its own length";
    Open({3, 0, HoldemType::Normal, true, 1});
    EXPECT_EQ(SeatAt(0)->GetTimer()->tTime, 10) << "a Sit&Go that is a tournament takes the tournament's";
}

TEST_F(DealerJoinTest, TheRejoinSnapshotRebuildsTheHandWithTheOwnCardsFaceUp) {
    Open({9, 2});
    CallLog::Calls().clear();
    // Indexed by server seat: 0, 2 and 4 are in the hand, and 2 is the player's own.
    const std::array<std::int16_t, 9> in{1, 0, 1, 0, 1, 0, 0, 0, 0};
    const std::array<std::int16_t, 4> c1{5, 0, 0, 0}, c2{17, 0, 0, 0}, none{0, 0, 0, 0};
    const std::array<std::int32_t, 9> add{};
    // Only 1000 and 400 count. Adding the three -1 entries as well would show 1,397.
    const std::array<std::int32_t, 5> pot{1000, 400, -1, -1, -1};
    // Three cards are out, which makes round 1. Both 60 and -1 stand for a card not yet out, so
    // the fourth place reads -1 on the board.
    const std::array<std::int16_t, 5> board{10, 20, 30, 60, -1};
    Packet(w.WRITE_PT_HM_READ_GAME(4, 0, in, c1, c2, none, none, add, pot, board, 0));

    EXPECT_TRUE(Slot().ready);
    EXPECT_EQ(Calls("I5"), (QStringList{"ReadCards", "CardOpen 5,17"})) << "server seat 2 is the own seat";
    EXPECT_EQ(SeatOfServer(0)->Cards2(), "0,0");
    EXPECT_TRUE(SeatOfServer(4)->ready);
    EXPECT_FALSE(SeatOfServer(1)->ready);
    // Repeats the dealer's backward walk, going from seat 0 round to 8. It ends only because some
    // seat is ready.
    int nearest = 3;  // "first" 4 is screen seat 3; the button goes back to the first ready seat
    while (!SeatAt(nearest)->ready) nearest = nearest == 0 ? 8 : nearest - 1;
    EXPECT_TRUE(SeatAt(nearest)->boss);
    EXPECT_EQ(dealer->PotText(), "1,400") << "negative pots are not added";
    EXPECT_EQ(dealer->cardRound, 1);
    EXPECT_EQ(Slot().cardRound, 1);
    auto* board2 = d->Root()->findChild<CommunityCards*>("Board");
    EXPECT_EQ(board2->communityCards[0], 10);
    EXPECT_EQ(board2->communityCards[2], 30);
    EXPECT_EQ(board2->communityCards[3], -1);

    const std::array<std::int16_t, 5> full{1, 2, 3, 4, 5};
    // The same hand with all five board cards out gives round 3, so the round follows from the
    // board and not from a field of its own.
    Packet(w.WRITE_PT_HM_READ_GAME(4, 0, in, c1, c2, none, none, add, pot, full, 0));
    EXPECT_EQ(dealer->cardRound, 3);
}

// While cards are being dealt, a snapshot still updates the pot but must not touch the seats,
// whose cards the running deal is handing out.
TEST_F(DealerJoinTest, ASnapshotDuringTheDealLeavesTheSeatsAndASnapshotOutOfRangeIsDropped) {
    Open({9, 2});
    Packet(Deal({2, 4}, 5, 17, "4"));
    ASSERT_TRUE(dealer->deal.cardGive);
    CallLog::Calls().clear();
    const std::array<std::int16_t, 9> in{0, 0, 1, 0, 1, 0, 0, 0, 0};
    const std::array<std::int16_t, 4> c1{8, 0, 0, 0}, none{0, 0, 0, 0};
    const std::array<std::int32_t, 9> add{};
    const std::array<std::int32_t, 5> pot{700, 0, 0, 0, 0};
    const std::array<std::int16_t, 5> board{60, 60, 60, 60, 60};
    Packet(w.WRITE_PT_HM_READ_GAME(3, 0, in, c1, c1, none, none, add, pot, board, 0));
    EXPECT_TRUE(Calls("I5").isEmpty());
    EXPECT_EQ(dealer->PotText(), "700");

    const std::array<std::int16_t, 5> badBoard{10, 55, 60, 60, 60};
    Packet(w.WRITE_PT_HM_READ_GAME(3, 0, in, c1, c1, none, none, add, pot, badBoard, 0));
    EXPECT_EQ(dealer->PotText(), "700") << "a board card of 55 is no card: the packet is dropped";
    EXPECT_EQ(d->TakeWarnings().size(), 1) << "with one log line";
}

TEST_F(DealerJoinTest, TheButtonWalksBackToTheNearestReadySeat) {
    Open({9, 4});
    for (int i : {1, 6}) SeatAt(i)->ready = true;
    dealer->SetBoss(4);  // screen seats 3, 2, 1: seat 1 is ready
    EXPECT_TRUE(SeatAt(1)->boss);
    dealer->SetBoss(1);  // seat 0, then round to 8, 7, 6
    EXPECT_TRUE(SeatAt(6)->boss);
    EXPECT_FALSE(SeatAt(1)->boss);
    for (int i : {1, 6}) SeatAt(i)->ready = false;
    dealer->SetBoss(5);
    // Counts the marks instead of naming a seat: the fallback must place one button and also take
    // the old one off seat 6.
    int marked = 0;
    for (int i = 0; i < 9; ++i) marked += SeatAt(i)->boss;
    EXPECT_EQ(marked, 1) << "no ready seat: one step further than the twenty looked at";
}

TEST_F(DealerJoinTest, LeavingTearsTheSeatsDownAndStopsThePacketLoop) {
    Open({3, 0});
    CallLog::Calls().clear();
    dealer->RoomOut();
    EXPECT_FALSE(dealer->open);
    EXPECT_EQ(Calls("I1"), QStringList{"DestroyPlayer"});
    CallLog::Calls().clear();
    // Server seat 0 is the player's own and is drawn as I2 at a table of three. The log was
    // cleared first, so calls made by the teardown cannot count here.
    Packet(w.WRITE_PT_GAME_ADDPLAYER(0, "다시", 100, 0, 0));
    EXPECT_TRUE(Calls("I2").isEmpty()) << "nothing is read after leaving";
}

TEST_F(DealerJoinTest, LeavingInTheMiddleOfAHandEndsItBeforeTheScreenServesTheNextTable) {
    Open();
    Slot().cardRound = 1;
    SeatAt(4)->PutChip(300);
    dealer->RoundReset();
    // The deal is only 0.1 s old when the player leaves, so RoomOut meets it half done.
    Packet(Deal({4, 5}, 1, 2, "5"));
    Run(0.1);
    dealer->RoomOut();
    EXPECT_FALSE(dealer->deal.cardGive) << "the deal stops";
    // The screen stays loaded: shown again, it joins the next table.
    game->setVisible(false);
    // Showing the screen again is what starts the next join; no new scene is loaded, so anything
    // RoomOut left behind would still be there.
    game->setVisible(true);
    Run(0.5);
    ASSERT_TRUE(dealer->open);
    EXPECT_TRUE(dealer->pots.dealerChipList.empty()) << "no pot pile of the last table";
}

TEST_F(DealerJoinTest, TheMarkingKeyWorksOnlyAgainstTheTestServer) {
    Open();
    sent.clear();
    d->Key(Qt::Key_F1);
    d->Step(2);
    EXPECT_TRUE(Sent().isEmpty());
    ProjectInfo::Instance().connectWhere = ConnectWhere::TestServer;
    d->Key(Qt::Key_F1);
    d->Step(2);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":20006})"});
    // ProjectInfo is shared by the whole process, so the setting is put back for the tests that
    // follow.
    ProjectInfo::Instance().connectWhere = ConnectWhere::LocalServer;
}

}  // namespace
}  // namespace cardroom::test
