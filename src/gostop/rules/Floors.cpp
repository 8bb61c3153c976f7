/*
 * Keeps the turn's captured slots unique and draws and checks the game's mission.
 */
#include "gostop/rules/Floors.h"

#include "engine/Random.h"

#include <algorithm>

namespace cardroom::Matgo {

void EatFloor::AddFloor(int f) {
    if (std::find(eatFloor.begin(), eatFloor.end(), f) == eatFloor.end()) eatFloor.push_back(f);
}

void ServerMission::GenerateMission() {
    missionNum = Random::Instance().Range(0, kRows);
    // The upper bound is exclusive, so this gives 2 to 5.
    multi = Random::Instance().Range(2, 6);
}

int ServerMission::SuccessMissionCheck(const MUser& user) const {
    if (missionNum < 0 || missionNum >= kRows) return 0;
    // Entries of -1 are padding for shorter rows and demand no card.
    for (int c : mission[std::size_t(missionNum)])
        if (c != -1 && !user.IsEatCardExist(c)) return 0;
    return 1;
}

}  // namespace cardroom::Matgo
