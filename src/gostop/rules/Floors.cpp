#include "gostop/rules/Floors.h"

#include "engine/Random.h"

#include <algorithm>

namespace cardroom::Matgo {

void EatFloor::AddFloor(int f) {
    if (std::find(eatFloor.begin(), eatFloor.end(), f) == eatFloor.end()) eatFloor.push_back(f);
}

ServerMission::ServerMission() {
    for (int m = 0; m < 12; ++m) mission[std::size_t(m)] = {4 * m, 4 * m + 1, 4 * m + 2, 4 * m + 3};
    mission[12] = {0, 8, 28, -1};
    mission[13] = {13, 17, 25, -1};
    mission[14] = {21, 33, 37, -1};
    mission[15] = {1, 5, 9, -1};
    mission[16] = {4, 12, 29, -1};
}

void ServerMission::GenerateMission() {
    missionNum = Random::Instance().Range(0, kRows);
    multi = Random::Instance().Range(2, 6);
}

int ServerMission::SuccessMissionCheck(const MUser& user) const {
    if (missionNum < 0 || missionNum >= kRows) return 0;
    for (int c : mission[std::size_t(missionNum)])
        if (c != -1 && !user.IsEatCardExist(c)) return 0;
    return 1;
}

}  // namespace cardroom::Matgo
