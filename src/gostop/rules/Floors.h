// The floor slots, the slots captured in a turn, and the per-game mission.
#pragma once

#include "gostop/rules/MUser.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/rules/Missions.h"

#include <array>
#include <vector>

namespace cardroom::Matgo {

// One of the twelve floor slots: 0..7 take the deal, 8..11 are the first
// choice for bonus cards turned from the deck.
struct Floors {
    std::vector<MatgoCard> cards;  // bottom first; the slot's month is its first card's
    bool buck = false;             // a 뻑 pile lies here

    bool Empty() const { return cards.empty(); }
    // The month of the slot, or -1 when it is empty.
    int Month() const { return cards.empty() ? -1 : cards.front().GetDiv(); }
};

// The floor slots captured in the current turn, in order, without duplicates.
class EatFloor {
public:
    std::vector<int> eatFloor;

    void AddFloor(int f);
    void Clear() { eatFloor.clear(); }
    int GetCount() const { return int(eatFloor.size()); }
    int GetFloor(int idx) const { return eatFloor.at(std::size_t(idx)); }
};

class ServerMission {
public:
    static constexpr int kRows = kMissionCount;
    static constexpr const auto& mission = kMissions;
    int missionNum = 0;  // row of `mission`, 0..16
    int multi = 2;       // the multiplier when the winner fulfils it, 2..5

    // Draws the row and the multiplier from the seedable generator.
    void GenerateMission();
    // 1 when every card of the row lies in one of the user's piles.
    int SuccessMissionCheck(const MUser& user) const;
};

}  // namespace cardroom::Matgo
