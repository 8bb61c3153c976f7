/*
 * Holds the state of a game and the parts its turn routines lean on: answers, deal and waits. The
 * On... methods check an answer and store it in a field such as `selectMsg`, `actionRet` or
 * `actionDone`; the wait routines poll those fields on the frame clock and let the turn go on.
 * PressGameStart starts GameStep, and StopGame ends every routine owned by this object. Whatever
 * the outputs should learn goes through Emit.
 */
#include "gostop/engine/KMatgoServer.h"

#include "engine/FrameClock.h"

#include <QLoggingCategory>
#include <algorithm>
#include <numeric>
#include <utility>

Q_LOGGING_CATEGORY(lcMatgoServer, "cardroom.gostop.engine")

namespace cardroom::Matgo {

namespace {

// Positions are those of the list ShuffleCards deals from: 0 to 9 are seat 0's hand, 10 to 19 seat
// 1's, 20 to 27 the floor, and 28 the top of the deck.
struct Swap {
    int cardnum;
    int topos;
};
struct Layout {
    const char* name;
    std::vector<Swap> moves;
};

// Rigged deals for developers: each move puts a card at a list position.
const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> layouts = {
        {"플레이어총통", {{0, 2}, {1, 3}, {2, 5}, {3, 6}}},
        {"바닥총통", {{0, 20}, {1, 21}, {2, 22}, {3, 23}}},
        {"시작쌍피", {{48, 21}, {49, 22}}},
        {"내쌍피", {{48, 4}, {49, 5}}},
        {"덱쌍피", {{48, 21}, {49, 28}}},
        {"바닥3장", {{42, 20}, {47, 21}, {9, 22}, {5, 23}, {1, 24}, {2, 25}, {3, 26}, {0, 0}}},
        {"3장합치기", {{42, 20}, {48, 21}, {9, 22}, {5, 23}, {1, 24}, {2, 25}, {22, 26}, {3, 28}, {0, 0}}},
        {"흔들기",
         {{42, 20}, {47, 21}, {15, 22}, {5, 23}, {21, 24}, {22, 25}, {23, 26}, {17, 27}, {12, 1}, {13, 2}, {14, 3}}},
        {"폭탄",
         {{42, 20}, {47, 21}, {15, 22}, {5, 23}, {21, 24}, {22, 25}, {23, 26}, {0, 27}, {12, 1}, {13, 2}, {14, 3}}},
        {"국진", {{32, 1}, {33, 22}}},
        {"쪽", {{0, 20}, {1, 21}, {4, 22}, {5, 23}, {12, 24}, {13, 25}, {16, 26}, {17, 27}, {22, 0}, {23, 28}}},
        {"따닥", {{0, 20}, {1, 21}, {4, 22}, {5, 23}, {12, 24}, {13, 25}, {20, 26}, {21, 27}, {22, 0}, {23, 28}}},
        {"첫뻑", {{48, 21}, {4, 22}, {5, 23}, {12, 24}, {33, 25}, {44, 26}, {20, 27}, {21, 29}, {22, 0}, {23, 10}}},
        {"청단",
         {{21, 0},
          {33, 1},
          {37, 2},
          {22, 20},
          {34, 21},
          {38, 22},
          {20, 40},
          {23, 41},
          {32, 42},
          {35, 46},
          {36, 43},
          {39, 44}}},
        {"홍단",
         {{1, 0},
          {5, 1},
          {9, 2},
          {0, 20},
          {6, 21},
          {10, 22},
          {20, 40},
          {23, 41},
          {32, 42},
          {35, 46},
          {36, 43},
          {39, 44}}},
    };
    return layouts;
}

bool SeatInRange(int slot) {
    return slot == 0 || slot == 1;
}

}  // namespace

std::string CardList(const std::vector<int>& cards) {
    std::string out;
    for (int c : cards) out += std::to_string(c) + ",";
    return out;
}

std::string JoinCards(const std::vector<int>& cards) {
    std::string out;
    for (int c : cards) {
        if (!out.empty()) out += ',';
        out += std::to_string(c);
    }
    return out;
}

KMatgoServer::KMatgoServer() {
    for (auto& u : users) u.money = kStartMoney;
}

KMatgoServer::~KMatgoServer() {
    // The routines work on this object's members, so none may resume after it is gone.
    FrameClock::Instance().StopRoutinesOf(this);
}

void KMatgoServer::AddOutput(KMatgoOutput* out) {
    // A null or repeated output is ignored, so each one receives a packet once.
    if (out && std::find(outputs_.begin(), outputs_.end(), out) == outputs_.end()) outputs_.push_back(out);
}

void KMatgoServer::RemoveOutput(KMatgoOutput* out) {
    std::erase(outputs_, out);
}

void KMatgoServer::OnSelectMsgRet(int slot, int type, int select) {
    if (!SeatInRange(slot)) {
        qCWarning(lcMatgoServer) << "SelectMsgRet: seat out of range" << slot;
        return;
    }
    Q_UNUSED(type);
    // MsgRetWait ends on any value above 0.
    selectMsg = select;
    Emit([](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG_DONE(); });
}

void KMatgoServer::OnSelectMyPaeRet(int slot, int cardnum) {
    // Only a card of the hand that is to move counts: anything else would
    // conjure a card onto the floor or lose one.
    if (!SeatInRange(slot) || !Mover().HoldsInHand(cardnum)) {
        qCWarning(lcMatgoServer) << "SelectMyPaeRet: not in the hand to move:" << slot << cardnum;
        return;
    }
    // ActionRetWait only watches `actionRet`; the card itself is passed on in this field.
    selectMyPaeRet = {slot, cardnum};
    actionRet = 1;
}

void KMatgoServer::OnActionDone(int slot) {
    if (!SeatInRange(slot)) {
        qCWarning(lcMatgoServer) << "ActionDone: seat out of range" << slot;
        return;
    }
    // ActionDoneWait needs this flag from both seats, so one report alone does not let the turn go
    // on.
    users[std::size_t(slot)].actionDone = 1;
}

void KMatgoServer::OnGameFinish() {
    // A finish during a game abandons it: the reset must not run under a turn.
    StopGame();
    startButtonShown = true;
    GameReset();
    Emit([](KMatgoOutput& o) { o.PT_MATGO_GAME_RESET(); });
}

void KMatgoServer::OnGukjinMove(int slot, int source, int target, int type) {
    if (type != 0) return;  // our own confirmation coming back
    const auto 열끗 = int(EatPae::열끗), 피 = int(EatPae::피);
    const bool legal = SeatInRange(slot) && ((source == 열끗 && target == 피) || (source == 피 && target == 열끗));
    if (!legal || !users[std::size_t(slot)].FindEatCard(kGukjinCard, EatPae(source))) {
        qCWarning(lcMatgoServer) << "GukjinMove: no gukjin to move" << slot << source << target;
        return;
    }
    // The engine's piles follow the table, so the score follows what it shows.
    MUser& u = users[std::size_t(slot)];
    // Removed from one pile and rebuilt for the other, so the seat holds the card once. Moving it
    // from 열끗 to 피 sets gukjinIsPi to true, and moving it back sets it to false.
    u.RemoveEatCard(kGukjinCard, EatPae(source));
    MatgoCard card(kGukjinCard);
    card.gukjinIsPi = target == 피;
    u.Pile(EatPae(target)).push_back(card);
    // Sent with type 1, so a copy read back in is dropped by the first check instead of moving the
    // card again.
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_GUKJIN_MOVE(slot, source, target, 1); });
}

void KMatgoServer::PressGameStart() {
    // Ends a game still running, so that two GameStep routines never work on the same state.
    StopGame();
    // The seat that moved last begins (GameReset keeps raceNum); the 첫뻑
    // window and the turn count run from that seat.
    firstNum = raceNum;
    startButtonShown = false;
    playing_ = true;
    FrameClock::Instance().Start(this, GameStep());
}

void KMatgoServer::StopGame() {
    playing_ = false;
    FrameClock::Instance().StopRoutinesOf(this);
}

// Clears the deck, floors and per-game counters, while `raceNum`, `dealLayout` and the outputs
// stay as they are.
void KMatgoServer::GameReset() {
    dec.clear();
    for (auto& f : floors) {
        f.cards.clear();
        f.buck = false;
    }
    for (auto& u : users) u.GameReset();
    turnCount = selectGukjinDone = firstHitFloor = bomb = getssangpi = 0;
    eatFloor.Clear();
    steelPiList.clear();
    specialWin.clear();
}

void KMatgoServer::ClearActionDone() {
    for (auto& u : users) u.actionDone = 0;
}

void KMatgoServer::ShuffleCards() {
    // The floors and the deck are appended to below, so they have to be empty first.
    GameReset();
    std::vector<int> list(kCardCount);
    std::iota(list.begin(), list.end(), 0);
    Shuffle(list);
    mission.GenerateMission();
    // Runs after the shuffle, which would otherwise scatter the chosen cards again. An empty or
    // unknown layout name leaves the shuffled order alone.
    CardTest(list, dealLayout);

    users[0].myPae.assign(list.begin(), list.begin() + 10);
    users[1].myPae.assign(list.begin() + 10, list.begin() + 20);
    for (int i = 0; i < 8; ++i) floors[std::size_t(i)].cards.emplace_back(list[std::size_t(20 + i)]);
    for (std::size_t i = 28; i < list.size(); ++i) dec.emplace_back(list[i]);
    ArrangeToFloor();

    const std::string cards = CardList({list.begin(), list.begin() + 20});
    // Taken from the dealt list, so the packet shows eight single cards in deal order even when
    // ArrangeToFloor has just stacked three of them.
    const std::string floor = CardList({list.begin() + 20, list.begin() + 28});
    const std::string pair = JoinCards({mission.missionNum, mission.multi});
    // The table marks the seat that begins with "선", and deals it first.
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_GIVECARDS(firstNum, cards, floor, pair); });
}

void KMatgoServer::CardTest(std::vector<int>& cards, const std::string& cmd) {
    for (const Layout& l : Layouts())
        if (cmd == l.name)
            for (const Swap& s : l.moves) SwipCard(cards, s.cardnum, s.topos);
}

// Swapping keeps every card in the list exactly once. If card 32 lies at position 40 and is wanted
// at 1, the card from 1 goes to 40. With distinct cards and positions in a layout, a later move
// never disturbs an earlier one.
void KMatgoServer::SwipCard(std::vector<int>& cards, int cardnum, int topos) {
    if (topos < 0 || std::size_t(topos) >= cards.size()) return;
    const std::size_t end = std::min<std::size_t>(cards.size(), kCardCount);
    for (std::size_t i = 0; i < end; ++i)
        if (cards[i] == cardnum) {
            std::swap(cards[i], cards[std::size_t(topos)]);
            return;
        }
}

// Gathers three floor cards of one month into a single slot and tells whether that happened. Only
// the eight slots filled by the deal are searched. If slots 1, 4 and 6 share a month, slot 1 ends
// up with all three cards and 4 and 6 are empty.
bool KMatgoServer::ArrangeToFloor() {
    bool stacked = false;
    for (int m = 0; m < 12; ++m) {
        std::vector<std::size_t> found;
        for (std::size_t s = 0; s < 8; ++s)
            if (floors[s].Month() == m) found.push_back(s);
        // Four slots of one month are left apart as well, since only exactly three are merged.
        if (found.size() != 3) continue;
        auto& first = floors[found[0]].cards;
        for (std::size_t k = 1; k < 3; ++k) {
            for (const MatgoCard& c : floors[found[k]].cards) first.emplace_back(c.cardnum);
            floors[found[k]].cards.clear();
        }
        stacked = true;
    }
    return stacked;
}

// Flags left at 1 from an earlier step would end this wait at once, so ClearActionDone has to run
// before the reports that count. There is no time limit here.
Routine KMatgoServer::ActionDoneWait() {
    while (!(users[0].actionDone == 1 && users[1].actionDone == 1)) co_await Seconds{0.1};
}

// As with the other waits, a value left above 0 ends it immediately.
Routine KMatgoServer::ActionRetWait() {
    while (actionRet <= 0) co_await Seconds{0.1};
}

Routine KMatgoServer::MsgRetWait() {
    // The limit counts frame durations, one per poll, not the time waited.
    double counter = 0;
    // At 60 frames a second each poll adds about 0.017, so the limit of 8.0 takes some 480 polls,
    // or at least 48 seconds of real time.
    while (selectMsg <= 0) {
        co_await Seconds{0.1};
        // An answer that came in during the last pause wins over the default below.
        if (selectMsg > 0) break;
        counter += FrameClock::Instance().DeltaTime();
        if (counter > 8.0) {
            // Stored as if the seat had answered 2; no SELECT_MSG_DONE is sent from here.
            selectMsg = 2;
            break;
        }
    }
}

}  // namespace cardroom::Matgo
