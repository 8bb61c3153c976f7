/*
 * Drives the game engine through rigged deals and hand-built positions, then checks the packets it
 * sent and the state it holds. Table wires an engine to a packet recorder and an automatic player,
 * and RunUntil steps the clock until a condition on them holds; other tests fill hands, floor and
 * deck directly and start a single engine routine. FrameClock and Random are process-wide, so game
 * time moves only when a test steps it and the seed must be set before a deal. Packet numbers and
 * texts are checked by position. Cards of one month are four consecutive numbers, so card / 4
 * tells the month below 48.
 */
#include "SentPackets.h"
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/engine/KMatgoServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cardroom::Matgo {
namespace {

// Reads a comma-separated packet text. The engine ends its lists with a comma, which adds no empty
// piece: "12,7," gives {12, 7}. An empty piece in the middle would make stoi throw.
std::vector<int> Numbers(const std::string& list) {
    std::vector<int> out;
    std::stringstream in(list);
    for (std::string piece; std::getline(in, piece, ',');) out.push_back(std::stoi(piece));
    return out;
}

// One engine with its table stand-in: seats play a preferred card when they
// hold one (else their first), and questions get the answers given by kind.
struct Table {
    // The engine is declared before the player because the player is constructed from it, and
    // members are built in declaration order and destroyed in reverse.
    KMatgoServer engine;
    SentPackets sent;
    KMatgoAutoPlayer player{engine, 3};
    std::vector<int> prefer;
    std::map<int, int> answers;  // kind -> answer; unlisted kinds get 2

    // The seed is set before any deal, so the cards a layout leaves free fall the same way on each
    // run. Both callbacks capture this, so a Table must stay where it was built.
    explicit Table(const std::string& layout, std::uint64_t seed = 11) {
        Random::Instance().Seed(seed);
        engine.dealLayout = layout;
        engine.AddOutput(&sent);
        player.chooseCard = [this](int slot) {
            const auto& hand = engine.users[std::size_t(slot)].myPae;
            for (int c : prefer)
                if (std::find(hand.begin(), hand.end(), c) != hand.end()) return c;
            // The fallback needs a hand with at least one card, since front() on an empty vector
            // is undefined.
            return hand.front();
        };
        player.answer = [this](int, int type, const std::string&) {
            auto it = answers.find(type);
            return it == answers.end() ? 2 : it->second;
        };
    }
    // Frames of `dt` until `done` holds; false when `limit` seconds pass first.
    bool RunUntil(const std::function<bool()>& done, double limit = 400, double dt = 0.1) {
        // The condition is tested before each step, so one that already holds uses up no game
        // time, and once more after the last step.
        for (double t = 0; t < limit; t += dt) {
            if (done()) return true;
            FrameClock::Instance().Step(dt);
        }
        return done();
    }
    bool Event(int type) const {
        return sent.Has("EVENT_MSG", [&](const Sent& s) { return s.n[0] == type; });
    }
    bool Finished() const { return sent.Has("FINAL_SCORE"); }
    const MUser& Seat(int s) const { return engine.users[std::size_t(s)]; }
    // True when seat s holds all the listed cards among its captures; more captures than those
    // listed do not matter.
    bool Captured(int s, std::initializer_list<int> cards) const {
        return std::all_of(cards.begin(), cards.end(), [&](int c) { return Seat(s).IsEatCardExist(c); });
    }
};

// The fixed direct-game deal puts bonus card 48 on floor slot 1. The test first checks the deal
// itself, then the automatic steps that replace the bonus before the first card choice.
TEST(KMatgoServerTest, DirectGameDealAndItsStartChecks) {
    Table t(KMatgoServer::kDirectGameLayout);
    t.engine.PressGameStart();

    const auto give = t.sent.Named("GIVECARDS");
    ASSERT_EQ(give.size(), 1u);
    // Both hands travel in one list, seat 0's ten cards first. With 8 floor cards and 22 left in
    // the deck that makes the full 50.
    const std::vector<int> cards = Numbers(give[0].text[0]), floor = Numbers(give[0].text[1]);
    ASSERT_EQ(cards.size(), 20u);
    ASSERT_EQ(floor.size(), 8u);
    EXPECT_EQ(give[0].text[0].back(), ',');
    EXPECT_EQ(t.Seat(0).myPae, std::vector<int>(cards.begin(), cards.begin() + 10));
    EXPECT_EQ(t.Seat(1).myPae, std::vector<int>(cards.begin() + 10, cards.end()));
    EXPECT_EQ(t.Seat(0).myPae[0], 0);  // the January bright
    EXPECT_EQ(floor[1], 48);
    EXPECT_EQ(t.engine.dec.size(), 22u);
    EXPECT_EQ(t.engine.dec.front().cardnum, 3);
    const auto pair = Numbers(give[0].text[2]);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0], t.engine.mission.missionNum);
    EXPECT_EQ(pair[1], t.engine.mission.multi);

    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));
    EXPECT_TRUE(t.sent.Has("EAT_PAE", [](const Sent& s) { return s.n == std::vector<int>{0, 0, 1, -1, 3, 0}; }));
    // The numbers are seat, source, card and slot; source 0 is the hand and 2 the deck. Card 3,
    // the front of the deck, lands on slot 1, where the bonus was.
    EXPECT_TRUE(t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n == std::vector<int>{0, 2, 3, 1}; }));
    EXPECT_TRUE(t.sent.Has("ARRANGE_FLOOR"));
    EXPECT_TRUE(t.Captured(0, {48}));
    // With card 3 added, slot 1 holds three January cards, and seat 0 has the fourth, card 0, in
    // hand.
    ASSERT_EQ(t.engine.floors[1].cards.size(), 3u);
    for (const MatgoCard& c : t.engine.floors[1].cards) EXPECT_EQ(c.GetDiv(), 0);

    // The bright takes the stacked month: its hint is the strong one.
    const auto marks = t.sent.Named("SET_CARDMARK");
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(Numbers(marks.back().text[0])[0], 0);
    EXPECT_EQ(Numbers(marks.back().text[1])[0], 2);
}

// Plays each rigged layout with preferred cards and prepared answers until its predicate holds.
// The predicates read the whole packet record, so an event counts however many frames ago it was
// sent.
TEST(KMatgoServerTest, EachNamedLayoutLeadsToItsEvent) {
    struct Case {
        const char* layout;
        std::vector<int> prefer;
        std::map<int, int> answers;
        std::function<bool(const Table&)> reached;
        std::uint64_t seed = 11;  // the shuffle of the cards the layout leaves free
    };
    const Case cases[] = {
        {"쪽",
         {22},
         {},
         [](const Table& t) {
             // 22 and 23 are both June (22 / 4 = 23 / 4 = 5), so the flipped card matches the one
             // just played and both are captured.
             return t.Event(5) && t.Captured(0, {22, 23});
         }},
        {"따닥",
         {22},
         {{2, 1}},
         [](const Table& t) {
             // June 20 and 21 lie on two slots, so playing 22 raises the slot question of kind 2,
             // answered here with 1. The flip of 23 then lets the turn take the whole month.
             return t.Event(3) && t.Captured(0, {20, 21, 22, 23});
         }},
        {"첫뻑",
         {22},
         {},
         [](const Table& t) {
             // The first-turn 뻑 pays 500 at once, so 100000 becomes 100500 before any final score.
             return t.Event(8) && t.Seat(0).buckCount == 1 && t.Seat(0).money == 100500 &&
                    t.sent.Has("FLOOR_EVENT", [](const Sent& s) {
                        // The first number is the floor slot that now holds the pile.
                        return s.n == std::vector<int>{7, 4};
                    });
         }},
        {"폭탄",
         {12},
         {},
         [](const Table& t) {
             return t.Event(2) && t.Seat(0).shakeCount == 1 && t.Captured(0, {12, 13, 14, 15}) &&
                    t.sent.Has("BOMB_ADDCARD", [](const Sent& s) {
                        // 13 and 14 are the cards that leave the hand along with the played 12;
                        // the last number is the first of the two placeholders given in return.
                        return s.n == std::vector<int>{0, 13, 14, 2, 50};
                    });
         }},
        // The shake layout deals the fourth April card to the floor, so it bombs too.
        {"흔들기",
         {12},
         {},
         [](const Table& t) {
             return t.Event(2) && t.sent.Has("BOMB_ADDCARD", [](const Sent& s) {
                 return s.n == std::vector<int>{0, 13, 14, 2, 50};
             });
         }},
        {"바닥3장",
         {0},
         {},
         [](const Table& t) {
             return t.Captured(0, {0, 1, 2, 3});
         }},
        {"국진",
         {32},
         {{3, 1}},
         [](const Table& t) {
             // Answering question kind 3 with 1 puts the gukjin, card 32, in the 피 pile, so it has
             // to be looked up there.
             return t.sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 3; }) &&
                    t.Seat(0).FindEatCard(32, EatPae::피) && t.Seat(0).GetCountEatCard(EatPae::피) >= 1;
         }},
        {"플레이어총통",
         {},
         {{1, 1}},
         [](const Table& t) {
             // Question kind 1 offers the 총통, and answer 1 takes it. The game ends with 10 points
             // at 100 coins each, so 1000 moves from seat 1 to seat 0.
             return t.sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 1 && s.text[0] == "0"; }) &&
                    t.sent.Has("FINAL_SCORE", [](const Sent& s) { return s.n[12] == 1 && s.text[0] == "10"; }) &&
                    t.Seat(0).money == 101000 && t.Seat(1).money == 99000;
         }},
        {"바닥총통",
         {},
         {},
         [](const Table& t) {
             // Four January cards on the floor go to the starting seat without a card being
             // played: the captures are complete and the first choice is still offered.
             return t.sent.Named("EAT_PAE").size() >= 4 && t.Captured(0, {0, 1, 2, 3}) && t.sent.Has("SELECT_MYPAE");
         }},
        {"내쌍피",
         {48},
         {},
         [](const Table& t) {
             // Playing bonus 48 goes straight to the captures, a card follows from the deck to the
             // player, and another card choice is offered.
             return t.sent.Has("EAT_PAE", [](const Sent& s) { return s.n == std::vector<int>{1, 0, 0, 48, 3, 1}; }) &&
                    t.sent.Has("DECTOPLAYER") && t.sent.Named("SELECT_MYPAE").size() >= 2;
         }},
        {"덱쌍피",
         {},
         {},
         [](const Table& t) {
             return t.Captured(0, {48, 49}) && t.sent.Named("HIT_FLOOR").size() == 2 && t.sent.Has("SELECT_MYPAE");
         }},
        {"시작쌍피",
         {},
         {},
         [](const Table& t) {
             return t.Captured(0, {48, 49}) && t.sent.Has("SELECT_MYPAE");
         }},
        {"청단", {21, 33, 37}, {}, [](const Table& t) { return t.Event(11) && t.Seat(0).청단Done; }},
        {"홍단", {1, 5, 9}, {}, [](const Table& t) { return t.Event(10) && t.Seat(0).홍단Done; }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        Table t(c.layout, c.seed);
        t.prefer = c.prefer;
        t.answers = c.answers;
        t.engine.PressGameStart();
        // A finished game also stops the wait, so a layout that misses its event does not run to
        // the time limit. The next check then tells the two endings apart.
        EXPECT_TRUE(t.RunUntil([&] { return c.reached(t) || t.Finished(); }));
        EXPECT_TRUE(c.reached(t));
        // On failure the packet record is printed, one line per packet, to show where the game
        // left the expected path.
        if (!c.reached(t)) {
            std::ostringstream log;
            for (const Sent& s : t.sent.all) {
                log << s.name;
                for (int n : s.n) log << ' ' << n;
                for (const auto& x : s.text) log << " '" << x << "'";
                log << '\n';
            }
            ADD_FAILURE() << log.str();
        }
    }
}

// One turn of seat 0 on a laid-out floor: the hand card, the flip, the capture.
Routine PlayTurn(KMatgoServer* e, int card) {
    // The order matters because the capture is settled from both cards. With 4 on the floor and 5
    // played, a flipped 6 leaves a 뻑 pile of three instead of a captured pair.
    co_await e->PlayerPaeHitFloor(card);
    co_await e->UpsetDecCard();
    co_await e->EatCards();
}

// Builds the floor, hand and deck by hand and runs one turn without a deal, so each case depends
// only on the cards it lists.
TEST(KMatgoServerTest, TurnsOnALaidOutFloor) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> floor;  // slots from 0
        bool buck;                            // slot 0 holds a 뻑 pile
        int hand;
        std::vector<int> deck;
        std::function<void(const Table&)> check;
    };
    const Case cases[] = {
        {"the last floor cards make a sweep",
         {{4}, {8}},
         false,
         5,
         {9, 20},
         [](const Table& t) {
             // 5 takes 4 and the flipped 9 takes 8, which empties both slots. That sweep also
             // brings card 2 over from the opponent.
             EXPECT_TRUE(t.Event(1));
             EXPECT_TRUE(t.Captured(0, {4, 5, 8, 9, 2}));  // and a pi of the opponent
             for (const Floors& f : t.engine.floors) EXPECT_TRUE(f.Empty());
         }},
        {"taking a 뻑 pile takes a pi",
         {{4, 5, 6}, {20}},
         true,
         7,
         {40},
         [](const Table& t) {
             // 7 completes the pile of 4, 5 and 6. The flipped 40 matches nothing, so the floor is
             // not empty and no sweep event may appear.
             EXPECT_TRUE(t.Captured(0, {4, 5, 6, 7, 2}));
             EXPECT_FALSE(t.engine.floors[0].buck);
             EXPECT_FALSE(t.Event(1));
         }},
        {"a flipped bonus is taken even when the turn makes 뻑",
         {{4}, {20}},
         false,
         5,
         {48, 6},
         [](const Table& t) {
             // 48 is flipped first and is followed by another flip, 6. That makes three cards with
             // 4 and 5, so the month stays on the floor while the bonus is kept.
             EXPECT_TRUE(t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n == std::vector<int>{0, 2, 48, 8}; }));
             EXPECT_TRUE(t.Captured(0, {48, 2}));
             EXPECT_FALSE(t.Captured(0, {4}));
             EXPECT_TRUE(t.engine.floors[0].buck);
             EXPECT_EQ(t.engine.floors[0].cards.size(), 3u);
             EXPECT_TRUE(t.sent.Has("FLOOR_EVENT", [](const Sent& s) { return s.n == std::vector<int>{0, 4}; }));
             EXPECT_EQ(t.Seat(0).money, KMatgoServer::kStartMoney);  // not the first turn: no 첫뻑
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t("");
        KMatgoServer& e = t.engine;
        for (std::size_t s = 0; s < c.floor.size(); ++s)
            for (int card : c.floor[s]) e.floors[s].cards.emplace_back(card);
        e.floors[0].buck = c.buck;
        // Card 30 is a second hand card, so the played one is not the last.
        e.users[0].myPae = {c.hand, 30};
        for (int card : c.deck) e.dec.emplace_back(card);
        // Card 2 is the opponent's only capture, so finding it with seat 0 proves that a pi was
        // taken.
        e.users[1].AddEatCard(2);
        e.turnCount = 1;
        FrameClock::Instance().Start(&e, PlayTurn(&e, c.hand));
        // Thirty seconds must be enough for the turn to finish. The routine count confirms it, so
        // the case's check never looks at a half-played turn.
        FrameClock::Instance().Advance(30, 0.1);
        EXPECT_EQ(FrameClock::Instance().RoutineCount(), 0u);
        c.check(t);
    }
}

// The 총통 is declined in both rounds, after which playing card 0 raises question kind 5 about
// shaking. Only three of the four January cards are offered, the first three by hand position.
TEST(KMatgoServerTest, FourOfAMonthInHandOffersTotongThenShakesThreeOfThem) {
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        Table t("플레이어총통");  // January 0..3 at hand positions 2, 3, 5, 6
        t.prefer = {0};
        t.answers = {{1, 2}, {5, answer}};
        t.engine.PressGameStart();
        // Waits for seat 0's own card to reach the floor, since the shake question has to be
        // settled by then.
        ASSERT_TRUE(t.RunUntil(
            [&] { return t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n[0] == 0 && s.n[1] == 0; }); }));
        EXPECT_TRUE(t.sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 5 && s.text[0] == "0,1,2"; }));
        EXPECT_EQ(t.Seat(0).shakeCount, answer == 1 ? 1 : 0);
        // Kind 11 follows an accepted shake only, so its presence must match the answer.
        EXPECT_EQ(t.sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 11; }), answer == 1);
        EXPECT_FALSE(t.Seat(0).HoldsInHand(0));  // the card is played either way
    }
}

// A second bomb while the first pair of placeholders is still held takes the
// next pair; once a pair is played out its numbers are free again.
TEST(KMatgoServerTest, EachBombHandsOutPlaceholdersTheHandDoesNotHold) {
    Table t("");
    KMatgoServer& e = t.engine;
    // Three months, three cards each; the fourth card of each month lies on the floor, so each
    // triple can bomb.
    e.users[0].myPae = {12, 13, 14, 20, 21, 22, 36, 37, 38};
    e.floors[0].cards.emplace_back(15);
    e.floors[1].cards.emplace_back(23);
    e.floors[2].cards.emplace_back(39);
    for (int c : {2, 3, 6, 7}) e.users[1].AddEatCard(c);
    // The engine is passed as a parameter and not captured: a coroutine frame keeps its
    // parameters, while captures live in the lambda object.
    auto bombs = [](KMatgoServer* e) -> Routine {
        co_await e->CheckPlayerShake(12);
        co_await e->CheckPlayerShake(20);
        // Removing 50 and 51 stands for playing out the first pair. 52 and 53 are still held, so
        // the third bomb can hand out 50 again.
        e->users[0].RemoveCard(50);
        e->users[0].RemoveCard(51);
        co_await e->CheckPlayerShake(36);
    };
    FrameClock::Instance().Start(&e, bombs(&e));
    FrameClock::Instance().Advance(10, 0.1);
    std::vector<int> pairs;
    for (const Sent& s : t.sent.Named("BOMB_ADDCARD")) pairs.push_back(s.n[4]);
    EXPECT_EQ(pairs, (std::vector<int>{50, 52, 50}));
    std::vector<int> hand = e.users[0].myPae;
    std::sort(hand.begin(), hand.end());
    // Nine cards leave in three bombs, six placeholders arrive and two are removed, which leaves
    // four.
    EXPECT_EQ(hand, (std::vector<int>{50, 51, 52, 53}));
    EXPECT_EQ(e.users[0].shakeCount, 3);
}

TEST(KMatgoServerTest, ThirdBuckEndsTheGame) {
    Table t("첫뻑");
    t.prefer = {22};
    t.engine.PressGameStart();
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));
    // Two earlier 뻑 are entered by hand, so the one this layout produces counts as the third and
    // ends the game.
    t.engine.users[0].buckCount = 2;
    ASSERT_TRUE(t.RunUntil([&] { return t.Finished(); }));
    const Sent final = t.sent.Named("FINAL_SCORE").back();
    EXPECT_EQ(final.n[12], 2);
    EXPECT_EQ(final.text[0], "7");
    // The opening 뻑 still pays its 500, and the 7 points pay another 700, for 101200 in all.
    EXPECT_EQ(t.Seat(0).money, 100000 + 500 + 700);
    EXPECT_FALSE(t.engine.IsPlaying());
}

// Answer 7 is out of range, and answer 0 cannot be told from no answer, as 0 is the value of an
// open question. Both must send the card to slot 7, the second choice.
TEST(KMatgoServerTest, TwoSlotAnswerOutsideOneOrTwoAndSilenceTakeTheSecond) {
    for (int answer : {7, 0}) {
        SCOPED_TRACE(answer);
        Table t("따닥");  // June 20 and 21 on slots 6 and 7, seat 0 plays 22
        t.prefer = {22};
        t.answers = {{2, answer}};
        t.engine.PressGameStart();
        ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 2; }); }));
        const auto handHit = [&] {
            return t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n[1] == 0 && s.n[2] == 22; });
        };
        if (answer == 0) {
            // The limit counts one frame's duration per 0.1-s poll: with 0.05-s
            // frames it takes twice the 8 s.
            EXPECT_FALSE(t.RunUntil(handHit, 15, 0.05));
            // The limit falls at about 16 s here, so 15 s must not be enough and 2 more must be.
            ASSERT_TRUE(t.RunUntil(handHit, 2, 0.05));
        }
        ASSERT_TRUE(t.RunUntil(handHit));
        EXPECT_TRUE(t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n == std::vector<int>{0, 0, 22, 7}; }));
    }
}

// Shortens the game by cutting both hands to one card, so it runs out of cards before either seat
// can reach the seven points a win needs.
TEST(KMatgoServerTest, PlayedOutBelowSevenIsADraw) {
    Table t("");
    t.engine.PressGameStart();
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));
    // One card left in each hand; the others go under the deck, so none is lost.
    for (MUser& u : t.engine.users)
        while (u.myPae.size() > 1) {
            // Cards are added at the back because the deck is drawn from the front; the coming
            // flips keep their order.
            t.engine.dec.emplace_back(u.myPae.back());
            u.myPae.pop_back();
        }
    ASSERT_TRUE(t.RunUntil([&] { return t.Finished(); }));
    // Result 3 is the draw, and no USER_MONEY may go out with it.
    EXPECT_EQ(t.sent.Named("FINAL_SCORE").back().n[12], 3);
    EXPECT_FALSE(t.sent.Has("USER_MONEY"));
    EXPECT_FALSE(t.engine.IsPlaying());
    EXPECT_EQ(FrameClock::Instance().RoutineCount(), 0u);
}

TEST(KMatgoServerTest, AnswersOutOfRangeOrNotInTheHandAreDropped) {
    Table t("쪽");
    // The automatic player is switched off for both seats, so the calls below are the only answers
    // the engine gets.
    t.player.plays = {false, false};
    t.engine.PressGameStart();
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));

    const int foreign = t.Seat(1).myPae.front();
    // In turn: a card from the other hand, a placeholder not held, a seat past the last, a
    // negative seat, and a question answer from a seat that does not exist. None may change the
    // waiting state.
    t.engine.OnSelectMyPaeRet(0, foreign);
    t.engine.OnSelectMyPaeRet(0, 51);
    t.engine.OnSelectMyPaeRet(2, 22);
    t.engine.OnActionDone(-1);
    t.engine.OnSelectMsgRet(5, 2, 1);
    EXPECT_EQ(t.engine.actionRet, 0);
    EXPECT_EQ(t.engine.selectMsg, 0);
    EXPECT_FALSE(t.sent.Has("SELECT_MSG_DONE"));

    // An answer while no question is open still counts and is acknowledged.
    t.engine.OnSelectMsgRet(1, 4, 1);
    EXPECT_EQ(t.engine.selectMsg, 1);
    EXPECT_TRUE(t.sent.Has("SELECT_MSG_DONE"));

    // The card choice is still open after the dropped answers, so a valid card goes through.
    t.engine.OnSelectMyPaeRet(0, 22);
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("HIT_FLOOR", [](const Sent& s) { return s.n[2] == 22; }); }));
}

TEST(KMatgoServerTest, GukjinMoveFollowsTheTableAndStolenGukjinStaysPi) {
    KMatgoServer engine;
    SentPackets sent;
    engine.AddOutput(&sent);
    engine.users[0].AddEatCard(32);

    // The numbers are seat, pile left, pile entered and a flag. Flag 0 is a request and 1 a
    // confirmation; without that difference the engine would answer its own packet when it comes
    // back.
    engine.OnGukjinMove(0, 1, 3, 1);  // our own confirmation coming back
    engine.OnGukjinMove(1, 1, 3, 0);  // that seat holds no gukjin
    engine.OnGukjinMove(0, 0, 3, 0);  // not a gukjin pile
    EXPECT_FALSE(sent.Has("GUKJIN_MOVE"));

    engine.OnGukjinMove(0, 1, 3, 0);
    EXPECT_TRUE(sent.Has("GUKJIN_MOVE", [](const Sent& s) { return s.n == std::vector<int>{0, 1, 3, 1}; }));
    EXPECT_TRUE(engine.users[0].FindEatCard(32, EatPae::피));
    EXPECT_EQ(engine.users[0].GetCountEatCard(EatPae::피), 1);

    // Seat 1 is made the moving seat, so the pi is taken from seat 0.
    engine.raceNum = 1;
    engine.SteelPi();
    FrameClock::Instance().Start(&engine, engine.ISteelPi());
    FrameClock::Instance().Advance(1, 0.1);
    EXPECT_TRUE(engine.users[0].피버퍼.empty());
    // The stolen gukjin must arrive in the 피 pile, not return to the pile it had before the move.
    EXPECT_TRUE(engine.users[1].FindEatCard(32, EatPae::피));
    EXPECT_EQ(engine.users[1].GetCountEatCard(EatPae::피), 1);
    EXPECT_TRUE(sent.Has("EAT_PAE", [](const Sent& s) { return s.n == std::vector<int>{2, 1, 0, 32, 3, 1}; }));
}

// Runs the go-or-stop routine three times: with a new score, with an unchanged score and with an
// empty hand.
TEST(KMatgoServerTest, GoStopQuestionOnlyWhenTheScoreRose) {
    KMatgoServer engine;
    SentPackets sent;
    engine.AddOutput(&sent);
    auto& clock = FrameClock::Instance();
    MUser& u = engine.users[0];
    u.myPae = {10};
    u.score = 7;

    // Start runs the routine up to its first wait, so the question is already sent before the
    // clock moves.
    clock.Start(&engine, engine.SelectGo());
    ASSERT_TRUE(sent.Has("SELECT_MSG", [](const Sent& s) { return s.n[1] == 4 && s.text[0] == "7"; }));
    engine.OnSelectMsgRet(0, 4, 1);
    clock.Advance(0.3, 0.1);
    EXPECT_EQ(u.goCount, 1);
    // The go stores the score as oldScore. The second run finds 7 against 7 and must send nothing.
    EXPECT_EQ(u.oldScore, 7);
    EXPECT_TRUE(sent.Has("EVENT_MSG", [](const Sent& s) { return s.n == std::vector<int>{6, 1}; }));

    sent.Clear();
    clock.Start(&engine, engine.SelectGo());
    clock.Advance(0.3, 0.1);
    EXPECT_TRUE(sent.all.empty());

    // The last card ends the game with a stop, unasked.
    u.myPae.clear();
    engine.users[1].money = 300;
    clock.Start(&engine, engine.SelectGo());
    EXPECT_FALSE(sent.Has("SELECT_MSG"));
    const auto final = sent.Named("FINAL_SCORE");
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(final[0].n[5], 8);  // seven points and the one go
    EXPECT_EQ(final[0].text[3], " +1");
    // 8 points ask 800; the loser holds 300.
    EXPECT_EQ(final[0].text[0], "8");
    EXPECT_EQ(final[0].text[1], "점100 x 8 = 800코인");
    // Only what the loser has is paid: 300 of the 800 asked, so 100000 becomes 100300 and the
    // loser stops at 0, not below.
    EXPECT_EQ(engine.users[0].money, 100300);
    EXPECT_EQ(engine.users[1].money, 0);
    EXPECT_TRUE(sent.Has("USER_MONEY", [](const Sent& s) { return s.n == std::vector<int>{1, 0, 0}; }));
}

// Fills captures and floor directly and checks the two reports computed from them, the score lines
// and the hand's hint marks.
TEST(KMatgoServerTest, ScoreInfoAndHintMarks) {
    KMatgoServer engine;
    SentPackets sent;
    engine.AddOutput(&sent);
    for (int c : {4, 12, 16, 20, 24, 29, 36}) engine.users[1].AddEatCard(c);
    engine.SendScore();
    const auto info = sent.Named("SCORE_INFO");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[1].n[0], 1);
    EXPECT_EQ(info[1].n[1], 3 + 5);      // seven animals and 고도리
    EXPECT_EQ(info[1].n[2], 1);          // 멍따
    EXPECT_EQ(engine.users[0].멍박, 1);  // reaches the table with the next report

    engine.users[0].myPae = {48, 12, 7, 30};
    engine.floors[0].cards = {MatgoCard(13)};
    engine.floors[1].cards = {MatgoCard(4), MatgoCard(5), MatgoCard(6)};
    engine.CalcUserCardsMarks();
    const Sent marks = sent.Named("SET_CARDMARK").back();
    // Bonus 48 gets no entry. 12 matches the single 13 and is marked 1, 7 matches the stack of 4,
    // 5 and 6 and is marked 2, and 30 matches nothing and is marked 0.
    EXPECT_EQ(marks.text[0], "12,7,30,");
    EXPECT_EQ(marks.text[1], "1,2,0,");
}

TEST(KMatgoServerTest, GameFinishResetsAndOffersANewGame) {
    Table t(KMatgoServer::kDirectGameLayout);
    t.engine.PressGameStart();
    EXPECT_FALSE(t.engine.startButtonShown);
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));
    // The game is ended while it waits for a card, so its routine has to be dropped as well as the
    // cards cleared.
    t.engine.OnGameFinish();
    EXPECT_TRUE(t.sent.Has("GAME_RESET"));
    EXPECT_TRUE(t.engine.startButtonShown);
    EXPECT_FALSE(t.engine.IsPlaying());
    EXPECT_TRUE(t.engine.dec.empty());
    EXPECT_TRUE(t.engine.users[0].myPae.empty());
    t.sent.Clear();
    // Five seconds of frames would let a leftover routine go on and send something.
    FrameClock::Instance().Advance(5, 0.1);
    EXPECT_TRUE(t.sent.all.empty());  // the abandoned game sends nothing more

    // The seat that moved last begins the next game, and the deal names it.
    t.engine.raceNum = 1;
    t.engine.PressGameStart();
    ASSERT_TRUE(t.RunUntil([&] { return t.sent.Has("SELECT_MYPAE"); }));
    EXPECT_EQ(t.sent.Named("GIVECARDS").at(0).n[0], 1);
    EXPECT_EQ(t.sent.Named("SELECT_MYPAE").at(0).n[0], 1);
    t.engine.OnGameFinish();
}

}  // namespace
}  // namespace cardroom::Matgo
