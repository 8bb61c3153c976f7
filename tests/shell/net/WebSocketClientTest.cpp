/*
 * Runs the game's web socket channels against servers on the loopback. A typical test starts a
 * server, loads the scene, connects a channel and waits for the socket's events. Arriving texts
 * wait in the channel's `readQue` until a frame hands them to the receivers, so many tests first
 * let the ring fill and then step single frames to see what each one does. Channel 0 is the main
 * one and channel 1 the tournament's; the manager raises the error panel for their failures by
 * different rules, and the later tests pin these down.
 */
#include "NetFixture.h"
#include "engine/FrameClock.h"
#include "shell/net/NetTexts.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QTcpServer>
#include <mutex>

namespace cardroom {
namespace {

using ChannelTest = test::NetTest;

TEST(SocketAddressTest, RewritesToAWebSocketAddress) {
    struct Case {
        const char* given;
        const char* socket;
    } cases[] = {
        {"127.0.0.1:8088", "ws://127.0.0.1:8088"},
        {"http://game.example:80/ws", "ws://game.example:80/ws"},
        {"https://game.example/", "wss://game.example/"},
        {"ws://game.example:8088", "ws://game.example:8088"},
        {"wss://game.example", "wss://game.example"},
        // Letters "ws" in the host: taken to carry a scheme, only "http" is replaced.
        {"http://news.example:9000", "ws://news.example:9000"},
        {"game.example", "ws://game.example"},
    };
    for (const auto& c : cases) EXPECT_EQ(RewriteSocketAddress(QString::fromUtf8(c.given)), c.socket) << c.given;
}

// The texts are compared character by character, line breaks and two-space indents included. Kind
// 0 carries numbers, kind 1 the word "HEARTBEAT" as a string, and kind 2 gives an empty text.
TEST(NetTextsTest, HeartBeatInTheIndentedForm) {
    EXPECT_EQ(NetTexts::HeartBeat(0), "{\n  \"protocol\": 3,\n  \"flag\": 0\n}");
    EXPECT_EQ(NetTexts::HeartBeat(1), "{\n  \"protocol\": \"HEARTBEAT\"\n}");
    EXPECT_TRUE(NetTexts::HeartBeat(2).isEmpty());
}

// 45 texts are one and a half frames' worth: the first step must deliver 30 and the second the
// remaining 15, none lost or moved at the border between the frames.
TEST_F(ChannelTest, DeliversAtMost30TextsAFrameInOrderToEveryLiveReceiver) {
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* channel = Channel(0);
    Connect(channel, server.Address());
    ASSERT_TRUE(Pump([&] { return server.Connections() == 1; }));

    // A hidden receiver is not live and gets nothing.
    Receiver("R2")->setVisible(false);
    for (int i = 0; i < 45; ++i) server.SendAll(QStringLiteral("{\"protocol\":%1}").arg(i));
    // The ring must hold all 45 before the first step, otherwise the counts per frame below would
    // depend on how fast the texts arrive.
    ASSERT_TRUE(Pump([&] { return channel->readQue.Count() == 45; }, 5, 0));

    auto* r1 = Receiver("R1");
    driver->Step();
    ASSERT_EQ(r1->texts.size(), 30);
    driver->Step();
    ASSERT_EQ(r1->texts.size(), 45);
    for (int i = 0; i < 45; ++i) EXPECT_EQ(r1->texts[i], QStringLiteral("{\"protocol\":%1}").arg(i));
    // This counts the entries equal to 0, not the entry at index 0: all 45 deliveries named
    // channel 0 as their source.
    EXPECT_EQ(r1->channels.count(0), 45);
    EXPECT_TRUE(Receiver("R2")->texts.isEmpty());
}

// Both receivers are offered the same three texts in one frame, and R1 throws at the middle one.
// The failure must be caught for each receiver and text: R2 still gets "bad one", R1 still gets
// "last", and the connection does not count as failed.
TEST_F(ChannelTest, AFailingReceiverLosesOnlyItsOwnText) {
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* channel = Channel(0);
    Connect(channel, server.Address());
    Receiver("R1")->throwOn = QStringLiteral("bad");
    for (const char* t : {"first", "bad one", "last"}) server.SendAll(QString::fromLatin1(t));
    ASSERT_TRUE(Pump([&] { return channel->readQue.Count() == 3; }, 5, 0));
    driver->Step();
    const QStringList warnings = driver->TakeWarnings();
    EXPECT_EQ(warnings.filter("receiver failed on purpose").size(), 1) << warnings.join('\n').toStdString();
    EXPECT_EQ(Receiver("R1")->texts, QStringList({"first", "last"}));
    EXPECT_EQ(Receiver("R2")->texts, QStringList({"first", "bad one", "last"}));
    EXPECT_FALSE(Mgr()->NetErrorShown());
}

// The test sets the channel's clock by hand to just under 8 seconds, so that one short frame
// decides whether a heart beat is due.
TEST_F(ChannelTest, HeartBeatEvery8SecondsOnlyWhileConnected) {
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* channel = Channel(0);

    // Not connected: nothing is sent, no flag changes, and the clock stands still.
    channel->timer = 7.99;
    channel->Send(QStringLiteral("dropped"));
    // While connected, this frame would bring the clock to 8.01 and send a heart beat. Here the
    // clock must still read 7.99 afterwards.
    driver->Step(1, 0.02);
    EXPECT_DOUBLE_EQ(channel->timer, 7.99);
    EXPECT_FALSE(channel->Error);
    EXPECT_FALSE(channel->Connected);

    channel->timer = 0;
    Connect(channel, server.Address());
    channel->timer = 7.99;
    driver->Step(1, 0.02);
    // The clock restarts at exactly 0; the 0.01 seconds beyond 8 are not carried over.
    EXPECT_EQ(channel->timer, 0);
    ASSERT_TRUE(Pump([&] { return server.received.size() == 1; }, 5, 0));
    EXPECT_EQ(server.received[0], "{\n  \"protocol\": 3,\n  \"flag\": 0\n}");

    // 7.5 seconds after the restart no second heart beat may be out; the 0.6 seconds that follow
    // bring the clock to about 8.1 and the beat with it.
    driver->RunFor(7.5, 0.1);
    // Gives a heart beat sent too early the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.received.size(), 1) << server.received.join('|').toStdString();
    driver->RunFor(0.6, 0.1);
    ASSERT_TRUE(Pump([&] { return server.received.size() == 2; }, 5, 0));
    // The text sent before the connection was dropped, not kept back and sent once the channel
    // opened.
    EXPECT_FALSE(server.received.contains("dropped"));
}

// A lost tournament channel marks only itself, while the loss of the main channel brings up the
// panel.
TEST_F(ChannelTest, OnlyTheMainChannelsLossRaisesThePanel) {
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* main = Channel(0);
    WebSocketClient* tourna = Channel(1);
    Connect(main, server.Address());
    Connect(tourna, server.Address());
    ASSERT_TRUE(Pump([&] { return server.Connections() == 2; }));

    // The server counts its connections in the order they came, so 1 is the tournament channel,
    // which connected second.
    server.CloseConnection(1);
    ASSERT_TRUE(Pump([&] { return bool(tourna->Error); }));
    EXPECT_FALSE(tourna->Connected);
    driver->Step();
    EXPECT_FALSE(Mgr()->NetErrorShown());
    EXPECT_TRUE(main->Connected);

    // Texts that arrived before the failure wait in the ring unread.
    server.SendAll(QStringLiteral("left behind"), 0);
    ASSERT_TRUE(Pump([&] { return main->readQue.Count() == 1; }, 5, 0));
    // Set by hand while the socket is still open, so that only the flag can keep the frame from
    // reading the ring.
    main->Error = true;
    driver->Step();
    EXPECT_EQ(main->readQue.Count(), 1);
    // The flag is taken back so that the real close below is what marks the channel as failed.
    main->Error = false;

    server.CloseConnection(0);
    ASSERT_TRUE(Pump([&] { return Mgr()->NetErrorShown(); }));
    EXPECT_TRUE(driver->Visible("NetErrorReLogin"));
    EXPECT_FALSE(WebSocketClientMgr::Error);  // taken by the manager
}

// With `tournaChanel` at 0 the one channel plays both parts. Its close has to be checked against
// each role separately: stopping at the first match would lose one of the two log lines or the
// panel.
TEST_F(ChannelTest, OneChannelInBothRolesLogsBothClosesAndRaisesThePanel) {
    test::LoopbackServer server;
    LoadScene();
    MyInfo::Instance().tournaChanel = 0;
    WebSocketClient* main = Channel(0);
    Connect(main, server.Address());

    // The close is logged on the socket's thread.
    static std::mutex linesLock;
    // Static, because a Qt message handler is a plain function pointer and its lambda can capture
    // nothing. The lines therefore outlive the test and are cleared before each use.
    static QStringList lines;
    {
        std::lock_guard lock(linesLock);
        lines.clear();
    }
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        std::lock_guard lock(linesLock);
        lines.append(m);
    });
    server.CloseConnection(0);
    const bool shown = Pump([&] { return Mgr()->NetErrorShown(); });
    qInstallMessageHandler(previous);
    // Taken again for reading, since a call of the handler on the socket's thread may still be
    // adding its line.
    std::lock_guard lock(linesLock);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(lines.filter("TournaChanel Close-Error").size() == 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter("Main Chanel Close-Error").size() == 1) << lines.join('\n').toStdString();
}

// A channel opening in the same frame does not clear a main-channel failure
// that has not been shown yet.
TEST_F(ChannelTest, AnOpenDoesNotHideAnUnshownFailure) {
    LoadScene();
    WebSocketClient* main = Channel(0);
    WebSocketClient* tourna = Channel(1);
    // The events are called directly, so that the failure and the other channel's opening both
    // fall before the next frame, in this order.
    main->OnOpen(main->Generation());
    main->OnClose(main->Generation(), 1006);
    tourna->OnOpen(tourna->Generation());
    driver->Step();
    EXPECT_TRUE(Mgr()->NetErrorShown());
}

// Every socket event carries the generation of the connection it belongs to. Connecting again
// moves the channel to a new generation, and events with the old number must change neither the
// ring nor the flags.
TEST_F(ChannelTest, AReplacedSocketNeitherFailsNorFeedsTheNewConnection) {
    test::LoopbackServer first;
    test::LoopbackServer second;
    LoadScene();
    WebSocketClient* main = Channel(0);
    Connect(main, first.Address());
    first.SendAll(QStringLiteral("old and unread"));
    ASSERT_TRUE(Pump([&] { return main->readQue.Count() == 1; }, 5, 0));
    // Read before the second connect, after which `Generation()` gives the new connection's
    // number.
    const quint64 old = main->Generation();

    Connect(main, second.Address());
    // Connecting again also empties the ring, so "old and unread" never reaches a receiver.
    EXPECT_EQ(main->readQue.Count(), 0);
    // Late events of the first socket, however they come.
    main->OnMessage(old, QStringLiteral("late"));
    main->OnError(old, QStringLiteral("late error"));
    main->OnClose(old, 1006);
    // Stopping the server adds whatever the first connection still has to report to the events
    // made by hand above.
    first.Stop();
    second.SendAll(QStringLiteral("new"));
    ASSERT_TRUE(Pump([&] { return Receiver("R1")->texts.size() == 1; }));
    EXPECT_EQ(Receiver("R1")->texts, QStringList{"new"});
    EXPECT_TRUE(main->Connected);
    EXPECT_FALSE(main->Error);
    EXPECT_FALSE(Mgr()->NetErrorShown());
}

// A loopback port on which nothing listens: bound, then let go.
QString DeadAddress() {
    // `listen` is given no port, so the system picks a free one. The server closes when `nothing`
    // goes out of scope, after the address has been built from its port.
    QTcpServer nothing;
    if (!nothing.listen(QHostAddress::LocalHost)) return {};
    return QStringLiteral("127.0.0.1:%1").arg(nothing.serverPort());
}

// The connect routine must come to its end after a refused connection too, leaving `Error` set.
// The next connect clears that flag and is judged by its own socket alone.
TEST_F(ChannelTest, AFailedConnectWaitsForTheNewSocketsOutcome) {
    const QString deadAddress = DeadAddress();
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* main = Channel(0);
    ASSERT_TRUE(RunToEnd(main->ConnectedToServer(deadAddress)));
    EXPECT_TRUE(main->Error);
    EXPECT_FALSE(main->Connected);

    Connect(main, server.Address());
    EXPECT_FALSE(main->Error);
}

// Unlike a closed connection, a failed send raises the panel for the tournament channel as well,
// which is why channel 1 is tried along with channel 0.
TEST_F(ChannelTest, ASendThatFailsRaisesThePanelOnEitherChannel) {
    LoadScene();
    for (int index : {1, 0}) {
        WebSocketClient* channel = Channel(index);
        ASSERT_TRUE(RunToEnd(channel->ConnectedToServer(DeadAddress())));
        // The socket is not open although the channel still counts itself connected.
        channel->Connected = true;
        channel->Error = false;
        channel->Send(QStringLiteral("{\"protocol\":31,\"flag\":2}"));
        EXPECT_FALSE(channel->Connected);
        EXPECT_TRUE(channel->Error);
        driver->Step();
        EXPECT_TRUE(Mgr()->NetErrorShown()) << index;
        // The click takes the panel down, so the second round starts without it and has to raise
        // it anew.
        ASSERT_TRUE(driver->Click("NetErrorReLogin"));
        EXPECT_FALSE(Mgr()->NetErrorShown());
    }
    // One entry for each of the two clicks: each asks for scene 0 exactly once.
    EXPECT_EQ(sceneChanges, (QList<std::pair<int, bool>>{{0, false}, {0, false}}));
}

// With `OneRead` a channel's texts go only to the receiver that belongs to it, here Own1; R1,
// which gets the texts of channel 0 in the tests above, sees nothing. The channel's game slot is
// its own too.
TEST_F(ChannelTest, OneReadOffersTextsOnlyToItsOwnReceiver) {
    test::LoopbackServer server;
    LoadScene();
    WebSocketClient* bot = Channel(1);
    bot->readType = WebSocketClient::ReadType::OneRead;
    auto* own = Receiver("Own1");
    Connect(bot, server.Address());
    server.SendAll(QStringLiteral("for the bot"));
    ASSERT_TRUE(Pump([&] { return own->texts.size() == 1; }));
    EXPECT_EQ(own->channels, QList<int>{1});
    EXPECT_TRUE(Receiver("R1")->texts.isEmpty());
    EXPECT_EQ(bot->GetGameSlot(), Find<GameSlot>("Slot1"));
}

}  // namespace
}  // namespace cardroom
