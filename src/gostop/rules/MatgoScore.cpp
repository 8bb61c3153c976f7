/*
 * Turns the winner's piles, counts and flags into the score sheet of a normal win. ScoreNormalWin
 * builds a base, multiplies it by the go, shake, mission and penalty factors, and hands the
 * results to the text helpers. The loser's 고박 has to be settled before the factors are gathered,
 * so the loser is changed while the winner is only read.
 */
#include "gostop/rules/MatgoScore.h"

namespace cardroom::Matgo {

int GoFactor(int goCount) {
    switch (goCount) {
        case 3:
            return 2;
        case 4:
            return 4;
        case 5:
            return 8;
        case 6:
            return 16;
        case 7:
            return 32;
        default:
            return 1;
    }
}

int ShakeFactor(int shakeCount) {
    switch (shakeCount) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 3:
            return 8;
        default:
            return 1;
    }
}

std::string GoText(int goCount) {
    static const char* const texts[] = {" +1", " +2", " x2", " x4", " x8", " x16", " x32"};
    return goCount >= 1 && goCount <= 7 ? texts[goCount - 1] : "";
}

std::string ShakeText(int shakeCount) {
    static const char* const texts[] = {" x2", " x4", " x8"};
    return shakeCount >= 1 && shakeCount <= 3 ? texts[shakeCount - 1] : "";
}

std::string MoneyText(int stake, int total, long long money) {
    return "점" + std::to_string(stake) + " x " + std::to_string(total) + " = " + std::to_string(money) + "코인";
}

FinalScoreSheet ScoreNormalWin(const MUser& winner, MUser& loser, const ServerMission& mission, int stake) {
    // The flag loop below reads this, so it must come first; the mark stays on the caller's loser
    // afterwards.
    if (loser.goCount >= 1) loser.고박 = 1;

    FinalScoreSheet s;
    s.score1 = winner.Get광Score();
    s.score2 = winner.Get열끗Score();
    s.score3 = winner.Get띠Score();
    s.score4 = winner.Get피Score();
    s.base = winner.score + (winner.goCount == 1 ? 1 : winner.goCount == 2 ? 2 : 0);
    s.mission = mission.SuccessMissionCheck(winner);

    // With go 3, one shake, no mission and 피박 the factor is 2 x 2 x 2 = 8, so a base of 7 gives a
    // total of 56.
    s.factor = GoFactor(winner.goCount) * ShakeFactor(winner.shakeCount);
    if (s.mission) s.factor *= mission.multi;
    for (int flag : {loser.멍박, loser.광박, loser.피박, loser.고박})
        if (flag == 1) s.factor *= 2;

    s.total = s.base * s.factor;
    // Widened before the product, so the stake is multiplied in 64 bits.
    s.money = static_cast<long long>(s.total) * stake;
    s.goText = GoText(winner.goCount);
    s.shakeText = ShakeText(winner.shakeCount);
    s.moneyText = MoneyText(stake, s.total, s.money);
    return s;
}

}  // namespace cardroom::Matgo
