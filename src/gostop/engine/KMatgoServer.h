// The local rules engine: a complete Go-Stop game server inside the client.
// It deals, runs the turns as routines on the frame clock, reads the table's
// answers and sends the server's packets through its outputs. It knows
// nothing of the screen: the table, a test or the automatic opponent answer it.
//
// Subjects: KMatgoServer.cpp (state, answers, deal, waits),
// KMatgoServerTurn.cpp (game loop, hand play), KMatgoServerCapture.cpp (deck
// flip, captures, events), KMatgoServerScore.cpp (decisions, settlement),
// KMatgoServerLoopback.cpp (the packet texts of the direct game).
#pragma once

#include "engine/Random.h"
#include "engine/Routine.h"
#include "gostop/engine/KMatgoOutput.h"
#include "gostop/rules/EventBox.h"
#include "gostop/rules/Floors.h"
#include "gostop/rules/MUser.h"
#include "gostop/rules/MatgoCard.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cardroom::Matgo {

// Decision kinds of SELECT_MSG, as the decision dialog numbers them.
enum class SelectKind : int { 총통 = 1, TwoFloors = 2, 국진 = 3, GoStop = 4, Shake = 5, ShakeShown = 11 };

// "special" of FINAL_SCORE.
enum class SpecialWin : int { Normal = 0, 총통 = 1, 삼뻑 = 2, Draw = 3 };

// EAT_PAE "type" and HIT_FLOOR "starttype".
enum EatFrom : int { kEatFromFloor = 0, kEatFromHand = 1, kEatFromOpponent = 2 };
enum HitFrom : int { kHitFromHand = 0, kHitFromDeck = 2 };

struct HandChoice {
    int slot = 0;
    int cardnum = 0;
};

class KMatgoServer {
public:
    static constexpr int FLOORTOT = 12;
    static constexpr double hitAniTime = 0.5;
    static constexpr int kWinScore = 7;
    static constexpr int kMaxHalfTurns = 100;
    static constexpr int kStartMoney = 100000;
    static constexpr int kFloorEventBuck = 4;
    // The layout every direct game is dealt from; a test or a host may choose
    // another, or none (an empty name).
    static constexpr const char* kDirectGameLayout = "3장합치기";

    KMatgoServer();
    ~KMatgoServer();
    KMatgoServer(const KMatgoServer&) = delete;
    KMatgoServer& operator=(const KMatgoServer&) = delete;

    // Everything sent goes to every output, in the order added.
    void AddOutput(KMatgoOutput* out);
    void RemoveOutput(KMatgoOutput* out);

    // The table's answers. A seat, card or pile out of range drops the answer
    // with a log line.
    void OnSelectMsgRet(int slot, int type, int select);
    void OnSelectMyPaeRet(int slot, int cardnum);
    void OnActionDone(int slot);
    void OnGameFinish();
    void OnGukjinMove(int slot, int source, int target, int type);
    void OnRequestScoreInfo() { SendScore(); }

    // Direct-game mode: everything the engine sends is also written as packet
    // texts into `readQue`, where the table's texts join them.
    static constexpr std::size_t kQueueLimit = 5999;
    static constexpr int kDeliverPerFrame = 30;
    void SetDirectGame(bool on);
    bool IsDirectGame() const { return queueOutput_ != nullptr; }
    // Queues one text; a full queue drops it.
    void WriteAll(std::string msg);
    // One frame's delivery: up to 30 texts leave the queue in order, each read
    // by the engine and then offered to `receivers` (the screen's). Answers
    // written meanwhile wait for a later pop.
    void DeliverFrame(const std::function<void(const std::string&)>& receivers = {});
    // Reads one text of the Go-Stop set; ids that are not the table's answers
    // are ignored, and so is a packet that lacks a key.
    void ReadPacketUpdate(std::string_view data, int packetIndex);
    std::deque<std::string> readQue;

    // The start button: a new game from the current seats.
    void PressGameStart();
    void GameReset();
    void ClearActionDone();
    // True from the start button until the final score.
    bool IsPlaying() const { return playing_; }

    // Deal helpers, public so that a test can lay out a deck of its own.
    void ShuffleCards();
    template <class T>
    static void Shuffle(std::vector<T>& list);
    static void CardTest(std::vector<int>& cards, const std::string& cmd);
    static void SwipCard(std::vector<int>& cards, int cardnum, int topos);
    bool ArrangeToFloor();

    // Lookups of the turn.
    std::vector<int> CheckFloorCard(int cardnum) const;
    int CheckFloorEmptySlot() const;
    // The first placeholder of a bomb's pair: 50, or the next even number
    // whose pair the seat does not hold.
    static int FreePlaceholderPair(const MUser& u);
    int CheckFloorEmptySlotSub() const;
    int IsFloorSameDiv(int tot) const;
    int IsPlayerSameDiv(int tot) const;
    int CheckEvent(int floor, int cardnum);
    void SteelPi();
    void RemoveFloorCard(int offset, int cardnum);
    void CalcUserCardsMarks();
    void SendScore();
    void FinalScore();
    void MoneySteel(int m);

    // The routines, each awaited by the one above it.
    Routine GameStep();
    Routine SelectMyPae();
    Routine CheckPlayerShake(int cardnum);
    Routine PlayerPaeHitFloor(int cardnum);
    Routine UpsetDecCard();
    Routine EatCards();
    Routine ISteelPi();
    Routine CheckFloorChongtong();
    Routine CheckFloorSSangPi();
    Routine UpsetDecCardFirst();
    Routine CheckPlayerChongtong();
    Routine SelectGo();
    Routine MsgRetWait();
    Routine ActionRetWait();
    Routine ActionDoneWait();

    std::array<MUser, 2> users;
    std::array<Floors, FLOORTOT> floors;
    std::vector<MatgoCard> dec;  // top card first
    int firstNum = 0;
    int raceNum = 0;  // the seat to move
    int selectMsg = 0;
    int actionRet = 0;
    int firstHitFloor = 0;
    EatFloor eatFloor;
    int turnCount = 0;
    int roomEnti = 100;
    int bomb = 0;
    int getssangpi = 0;
    int selectGukjinDone = 0;
    std::vector<int> steelPiList;  // taken from the opponent, waiting to be shown; -1 for none
    std::string specialWin;
    HandChoice selectMyPaeRet;
    ServerMission mission;
    std::string dealLayout = kDirectGameLayout;
    bool startButtonShown = true;

private:
    template <class F>
    void Emit(F&& send) {
        const auto outs = outputs_;
        for (KMatgoOutput* o : outs) send(*o);
    }
    MUser& Mover() { return users[std::size_t(raceNum)]; }
    MUser& Opponent() { return users[std::size_t(1 - raceNum)]; }
    void PassTurn();
    void SendDraw();
    void StopGame();

    std::vector<KMatgoOutput*> outputs_;
    std::unique_ptr<KMatgoOutput> queueOutput_;
    bool playing_ = false;
};

template <class T>
void KMatgoServer::Shuffle(std::vector<T>& list) {
    // Fisher-Yates from the top: k from 0..n-1, then n steps down and the two swap.
    for (int n = int(list.size()); n > 1;) {
        const int k = Random::Instance().Range(0, n);
        --n;
        std::swap(list[std::size_t(k)], list[std::size_t(n)]);
    }
}

// "1,2,3," : each number followed by a comma.
std::string CardList(const std::vector<int>& cards);
// "1,2,3" : joined by commas.
std::string JoinCards(const std::vector<int>& cards);

}  // namespace cardroom::Matgo
