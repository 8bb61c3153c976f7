// The stand-in's poker over real loopback sockets: a player signs in, enters a
// room and plays a hand to the showdown; a Sit&Go and the tournament are
// entered and ended by the test hook's rare paths.
#include "GameSocket.h"
#include "StandinProcess.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace cardroom::standin {
namespace {

using nlohmann::ordered_json;

// Card codes: suit * 13 + rank index, the ace at index 0.
constexpr int kAceSpades = 0, kKingSpades = 12, kQueenSpades = 11, kJackSpades = 10, kTenSpades = 9;
constexpr int kAceHearts = 13, kAceDiamonds = 26;

class StandinPokerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }

    std::unique_ptr<GameSocket> SignIn(const std::string& id, const QString& url = {}) {
        auto socket = std::make_unique<GameSocket>(url.isEmpty() ? standin.WsUrl() : url);
        socket->Send(LoginText(id, "test1234"));
        EXPECT_EQ(socket->NextPacket().value("result", 0), 1) << id;
        return socket;
    }
    // The stand-in's id of the newest socket signed in as `id`.
    int ClientOf(const std::string& id) {
        int found = 0;
        const auto reply = standin.Get("/control/clients");
        for (const auto& c : ordered_json::parse(reply ? reply->body : "[]"))
            if (c.value("user", "") == id) found = c.value("client", 0);
        return found;
    }
    // Reads packets until `done` holds, answering the player's turns by checking
    // or calling; false when it does not come within `seconds`.
    bool Play(GameSocket& socket, int seat, const std::function<bool(const ordered_json&)>& done, int seconds = 20) {
        const QDeadlineTimer deadline(seconds * 1000);
        while (!deadline.hasExpired()) {
            const std::string text = socket.Next();
            if (text.empty()) continue;
            const ordered_json packet = ordered_json::parse(text);
            seen.push_back(packet);
            if (done(packet)) return true;
            if (packet["protocol"] == 600 && packet["slot"] == seat) {
                const bool check = packet["check_enable"] == 1;
                socket.Send(R"({"protocol":601,"slot":)" + std::to_string(seat) + R"(,"race_attrib":)" +
                            (check ? "0" : "6") + R"(,"allin":0,"bet_money":0,"call_money":)" +
                            packet["call_money"].dump() + "}");
            }
        }
        return false;
    }
    std::vector<ordered_json> Seen(int protocol) const {
        std::vector<ordered_json> found;
        for (const auto& p : seen)
            if (p["protocol"] == protocol) found.push_back(p);
        return found;
    }

    StandinProcess standin{{.tourna = true, .tournaStart = 1, .extraArgs = {"--seed", "3", "--quick"}}};
    std::vector<ordered_json> seen;
};

TEST_F(StandinPokerTest, APlayerEntersARoomAndPlaysAHandToTheShowdown) {
    auto socket = SignIn("tester");
    // Room 214: Hold'em, three seats, blinds 200/400, a house player at seat 0.
    socket->Send(R"({"protocol":58,"roomindex":214,"userid":"tester","result":0,"roomdiv":0})");
    ASSERT_EQ(socket->NextPacket().value("result", 0), 1);
    socket->Send(R"({"protocol":25,"gametype":0,"roomindex":214,"roomdiv":0,"pass":"","enter_money":50000})");
    const ordered_json joined = socket->NextPacket();
    ASSERT_EQ(joined.value("result", 0), 1);
    const int seat = joined["slot"];
    ASSERT_EQ(seat, 1);
    // The house holds aces; the player a royal flush on the board to come.
    ASSERT_TRUE(standin.Poker("deck", ClientOf("tester"),
                              std::to_string(kAceHearts) + "," + std::to_string(kAceDiamonds) + "," +
                                  std::to_string(kAceSpades) + "," + std::to_string(kKingSpades) + "," +
                                  std::to_string(kQueenSpades) + "," + std::to_string(kJackSpades) + "," +
                                  std::to_string(kTenSpades) + ",40,41"));

    // What the table sends after the room entry: 45, then 511.
    socket->Send(R"({"protocol":45,"gametype":0,"slot":-1})");
    const ordered_json seats = socket->NextPacket();
    ASSERT_EQ(seats["protocol"], 622);
    EXPECT_EQ(seats["data"], "0,칩리더,88000,0,6@1,테스터,50000,0,1@");
    EXPECT_EQ(socket->NextPacket()["protocol"], 635);
    socket->Send(R"({"protocol":511,"flag":0})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 641; }));

    // The hand: the player checks and calls to the showdown.
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 612; }));
    const auto deal = Seen(606);
    ASSERT_EQ(deal.size(), 1u);
    EXPECT_EQ(deal[0]["card1"][0], kAceSpades);
    EXPECT_EQ(deal[0]["card2"][0], kKingSpades);
    EXPECT_EQ(Seen(609).size(), 3u);
    const auto results = Seen(610);
    ASSERT_EQ(results.size(), 2u);
    std::int64_t mine = 0, theirs = 0;
    for (const auto& r : results) {
        EXPECT_EQ(r["die_win"], -1);
        (r["slot"] == seat ? mine : theirs) = r["earn_money"].get<std::int64_t>();
        if (r["slot"] == seat) {
            EXPECT_EQ(r["trace"], "로티플");
            EXPECT_EQ(r["data"], std::to_string(seat));
        }
    }
    EXPECT_GT(mine, 0);
    EXPECT_EQ(mine, -theirs);
    // The pot was both stakes: the last pot shown is twice what the house lost.
    EXPECT_EQ(Seen(607).back()["pot_money"].get<std::int64_t>(), 2 * mine);
    EXPECT_EQ(Seen(625).back()["tot"], 1);
    EXPECT_EQ(Seen(625).back()["slot1"], seat);
    EXPECT_EQ(Seen(612).back()["winslot1"], seat);

    // The play money is in the account.
    socket->Send(R"({"protocol":54,"money":0,"save":0})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 50; }));
    EXPECT_EQ(Seen(50).back()["money"].get<std::int64_t>(), 1'000'000 + mine);
    // Chat goes to the table with the sender's own seat.
    socket->Send(R"({"protocol":65,"slot":0,"str":"안녕 \"하세요\""})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 65; }));
    EXPECT_EQ(Seen(65).back()["slot"], seat);
    EXPECT_EQ(Seen(65).back()["str"], "안녕 \"하세요\"");
    // Add chips: the limits, then the chips with the next hand.
    const std::int64_t stack = 50'000 + mine;
    socket->Send(R"({"protocol":18,"user_money":0,"room_index":0,"room_div":0})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 50; }));
    EXPECT_EQ(Seen(50).back()["save"].get<std::int64_t>(), stack);
    EXPECT_EQ(Seen(50).back()["money"].get<std::int64_t>(), 1'000'000 + mine - stack);
    socket->Send(R"({"protocol":19,"money":10000})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 216; }));
    ASSERT_TRUE(
        Play(*socket, seat, [seat](const ordered_json& p) { return p["protocol"] == 608 && p["slot"] == seat; }));
    EXPECT_EQ(Seen(608).back()["money"].get<std::int64_t>(), stack + 10'000);
    // Leaving in a hand: reserved now, done when the hand ends.
    socket->Send(R"({"protocol":214,"slot":1,"exit":1})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 71; }));
    EXPECT_EQ(Seen(71).back()["hold"], 1);
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 215; }));
    EXPECT_EQ(Seen(215).back()["slot"], seat);
    EXPECT_GE(Seen(612).size(), 2u);  // after the second hand's end
}

TEST_F(StandinPokerTest, ASitAndGoFillsWithHousePlayersAndEndsForTheLoser) {
    auto socket = SignIn("tester");
    socket->Send(R"({"protocol":1104,"room_num":0})");
    const int seat = socket->NextPacket().value("result", -9);
    ASSERT_EQ(seat, 4);  // after the four stand-in players
    socket->Send(R"({"protocol":1107,"room_num":0})");
    socket->Send(R"({"protocol":45,"gametype":0,"slot":4})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 622; }));
    EXPECT_NE(Seen(622).back()["data"].get<std::string>().find("4,테스터,1500,"), std::string::npos);
    // A second player finds it playing.
    auto other = SignIn("tester2");
    other->Send(R"({"protocol":1104,"room_num":0})");
    EXPECT_EQ(other->NextPacket().value("result", 0), -3);
    ASSERT_TRUE(standin.Poker("bust", ClientOf("tester")));
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 1110; }));
    EXPECT_EQ(Seen(1110).back()["slot"], seat);
    // The buy-in was taken when it started.
    socket->Send(R"({"protocol":54,"money":0,"save":0})");
    ASSERT_TRUE(Play(*socket, seat, [](const ordered_json& p) { return p["protocol"] == 50; }));
    EXPECT_EQ(Seen(50).back()["money"].get<std::int64_t>(), 1'000'000 - 10'000);
}

TEST_F(StandinPokerTest, TheTournamentIsEnteredOnItsChannelAndWon) {
    auto main = SignIn("tester3");
    GameSocket tourna(standin.TournaUrl());
    tourna.Send(R"({"protocol":16,"user_id":"tester3","user_nick":"테스터3","user_ip":"127.0.0.1","money":0,)"
                R"("avata":0,"nation":0})");
    ASSERT_EQ(tourna.NextPacket().value("result", 0), 1);
    ASSERT_TRUE(Play(tourna, -1, [](const ordered_json& p) { return p["protocol"] == 701 && p["flag"] == 2; }));
    tourna.Send(R"({"protocol":705,"roomindex":0,"slot":0,"holdemtype":0})");
    ASSERT_TRUE(Play(tourna, -1, [](const ordered_json& p) { return p["protocol"] == 701; }));
    const ordered_json ready = Seen(701).back();
    ASSERT_EQ(ready["flag"], 10);
    const int seat = ready["slot"];
    // What the table sends on reaching a tournament: 745, then 703.
    tourna.Send(R"({"protocol":745})");
    tourna.Send(R"({"protocol":703,"flag":0,"roomindex":0,"slot":0,"holdemtype":0})");
    ASSERT_TRUE(Play(tourna, seat, [](const ordered_json& p) { return p["protocol"] == 641; }));
    EXPECT_EQ(Seen(43).back()["tot"], 6);
    tourna.Send(R"({"protocol":710,"flag":0,"holdemtype":0})");
    ASSERT_TRUE(Play(tourna, seat, [](const ordered_json& p) { return p["protocol"] == 711; }));
    EXPECT_NE(Seen(711).back()["data"].get<std::string>().find("테스터3,"), std::string::npos);
    tourna.Send(R"({"protocol":983})");
    ASSERT_TRUE(Play(tourna, seat, [](const ordered_json& p) { return p["protocol"] == 983; }));
    EXPECT_NE(Seen(983).back()["str"].get<std::string>().find("/6명 남음"), std::string::npos);

    ASSERT_TRUE(standin.Poker("win", ClientOf("tester3")));
    ASSERT_TRUE(Play(
        tourna, seat, [](const ordered_json& p) { return p["protocol"] == 709; }, 30));
    EXPECT_EQ(Seen(709).back()["reward"], 50'000);  // half of the 100,000 guaranteed
    EXPECT_EQ(standin.Get("/TournaTabInfo.aspx?seq=1207")->body.substr(0, 19), "1,50000,테스터3#");
}

}  // namespace
}  // namespace cardroom::standin
