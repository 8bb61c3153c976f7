/*
 * Keeps one seat's hand and four capture piles and derives scores and penalty flags from them.
 * Cards enter through AddEatCard, which picks the pile by card type, and the score methods count
 * the piles afresh on each call. RefreshScore then stores the results, and needs both seats
 * because one seat's pile can set a flag on the other.
 */
#include "gostop/rules/MUser.h"

#include <algorithm>
#include <initializer_list>

namespace cardroom::Matgo {

namespace {

bool PileHolds(const std::vector<MatgoCard>& pile, int cardnum) {
    return std::any_of(pile.begin(), pile.end(), [&](const MatgoCard& c) { return c.cardnum == cardnum; });
}

bool PileHoldsAll(const std::vector<MatgoCard>& pile, std::initializer_list<int> cards) {
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return PileHolds(pile, c); });
}

// n cards of a counted group: 5 or more give n - 4.
int CountScore(int n) {
    // Seven cards give 3.
    return n >= 5 ? n - 4 : 0;
}

}  // namespace

void MUser::GameReset() {
    myPae.clear();
    광버퍼.clear();
    열끗버퍼.clear();
    띠버퍼.clear();
    피버퍼.clear();
    score = oldScore = 광Count = buckCount = shakeCount = goCount = 0;
    멍따 = 멍박 = 피박 = 광박 = 고박 = 0;
    청단Done = 홍단Done = 초단Done = 고도리Done = false;
}

std::vector<MatgoCard>& MUser::Pile(EatPae pae) {
    switch (pae) {
        case EatPae::광:
            return 광버퍼;
        case EatPae::열끗:
            return 열끗버퍼;
        case EatPae::띠:
            return 띠버퍼;
        case EatPae::피:
            break;
    }
    return 피버퍼;
}

const std::vector<MatgoCard>& MUser::Pile(EatPae pae) const {
    // The other overload only selects a member and changes nothing, so casting const away here
    // modifies no pile.
    return const_cast<MUser*>(this)->Pile(pae);
}

bool MUser::IsEatCardExist(int cardnum) const {
    return PileHolds(광버퍼, cardnum) || PileHolds(띠버퍼, cardnum) || PileHolds(열끗버퍼, cardnum) ||
           PileHolds(피버퍼, cardnum);
}

void MUser::AddEatCard(int cardnum) {
    AddEatCard(MatgoCard(cardnum));
}

void MUser::AddEatCard(const MatgoCard& card) {
    // The check covers all four piles, not just the target, so a card must be removed from its old
    // pile before it can be filed in another.
    if (IsEatCardExist(card.cardnum)) return;
    Pile(card.WhereType()).push_back(card);
}

int MUser::GetCountEatCard(EatPae pae) const {
    const auto& pile = Pile(pae);
    if (pae != EatPae::피) return int(pile.size());
    int sum = 0;
    // Pi values are added, not cards: cards 2, 3 and 41 count 1 + 1 + 2 = 4.
    for (const auto& c : pile) sum += c.Is피();
    return sum;
}

// A pile of 41 and 2 gives up card 2 although 41 lies first; a card worth more goes only when no
// single is left.
int MUser::GetPiCard() {
    auto it = std::find_if(피버퍼.begin(), 피버퍼.end(), [](const MatgoCard& c) { return c.Is피() == 1; });
    if (it == 피버퍼.end())
        it = std::find_if(피버퍼.begin(), 피버퍼.end(), [](const MatgoCard& c) { return c.Is피() > 1; });
    if (it == 피버퍼.end()) return -1;
    // The number is read before the erase, which invalidates the iterator.
    const int cardnum = it->cardnum;
    피버퍼.erase(it);
    return cardnum;
}

void MUser::RemoveEatCard(int cardnum, EatPae pae) {
    auto& pile = Pile(pae);
    auto it = std::find_if(pile.begin(), pile.end(), [&](const MatgoCard& c) { return c.cardnum == cardnum; });
    if (it != pile.end()) pile.erase(it);
}

bool MUser::FindEatCard(int cardnum, EatPae pae) const {
    return PileHolds(Pile(pae), cardnum);
}

bool MUser::FindEatDivCard(int cardnum, EatPae pae) const {
    const auto& pile = Pile(pae);
    return std::any_of(pile.begin(), pile.end(), [&](const MatgoCard& c) { return c.GetDiv() == MonthOf(cardnum); });
}

int MUser::FindMyPaeDevCard(int cardnum) const {
    return int(std::count_if(myPae.begin(), myPae.end(), [&](int c) { return MonthOf(c) == MonthOf(cardnum); }));
}

void MUser::RemoveCard(int card) {
    auto it = std::find(myPae.begin(), myPae.end(), card);
    if (it != myPae.end()) myPae.erase(it);
}

bool MUser::HoldsInHand(int card) const {
    return std::find(myPae.begin(), myPae.end(), card) != myPae.end();
}

bool MUser::Is홍단() const {
    return PileHoldsAll(띠버퍼, {1, 5, 9});
}
bool MUser::Is초단() const {
    return PileHoldsAll(띠버퍼, {13, 17, 25});
}
bool MUser::Is청단() const {
    return PileHoldsAll(띠버퍼, {21, 33, 37});
}
bool MUser::Is고도리() const {
    return PileHoldsAll(열끗버퍼, {4, 12, 29});
}

int MUser::Get광Score() const {
    const int n = int(광버퍼.size());
    // Three brights score 3, but only 2 when card 44 is among them; with four or five it makes no
    // difference.
    if (n == 3) return PileHolds(광버퍼, 44) ? 2 : 3;
    if (n == 4) return 4;
    if (n >= 5) return 15;
    return 0;
}

int MUser::Get열끗Score() const {
    // The set bonus adds to the count: 4, 12, 29, 16 and 20 give 1 + 5 = 6.
    return CountScore(int(열끗버퍼.size())) + (Is고도리() ? 5 : 0);
}

int MUser::Get띠Score() const {
    // Each complete set adds 3 on its own: 1, 5, 9, 13, 17 and 25 give 2 for six cards plus 6 for
    // two sets, 8 in all.
    return CountScore(int(띠버퍼.size())) + 3 * (int(Is청단()) + int(Is홍단()) + int(Is초단()));
}

int MUser::Get피Score() const {
    const int s = GetCountEatCard(EatPae::피);
    // Ten pi give the first point, twelve give 3.
    return s >= 10 ? s - 9 : 0;
}

void RefreshScore(MUser& seat, MUser& other) {
    seat.score = seat.GetTotalScore();
    const int pi = seat.GetCountEatCard(EatPae::피);
    // A seat with no pi at all is not flagged; only 1 to 5 count. This flag and the next are
    // recomputed on every call, so they clear again as the piles grow.
    seat.피박 = (pi >= 1 && pi <= 5) ? 1 : 0;
    seat.광박 = seat.광버퍼.empty() ? 1 : 0;
    if (seat.열끗버퍼.size() >= 7) {
        seat.멍따 = 1;
        if (other.열끗버퍼.size() <= 6) other.멍박 = 1;
    }
}

}  // namespace cardroom::Matgo
