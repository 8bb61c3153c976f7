/*
 * Listens to the engine as one of its outputs and turns each question into a queued answer. Packet
 * handlers only add closures to `due_`; the frame callback runs them later, so the engine is never
 * answered from inside its own send. The engine must outlive this object, whose destructor still
 * detaches from it.
 */
#include "gostop/engine/KMatgoAutoPlayer.h"

#include "engine/FrameClock.h"
#include "gostop/engine/KMatgoServer.h"

namespace cardroom::Matgo {

KMatgoAutoPlayer::KMatgoAutoPlayer(KMatgoServer& engine, std::uint64_t seed) : engine_(engine), random_(seed) {
    engine_.AddOutput(this);
    FrameClock::Instance().OnFrame(&frameOwner_, [this](double) {
        // Answers go out a frame after the question, as they would through the queue.
        auto due = std::move(due_);
        // The batch is moved out first because an answer can trigger a new question, and that
        // calls Later while the loop runs. Such additions wait for the next frame.
        due_.clear();
        for (auto& fn : due) fn();
    });
}

KMatgoAutoPlayer::~KMatgoAutoPlayer() {
    engine_.RemoveOutput(this);
}

void KMatgoAutoPlayer::Later(std::function<void()> fn) {
    due_.push_back(std::move(fn));
}

int KMatgoAutoPlayer::Pick(int n) {
    return int(std::uniform_int_distribution<int>(0, n - 1)(random_));
}

void KMatgoAutoPlayer::ReportAnimation() {
    // Several animation packets before the next callback share one report.
    if (!reportsAnimations || animationDue_) return;
    animationDue_ = true;
    Later([this] {
        animationDue_ = false;
        engine_.OnActionDone(0);
        engine_.OnActionDone(1);
    });
}

void KMatgoAutoPlayer::PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) {
    if (slot < 0 || slot > 1 || !plays[std::size_t(slot)]) return;
    if (type == int(SelectKind::ShakeShown)) return;  // an announcement, not a question
    // Without a strategy the answer is 1 or 2.
    const int choice = answer ? answer(slot, type, data) : 1 + Pick(2);
    if (choice == 0) return;
    Later([this, slot, type, choice] { engine_.OnSelectMsgRet(slot, type, choice); });
}

void KMatgoAutoPlayer::PT_MATGO_SELECT_MYPAE(int slot) {
    if (slot < 0 || slot > 1 || !plays[std::size_t(slot)]) return;
    Later([this, slot] {
        const auto& hand = engine_.users[std::size_t(slot)].myPae;
        // The hand is read when the answer goes out, and an empty one must not reach Pick, whose
        // range needs at least one value.
        if (hand.empty()) return;
        engine_.OnSelectMyPaeRet(slot, chooseCard ? chooseCard(slot) : hand[std::size_t(Pick(int(hand.size())))]);
    });
}

void KMatgoAutoPlayer::PT_MATGO_FINAL_SCORE(int, int, int, int, int, int, const std::string&, const std::string&, int,
                                            int, int, int, int, int, const std::string&, const std::string&, int, int) {
    ++gamesFinished;
    if (onFinalScore) onFinalScore();
    if (!restarts) return;
    Later([this] {
        // OnGameFinish has to come first: it stops the engine's routines and would end a game just
        // started.
        engine_.OnGameFinish();
        engine_.PressGameStart();
    });
}

}  // namespace cardroom::Matgo
