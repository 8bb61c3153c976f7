// The poker table under a hostile server: thousands of the packets it reads,
// and the room packets beside them, with broken values, in any order, at a
// loaded nine-seat table; then the seats cleared as a server clears them and a
// whole good hand to the winner, whose end state is checked on the screen's
// own pieces.
#include "ChaosPackets.h"
#include "PokerFixture.h"
#include "ScriptErrors.h"
#include "poker/cards/CommunityCards.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <algorithm>

namespace cardroom::test {
namespace {

const char* const kNicks[] = {"한강러버", "달빛포커_kr",   "A",    "테스터", "포커왕중왕123",
                              "바다",     "ALLINMASTER99", "초보", "별빛"};
constexpr int kMe = 3;

class PokerChaosTest : public PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        MyInfo::Instance().userNick = QString::fromUtf8(kNicks[kMe]);
        MyInfo::Instance().tournaMent = false;
        MyInfo::envInfo().cardGiveSpeed = 1;
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = 9;
        s.holdemType = HoldemType::Normal;
        s.slot = kMe;
        s.sBlind = 50;
        ProjectInfo::Instance().orientation = Orientation::Landscape;
        ASSERT_TRUE(d.LoadSource("import Cardroom.Poker\nGameCtrlPanel {}\n", QSize(1280, 720)));
        game = qobject_cast<GameCtrl*>(d.Find("PokerTable"));
        dealer = qobject_cast<DealerCtrl*>(d.Find("Dealer"));
        ASSERT_TRUE(game && dealer);
        ASSERT_TRUE(d.RunUntil([&] { return dealer->IsLoadDone(); }, 2));
        d.RunFor(0.6);
    }
    void Packet(const std::string& text) { dealer->ReadPacketUpdate(QString::fromStdString(text), 0); }
    void Seat() {
        for (int s = 0; s < 9; ++s) Packet(w.WRITE_PT_GAME_ADDPLAYER(std::int16_t(s), kNicks[s], 10000, s % 8, 0));
    }
    PlayerCtrl* SeatNamed(const char* nick) const {
        for (int i = 0; i < 9; ++i)
            if (auto* p = qobject_cast<PlayerCtrl*>(game->SeatItem(i));
                p && p->GetUserName() == QString::fromUtf8(nick))
                return p;
        return nullptr;
    }
    static std::string Result(int slot, double money, double earn, int win, std::array<std::int16_t, 5> cards,
                              std::array<std::int16_t, 5> real, const std::string& trace) {
        WriteJSONPackets w;
        std::string text = w.WRITE_PT_HM_GAME_PLAYER_RESULT(std::int16_t(slot), money, 0, 0, earn, trace,
                                                            std::int16_t(win), -1, 0, cards, real);
        text.pop_back();
        return text + R"(,"data":")" + std::to_string(slot) + R"("})";
    }

    SceneDriver d;
    QPointer<GameCtrl> game;
    QPointer<DealerCtrl> dealer;
    WriteJSONPackets w;
};

// The packet numbers the table reads, the room's among them, and the rest of
// the poker range, which it must drop.
std::vector<int> TableIds(const ChaosPackets& chaos) {
    std::vector<int> ids{31,  32,  40,  41,  43,  55,  65,  211, 213, 216, 222, 510, 511, 600, 601, 602,
                         603, 606, 607, 608, 609, 610, 612, 614, 616, 621, 622, 623, 625, 628, 634, 641};
    for (int id : chaos.Ids())
        if (id >= 600 && id < 700 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

TEST_F(PokerChaosTest, BrokenPacketsLeaveATableThatPlaysAWholeHand) {
    Seat();
    ChaosPackets chaos(20261229);
    const std::vector<int> ids = TableIds(chaos);
    for (int i = 0; i < 5000; ++i) {
        Packet(chaos.Next(ids).toStdString());
        if (i % 10 == 0) d.Step();
        // Now and then a good packet in the middle, so that the noise also
        // lands on a hand in progress.
        if (i % 500 == 250) {
            Packet(w.WRITE_PT_GAME_RESET(0));
            Seat();
            Packet(R"({"protocol":606,"first":0,"dealer":"3","slot":[1,2,3,4,5,6,7,8,9],"card1":[0],"card2":[12],)"
                   R"("addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":0,"flipcard":[0,0,0,0,0]})");
            d.RunFor(0.5);
        }
    }
    d.RunFor(20);
    QStringList errors = ScriptErrors(d.TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The room as a server sets it again: every seat emptied and taken anew.
    Packet(w.WRITE_PT_GAME_RESET(0));
    for (int s = 0; s < 9; ++s) Packet(w.WRITE_PT_GAME_DELETEPLAYER(std::int16_t(s)));
    Seat();
    d.RunFor(1);

    // A good hand: blinds, the deal to seats 2, 3 and 5, a raise, three calls
    // of the board and a showdown that seat 5 wins.
    Packet(w.WRITE_PT_HM_START_BLIND(2, 0, 50));
    Packet(w.WRITE_PT_HM_START_BLIND(5, 1, 100));
    Packet(R"({"protocol":606,"first":0,"dealer":"5","slot":[3,4,6,0,0,0,0,0,0],"card1":[0],"card2":[12],)"
           R"("addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":0,"flipcard":[0,0,0,0,0]})");
    d.RunFor(1.6);
    auto* mine = SeatNamed(kNicks[kMe]);
    ASSERT_TRUE(mine);
    EXPECT_TRUE(mine->ready) << "the own seat is in the hand";
    EXPECT_TRUE(mine->cards.open) << "the own hand is dealt face up";
    Packet(w.WRITE_PT_HM_SEQUENCE(kMe, 0));
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(kMe, 6, 0, 100, 100));
    Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(2, 6, 0, 50, 100));
    Packet(w.WRITE_PT_HM_POT_MONEY(300));
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(1, 9, 22, 35));
    d.RunFor(1);
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(2, 48, 0, 0));
    d.RunFor(0.5);
    Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(3, 7, 0, 0));
    d.RunFor(0.5);
    auto* board = d.Root()->findChild<CommunityCards*>("Board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->communityCards, (std::array<int, 5>{9, 22, 35, 48, 7}));
    EXPECT_EQ(dealer->PotText(), "300");

    Packet(Result(2, 9900, -100, 0, {0, 0, 0, 0, 0}, {1, 2, 0, 0, 0}, "탑"));
    Packet(Result(kMe, 9900, -100, 0, {0, 0, 0, 0, 0}, {0, 12, 0, 0, 0}, "원페어"));
    Packet(Result(5, 10200, 200, 1, {9, 22, 35, 48, 7}, {40, 41, 0, 0, 0}, "스트레이트"));
    Packet(w.WRITE_PT_HM_PLAYER_EAT_CHIP(1, 5, 300, 0, 0, 0, 0, 0, 0, 0, 0));
    Packet(w.WRITE_PT_HM_GAME_WINNER(5, -1, -1));
    d.RunFor(3);
    EXPECT_EQ(dealer->gameResult, 1);
    auto* winner = SeatNamed(kNicks[5]);
    ASSERT_TRUE(winner);
    EXPECT_TRUE(winner->win);
    EXPECT_FALSE(mine->win);
    EXPECT_EQ(winner->money, 10200);
    EXPECT_EQ(mine->money, 9900);
    errors = ScriptErrors(d.TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

}  // namespace
}  // namespace cardroom::test
