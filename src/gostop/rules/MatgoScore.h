// The final score of a normal win: base, multipliers, total and the texts of
// the score sheet.
#pragma once

#include "gostop/rules/Floors.h"
#include "gostop/rules/MUser.h"

#include <string>

namespace cardroom::Matgo {

struct FinalScoreSheet {
    int score1 = 0, score2 = 0, score3 = 0, score4 = 0;  // winner's 광, 열끗, 띠, 피
    int base = 0;                                        // score plus the go addition
    int factor = 1;
    int total = 0;
    int mission = 0;      // 1 when the winner fulfilled the mission
    long long money = 0;  // total x stake, before the loser's purse limits it
    std::string goText, shakeText, moneyText;
};

// Multiplier of a go count (3 -> 2 ... 7 -> 32) and of a shake count (1 -> 2,
// 2 -> 4, 3 -> 8); 1 for every other count.
int GoFactor(int goCount);
int ShakeFactor(int shakeCount);
std::string GoText(int goCount);
std::string ShakeText(int shakeCount);
// "점{stake} x {total} = {money}코인"
std::string MoneyText(int stake, int total, long long money);

// Scores `winner` over `loser`; sets the loser's 고박 when it called go.
FinalScoreSheet ScoreNormalWin(const MUser& winner, MUser& loser, const ServerMission& mission, int stake);

}  // namespace cardroom::Matgo
