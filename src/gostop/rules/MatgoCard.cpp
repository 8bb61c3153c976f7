/*
 * Sorts card numbers into the four capture groups by fixed lists and gives each card its pi value,
 * with the gukjin decided by a flag on the card.
 */
#include "gostop/rules/MatgoCard.h"

#include <algorithm>
#include <array>

namespace cardroom::Matgo {

namespace {

// The four lists share no number; 47 to 49 are in none of them and get their type from PiValue
// alone.
constexpr std::array k광{0, 8, 28, 40, 44};
constexpr std::array k열끗{4, 12, 16, 20, 24, 29, 36, 45};
constexpr std::array k띠{1, 5, 9, 13, 17, 21, 25, 33, 37, 46};
constexpr std::array k피{2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 41, 42, 43};

template <std::size_t N>
bool Holds(const std::array<int, N>& group, int c) {
    return std::find(group.begin(), group.end(), c) != group.end();
}

}  // namespace

int PiValue(int cardnum, bool gukjinIsPi) {
    if (cardnum == kGukjinCard) return gukjinIsPi ? 1 : 0;
    // Card 41 is also in the pi list, so it must be tested before the lookup below, which would
    // value it at 1.
    if (cardnum == 41 || cardnum == 47 || cardnum == 48) return 2;
    if (cardnum == 49) return 3;
    return Holds(k피, cardnum) ? 1 : 0;
}

int MatgoCard::Is피() const {
    return PiValue(cardnum, gukjinIsPi);
}

int MatgoCard::Is광() const {
    return Holds(k광, cardnum) ? 1 : 0;
}
int MatgoCard::Is열끗() const {
    return Holds(k열끗, cardnum) ? 1 : 0;
}
int MatgoCard::Is띠() const {
    return Holds(k띠, cardnum) ? 1 : 0;
}

EatPae MatgoCard::WhereType() const {
    if (IsGukjin()) return gukjinIsPi ? EatPae::피 : EatPae::열끗;
    // The pi value is tested first, which sends 47, 48 and 49 to the pi pile although no list
    // names them.
    if (Is피() > 0) return EatPae::피;
    if (Is광()) return EatPae::광;
    if (Is열끗()) return EatPae::열끗;
    if (Is띠()) return EatPae::띠;
    return EatPae::광;
}

}  // namespace cardroom::Matgo
