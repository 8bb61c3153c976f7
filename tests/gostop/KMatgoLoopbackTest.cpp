// The direct game over its loopback queue: the engine's packets as texts, and
// a table that answers in texts too.
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "gostop/engine/KMatgoServer.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cardroom::Matgo {
namespace {

// Plays both seats from the texts it is offered, as the table does in the
// direct game: random cards and answers, both seats' animation reports, the
// score sheet closed and a new game started.
struct TextTable {
    KMatgoServer& engine;
    std::mt19937 random{5};
    int finals = 0;
    std::vector<int> ids;

    void operator()(const std::string& text) {
        const auto packet = ParsePacket(text);
        ASSERT_TRUE(packet.has_value());
        const auto id = Protocol(PacketNumber(*packet));
        ids.push_back(int(id));
        const KMatgoReadProtocols read;
        const KMatgoWriteProtocols write;
        switch (id) {
            case Protocol::PT_MATGO_SELECT_MYPAE: {
                const auto p = read.READ_PT_MATGO_SELECT_MYPAE(*packet);
                ASSERT_TRUE(p);
                const auto& hand = engine.users[std::size_t(p->slot)].myPae;
                ASSERT_FALSE(hand.empty());
                engine.WriteAll(write.WRITE_PT_MATGO_SELECT_MYPAE_RET(p->slot, hand[random() % hand.size()]));
                break;
            }
            case Protocol::PT_MATGO_SELECT_MSG: {
                const auto p = read.READ_PT_MATGO_SELECT_MSG(*packet);
                ASSERT_TRUE(p);
                if (p->type != int(SelectKind::ShakeShown))
                    engine.WriteAll(write.WRITE_PT_MATGO_SELECT_MSG_RET(p->slot, p->type, 1 + int(random() % 2)));
                break;
            }
            case Protocol::PT_MATGO_GIVECARDS:
            case Protocol::PT_MATGO_HIT_FLOOR:
            case Protocol::PT_MATGO_EAT_PAE:
            case Protocol::PT_MATGO_DECTOPLAYER:
                engine.WriteAll(write.WRITE_PT_MATGO_ACTION_DONE(0));
                engine.WriteAll(write.WRITE_PT_MATGO_ACTION_DONE(1));
                break;
            case Protocol::PT_MATGO_FINAL_SCORE:
                ++finals;
                engine.WriteAll(write.WRITE_PT_MATGO_GAME_FINISH(0, 1));
                break;
            case Protocol::PT_MATGO_GAME_RESET:
                engine.PressGameStart();
                break;
            default:
                break;
        }
    }
};

TEST(KMatgoLoopbackTest, GamesPlayedInTextsEndAndStartAgain) {
    Random::Instance().Seed(9);
    KMatgoServer engine;
    engine.SetDirectGame(true);
    TextTable table{engine};
    engine.PressGameStart();
    for (int frame = 0; frame < 400000 && table.finals < 40 && !::testing::Test::HasFatalFailure(); ++frame) {
        engine.DeliverFrame(std::ref(table));
        FrameClock::Instance().Step(0.1);
    }
    EXPECT_EQ(table.finals, 40);
    EXPECT_EQ(engine.users[0].money + engine.users[1].money, 2 * KMatgoServer::kStartMoney);
    // The engine's own packets and the table's answers came through the one queue.
    for (Protocol id : {Protocol::PT_MATGO_GIVECARDS, Protocol::PT_MATGO_SELECT_MYPAE_RET,
                        Protocol::PT_MATGO_ACTION_DONE, Protocol::PT_MATGO_SCORE_INFO, Protocol::PT_MATGO_GAME_RESET})
        EXPECT_NE(std::count(table.ids.begin(), table.ids.end(), int(id)), 0) << int(id);
}

TEST(KMatgoLoopbackTest, QueueLimitAndThirtyTextsAFrame) {
    KMatgoServer engine;
    engine.SetDirectGame(true);
    const std::string alive = KMatgoWriteProtocols{}.WRITE_PT_STILL_ALIVE();
    for (int i = 0; i < 6000; ++i) engine.WriteAll(alive);
    EXPECT_EQ(engine.readQue.size(), KMatgoServer::kQueueLimit);
    int offered = 0;
    engine.DeliverFrame([&](const std::string&) { ++offered; });
    EXPECT_EQ(offered, 30);
    EXPECT_EQ(engine.readQue.size(), KMatgoServer::kQueueLimit - 30);
}

TEST(KMatgoLoopbackTest, AnswersComeBackThroughTheQueue) {
    KMatgoServer engine;
    engine.SetDirectGame(true);
    const KMatgoWriteProtocols write;
    engine.users[0].AddEatCard(kGukjinCard);
    std::vector<std::uint32_t> offered;
    const auto deliver = [&] {
        offered.clear();
        engine.DeliverFrame([&](const std::string& t) {
            const auto packet = ParsePacket(t);
            offered.push_back(packet ? PacketNumber(*packet) : 0);
        });
    };

    // An answer with no question open is kept and acknowledged; the
    // acknowledgement is read in the same frame, after the answer.
    engine.WriteAll(write.WRITE_PT_MATGO_SELECT_MSG_RET(0, 4, 1));
    deliver();
    EXPECT_EQ(engine.selectMsg, 1);
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{20002, 20003}));

    // A gukjin request is confirmed once; the confirmation read back does nothing.
    engine.WriteAll(write.WRITE_PT_MATGO_GUKJIN_MOVE(0, 1, 3, 0));
    deliver();
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{20021, 20021}));
    EXPECT_TRUE(engine.readQue.empty());
    EXPECT_TRUE(engine.users[0].FindEatCard(kGukjinCard, EatPae::피));

    // A card choice without its card is dropped, not read as card 0.
    engine.WriteAll(R"({"protocol":20005,"slot":0})");
    engine.WriteAll("not a packet");
    deliver();
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{20005, 0}));
    EXPECT_EQ(engine.actionRet, 0);

    engine.WriteAll(write.WRITE_PT_MATGO_REQUEST_SCOREINFO());
    deliver();
    EXPECT_EQ(offered, (std::vector<std::uint32_t>{20022, 20014, 20014}));
}

}  // namespace
}  // namespace cardroom::Matgo
