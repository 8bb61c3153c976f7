// One seat of the rules model: hand, capture piles, running score and the
// penalty flags that the final score multiplies by.
#pragma once

#include "gostop/rules/MatgoCard.h"

#include <string>
#include <vector>

namespace cardroom::Matgo {

class MUser {
public:
    std::string name;
    int money = 0;  // the seat's stake money in the local engine

    int score = 0;     // last computed sum of the four group scores
    int oldScore = 0;  // the score at which the seat last answered go or stop
    int 광Count = 0;   // brights last announced
    int buckCount = 0;
    int shakeCount = 0;  // shakes and bombs
    int goCount = 0;
    int 멍따 = 0;
    int 멍박 = 0;
    int 피박 = 0;
    int 광박 = 0;
    int 고박 = 0;
    bool 청단Done = false;
    bool 홍단Done = false;
    bool 초단Done = false;
    bool 고도리Done = false;

    std::vector<int> myPae;  // the hand in deal order; new cards are appended
    std::vector<MatgoCard> 광버퍼, 열끗버퍼, 띠버퍼, 피버퍼;

    int actionDone = 0;  // 1 once the table reported this seat's animation done

    // Empties hand and piles and clears score and flags; keeps name, money
    // and actionDone.
    void GameReset();

    std::vector<MatgoCard>& Pile(EatPae pae);
    const std::vector<MatgoCard>& Pile(EatPae pae) const;

    bool IsEatCardExist(int cardnum) const;
    // Files a new card where WhereType puts it; a card already captured is ignored.
    void AddEatCard(int cardnum);
    // Files a card object as it is, so a gukjin chosen as pi stays pi.
    void AddEatCard(const MatgoCard& card);
    // Card count of a pile; for 피 the sum of pi values.
    int GetCountEatCard(EatPae pae) const;
    // Takes one pi out of the 피 pile for stealing, a single pi first; -1 when none.
    int GetPiCard();
    void RemoveEatCard(int cardnum, EatPae pae);
    bool FindEatCard(int cardnum, EatPae pae) const;
    bool FindEatDivCard(int cardnum, EatPae pae) const;
    // Hand cards of the card's month, the card itself included when held.
    int FindMyPaeDevCard(int cardnum) const;
    void RemoveCard(int card);
    bool HoldsInHand(int card) const;

    bool Is홍단() const;
    bool Is초단() const;
    bool Is청단() const;
    bool Is고도리() const;

    int Get광Score() const;
    int Get열끗Score() const;
    int Get띠Score() const;
    int Get피Score() const;
    int GetTotalScore() const { return Get광Score() + Get열끗Score() + Get띠Score() + Get피Score(); }
};

// The score update of one seat: `score` and the flags 피박, 광박, 멍따 and the
// other seat's 멍박. 멍따 and 멍박 stay set until the next game.
void RefreshScore(MUser& seat, MUser& other);

}  // namespace cardroom::Matgo
