/*
 * Checks RoomCaption as a plain function of a GameSlot, a room name and the public-edition flag,
 * without any scene. The table kind picks the format, but the tournament and Sit&Go flags take
 * precedence over it.
 */
#include "poker/menu/MenuCaption.h"
#include "shell/state/GameSlot.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

struct CaptionCase {
    HoldemType kind;
    int roomNum;
    int enti;
    bool isPublic;
    const char* expected;
};

TEST(MenuCaptionTest, TheCaptionNamesTheRoomAndItsStakes) {
    const CaptionCase cases[] = {
        // Go-Stop: room numbers count from 1 and wrap at 200
        {HoldemType::Matgo, 0, 0, false, "맞고-1 점당1,000"},
        {HoldemType::Matgo, 198, 0, false, "맞고-199 점당1,000"},
        {HoldemType::Matgo, 199, 0, false, "맞고-0 점당1,000"},
        {HoldemType::Matgo, 200, 0, false, "맞고-1 점당1,000"},
        // poker: the room's name and its blinds, the ante when there is one
        {HoldemType::Normal, 5, 0, false, "초보방 (1,000/2,000)"},
        {HoldemType::Omaha, 5, 250, false, "초보방 (1,000/2,000-250)"},
        // the public edition names the game only
        {HoldemType::Normal, 5, 250, true, "홀덤"},
        {HoldemType::Omaha, 5, 0, true, "오마하"},
        {HoldemType::ShortDeck, 5, 0, true, "숏덱"},
        {HoldemType::Matgo, 5, 0, true, "맞고"},
        {HoldemType::Baduki, 5, 0, true, ""},
    };
    for (const auto& c : cases) {
        // A fresh slot per case keeps the tournament and Sit&Go flags at their defaults, which
        // would otherwise override the kind.
        GameSlot slot;
        slot.holdemType = c.kind;
        slot.roomNum = c.roomNum;
        slot.enti = c.enti;
        slot.sBlind = 1000;
        EXPECT_EQ(RoomCaption(slot, "초보방", c.isPublic), QString::fromUtf8(c.expected))
            << int(c.kind) << " room " << c.roomNum;
    }
}

TEST(MenuCaptionTest, TournamentAndSitAndGoTablesHaveTheirOwnCaption) {
    GameSlot slot;
    slot.tournaMent = true;
    slot.sitAndGo = 1;
    EXPECT_EQ(RoomCaption(slot, "초보방", false), "") << "a tournament wins over Sit&Go";
    slot.tournaMent = false;
    EXPECT_EQ(RoomCaption(slot, "초보방", false), "S&G");
    EXPECT_EQ(RoomCaption(slot, "초보방", true), "S&G");
}

TEST(MenuCaptionTest, ARoomNameIsShownAsItIs) {
    GameSlot slot;
    slot.sBlind = 10;
    // The name holds QString placeholders on purpose. If it were inserted first and the blinds by
    // later arg() calls, they would replace the %1 and %2 inside the name.
    EXPECT_EQ(RoomCaption(slot, "%1 방 %2", false), "%1 방 %2 (10/20)");
}

}  // namespace
}  // namespace cardroom
