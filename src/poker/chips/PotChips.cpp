/*
 * Turns bets into pot piles and sends the piles to the winners. ChipToDealer adds up the seats'
 * bets and starts Sweep, which waits and then runs Pile; that builds a node with its own LnTween
 * through SetLocated3D and freezes the stack after a settling wait. ChipToPlayer marks the pot as
 * given out and SendPiles launches the piles, with sent_ keeping a pile from being launched twice.
 * Winners who share must be named through ChipToPlayerShare before ChipToPlayer. Reset stops the
 * routines and drops the piles between hands.
 */
#include "poker/chips/PotChips.h"

#include "cards/CardSprites.h"
#include "cards/DealSeat.h"
#include "engine/FrameClock.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/LnTween.h"
#include "poker/chips/PlayerChipRoot.h"
#include "shell/state/GameSlot.h"

#include <algorithm>

namespace cardroom {

namespace {
constexpr double kSettleTime = 1.5;
constexpr float kRaise = 2;
}  // namespace

PotChips::PotChips(QObject* parent) : QObject(parent) {}

PotChips::~PotChips() {
    FrameClock::Instance().StopRoutinesOf(this);
}

void PotChips::ChipToDealer() {
    if (!loadDone || !gameSlot || !cardRound) return;
    // Rounds count from 1 and piles from 0: in round 1, seats with 200 and 300 add 500 to
    // chipMoney[0], and Sweep gets the same 500 for pile 0.
    const int s = cardRound() - 1;
    if (s < 0 || s >= kStages) return;
    double swept = 0;
    for (int i = 0; i < gameSlot->sitCount && seatAt; ++i) {
        DealSeat* seat = seatAt(i);
        if (!seat) continue;
        const double t = seat->GetTotalChipMoney();
        if (t > 0) {
            chipMoney[std::size_t(s)] += t;
            swept += t;
            seat->ChipsToDealer(s);
        }
    }
    // The pile shows what was swept now: a bet of the next round, made while
    // these chips fly, stays in front of its seat.
    FrameClock::Instance().Start(this, Sweep(0.5f, s, swept));
}

// Adds up LastChipMoney after the wait, so the seats are read as they stand then; Sweep instead
// carries an amount fixed before it.
Routine PotChips::SetLocated(float tm, int rnd, int playertot) {
    Q_UNUSED(playertot);
    co_await Seconds{tm};
    double amount = 0;
    for (int i = 0; gameSlot && seatAt && i < gameSlot->sitCount; ++i)
        if (DealSeat* seat = seatAt(i)) amount += seat->LastChipMoney();
    co_await Pile(rnd, amount);
}

Routine PotChips::Sweep(float tm, int rnd, double amount) {
    co_await Seconds{tm};
    co_await Pile(rnd, amount);
}

Routine PotChips::Pile(int rnd, double amount) {
    PlayPackSound(QStringLiteral("Sounds"), QStringLiteral("chip2"));
    SetLocated3D(rnd, amount);
    // The last bets, swept at the first result, may pile up after the pot
    // was given out: they go the same way.
    if (taken_) SendPiles();
    co_await Seconds{kSettleTime * timeScale()};
    if (rnd >= 0 && rnd < kStages && chipCtrl[std::size_t(rnd)]) chipCtrl[std::size_t(rnd)]->FreezeChips();
}

Node3D* PotChips::NewRoot(const QString& name) {
    auto* stage = gameSlot ? qobject_cast<Stage3D*>(gameSlot->_3dRoot.data()) : nullptr;
    auto* node = new Node3D(stage);
    node->setObjectName(name);
    if (stage) stage->addNode(node);
    return node;
}

Node3D* PotChips::CreateChipRoot(int slot) {
    return NewRoot(QStringLiteral("ChipRoot_%1").arg(slot));
}

void PotChips::SetLocated3D(int round, double m) {
    if (!loadDone || !gameSlot || round < 0 || round >= kStages) return;
    LnPlayerChipCtrl* pot = chipCtrl[std::size_t(round)];
    if (!pot) return;
    Node3D* pile = NewRoot(QString::number(round));
    pile->setWorldPosition({});
    LnTween::Attach(pile);
    pot->SetChipPack(gameSlot->chipPack);
    pot->_3D = true;
    pot->SetRoot(pile);
    if (gameSlot->dealerChipRoot)
        if (LnPlayerChipCtrl* anchor = gameSlot->dealerChipRoot->GetChipCtrl(0, round))
            if (Node3D* a = anchor->Anchor()) pot->startChipPos = a->worldPosition();
    pot->AddMoney(m);
    dealerChipList.emplace_back(pile);
}

void PotChips::ChipToPlayerShare(int slot, double money) {
    Q_UNUSED(money);
    if (!loadDone) return;
    // The order of calls decides which pile a winner gets; once the list holds five, further seats
    // are ignored.
    if (shareMoney.size() < std::size_t(kMaxSharing)) shareMoney.push_back(slot);
}

// Translates a server seat to a screen seat and takes its first stack; when a link is missing the
// result is the origin.
QVector3D PotChips::WinnerAnchor(int server) const {
    if (!gameSlot || !gameSlot->playerChipRoot) return {};
    LnPlayerChipCtrl* c = gameSlot->playerChipRoot->GetChipCtrl(gameSlot->GetRealSlot(server), 0);
    Node3D* a = c ? c->Anchor() : nullptr;
    return a ? a->worldPosition() : QVector3D();
}

void PotChips::ChipToPlayer(int slot) {
    if (!loadDone) return;
    taken_ = true;
    takenBy_ = slot;
    SendPiles();
}

void PotChips::SendPiles() {
    std::vector<Node3D*> piles;
    for (const auto& p : dealerChipList)
        if (p) piles.push_back(p);
    if (piles.empty()) return;
    auto send = [this](Node3D* pile, QVector3D to) {
        sent_.push_back(pile);
        StackForFlight(pile);
        if (auto* tween = pile->findChild<LnTween*>(QString(), Qt::FindDirectChildrenOnly)) tween->StartMove(to, false);
    };
    // Entries of sent_ turn null when their pile is destroyed, so a new node at a reused address
    // is not taken for a sent one.
    auto unsent = [this](Node3D* pile) { return std::find(sent_.begin(), sent_.end(), pile) == sent_.end(); };
    if (shareMoney.empty()) {
        const QVector3D target = WinnerAnchor(takenBy_) + QVector3D(0, kRaise, 0);
        for (Node3D* pile : piles)
            if (unsent(pile)) send(pile, target);
        return;
    }
    // The piles keep their layout round each winner's spot.
    if (sent_.empty()) p0_ = piles.front()->worldPosition();
    const std::size_t n = std::min(shareMoney.size(), piles.size());
    // p0_ is set once, while the first pile still stands at its start: a late pile measures its
    // offset from there after that one has moved. An offset of (2, 0, 0) lands at the winner's
    // anchor plus (2, 2, 0).
    for (std::size_t k = 0; k < n; ++k)
        if (unsent(piles[k]))
            send(piles[k], WinnerAnchor(shareMoney[k]) + (piles[k]->worldPosition() - p0_) + QVector3D(0, kRaise, 0));
}

void PotChips::Reset() {
    // This comes first, or a waiting Sweep could add a pile after the lists are cleared.
    FrameClock::Instance().StopRoutinesOf(this);
    // A new hand's pot counts from nothing: the last hand's total would
    // drop its chips too.
    for (const auto& stack : chipCtrl)
        if (stack) stack->Clear();
    // A pile's LnTween is its child and goes with it, ending a Move in flight.
    for (const auto& p : dealerChipList)
        if (p) delete p.data();
    dealerChipList.clear();
    shareMoney.clear();
    sent_.clear();
    taken_ = false;
}

}  // namespace cardroom
