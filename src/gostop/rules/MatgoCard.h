// One Go-Stop card of the rules model and the four piles a capture goes to.
// Card numbers: 0..47 are 4 x month + k (month 0 is January), 48 and 49 the
// bonus pi, 50 and up the placeholders that a bomb leaves in a hand (a pair
// per bomb: 50 and 51, then 52 and 53 while the first pair is still held).
#pragma once

namespace cardroom::Matgo {

// The capture piles; the numbers are also the pile numbers of the packets and
// of the seat view. Unscoped: the views count over them and compare packet
// numbers with them. Hidden from moc, which cannot read the Korean names.
#ifndef Q_MOC_RUN
enum EatPae : int { 광 = 0, 열끗 = 1, 띠 = 2, 피 = 3 };
#endif

constexpr int kCardCount = 50;        // real cards, bonus pi included
constexpr int kBombPlaceholder = 50;  // the first placeholder; a bomb's pair is n, n + 1
constexpr int kGukjinCard = 32;

// The month of a card number; 48..51 give 12, the month of no real card.
constexpr int MonthOf(int cardnum) {
    return cardnum / 4;
}
constexpr bool IsBonusCard(int cardnum) {
    return cardnum == 48 || cardnum == 49;
}
constexpr bool IsPlaceholder(int cardnum) {
    return cardnum >= kBombPlaceholder;
}
constexpr bool IsRealCard(int cardnum) {
    return cardnum >= 0 && cardnum < kCardCount;
}

// The pi value 0..3 of a card, the one rule of the rules model and the views;
// card 32 is worth 1 only when chosen as pi.
int PiValue(int cardnum, bool gukjinIsPi);

class MatgoCard {
public:
    explicit MatgoCard(int c) : cardnum(c) {}

    int cardnum;
    bool gukjinIsPi = false;  // card 32 only: it was chosen to count as pi

    int GetDiv() const { return MonthOf(cardnum); }
    // The pi value 0..3; card 32 is worth 1 only when chosen as pi.
    int Is피() const;
    int Is광() const;
    int Is열끗() const;  // does not list 32, which is filed by WhereType
    int Is띠() const;
    bool IsGukjin() const { return cardnum == kGukjinCard; }
    // The pile a captured card goes to.
    EatPae WhereType() const;
};

}  // namespace cardroom::Matgo
