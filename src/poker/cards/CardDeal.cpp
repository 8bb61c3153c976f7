/*
 * Runs a hand's deal as a routine that pauses between cards. `Start` checks the seat list and
 * picks the two-card or four-card form, both of which end in `GiveCard`: it marks who plays, sets
 * the dealer, puts out the added chips, flies the cards, fades them and lets the seats show their
 * hands. Packets name server seats, while `seatAt` takes screen seats, so lookups by server seat
 * go through `ScreenOf`. `cardGive` is true while a deal runs.
 */
#include "poker/cards/CardDeal.h"

#include "chips/LnPlayerChipCtrl.h"
#include "chips/PlayerChipRoot.h"
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "engine/stage/Node3D.h"
#include "poker/cards/CardSprites.h"
#include "poker/cards/DealSeat.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/cards/SeatCards.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeal, "cardroom.poker.deal")

namespace cardroom {

namespace {
constexpr float kDealScale = 1.5f;
constexpr float kScatter = 1;
constexpr float kTurnRange = 180;
}  // namespace

// Six seats with two cards take 12 × 0.1 + 2 × 0.5 = 2.2 s at the normal pace, and 12 × 0.05 + 2 ×
// 0.2 = 1 s at speed 1.
DealTiming DealTiming::For(int cardGiveSpeed) {
    if (cardGiveSpeed == 1) return {0.05, 0.2, 6};
    return {0.1, 0.5, 3};
}

// Later cards rest higher, so overlapping cards do not share one height. An index past the table
// takes the top height: k = 2 gives 0.5 in a four-card hand but 0.4 in a two-card one.
float CardDeal::RestHeight(int k, int n) {
    static constexpr float two[] = {0, 0.4f};
    static constexpr float four[] = {0, 0.4f, 0.5f, 0.6f};
    if (k < 0) return 0;
    if (n <= 2) return k < 2 ? two[k] : 0.4f;
    return k < 4 ? four[k] : 0.6f;
}

CardDeal::CardDeal(QObject* parent) : QObject(parent) {}

CardDeal::~CardDeal() {
    // The routines use this object's members, so they must not outlive it.
    FrameClock::Instance().StopRoutinesOf(this);
}

int CardDeal::ScreenOf(int server) const {
    return gameSlot ? gameSlot->GetRealSlot(server) : -1;
}

DealSeat* CardDeal::SeatOfServer(int server) const {
    const int screen = ScreenOf(server);
    return screen >= 0 && seatAt ? seatAt(screen) : nullptr;
}

bool CardDeal::SeatsInRange(const DealInfo& info) const {
    const int sitCount = gameSlot ? std::min(gameSlot->sitCount, 9) : 0;
    for (int j = 0; j < sitCount; ++j)
        if (const int v = info.slot[std::size_t(j)]; v > sitCount) return false;
    return true;
}

void CardDeal::Start(DealInfo info) {
    if (!SeatsInRange(info)) {
        qCWarning(lcDeal) << "deal dropped: a listed seat is beyond the table";
        return;
    }
    const bool four = info.cards.size() > 2;
    FrameClock::Instance().Start(this, four ? GiveCardOmaha(std::move(info)) : GiveCardNoraml(std::move(info)));
}

void CardDeal::Reset() {
    FrameClock::Instance().StopRoutinesOf(this);
    cardGive = false;
    dealt.clear();
}

Routine CardDeal::GiveCardNoraml(DealInfo info) {
    return GiveCard(std::move(info), 2);
}

Routine CardDeal::GiveCardOmaha(DealInfo info) {
    return GiveCard(std::move(info), 4);
}

// `info` is taken by value so that it lives in the routine's own frame across the waits.
Routine CardDeal::GiveCard(DealInfo info, std::size_t cards) {
    if (!gameSlot) co_return;
    // Cuts surplus rows but never adds any, so a short packet deals fewer cards.
    info.cards.resize(std::min(info.cards.size(), cards));
    cardGive = true;
    // The packet arrays have nine entries, hence the cap.
    const int sitCount = std::min(gameSlot->sitCount, 9);
    const int me = mySlot ? mySlot() : gameSlot->slot;
    // The listed server seats, in list order.
    std::vector<std::pair<int, int>> listed;  // (list position, server seat)
    for (int j = 0; j < sitCount; ++j)
        if (info.slot[std::size_t(j)] > 0) listed.emplace_back(j, info.slot[std::size_t(j)] - 1);

    // Only the listed seats play this hand: a seat dealt in before but left
    // out now (its stack gone while a re-buy is offered) sits it out.
    for (int server = 0; server < sitCount; ++server)
        if (DealSeat* s = SeatOfServer(server)) s->SetReady(false);
    for (auto [j, server] : listed) {
        if (DealSeat* s = SeatOfServer(server)) {
            s->SetReady(true);
            if (server == me) {
                gameSlot->ready = true;
                s->OnAwayToggle();
            }
        }
    }
    for (int i = 0; i < sitCount && seatAt; ++i)
        if (DealSeat* s = seatAt(i)) s->SetBoss(false);
    if (info.dealer && ScreenOf(*info.dealer) >= 0)
        if (DealSeat* s = SeatOfServer(*info.dealer)) s->SetBoss(true);
    firstNum = info.first;
    for (auto [j, server] : listed) {
        if (DealSeat* s = SeatOfServer(server)) {
            if (info.addmoney[std::size_t(j)] > 0) s->PutChip(info.addmoney[std::size_t(j)]);
            s->Cards().ResetCards();
        }
    }

    const DealTiming timing = DealTiming::For(MyInfo::envInfo().cardGiveSpeed);
    dealt.clear();
    const int n = int(info.cards.size());
    Random& rnd = Random::Instance();
    for (int k = 0; k < n; ++k) {
        for (auto [i, server] : listed) {
            Q_UNUSED(i);
            DealSeat* s = SeatOfServer(server);
            // Seat and slot are looked up again for each card, since either may have gone during
            // the wait before it.
            if (!s || !gameSlot) continue;
            s->SetReady(true);
            s->Cards().SetCardNum(k, info.cards[std::size_t(k)][0]);
            LnCardCtrl* card = s->Cards().GetAniCard(k);
            if (!card) continue;
            card->SetScale(timing.tscale);
            if (Node3D* node = card->node()) node->setScale({kDealScale, kDealScale, kDealScale});
            card->SetShown(true);
            card->SetCardBack();
            // Stays at the origin when the seat has no chip anchor.
            QVector3D target;
            if (gameSlot->playerChipRoot)
                if (LnPlayerChipCtrl* anchor = gameSlot->playerChipRoot->GetChipCtrl(ScreenOf(server), 0))
                    if (Node3D* a = anchor->Anchor()) target = a->worldPosition();
            // Each card lands up to one unit off the anchor in x and z and is turned by up to 180
            // either way, so the cards do not lie in a neat stack.
            const float a = rnd.Range(-kScatter, kScatter), b = rnd.Range(-kScatter, kScatter);
            const QVector3D epos(target.x() + a, RestHeight(k, n), target.z() + b);
            const QVector3D spos = decPos ? decPos->worldPosition() : QVector3D();
            card->Run(card->Move(spos, epos, 0, rnd.Range(-kTurnRange, kTurnRange)));
            dealt.emplace_back(card);
            PlayPackSound(QStringLiteral("Sounds"), QStringLiteral("carddeal"));
            co_await Seconds{timing.perCard};
        }
    }
    // The first wait lets the last card land before the fade starts; the second gives the fade its
    // time before the seats show their hands.
    co_await Seconds{timing.final};
    for (const auto& c : dealt)
        if (c && c->IsShown()) c->Run(c->AniAlpha());
    co_await Seconds{timing.final};

    if (!gameSlot) co_return;
    // The two-card form finishes every seat that is ready at this moment, the four-card form the
    // seats the packet listed.
    if (n <= 2) {
        for (int i = 0; i < sitCount && seatAt; ++i)
            if (DealSeat* s = seatAt(i); s && s->IsReady()) s->Cards().EndAlphaCard(false);
    } else {
        for (auto [j, server] : listed) {
            Q_UNUSED(j);
            if (DealSeat* s = SeatOfServer(server)) s->Cards().EndAlphaCard(false);
        }
    }
    dealt.clear();
    cardGive = false;
}

}  // namespace cardroom
