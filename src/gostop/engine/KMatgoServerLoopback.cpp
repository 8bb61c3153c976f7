// The direct game's packet side: the engine's calls written as texts of the
// Go-Stop set into the loopback queue, and the table's texts read back.
#include "gostop/engine/KMatgoServer.h"

#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMatgoServer)

namespace cardroom::Matgo {

namespace {

// Turns each output call into one packet text and hands it to the engine's queue, so that a direct
// game runs on the same packets as the protocol classes define. It keeps no game state.
class QueueOutput : public KMatgoOutput {
public:
    explicit QueueOutput(KMatgoServer& engine) : engine_(engine) {}

    void PT_MATGO_GIVECARDS(int first, const std::string& cards, const std::string& floor,
                            const std::string& mission) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_GIVECARDS(first, cards, floor, mission));
    }
    void PT_MATGO_SELECT_MSG(int slot, int type, const std::string& data) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_SELECT_MSG(slot, type, data));
    }
    void PT_MATGO_SELECT_MSG_DONE() override { engine_.WriteAll(w_.WRITE_PT_MATGO_SELECT_MSG_DONE()); }
    void PT_MATGO_SELECT_MYPAE(int slot) override { engine_.WriteAll(w_.WRITE_PT_MATGO_SELECT_MYPAE(slot)); }
    void PT_MATGO_HIT_FLOOR(int slot, int starttype, int cardnum, int floorindex) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_HIT_FLOOR(slot, starttype, cardnum, floorindex));
    }
    void PT_MATGO_EVENT_MSG(int type, const std::string& data, int count) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_EVENT_MSG(type, data, count));
    }
    void PT_MATGO_DECTOPLAYER(int slot, int cardnum) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_DECTOPLAYER(slot, cardnum));
    }
    void PT_MATGO_BOMB_ADDCARD(int slot, int card1, int card2, int card3, int bomb) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_BOMB_ADDCARD(slot, card1, card2, card3, bomb));
    }
    void PT_MATGO_EAT_PAE(int type, int slot, int floorindex, int cardnum, int eatpos, int last) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_EAT_PAE(type, slot, floorindex, cardnum, eatpos, last));
    }
    void PT_MATGO_SET_CARDMARK(int slot, const std::string& cardnum, const std::string& mark) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_SET_CARDMARK(slot, cardnum, mark));
    }
    void PT_MATGO_SCORE_INFO(int slot, int score, int 멍따, int 멍박, int 피박, int 광박, int buckCount, int shakeCount,
                             int goCount) override {
        engine_.WriteAll(
            w_.WRITE_PT_MATGO_SCORE_INFO(slot, score, 멍따, 멍박, 피박, 광박, buckCount, shakeCount, goCount));
    }
    // Most of these values are plain ints, so a swapped pair would compile unnoticed. The order
    // here must follow the one the writer expects.
    void PT_MATGO_FINAL_SCORE(int slot, int score1, int score2, int score3, int score4, int score,
                              const std::string& totalScore, const std::string& totalMoney, int 멍박, int 피박,
                              int 광박, int 고박, int shakeCount, int goCount, const std::string& 흔들기,
                              const std::string& 고횟수, int special, int mission) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_FINAL_SCORE(slot, score1, score2, score3, score4, score, totalScore,
                                                       totalMoney, 멍박, 피박, 광박, 고박, shakeCount, goCount, 흔들기,
                                                       고횟수, special, mission));
    }
    void PT_MATGO_GAME_RESET() override { engine_.WriteAll(w_.WRITE_PT_MATGO_GAME_RESET()); }
    void PT_MATGO_FLOOR_EVENT(int floor, int type) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_FLOOR_EVENT(floor, type));
    }
    void PT_MATGO_USER_MONEY(int slot, int type, int money) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_USER_MONEY(slot, type, money));
    }
    void PT_MATGO_GUKJIN_MOVE(int slot, int source, int target, int type) override {
        engine_.WriteAll(w_.WRITE_PT_MATGO_GUKJIN_MOVE(slot, source, target, type));
    }
    void PT_MATGO_ARRANGE_FLOOR() override { engine_.WriteAll(w_.WRITE_PT_MATGO_ARRANGE_FLOOR()); }

private:
    // A plain reference back to the owner: the engine holds this object in queueOutput_ and must
    // outlive it.
    KMatgoServer& engine_;
    KMatgoWriteProtocols w_;
};

}  // namespace

// Asking for the state already in force does nothing. Without that test a second call with true
// would destroy the first QueueOutput while its address was still registered as an output.
void KMatgoServer::SetDirectGame(bool on) {
    if (on == IsDirectGame()) return;
    if (on) {
        queueOutput_ = std::make_unique<QueueOutput>(*this);
        AddOutput(queueOutput_.get());
    } else {
        // Taken off the outputs before it is destroyed, because AddOutput was given a bare
        // pointer. The queue is emptied too, so that texts of this game do not turn up in the next
        // direct one.
        RemoveOutput(queueOutput_.get());
        queueOutput_.reset();
        readQue.clear();
    }
}

// Appends at the back. At kQueueLimit the new text is dropped and those already waiting keep their
// order, which bounds the queue when DeliverFrame is not called.
void KMatgoServer::WriteAll(std::string msg) {
    if (readQue.size() >= kQueueLimit) {
        qCWarning(lcMatgoServer) << "WriteAll: queue full, text dropped";
        return;
    }
    readQue.push_back(std::move(msg));
}

// Delivers up to kDeliverPerFrame texts, oldest first, and leaves the rest for the next call. A
// text queued while another is being handled can still go out in the same call if the limit
// allows.
void KMatgoServer::DeliverFrame(const std::function<void(const std::string&)>& receivers) {
    for (int i = 0; i < kDeliverPerFrame && !readQue.empty(); ++i) {
        // Moved out and popped before anyone sees it: a handler may add to the queue or, through
        // SetDirectGame, clear it, and the text must survive that.
        const std::string text = std::move(readQue.front());
        readQue.pop_front();
        // The engine reads the text first, so an answer has been taken in by the time the
        // receivers see it. The receivers may be empty; the engine still gets its texts.
        ReadPacketUpdate(text, 0);
        if (receivers) receivers(text);
    }
}

// Hands the table's answers to the engine's On... handlers. A text that does not parse is ignored,
// and so is a packet whose reader returns nothing, so a handler is not called with half-read
// fields.
void KMatgoServer::ReadPacketUpdate(std::string_view data, int packetIndex) {
    Q_UNUSED(packetIndex);
    const std::optional<JsonObject> packet = ParsePacket(data);
    if (!packet) return;
    const KMatgoReadProtocols read;
    // The number is cast without a check; one that matches no case below ends in default and has
    // no effect.
    switch (Protocol(PacketNumber(*packet))) {
        case Protocol::PT_MATGO_SELECT_MSG_RET:
            if (auto p = read.READ_PT_MATGO_SELECT_MSG_RET(*packet)) OnSelectMsgRet(p->slot, p->type, p->select);
            break;
        case Protocol::PT_MATGO_SELECT_MYPAE_RET:
            if (auto p = read.READ_PT_MATGO_SELECT_MYPAE_RET(*packet)) OnSelectMyPaeRet(p->slot, p->cardnum);
            break;
        case Protocol::PT_MATGO_ACTION_DONE:
            if (auto slot = read.READ_PT_MATGO_ACTION_DONE(*packet)) OnActionDone(*slot);
            break;
        // Carries no fields the engine needs, so the handler runs on the packet number alone, as
        // for the score request below.
        case Protocol::PT_MATGO_GAME_FINISH:
            OnGameFinish();
            break;
        case Protocol::PT_MATGO_GUKJIN_MOVE:
            if (auto p = read.READ_PT_MATGO_GUKJIN_MOVE(*packet)) OnGukjinMove(p->slot, p->source, p->target, p->type);
            break;
        case Protocol::PT_MATGO_REQUEST_SCOREINFO:
            OnRequestScoreInfo();
            break;
        default:
            break;
    }
}

}  // namespace cardroom::Matgo
