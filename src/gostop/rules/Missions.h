// The bonus missions of a Go-Stop hand: the cards of each, which the local
// engine checks at the end and the mission panel shows and marks.
#pragma once

#include <array>

namespace cardroom::Matgo {

inline constexpr int kMissionCount = 17;
// The cards of each mission, by mission number; -1 marks an empty place.
inline constexpr std::array<std::array<int, 4>, kMissionCount> kMissions{{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
    {16, 17, 18, 19},
    {20, 21, 22, 23},
    {24, 25, 26, 27},
    {28, 29, 30, 31},
    {32, 33, 34, 35},
    {36, 37, 38, 39},
    {40, 41, 42, 43},
    {44, 45, 46, 47},
    {0, 8, 28, -1},
    {13, 17, 25, -1},
    {21, 33, 37, -1},
    {1, 5, 9, -1},
    {4, 12, 29, -1},
}};

}  // namespace cardroom::Matgo
