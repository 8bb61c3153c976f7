/*
 * Keeps the codes of the five board cards and hands them to the flop, turn and river events that
 * draw them. Codes are stored first with SetCommunityCardNum; then the Appear methods play an
 * opening with its delay, or Setting2D puts the faces up without one. When an opening ends, its
 * event calls back into AnimationFinish, which passes the news on through openDoneCallBack.
 * SetTraceCards later dims the board except for chosen cards.
 */
#include "poker/cards/CommunityCards.h"

#include "poker/cards/CardSprites.h"
#include "poker/cards/MnCommunityEvent.h"
#include "shell/log/GameLog.h"

#include <algorithm>
#include <exception>

namespace cardroom {

namespace {
enum Event { kFlop = 0, kTurn = 1, kRiver = 2 };
const QColor kBoardDimmed = QColor::fromRgbF(0.6f, 0.6f, 0.6f, 1);
constexpr float kTurnSpeed = 8;
}  // namespace

// Writes a std::exception thrown by f to the game log instead of passing it to the caller. The
// steps of f after the throw are skipped.
template <class F>
void CommunityCards::Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        GameLog::WriteLog(QString::fromUtf8(e.what()));
    }
}

void CommunityCards::Awake() {
    _2dCards = {Require<MnCommunityEvent>(u"Flop"), Require<MnCommunityEvent>(u"Turn"),
                Require<MnCommunityEvent>(u"River")};
    for (int i = 0; i < 5; ++i) comCards[std::size_t(i)] = Child(QStringLiteral("Com%1").arg(i + 1));
    // openDoneCallBack is looked up only when an opening ends, so it may be set or replaced after
    // Awake.
    for (const auto& e : _2dCards)
        if (e) e->finishCallBack = [this] { AnimationFinish(); };
}

void CommunityCards::AnimationFinish() {
    if (openDoneCallBack) openDoneCallBack();
}

void CommunityCards::GameReset() {
    Guarded([this] {
        StopAllRoutines();
        for (const auto& e : _2dCards) {
            if (!e) continue;
            // Stopping the event's routines cancels an opening that is still waiting; otherwise it
            // would turn faces and report its end after the reset.
            e->StopAllRoutines();
            e->setVisible(false);
        }
        std::fill(communityCards.begin(), communityCards.begin() + 4, -1);
    });
}

void CommunityCards::SetCommunityCardNum(int off, int num) {
    // Negative codes are ignored too, so a place cannot be emptied through this method.
    if (off < 0 || off >= 5 || num < 0) return;
    communityCards[std::size_t(off)] = num;
}

void CommunityCards::AppearFlipCards() {
    Guarded([this] {
        MnCommunityEvent* flop = _2dCards[kFlop];
        if (!flop) return;
        flop->SetFlipCardNum(communityCards[0], communityCards[1], communityCards[2]);
        flop->Appear(true);
        SoundOutput(QStringLiteral("flipcard"));
    });
}

// Here off 0 is the turn and 1 the river, unlike Setting2D, which counts by board place.
void CommunityCards::AppearTurnCards(int off) {
    Guarded([this, off] {
        if (off == 0 && _2dCards[kTurn]) {
            _2dCards[kTurn]->SetTurnCardNum(communityCards[3]);
            _2dCards[kTurn]->Appear(true);
            SoundOutput(QStringLiteral("turncard"));
        } else if (off == 1 && _2dCards[kRiver]) {
            _2dCards[kRiver]->SetRiverCardNum(communityCards[4]);
            _2dCards[kRiver]->Appear(true);
            SoundOutput(QStringLiteral("rivercard"));
        }
    });
}

// `off` is the place of the last card of the street: 2 for the flop, 3 for the turn, 4 for the
// river. Appear comes before the faces are set because it puts backs on all places.
Routine CommunityCards::Setting2D(int off) {
    if (off == 2 && _2dCards[kFlop]) {
        MnCommunityEvent* e = _2dCards[kFlop];
        e->Appear(false);
        e->SetFlipCardNum(communityCards[0], communityCards[1], communityCards[2]);
        e->SetFlipCards();
        SoundOutput(QStringLiteral("flipcard"));
    } else if (off == 3 && _2dCards[kTurn]) {
        MnCommunityEvent* e = _2dCards[kTurn];
        e->Appear(false);
        e->SetTurnCardNum(communityCards[3]);
        e->SetTurnCard();
        SoundOutput(QStringLiteral("turncard"));
    } else if (off == 4 && _2dCards[kRiver]) {
        MnCommunityEvent* e = _2dCards[kRiver];
        e->Appear(false);
        e->SetRiverCardNum(communityCards[4]);
        e->SetRiverCard();
        SoundOutput(QStringLiteral("rivercard"));
    } else {
        co_return;
    }
    co_await NextFrame{};
}

void CommunityCards::SetCommunityCardSetting(int off) {
    StartRoutine(Setting2D(off));
}

void CommunityCards::SetTraceCards(const QList<int>& card) {
    Guarded([this, &card] {
        MnCommunityEvent *flop = _2dCards[kFlop], *turn = _2dCards[kTurn], *river = _2dCards[kRiver];
        // Everything is dimmed first, because the trace calls below only turn matches white again.
        // With flop codes 12, 3, 40 and a `card` list of 12 and 25, only the first flop card ends
        // up white.
        if (flop)
            for (int i = 0; i < 3; ++i) flop->SetCardColor(i, kBoardDimmed);
        if (turn) turn->SetCardColor(3, kBoardDimmed);
        if (river) river->SetCardColor(4, kBoardDimmed);
        if (flop) flop->SetFlipTraceCard(card);
        if (turn) turn->SetTurnTraceCard(card);
        if (river) river->SetLiverTraceCard(card);
    });
}

// Turns the images one after another: 0 to 90 degrees, then back to 0. At speed 8 each half takes
// about 0.125 s, so a card takes about 0.25 s. Codes beyond the fifth place are dropped: off 3
// with three codes turns places 3 and 4 only.
Routine CommunityCards::CommunityCardOpen(int off, QList<int> cardnum) {
    for (int k = 0; k < cardnum.size(); ++k) {
        const int at = off + k;
        if (at < 0 || at >= 5) break;
        QPointer<QQuickItem> img = comCards[std::size_t(at)];
        for (int half = 0; half < 2; ++half) {
            float t = 0;
            while (true) {
                t += kTurnSpeed * float(FrameClock::Instance().DeltaTime());
                const float a = 90 * std::min(t, 1.0f);
                if (img) img->setProperty("turn", half == 0 ? a : 90 - a);
                if (t >= 1) break;
                co_await NextFrame{};
            }
            // The code is stored between the halves, when the image stands edge-on.
            if (half == 0) SetCommunityCardNum(at, cardnum.at(k));
        }
    }
}

void CommunityCards::SoundOutput(const QString& aname) {
    PlayPackSound(QStringLiteral("Sounds"), aname);
}

}  // namespace cardroom
