// The game routine and the first half of every turn: the card choice, the
// hint marks, shake and bomb, and the hand card onto the floor.
#include "gostop/engine/KMatgoServer.h"

#include "engine/FrameClock.h"

#include <algorithm>

namespace cardroom::Matgo {

// Runs one game from the deal to its end. A turn is the card choice, the hand card, the deck flip,
// the capture and the score. The steps that can end the game do so through FinalScore, so playing_
// is tested after them, and the routine returns without sending a draw on top.
Routine KMatgoServer::GameStep() {
    GameReset();
    // Cleared before the deal, so that the wait below is ended by the acknowledgement of the deal.
    ClearActionDone();
    ShuffleCards();
    co_await ActionDoneWait();

    co_await CheckPlayerChongtong();
    if (!playing_) co_return;
    co_await CheckFloorChongtong();
    co_await CheckFloorSSangPi();

    // The bound ends the game as a draw if it does not finish otherwise. A repeated turn after a
    // bonus card uses up a step as well.
    for (int half = 0; half < kMaxHalfTurns; ++half) {
        if (Mover().myPae.empty()) {
            // Played out: the game is a draw once neither seat has a card left.
            if (Opponent().myPae.empty()) break;
            // A seat without cards is passed over while the other plays its hand out.
            PassTurn();
            continue;
        }
        // These belong to one turn. A flag left from the last one would skip the hand card or
        // repeat the turn, and leftover slots would be captured again.
        bomb = 0;
        getssangpi = 0;
        steelPiList.clear();
        eatFloor.Clear();

        co_await SelectMyPae();
        // With bomb set, the three cards are already on the floor or the choice was a placeholder,
        // so there is no hand card to play.
        if (bomb != 1) co_await PlayerPaeHitFloor(selectMyPaeRet.cardnum);
        if (getssangpi == 1) continue;  // a bonus card from the hand: the same seat plays again

        co_await UpsetDecCard();
        // A third 뻑 ends the game during the flip.
        if (!playing_) co_return;
        co_await EatCards();
        co_await Seconds{0.2};
        SendScore();
        if (Mover().score >= kWinScore) {
            co_await SelectGo();
            if (!playing_) co_return;
            // Sent again so that the table shows the raised go count.
            SendScore();
        }
        PassTurn();
    }
    SendDraw();
}

// turnCount counts full rounds: if seat 0 began, passing to seat 1 leaves it at 0 and passing back
// makes it 1. CheckEvent uses this to tell 첫뻑 from 뻑.
void KMatgoServer::PassTurn() {
    raceNum = 1 - raceNum;
    if (raceNum == firstNum) ++turnCount;
}

Routine KMatgoServer::SelectMyPae() {
    CalcUserCardsMarks();
    // Reset before the table is asked, so that the wait below is not ended by the answer of an
    // earlier turn.
    actionRet = 0;
    eatFloor.Clear();
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MYPAE(raceNum); });
    co_await ActionRetWait();

    const int c = selectMyPaeRet.cardnum;
    if (!IsPlaceholder(c)) {
        co_await CheckPlayerShake(c);
    } else {
        // A bomb placeholder: the turn is the deck flip alone.
        Mover().RemoveCard(c);
        bomb = 1;
    }
}

// Sends a hint for each ordinary card in hand: 2 for a strong card, 1 for one whose month lies on
// the floor, 0 for the rest. The second pass touches the zeros alone, so a 2 is not lowered.
void KMatgoServer::CalcUserCardsMarks() {
    const MUser& u = Mover();
    std::vector<int> cards, marks;
    for (int c : u.myPae) {
        if (c >= 48) continue;
        const int m = MonthOf(c);
        // f counts floor cards of the month, whole piles included. p rises by at most one for each
        // seat and pile, so two hits in the same pile count once.
        int f = 0;
        for (const auto& slot : floors)
            if (!slot.Empty() && slot.cards.front().cardnum < 48 && slot.Month() == m) f += int(slot.cards.size());
        int p = 0;
        for (const MUser& seat : users)
            for (EatPae pae : {EatPae::광, EatPae::열끗, EatPae::띠, EatPae::피})
                if (seat.FindEatDivCard(c, pae)) ++p;
        const int h = u.FindMyPaeDevCard(c);
        // With f at 3, the card is the fourth of its month and takes the whole pile. A month with
        // one card on the floor and p at 0 is not strong and gets its 1 in the pass below.
        const bool strong = f == 3 || (f == 1 && p == 2) || (h == 2 && p == 2) || (h == 2 && f == 2);
        cards.push_back(c);
        marks.push_back(strong ? 2 : 0);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (marks[i] != 0) continue;
        const bool onFloor = std::any_of(floors.begin(), floors.end(), [&](const Floors& s) {
            return !s.Empty() && s.cards.front().cardnum < 48 && s.Month() == MonthOf(cards[i]);
        });
        if (onFloor) marks[i] = 1;
    }
    const std::string cardText = CardList(cards), markText = CardList(marks);
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_SET_CARDMARK(raceNum, cardText, markText); });
}

// Looks for three cards of the chosen card's month in hand. If the month also lies on the floor
// they are played together as a bomb; if not, the player may show them as a shake, and GameStep
// then plays the chosen card as usual.
Routine KMatgoServer::CheckPlayerShake(int c) {
    // Bonus cards and placeholders share month 12 but are never shaken.
    if (c < 0 || c >= 48) co_return;
    const int seat = raceNum;
    MUser& u = Mover();
    std::vector<int> same;
    for (int h : u.myPae)
        if (MonthOf(h) == MonthOf(c)) same.push_back(h);
    if (same.size() < 3) co_return;
    if (same.size() > 3) {
        // Four of a month: the chosen card and the first two others.
        std::vector<int> three;
        int others = 0;
        // The chosen card passes the first test without raising the counter. If it is the last of
        // the four, the first two go in, the third is left out and the chosen one completes the
        // three.
        for (int h : same)
            if (h == c || others++ < 2) three.push_back(h);
        same = three;
    }
    const std::string triple = JoinCards(same);
    const std::vector<int> matches = CheckFloorCard(c);

    if (!matches.empty()) {
        // A bomb counts as a shake, without a question.
        ++u.shakeCount;
        for (std::size_t i = 0; i < same.size(); ++i) {
            if (i) co_await Seconds{0.1};
            // Each card is started as a routine of its own, 0.1 seconds apart, so that the drops
            // overlap instead of waiting for one another. The list is a copy, as the calls take
            // the cards out of the hand.
            FrameClock::Instance().Start(this, PlayerPaeHitFloor(same[i]));
        }
        co_await Seconds{0.1};
        std::vector<int> others;
        for (int h : same)
            if (h != c) others.push_back(h);
        // Three cards leave the hand and two placeholders enter, a net loss of one as in an
        // ordinary turn. Each placeholder later stands for a turn with the deck flip alone.
        const int pair = FreePlaceholderPair(u);
        u.myPae.push_back(pair);
        u.myPae.push_back(pair + 1);
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_BOMB_ADDCARD(seat, others[0], others[1], matches.front(), pair); });
        Emit([](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventBox::폭탄), "폭탄", 0); });
        SteelPi();
        co_await Seconds{0.5};
        // Tells GameStep not to play the chosen card a second time, and CheckEvent to report no
        // event for the flip.
        bomb = 1;
        co_return;
    }

    selectMsg = 0;
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::Shake), triple); });
    co_await MsgRetWait();
    if (selectMsg == 1) {
        ++u.shakeCount;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::ShakeShown), triple); });
        co_await Seconds{2};
    }
}

// Plays a card from the hand. A bonus card goes straight to the captured pi, is replaced from the
// deck and gives the seat another turn; any other card goes to the floor, where its slot is noted
// for the capture if the month matches.
Routine KMatgoServer::PlayerPaeHitFloor(int c) {
    const int seat = raceNum;
    MUser& u = Mover();
    if (IsBonusCard(c)) {
        u.RemoveCard(c);
        u.AddEatCard(c);
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EAT_PAE(kEatFromHand, seat, 0, c, int(EatPae::피), 1); });
        co_await Seconds{0.3};
        // Stays -1 when the deck is empty: the hand is then not refilled and no draw is announced,
        // but the pi is still taken and the turn repeated.
        int drawn = -1;
        if (!dec.empty()) {
            drawn = dec.front().cardnum;
            dec.erase(dec.begin());
            u.myPae.push_back(drawn);
        }
        SteelPi();
        co_await ISteelPi();
        if (drawn >= 0) {
            ClearActionDone();
            Emit([&](KMatgoOutput& o) { o.PT_MATGO_DECTOPLAYER(seat, drawn); });
            co_await ActionDoneWait();
        }
        getssangpi = 1;
        co_return;
    }

    const std::vector<int> matches = CheckFloorCard(c);
    int target = 0;
    if (matches.empty()) {
        // Not entered for capture, because the card lies alone. If the flip matches it,
        // UpsetDecCard adds the slot.
        target = CheckFloorEmptySlot();
    } else if (matches.size() >= 2) {
        const std::string triple = JoinCards({floors[std::size_t(matches[0])].cards.front().cardnum,
                                              floors[std::size_t(matches[1])].cards.front().cardnum, c});
        selectMsg = 0;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::TwoFloors), triple); });
        co_await MsgRetWait();
        // Anything but the first card is the second.
        target = matches[selectMsg == 1 ? 0 : 1];
        eatFloor.AddFloor(target);
    } else {
        target = matches[0];
        eatFloor.AddFloor(target);
    }

    // CheckEvent compares this slot with the one the deck card goes to.
    firstHitFloor = target;
    Floors& slot = floors[std::size_t(target)];
    slot.cards.emplace_back(c);
    u.RemoveCard(c);
    // The card joined a pile left by a 뻑. The pi is queued here and moved later in the turn, and
    // the flag falls so that it is paid once.
    if (slot.buck) {
        SteelPi();
        slot.buck = false;
    }
    ClearActionDone();
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_HIT_FLOOR(seat, kHitFromHand, c, target); });
    co_await Seconds{hitAniTime};
}

int KMatgoServer::FreePlaceholderPair(const MUser& u) {
    // A second bomb while the first pair is held must not repeat its numbers:
    // the hand, the table's slots and the answers tell placeholders apart by number.
    int pair = kBombPlaceholder;
    while (u.HoldsInHand(pair) || u.HoldsInHand(pair + 1)) pair += 2;
    return pair;
}

// Lists slots in rising order, so matches[0] is the lowest. A pile appears once, whatever its
// height.
std::vector<int> KMatgoServer::CheckFloorCard(int cardnum) const {
    std::vector<int> out;
    for (int s = 0; s < FLOORTOT; ++s)
        if (floors[std::size_t(s)].Month() == MonthOf(cardnum)) out.push_back(s);
    return out;
}

// Returns 0 when no slot is empty, so callers can use the result as an index without a test.
int KMatgoServer::CheckFloorEmptySlot() const {
    for (int s = 0; s < FLOORTOT; ++s)
        if (floors[std::size_t(s)].Empty()) return s;
    return 0;
}

}  // namespace cardroom::Matgo
