// The second half of a turn: the deck flip, 쪽, 뻑, 첫뻑 and 따닥, the capture
// with its stolen pi, sweep, sets and brights, and the checks of the dealt floor.
#include "gostop/engine/KMatgoServer.h"

#include <algorithm>

namespace cardroom::Matgo {

// Turns the deck's leading bonus cards onto one slot, then a single ordinary card. Slots to be
// captured are gathered in eatFloor for EatCards; bonusSlots is kept apart until the end because a
// 뻑 empties eatFloor, and the bonus cards are captured even then.
Routine KMatgoServer::UpsetDecCard() {
    const int seat = raceNum;
    // Slots from 8 up are tried first, then the whole floor. The slot is chosen once, before the
    // loop, so several bonus cards in a row pile up on the same one.
    int bonusSlot = CheckFloorEmptySlotSub();
    if (bonusSlot < 0) bonusSlot = CheckFloorEmptySlot();

    std::vector<int> bonusSlots;
    while (!dec.empty() && IsBonusCard(dec.front().cardnum)) {
        const MatgoCard b = dec.front();
        dec.erase(dec.begin());
        // The table acknowledges this drop like any other from the deck: wait
        // for it, so that its acknowledgements cannot end the next card's wait.
        ClearActionDone();
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_HIT_FLOOR(seat, kHitFromDeck, b.cardnum, bonusSlot); });
        floors[std::size_t(bonusSlot)].cards.push_back(b);
        co_await ActionDoneWait();
        // The pi for a bonus card changes hands before the next card is turned: SteelPi notes the
        // card, ISteelPi moves it.
        SteelPi();
        co_await ISteelPi();
        if (std::find(bonusSlots.begin(), bonusSlots.end(), bonusSlot) == bonusSlots.end())
            bonusSlots.push_back(bonusSlot);
    }
    if (dec.empty()) {
        // Nothing left to turn: the turn captures what the hand card and the
        // bonus cards brought.
        for (int s : bonusSlots) eatFloor.AddFloor(s);
        co_return;
    }

    const MatgoCard c = dec.front();
    dec.erase(dec.begin());
    // Looked up before the turned card lies on the floor, so that it cannot match itself. The hand
    // card is already down and does count.
    const std::vector<int> matches = CheckFloorCard(c.cardnum);
    int target = 0;
    if (matches.empty()) {
        target = CheckFloorEmptySlot();
    } else if (matches.size() >= 2) {
        const auto& a = floors[std::size_t(matches[0])].cards;
        const auto& b = floors[std::size_t(matches[1])].cards;
        // The player is asked when both slots hold a single card. Otherwise a lone card wins over
        // a pile: with sizes 1 and 2 the first slot is taken, with 2 and 1 the second. A pair just
        // made by the hand card is thus left as it is, which is what 따닥 in CheckEvent rests on.
        if (a.size() == 1 && b.size() == 1) {
            const std::string triple = JoinCards({a.front().cardnum, b.front().cardnum, c.cardnum});
            // Cleared so that an earlier answer cannot decide this question. If it is still 0
            // after the wait, the second slot is taken.
            selectMsg = 0;
            Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::TwoFloors), triple); });
            co_await MsgRetWait();
            target = matches[selectMsg == 1 ? 0 : 1];
        } else {
            target = a.size() == 1 ? matches[0] : matches[1];
        }
        eatFloor.AddFloor(target);
    } else {
        target = matches[0];
        eatFloor.AddFloor(target);
    }

    ClearActionDone();
    Emit([&](KMatgoOutput& o) { o.PT_MATGO_HIT_FLOOR(seat, kHitFromDeck, c.cardnum, target); });
    co_await ActionDoneWait();

    // Must run before the turned card is pushed: the sizes CheckEvent compares, 1 for 쪽 and 2 for
    // 뻑, leave that card out.
    const int event = CheckEvent(target, c.cardnum);
    if (event > 0) co_await Seconds{2};
    Floors& slot = floors[std::size_t(target)];
    slot.cards.push_back(c);

    // On a 뻑 the three cards stay on the floor, so the slot entered by the hand card and by the
    // flip is struck from the capture and the bonus slots alone are put back.
    if (event == 2) {
        eatFloor.Clear();
        for (int s : bonusSlots) eatFloor.AddFloor(s);
        // CheckEvent has already raised buckCount for this 뻑, so the third one arrives here as 3.
        // FinalScore recognises the win by the text in specialWin.
        if (Mover().buckCount > 2) {
            specialWin = "3뻑";
            co_await ISteelPi();  // what this turn took is filed before the game ends
            FinalScore();
        }
        co_return;
    }
    // The turned card fell on a pile left by an earlier 뻑, which costs the opponent a pi. Lowering
    // the flag here keeps EatCards from taking a second one for the same pile.
    if (slot.buck) {
        SteelPi();
        slot.buck = false;
    }
    for (int s : bonusSlots) eatFloor.AddFloor(s);
}

// Compares the slot of the turned card with the slot of the hand card and returns 0 for no event,
// 1 for one that takes a pi, 2 for a 뻑, after which UpsetDecCard withholds the pile. The turned
// card must not be on the floor yet, and firstHitFloor must come from this turn's
// PlayerPaeHitFloor.
int KMatgoServer::CheckEvent(int floor, int cardnum) {
    // A turn without a hand play (a bomb, or a placeholder after one) makes
    // no event of its own.
    if (bomb == 1) return 0;
    if (floor < 0 || floor >= FLOORTOT || firstHitFloor < 0 || firstHitFloor >= FLOORTOT) return 0;
    MUser& u = Mover();
    const auto& hit = floors[std::size_t(firstHitFloor)].cards;

    if (floor == firstHitFloor) {
        // The hand card matched nothing and lies alone, and the deck brought its partner.
        if (hit.size() == 1) {
            Emit([](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventKind::쪽), "쪽쪽", 0); });
            SteelPi();
            return 1;
        }
        // The hand card had paired with one floor card, and the deck adds a third of the month.
        if (hit.size() == 2) {
            const int before = u.buckCount;
            // turnCount is 0 until play comes back to the seat that began, so a 뻑 in either seat's
            // first turn counts as 첫뻑.
            if (turnCount != 0) {
                const std::string caption = std::to_string(before + 1) + "뻑";
                Emit([&](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventKind::뻑), caption, before); });
            } else {
                // Paid at once by the opponent, whatever the game's outcome: with roomEnti 100 it
                // is 500, or all the opponent has if that is less.
                MoneySteel(5 * roomEnti);
                Emit([&](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventKind::첫뻑), "첫뻑", before); });
            }
            ++u.buckCount;
            // The flag outlives the turn. Whoever lays the next card on this pile takes a pi for
            // it, in PlayerPaeHitFloor or UpsetDecCard.
            floors[std::size_t(floor)].buck = true;
            Emit([&](KMatgoOutput& o) { o.PT_MATGO_FLOOR_EVENT(floor, kFloorEventBuck); });
            return 2;
        }
        // Three cards already lay here, so the turned one is the fourth, and the pile is captured
        // without an event.
        return 0;
    }
    // Two floor cards of one month lay in separate slots; the hand card covered one and the deck
    // card goes to the other. Say slot 2 now holds two cards and the flip goes to slot 5: both
    // pairs are captured, and a pi on top.
    const bool twoOfMonth = hit.size() == 2 && std::all_of(hit.begin(), hit.end(), [&](const MatgoCard& h) {
                                return h.GetDiv() == MonthOf(cardnum);
                            });
    if (twoOfMonth) {
        Emit([](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventKind::따닥), "따닥", 0); });
        SteelPi();
        return 1;
    }
    return 0;
}

// Files the cards of the slots in eatFloor with the moving seat, empties those slots, then settles
// the pi owed and announces new sets and brights. The caller fills eatFloor beforehand; with
// nothing in it the capture steps fall away. UpsetDecCardFirst uses it for the deal as well.
Routine KMatgoServer::EatCards() {
    const int seat = raceNum;
    // Cleared before the first card is announced, since the cards go out 0.2 seconds apart and
    // clearing later could wipe out an acknowledgement already received.
    ClearActionDone();

    // The choice is put once: selectGukjinDone stays set, and later captures skip the question.
    if (!selectGukjinDone) {
        const bool found = std::any_of(eatFloor.eatFloor.begin(), eatFloor.eatFloor.end(), [&](int s) {
            const auto& cards = floors[std::size_t(s)].cards;
            return std::any_of(cards.begin(), cards.end(), [](const MatgoCard& c) { return c.IsGukjin(); });
        });
        if (found) {
            selectMsg = 0;
            selectGukjinDone = 1;
            Emit([&](KMatgoOutput& o) { o.PT_MATGO_SELECT_MSG(seat, int(SelectKind::국진), ""); });
            co_await MsgRetWait();
            // The answer is written onto the floor cards before the loop below copies and files
            // them, so that the copies carry it.
            for (int s : eatFloor.eatFloor)
                for (MatgoCard& c : floors[std::size_t(s)].cards)
                    if (c.IsGukjin()) c.gukjinIsPi = selectMsg == 1;
        }
    }

    // Empty slots are passed over, so that the last flag falls on a card that really is sent. With
    // two cards each in slots 2 and 5, the second card of slot 5 gets it.
    int lastSlot = -1;
    for (int s : eatFloor.eatFloor)
        if (!floors[std::size_t(s)].Empty()) lastSlot = s;

    MUser& u = Mover();
    int captured = 0;
    // The slot list, and below the cards of each slot, are copied because the loop suspends
    // between cards, and the members could change meanwhile.
    const std::vector<int> matches = eatFloor.eatFloor;
    for (int s : matches) {
        const std::vector<MatgoCard> cards = floors[std::size_t(s)].cards;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const MatgoCard& card = cards[i];
            const int last = (s == lastSlot && i + 1 == cards.size()) ? 1 : 0;
            u.AddEatCard(card);
            ++captured;
            Emit([&](KMatgoOutput& o) {
                o.PT_MATGO_EAT_PAE(kEatFromFloor, seat, s, card.cardnum, int(card.WhereType()), last);
            });
            co_await Seconds{0.2};
        }
    }
    // Without a captured card no message went out, and there would be no acknowledgement to wait
    // for.
    if (captured > 0) co_await ActionDoneWait();

    for (int s : matches) {
        Floors& slot = floors[std::size_t(s)];
        // Cards and flag must go together: a flag left on an emptied slot would cost the opponent
        // a pi for the next card laid there.
        if (slot.buck) {
            SteelPi();
            slot.buck = false;
        }
        slot.cards.clear();
    }

    // Tested after the slots are cleared, as the captured cards would otherwise still fill the
    // floor.
    if (captured > 0 && std::all_of(floors.begin(), floors.end(), [](const Floors& f) { return f.Empty(); })) {
        Emit([](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(EventKind::싹쓸), "싹쓸", 0); });
        SteelPi();
        co_await Seconds{1};
    }

    // Moves the pi queued by the events, the 뻑 piles, a bomb and the sweep. It has to happen
    // within the turn: GameStep refreshes the scores right after this capture and empties
    // steelPiList when the next turn begins.
    co_await ISteelPi();

    // Ties the test for a finished set to the flag that says it was announced, so one loop serves
    // the four sets.
    struct Set {
        bool (MUser::*complete)() const;
        bool MUser::*done;
        EventKind event;
    };
    static constexpr Set sets[] = {
        {&MUser::Is초단, &MUser::초단Done, EventKind::초단},
        {&MUser::Is홍단, &MUser::홍단Done, EventKind::홍단},
        {&MUser::Is청단, &MUser::청단Done, EventKind::청단},
        {&MUser::Is고도리, &MUser::고도리Done, EventKind::고도리},
    };
    for (const Set& set : sets) {
        if (u.*set.done || !(u.*set.complete)()) continue;
        u.*set.done = true;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(set.event), "", 0); });
        co_await Seconds{1};
    }

    // 광Count keeps the number last announced: going from three brights to four is announced again,
    // while a later turn still at three stays silent.
    const int brights = int(u.광버퍼.size());
    if (brights > 2 && brights != u.광Count) {
        const EventKind kind = brights == 3 ? EventKind::삼광 : brights == 4 ? EventKind::사광 : EventKind::오광;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EVENT_MSG(int(kind), "", 0); });
        u.광Count = brights;
    }
}

// Notes a card without moving it; the card changes hands in ISteelPi. The opponent is told by
// raceNum, so this must be called before the turn passes.
void KMatgoServer::SteelPi() {
    steelPiList.push_back(Opponent().GetPiCard());
}

// Empties the queue front to back, adding each card to the mover's piles and removing it from the
// opponent's 피 pile. An entry of -1 stands for no card and is dropped. The closing pause comes
// even when nothing was queued.
Routine KMatgoServer::ISteelPi() {
    const int seat = raceNum;
    while (!steelPiList.empty()) {
        const int c = steelPiList.front();
        steelPiList.erase(steelPiList.begin());
        if (c == -1) continue;
        // A card out of a 피 pile is pi, the gukjin card included.
        MatgoCard card(c);
        card.gukjinIsPi = card.IsGukjin();
        users[std::size_t(seat)].AddEatCard(card);
        users[std::size_t(1 - seat)].RemoveEatCard(c, EatPae::피);
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EAT_PAE(kEatFromOpponent, seat, 0, c, int(EatPae::피), 1); });
        co_await Seconds{0.2};
    }
    co_await Seconds{0.25};
}

// A card number of -1 empties the slot; any other removes the first card with that number. A slot
// out of range or an absent card changes nothing.
void KMatgoServer::RemoveFloorCard(int offset, int cardnum) {
    if (offset < 0 || offset >= FLOORTOT) return;
    auto& cards = floors[std::size_t(offset)].cards;
    if (cardnum == -1) {
        cards.clear();
        return;
    }
    auto it = std::find_if(cards.begin(), cards.end(), [&](const MatgoCard& c) { return c.cardnum == cardnum; });
    if (it != cards.end()) cards.erase(it);
}

// Counts slots, not cards, so a pile counts once however high it is. Months run from 0 to 11,
// which leaves out the bonus cards in 12; the lowest month that reaches tot is returned, or -1.
int KMatgoServer::IsFloorSameDiv(int tot) const {
    for (int m = 0; m < 12; ++m) {
        const auto n = std::count_if(floors.begin(), floors.end(), [&](const Floors& f) { return f.Month() == m; });
        if (n >= tot) return m;
    }
    return -1;
}

// Returns -1 when the upper slots are full, so that the caller can fall back on
// CheckFloorEmptySlot.
int KMatgoServer::CheckFloorEmptySlotSub() const {
    for (int s = 8; s < FLOORTOT; ++s)
        if (floors[std::size_t(s)].Empty()) return s;
    return -1;
}

// A month lying complete in four slots of the dealt floor goes to the seat to move. One message
// clears a slot, with -1 in place of a card number, and the pile named in it is that of the front
// card.
Routine KMatgoServer::CheckFloorChongtong() {
    const int m = IsFloorSameDiv(4);
    if (m < 0) co_return;
    const int seat = raceNum;
    for (int s = 0; s < FLOORTOT; ++s) {
        Floors& slot = floors[std::size_t(s)];
        if (slot.Month() != m) continue;
        const int pile = int(slot.cards.front().WhereType());
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EAT_PAE(kEatFromFloor, seat, s, -1, pile, 0); });
        for (const MatgoCard& c : slot.cards) Mover().AddEatCard(c);
        slot.cards.clear();
        co_await Seconds{0.1};
    }
    co_await Seconds{0.4};
}

Routine KMatgoServer::CheckFloorSSangPi() {
    const int seat = raceNum;
    for (int s = 0; s < FLOORTOT; ++s) {
        Floors& slot = floors[std::size_t(s)];
        if (slot.Empty() || !IsBonusCard(slot.cards.front().cardnum)) continue;
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_EAT_PAE(kEatFromFloor, seat, s, -1, int(EatPae::피), 0); });
        co_await Seconds{0.25};
        for (const MatgoCard& c : slot.cards) Mover().AddEatCard(c);
        // Emptied before the replacement is drawn, so that the new card can take this very slot.
        slot.cards.clear();
        co_await UpsetDecCardFirst();
    }
    if (ArrangeToFloor()) Emit([](KMatgoOutput& o) { o.PT_MATGO_ARRANGE_FLOOR(); });
}

// Draws at most two cards to refill the dealt floor. An ordinary card stays there and ends the
// drawing; a bonus card is captured through EatCards and the loop goes round again.
Routine KMatgoServer::UpsetDecCardFirst() {
    const int seat = raceNum;
    for (int draw = 0; draw < 2 && !dec.empty(); ++draw) {
        const MatgoCard c = dec.front();
        dec.erase(dec.begin());
        const int target = CheckFloorEmptySlot();
        ClearActionDone();
        Emit([&](KMatgoOutput& o) { o.PT_MATGO_HIT_FLOOR(seat, kHitFromDeck, c.cardnum, target); });
        co_await ActionDoneWait();
        floors[std::size_t(target)].cards.push_back(c);
        if (!IsBonusCard(c.cardnum)) break;
        co_await ISteelPi();
        eatFloor.AddFloor(target);
        co_await EatCards();
        // Leaves no slot behind for a later capture, since EatCards does not empty the list
        // itself.
        eatFloor.Clear();
        co_await Seconds{0.3};
    }
}

}  // namespace cardroom::Matgo
