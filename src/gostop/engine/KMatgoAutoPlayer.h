// A simple automatic opponent for the local rules engine: it answers every
// question of the seats it plays with a random legal choice, one frame after
// the question, and stands in for the table's animation reports. Tests play
// whole games with it; a host can seat it against a person.
#pragma once

#include "gostop/engine/KMatgoOutput.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace cardroom::Matgo {

class KMatgoServer;

class KMatgoAutoPlayer : public KMatgoOutput {
public:
    // Plays both seats until told otherwise; attaches itself to the engine.
    KMatgoAutoPlayer(KMatgoServer& engine, std::uint64_t seed);
    ~KMatgoAutoPlayer() override;

    std::array<bool, 2> plays{true, true};  // the seats it answers for
    bool reportsAnimations = true;          // answer ACTION_DONE for both seats, as the table does
    bool restarts = false;                  // finish the score sheet and start the next game
    // Strategies in place of the random choice: the card to play, and the
    // answer to a question (0 leaves it unanswered, so its time limit decides).
    std::function<int(int slot)> chooseCard;
    std::function<int(int slot, int type, const std::string& data)> answer;
    int gamesFinished = 0;
    std::function<void()> onFinalScore;

    void PT_MATGO_GIVECARDS(int, const std::string&, const std::string&, const std::string&) override {
        ReportAnimation();
    }
    void PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) override;
    void PT_MATGO_SELECT_MSG_DONE() override {}
    void PT_MATGO_SELECT_MYPAE(int slot) override;
    void PT_MATGO_HIT_FLOOR(int, int, int, int) override { ReportAnimation(); }
    void PT_MATGO_EVENT_MSG(int, const std::string&, int) override {}
    void PT_MATGO_DECTOPLAYER(int, int) override { ReportAnimation(); }
    void PT_MATGO_BOMB_ADDCARD(int, int, int, int, int) override {}
    void PT_MATGO_EAT_PAE(int, int, int, int, int, int) override { ReportAnimation(); }
    void PT_MATGO_SET_CARDMARK(int, const std::string&, const std::string&) override {}
    void PT_MATGO_SCORE_INFO(int, int, int, int, int, int, int, int, int) override {}
    void PT_MATGO_FINAL_SCORE(int, int, int, int, int, int, const std::string&, const std::string&, int, int, int, int,
                              int, int, const std::string&, const std::string&, int, int) override;
    void PT_MATGO_GAME_RESET() override {}
    void PT_MATGO_FLOOR_EVENT(int, int) override {}
    void PT_MATGO_USER_MONEY(int, int, int) override {}
    void PT_MATGO_GUKJIN_MOVE(int, int, int, int) override {}
    void PT_MATGO_ARRANGE_FLOOR() override {}

private:
    void Later(std::function<void()> fn);
    void ReportAnimation();
    int Pick(int n);

    KMatgoServer& engine_;
    std::mt19937_64 random_;
    QObject frameOwner_;  // ends the per-frame callback with this object
    std::vector<std::function<void()>> due_;
    bool animationDue_ = false;
};

}  // namespace cardroom::Matgo
