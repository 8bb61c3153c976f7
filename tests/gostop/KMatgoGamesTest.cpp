// Whole games between two random players: every game ends, no card is lost or
// doubled after any turn, and no money is made or destroyed.
#include "SentPackets.h"
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/engine/KMatgoServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace cardroom::Matgo {
namespace {

// Where each of the 50 cards lies; empty when every card is in exactly one place.
std::string MisplacedCards(const KMatgoServer& e) {
    std::array<int, kCardCount> seen{};
    auto see = [&](int c) {
        if (IsRealCard(c)) ++seen[std::size_t(c)];
    };
    for (const MUser& u : e.users) {
        for (int c : u.myPae) see(c);
        for (EatPae p : {EatPae::광, EatPae::열끗, EatPae::띠, EatPae::피})
            for (const MatgoCard& c : u.Pile(p)) see(c.cardnum);
    }
    for (const Floors& f : e.floors)
        for (const MatgoCard& c : f.cards) see(c.cardnum);
    for (const MatgoCard& c : e.dec) see(c.cardnum);
    for (int c : e.steelPiList) see(c);
    std::string out;
    // A bomb's placeholders are told apart by number: none twice in a hand.
    for (const MUser& u : e.users)
        for (int c : u.myPae)
            if (IsPlaceholder(c) && std::count(u.myPae.begin(), u.myPae.end(), c) > 1)
                out += "placeholder " + std::to_string(c) + " twice; ";
    for (int c = 0; c < kCardCount; ++c)
        if (seen[std::size_t(c)] != 1)
            out += "card " + std::to_string(c) + " x" + std::to_string(seen[std::size_t(c)]) + "; ";
    return out;
}

struct Outcome {
    int games = 0;
    std::array<int, 4> bySpecial{};
};

Outcome PlayGames(const std::vector<std::string>& layouts, int games, std::uint64_t seed) {
    Random::Instance().Seed(seed);
    KMatgoServer engine;
    SentPackets sent;
    engine.AddOutput(&sent);
    KMatgoAutoPlayer player(engine, seed);
    player.restarts = true;

    Outcome out;
    double sinceStart = 0;
    sent.onSent = [&](const Sent& s) {
        const bool turnBoundary = s.name == "SELECT_MYPAE" || s.name == "FINAL_SCORE";
        if (turnBoundary) {
            const std::string misplaced = MisplacedCards(engine);
            ASSERT_TRUE(misplaced.empty()) << "game " << out.games << " (" << engine.dealLayout << "): " << misplaced;
        }
        if (s.name == "FINAL_SCORE") {
            ++out.bySpecial[std::size_t(std::clamp(s.n[12], 0, 3))];
            ++out.games;
            engine.dealLayout = layouts[std::size_t(out.games) % layouts.size()];
            sinceStart = 0;
        }
        if (s.name == "USER_MONEY") {
            ASSERT_GE(s.n[2], 0);
        }
        sent.all.clear();
    };
    engine.dealLayout = layouts.front();
    engine.PressGameStart();
    while (out.games < games && !::testing::Test::HasFatalFailure()) {
        FrameClock::Instance().Step(0.1);
        sinceStart += 0.1;
        // The longest game waits a few seconds on each of its hundred half-turns.
        if (sinceStart > 1500) {
            ADD_FAILURE() << "game " << out.games << " (" << engine.dealLayout << ") did not end";
            break;
        }
        EXPECT_EQ(engine.users[0].money + engine.users[1].money, 2 * KMatgoServer::kStartMoney);
    }
    return out;
}

TEST(KMatgoGamesTest, ShuffledGamesEndWithEveryCardInOnePlace) {
    const Outcome out = PlayGames({""}, 3000, 101);
    EXPECT_EQ(out.games, 3000);
    EXPECT_GT(out.bySpecial[0], 2000);
}

TEST(KMatgoGamesTest, RiggedGamesEndWithEveryCardInOnePlace) {
    const Outcome out = PlayGames({"3장합치기", "플레이어총통", "바닥총통", "시작쌍피", "내쌍피", "덱쌍피", "바닥3장",
                                   "흔들기", "폭탄", "국진", "쪽", "따닥", "첫뻑", "청단", "홍단"},
                                  3000, 202);
    EXPECT_EQ(out.games, 3000);
    EXPECT_GT(out.bySpecial[1], 0);  // 총통 taken
}

}  // namespace
}  // namespace cardroom::Matgo
