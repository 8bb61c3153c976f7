/*
 * Tests the second kind of channel, which hands its texts to a parser instead of the scene's
 * packet receivers. The socket fills the ring inside the parser's queue, and each frame lets the
 * parser take one message before the heart beat clock moves on. The tests cover the channel
 * without a parser, a message that fails to parse, and which failures reach the manager's error
 * panel.
 */
#include "NetFixture.h"
#include "protocol/clientv2/ClientReadParser.h"
#include "shell/net/WebQue.h"
#include "shell/net/WebSocketV2Client.h"
#include "shell/state/GameSlot.h"

#include <QTcpServer>

namespace cardroom {
namespace {

class V2ChannelTest : public test::NetTest {
protected:
    // Looked up in the scene, so `LoadScene()` has to run first.
    WebSocketV2Client* V2() { return Find<WebSocketV2Client>("V2"); }
    // A failed ASSERT returns only from this helper; the calling test goes on, with the failure
    // recorded.
    void ConnectV2(const QString& address) {
        ASSERT_TRUE(RunToEnd(V2()->ConnectedToServer(address)));
        ASSERT_TRUE(V2()->Connected);
    }
    std::shared_ptr<ClientV2::ClientReadParser> MakeParser() {
        // The ring's address is taken before the queue is handed over. Moving the `unique_ptr`
        // leaves the queue object where it is, so `ring` stays good as long as the parser keeps
        // its queue.
        auto queue = std::make_unique<WebQueTextQueue>();
        ring = &queue->Ring();
        return std::make_shared<ClientV2::ClientReadParser>("test", std::move(queue));
    }
    BasicWebQue<std::string>* ring = nullptr;
};

constexpr const char* kV2HeartBeat = "{\n  \"protocol\": 2,\n  \"flag\": 0\n}";

TEST_F(V2ChannelTest, WithoutAParserTextsVanishAndHeartBeatsStillGoOut) {
    test::LoopbackServer server;
    LoadScene();
    ASSERT_EQ(WebSocketV2Client::Instance, V2());
    EXPECT_TRUE(V2()->GetGameSlot()) << "made when the channel starts";
    ConnectV2(server.Address());
    server.SendAll("{\"protocol\":111,\"flag\":1}");
    // Eight seconds of frames bring exactly one heart beat, although no parser is there to take
    // the text.
    driver->RunFor(8, 0.1);
    ASSERT_TRUE(Pump([&] { return server.received.size() == 1; }, 5, 0));
    EXPECT_EQ(server.received[0], kV2HeartBeat);
    // Asking for kind 1 sends the same text as the clock does; this channel knows no second form.
    V2()->SendHeartBeat(1);
    ASSERT_TRUE(Pump([&] { return server.received.size() == 2; }, 5, 0));
    EXPECT_EQ(server.received[1], kV2HeartBeat);
    EXPECT_TRUE(Receiver("R1")->texts.isEmpty()) << "no dispatch to packet receivers";
}

TEST_F(V2ChannelTest, TheParserTakesOneMessageAFrameAndABadOneStopsThatFrame) {
    test::LoopbackServer server;
    LoadScene();
    auto parser = MakeParser();
    std::vector<int> flags;
    parser->S2CChangeMoneyStatus = [&](ClientV2::Short flag) { flags.push_back(flag); };
    V2()->AddReaderParser(parser);
    ConnectV2(server.Address());

    server.SendAll("{\"protocol\":111,\"flag\":1}");
    server.SendAll("{\"flag\":2}");  // no "protocol": the message fails
    server.SendAll("{\"protocol\":111,\"flag\":3}");
    ASSERT_TRUE(Pump([&] { return ring->Count() == 3; }, 5, 0));
    // Starting from 0 lets the clock show which frames ran to their end: it reads 0.5 after the
    // first and still 0.5 after the failed one.
    V2()->timer = 0;
    driver->Step(1, 0.5);
    EXPECT_EQ(flags, std::vector<int>{1});
    EXPECT_EQ(V2()->timer, 0.5);
    driver->Step(1, 0.5);
    EXPECT_EQ(flags, std::vector<int>{1});
    EXPECT_EQ(V2()->timer, 0.5) << "the failed message ends the frame before the clock";
    driver->Step(1, 0.5);
    // The bad message was taken out of the ring although it failed, so the third frame reaches the
    // one behind it.
    EXPECT_EQ(flags, (std::vector<int>{1, 3}));
    driver->TakeWarnings();
}

// A closed connection sets this channel's `Error` and leaves the panel down, as with the
// tournament channel. Only a send on a dead socket raises it.
TEST_F(V2ChannelTest, ItsOwnFailuresMarkOnlyItselfButAFailedSendRaisesThePanel) {
    test::LoopbackServer server;
    LoadScene();
    ConnectV2(server.Address());
    server.CloseConnection();
    ASSERT_TRUE(Pump([&] { return bool(V2()->Error); }));
    driver->Step();
    EXPECT_FALSE(Mgr()->NetErrorShown());

    // The socket is gone while the channel still counts itself connected.
    V2()->Connected = true;
    V2()->Error = false;
    V2()->Send("{}");
    EXPECT_TRUE(V2()->Error);
    driver->Step();
    EXPECT_TRUE(Mgr()->NetErrorShown());
}

}  // namespace
}  // namespace cardroom
