// What the local rules engine sends: one call per packet of the server's side
// of the Go-Stop set, with the writer's parameters in the writer's order.
// The loopback writes them as packet texts; tests and the automatic opponent
// watch them as they are.
#pragma once

#include <string>

namespace cardroom::Matgo {

class KMatgoOutput {
public:
    virtual ~KMatgoOutput() = default;

    virtual void PT_MATGO_GIVECARDS(int first, const std::string& cards, const std::string& floor,
                                    const std::string& mission) = 0;
    virtual void PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) = 0;
    virtual void PT_MATGO_SELECT_MSG_DONE() = 0;
    virtual void PT_MATGO_SELECT_MYPAE(int slot) = 0;
    virtual void PT_MATGO_HIT_FLOOR(int slot, int starttype, int cardnum, int floorindex) = 0;
    virtual void PT_MATGO_EVENT_MSG(int type, const std::string& data, int count) = 0;
    virtual void PT_MATGO_DECTOPLAYER(int slot, int cardnum) = 0;
    virtual void PT_MATGO_BOMB_ADDCARD(int slot, int card1, int card2, int card3, int bomb) = 0;
    virtual void PT_MATGO_EAT_PAE(int type, int slot, int floorindex, int cardnum, int eatpos, int last) = 0;
    virtual void PT_MATGO_SET_CARDMARK(int slot, const std::string& cardnum, const std::string& mark) = 0;
    virtual void PT_MATGO_SCORE_INFO(int slot, int score, int 멍따, int 멍박, int 피박, int 광박, int buckCount,
                                     int shakeCount, int goCount) = 0;
    virtual void PT_MATGO_FINAL_SCORE(int slot, int score1, int score2, int score3, int score4, int score,
                                      const std::string& totalScore, const std::string& totalMoney, int 멍박, int 피박,
                                      int 광박, int 고박, int shakeCount, int goCount, const std::string& 흔들기,
                                      const std::string& 고횟수, int special, int mission) = 0;
    virtual void PT_MATGO_GAME_RESET() = 0;
    virtual void PT_MATGO_FLOOR_EVENT(int floor, int type) = 0;
    virtual void PT_MATGO_USER_MONEY(int slot, int type, int money) = 0;
    virtual void PT_MATGO_GUKJIN_MOVE(int slot, int source, int target, int type) = 0;
    virtual void PT_MATGO_ARRANGE_FLOOR() = 0;
};

}  // namespace cardroom::Matgo
