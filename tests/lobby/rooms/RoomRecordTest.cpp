/*
 * Runs fixed strings and numbers through the room list's parsers, ordering, buy-in arithmetic and
 * display texts, and compares the results with values written by hand. No window or connection is
 * opened; a test hands its input straight to a function and looks at what comes back. Most tests
 * walk a table of cases under SCOPED_TRACE, which adds the failing case to the message. The tests
 * share no state, so they can run in any order.
 */
#include "lobby/rooms/RoomBoard.h"
#include "lobby/rooms/RoomRecord.h"

#include <gtest/gtest.h>
#include <string>

namespace cardroom {
namespace {

TEST(RoomRecord, AShortOrNonNumericRecordIsSkippedAndAWholeOneIsRead) {
    // Fifteen comma-separated fields counted from 0: the blind is field 2, the player count field
    // 7, the title field 12. Fields 6 and 11 hold an x and the record is still accepted, so they
    // need not be numbers.
    const QString good = "8,6,50,1000,20000,100,x,3,1,1,2,x,Omaha <b>night</b>,#ff0000,7";
    const auto r = HoldemRoom::Parse(good);
    // ASSERT, not EXPECT: the lines below dereference the result, which is undefined when the
    // parse gave nothing.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->gameType, 8);
    EXPECT_EQ(r->sitCount, 6);
    EXPECT_EQ(r->blind, 50);
    EXPECT_EQ(r->buyInMin, 1000);
    EXPECT_EQ(r->buyInMax, 20000);
    EXPECT_EQ(r->enti, 100);
    EXPECT_EQ(r->users, 3);
    EXPECT_EQ(r->waiting, 1);
    EXPECT_TRUE(r->IsActive());
    EXPECT_EQ(r->gameSpeed, 2);
    EXPECT_EQ(r->title, "Omaha <b>night</b>");
    EXPECT_EQ(r->gPoint, 7);

    // One way of being refused per string: empty, a lone 0, one field short of 15, a word as the
    // blind, an empty player count, a fraction as the blind.
    for (const char* bad : {"", "0", "0,9,50,1000,20000,0,0,3,0,1,1,0,Title,#fff",  // 14 fields
                            "0,9,fifty,1000,20000,0,0,3,0,1,1,0,T,#fff,0", "0,9,50,1000,20000,0,0,,0,1,1,0,T,#fff,0",
                            "0,9,12.7,1000,20000,0,0,3,0,1,1,0,T,#fff,0"}) {  // a fraction is no whole number
        SCOPED_TRACE(bad);
        EXPECT_FALSE(HoldemRoom::Parse(bad));
    }

    // Ten fields here. Field 8 packs the players' money with underscores, so 12000_34000 becomes
    // two amounts, and the empty field 6 gives an empty locked list instead of a refusal.
    const auto m = MatgoRoom::Parse("0,x,500,5000,100000,x,,2,12000_34000,1");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->stake, 500);
    EXPECT_EQ(m->minMoney, 5000);
    EXPECT_EQ(m->users, 2);
    EXPECT_EQ(m->money, (QList<double>{12000, 34000}));
    EXPECT_TRUE(m->locked.isEmpty());
    // The same record without its tenth field, then a whole one whose minimum money is a word.
    EXPECT_FALSE(MatgoRoom::Parse("0,x,500,5000,100000,x,,2,12000_34000"));
    EXPECT_FALSE(MatgoRoom::Parse("0,x,500,lots,100000,x,,2,1_2,1"));
}

TEST(RoomRecord, AnAnswerKeepsEightyPiecesAndAShortOneLeavesRowsWithout) {
    QStringList many;
    for (int i = 0; i < 90; ++i) many << QString::number(i);
    // Ninety pieces are cut to the first argument's limit of 80, while two pieces stay two: the
    // list is not padded, so a caller must not index up to 80 blindly.
    EXPECT_EQ(RoomPieces(many.join('^'), 80).size(), 80);
    EXPECT_EQ(RoomPieces("a^b", 80), (QStringList{"a", "b"}));
}

// Rows 0..n-1 in row order; keys by row.
QList<int> Order(int n) {
    QList<int> o;
    for (int i = 0; i < n; ++i) o << i;
    return o;
}

TEST(RoomRecord, OpenRoomsWithPlayersMoveUpByTheSecondKeyThenByPlayersThenByRow) {
    // A key holds players, buy-in and whether the room is open, in that order. The expected order
    // lists row numbers, top of the list first.
    struct Case {
        const char* name;
        QList<RoomOrderKey> keys;
        QList<int> order;
    };
    // In the third case row 1 has one player against nine in row 0, yet its buy-in of 5000 beats
    // 100 and it leads. Players decide between equal buy-ins, and the row number between equal
    // players.
    const Case cases[] = {
        {"same buy-in: five players before three", {{3, 1000, true}, {5, 1000, true}, {0, 0, false}}, {1, 0, 2}},
        {"same buy-in and players: the lower row first", {{0, 0, false}, {4, 1000, true}, {4, 1000, true}}, {1, 2, 0}},
        {"larger buy-in first, whatever the players", {{9, 100, true}, {1, 5000, true}, {0, 0, false}}, {1, 0, 2}},
        {"players but closed: not moved", {{0, 0, false}, {6, 9000, false}, {2, 100, true}}, {2, 0, 1}},
        {"no players: the order stays", {{0, 500, true}, {0, 900, true}}, {0, 1}},
        {"every row empty", {{}, {}, {}}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OrderRooms(Order(int(c.keys.size())), c.keys), c.order);
    }
    // Rows not moved keep the order they had, not their row numbers.
    EXPECT_EQ(OrderRooms({2, 0, 1}, {{0, 0, false}, {0, 0, false}, {0, 0, false}}), (QList<int>{2, 0, 1}));
}

TEST(RoomRecord, TheStakeRoundsDownToTwiceTheBlindButNeverBelowTheMinimumNorAtTheMaximum) {
    struct Case {
        int value, min, max, sBlind, stake;
    };
    // With a small blind of 50 the step is 100, so 1130 becomes 1100. 4999 is no multiple of 100
    // but stays, being the maximum; 1050 would become 1000, under its own minimum, and stays too.
    const Case cases[] = {
        {1130, 1000, 5000, 50, 1100},                                // a multiple of 100
        {5000, 1000, 5000, 50, 5000}, {4999, 1000, 4999, 50, 4999},  // the maximum as it is
        {1050, 1050, 9000, 50, 1050},                                // rounding would fall below the room's minimum
        {1234, 1000, 5000, 0, 1234},                                 // a small blind of 0 divides nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BuyinStake(c.value, c.min, c.max, c.sBlind), c.stake);
    }
    // One notch lands on a multiple of the step, not a step away from the old value: 1130 goes to
    // 1200 or 1000, never to 1230 or 1030.
    EXPECT_EQ(BuyinWheelStep(1130, 1, 1000, 5000, 50), 1200);
    EXPECT_EQ(BuyinWheelStep(1130, -1, 1000, 5000, 50), 1000);
    EXPECT_EQ(BuyinWheelStep(4950, 1, 1000, 4990, 50), 4990);  // kept within the range
    EXPECT_EQ(BuyinWheelStep(1130, 1, 1000, 5000, 0), 1130);
}

// The list and the buy-in window read the same refusals but for -3.
TEST(RoomRecord, APreJoinRefusalReadsTheSameAtBothAskersButForMinusThree) {
    struct Case {
        int result;
        const char* atList;
        const char* atBuyin;
    };
    const Case cases[] = {
        {1, nullptr, nullptr},  // the room may be joined
        {0, "이 방은 이미 게임중입니다.", "이 방은 이미 게임중입니다."},
        {-1, "잘못된 명령입니다.", "잘못된 명령입니다."},
        {-3, "이미 바이인 중입니다.", "입장금액이 부족합니다."},
        {-4, "같은 아이피는 입장불가 합니다.", "같은 아이피는 입장불가 합니다."},
        {-2, nullptr, nullptr},
        {7, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const char* list = PreJoinRefusal(c.result, PreJoinAsker::List);
        const char* buyin = PreJoinRefusal(c.result, PreJoinAsker::Buyin);
        // EXPECT_EQ on two char pointers would compare addresses, and building a std::string from
        // null is undefined, so null is turned into an empty string on both sides first.
        EXPECT_EQ(list ? std::string(list) : std::string(), c.atList ? std::string(c.atList) : std::string());
        EXPECT_EQ(buyin ? std::string(buyin) : std::string(), c.atBuyin ? std::string(c.atBuyin) : std::string());
    }
}

TEST(RoomBoardTexts, BlindsOccupancy) {
    // The big blind is written as twice the small one. An ante of 0 is left out, and the last
    // argument moves the ante to a line of its own.
    EXPECT_EQ(DefaultHoldemRoomBoard::BlindText(50, 0, false), "50/100");
    EXPECT_EQ(DefaultHoldemRoomBoard::BlindText(500, 100, false), "500/1,000-100");
    EXPECT_EQ(DefaultHoldemRoomBoard::BlindText(500, 100, true), "500/1,000\n-100");
    EXPECT_EQ(CorvalisRoomBoard::SlotText(6, 6), "6/6 FULL");
    // One player alone gets no word, but the space after the count remains.
    EXPECT_EQ(CorvalisRoomBoard::SlotText(1, 6), "1/6 ");
    EXPECT_EQ(CorvalisRoomBoard::SlotText(2, 6), "2/6 PLAY");
}

}  // namespace
}  // namespace cardroom
