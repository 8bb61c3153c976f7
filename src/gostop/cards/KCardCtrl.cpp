/*
 * Animates one playing card across the table: flips, flights, strikes on floor piles and moves
 * into a seat's taken piles. The public moves are coroutines that place the card under the table
 * item, run Flight through one of the MoveAnimation overloads, and finish with sounds, effects,
 * refiling under a pile and, for some moves, a message that the move is shown. Positions are
 * offsets from the parent's centre, so the card has to be reparented before it is placed. Since
 * the card or the table can be destroyed while a coroutine waits, code that resumes tests its
 * QPointer guards before touching members.
 */
#include "gostop/cards/KCardCtrl.h"

#include "engine/Random.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/table/KMatgoHost.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <QtMath>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCard, "gostop.card")

namespace cardroom {

namespace {

// Looked up at each use; callers take null to mean there is no table and skip the layout work.
KTablePostions* Layout() {
    return KTablePostions::Instance();
}

}  // namespace

// Falls back to sprite 0 of the "GoStop" pack while no face is set, and to an empty URL when that
// pack or sprite can't be had.
QUrl KCardCtrl::Picture() const {
    if (!face_.isEmpty()) return face_;
    if (const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("GoStop")))
        if (pack->GetCountSprite() > 0)
            if (auto e = pack->GetByHandleSprite(0)) return e->url;
    return {};
}

void KCardCtrl::Press() {
    if (clickAction) clickAction();
}

int KCardCtrl::PiValue(int card) {
    // A card view is asked only whether it is a pi; the gukjin card lies
    // among the pi only as one, and 41 reads as a plain pi here.
    if (card == 41) return 1;
    return Matgo::PiValue(card, true);
}

void KCardCtrl::SetCardNum(int c) {
    cardNum = c;
    UpsetFast();
}

// An unknown pack, an out-of-range number or a missing sprite leaves the URL empty, which clears
// the old face and makes Picture fall back. Placeholders fold onto two sprites by parity: card 53
// gives kBombPlaceholder + 1, card 54 gives kBombPlaceholder + 0.
void KCardCtrl::UpsetFast() {
    QUrl url;
    // Every bomb placeholder (50 and up, a pair per bomb) shows the placeholder picture.
    const int sprite = Matgo::IsPlaceholder(cardNum) ? Matgo::kBombPlaceholder + cardNum % 2 : cardNum;
    if (const ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Cards")))
        if (sprite >= 0 && sprite < pack->GetCountSprite())
            if (auto e = pack->GetByHandleSprite(sprite)) url = e->url;
    face_ = url;
    emit faceChanged();
}

// Flips the card by squeezing its width to zero and widening it again. Each half ends once the
// elapsed DeltaTime adds up to 1/8, and the clamp to 1 makes the halves end at exactly zero and
// full width.
Routine KCardCtrl::Upset() {
    QPointer<KCardCtrl> self(this);
    const qreal full = startScale.x();
    for (int half = 0; half < 2; ++half) {
        double t = 0;
        while (t < 1) {
            co_await NextFrame{};
            if (!self) co_return;
            t = std::min(1.0, t + FrameClock::Instance().DeltaTime() * 8);
            SetScaleXY(half == 0 ? full * (1 - t) : full * t, startScale.y());
        }
        // The picture changes at zero width, so the swap itself can't be seen.
        if (half == 0) UpsetFast();
    }
}

// Offset of the card's centre from its parent's centre. A 100 by 150 card at (350, 225) in an 800
// by 600 parent gives 350 + 50 - 400 = 0 and 225 + 75 - 300 = 0, the middle.
QPointF KCardCtrl::Anchored() const {
    const QQuickItem* p = parentItem();
    if (!p) return position();
    return QPointF(x() + width() / 2 - p->width() / 2, y() + height() / 2 - p->height() / 2);
}

void KCardCtrl::SetAnchored(QPointF pos) {
    const QQuickItem* p = parentItem();
    const QPointF origin = p ? QPointF(p->width() / 2, p->height() / 2) : QPointF();
    setPosition(origin + pos - QPointF(width() / 2, height() / 2));
}

// Moves both QObject ownership and visual parentage, so the card is now destroyed with its new
// parent. x and y are kept as they are and mean another place under the new parent, so callers set
// the position afterwards. Only the pile left behind is laid out again here; FileUnder does the
// same for the new one.
void KCardCtrl::Reparent(QQuickItem* parent) {
    QQuickItem* old = parentItem();
    if (old == parent) return;
    setParent(parent);
    setParentItem(parent);
    if (old) KTablePostions::Relayout(old);
}

void KCardCtrl::SetScaleXY(qreal x, qreal y) {
    sx_ = x;
    sy_ = y;
    emit scaleXYChanged();
}

// Lays the pile out even when the card was already in it, as Reparent returns early then.
void KCardCtrl::FileUnder(QQuickItem* parent) {
    if (!parent) return;
    Reparent(parent);
    KTablePostions::Relayout(parent);
}

// Moves in a straight line from the current place to `tpos`, given from the centre of the card's
// parent, in 1 / timescale of DeltaTime; timescale must be positive or the loop won't end. A
// turning flight changes only the angle, the other kind only scale and shadow.
Routine KCardCtrl::Flight(QPointF tpos, bool turning, QVector3D scale, qreal angle, double timescale) {
    QPointer<KCardCtrl> self(this);
    const QPointF s = Anchored();
    const QPointF d = tpos - s;
    const qreal pathAngle = qRadiansToDegrees(std::atan2(d.y(), d.x()));
    const double share = std::min(std::hypot(d.x(), d.y()) / kStreakDistance, 1.0);
    // Longer flights show their streak later: 0.1 of the way for a tiny hop, 0.3 at half of
    // kStreakDistance, and 0.5 from the full distance on.
    const double streakTime = 0.4 * share + 0.1;
    const qreal startRotation = rotation();
    bool streak = false;
    double t = 0;
    lastStreakAt = -1;
    while (true) {
        co_await NextFrame{};
        if (!self) co_return;
        t += FrameClock::Instance().DeltaTime() * timescale;
        // t may overshoot 1 on a slow frame; the clamped u lands the card exactly on the target.
        const double u = std::clamp(t, 0.0, 1.0);
        SetAnchored(s + d * u);
        if (turning) {
            setRotation(startRotation + (angle - startRotation) * u);
        } else {
            // Scaling starts from startScale, not from the current scale, so a flight to
            // startScale holds that size from its first frame.
            const qreal x = startScale.x() + (scale.x() - startScale.x()) * u;
            SetScaleXY(x, startScale.y() + (scale.y() - startScale.y()) * u);
            // The shadow grows with the lift: 4 at startScale, 22 when the x scale is 0.2 larger,
            // 40 from 0.4 on.
            shadow_ = 4 + 36 * std::clamp((x - startScale.x()) / 0.4, 0.0, 1.0);
            emit shadowChanged();
        }
        // Fires once per flight. streakTime is at most 0.5, so even a flight finished in a single
        // long frame gets its streak before the loop ends.
        if (!streak && t > streakTime) {
            streak = true;
            lastStreakAt = u;
            if (KTablePostions* l = Layout()) EffectLine(6, l->AnchorPos(this), pathAngle);
        }
        if (t >= 1) break;
    }
}

Routine KCardCtrl::MoveAnimation(QPointF tpos, QVector3D scale, double timescale) {
    return Flight(tpos, false, scale, 0, timescale);
}

Routine KCardCtrl::MoveAnimation(QPointF tpos, qreal angle, double timescale) {
    return Flight(tpos, true, {}, angle, timescale);
}

// The frame's wait lets the card be shown in the middle before the caller moves it on.
Routine KCardCtrl::SetMiddleCenter() {
    if (KTablePostions* l = Layout()) Reparent(l);
    SetAnchored({0, 0});
    co_await NextFrame{};
}

void KCardCtrl::RandomAngle() {
    setRotation(Random::Instance().Range(-10.0f, 10.0f));
}

// The effect is a child of the card and travels with it; `pos` counts from the card's centre. Only
// the size of scale.x sets the scale, and the half turn applies when x and y are both negative.
void KCardCtrl::Effect(int num, QPointF pos, QVector3D scale) {
    KTablePostions* l = Layout();
    QQmlComponent* tmpl = l ? l->EffectTemplate(num) : nullptr;
    if (!tmpl) return;
    if (QQuickItem* fx = Instantiate(tmpl, this)) {
        fx->setPosition(QPointF(width() / 2, height() / 2) + pos - QPointF(fx->width() / 2, fx->height() / 2));
        fx->setScale(std::abs(scale.x()));
        // A negative scale mirrors the effect through its centre.
        if (scale.x() < 0 && scale.y() < 0) fx->setRotation(180);
    }
}

// Parented to the table rather than the card, so the streak stays where the card passed.
void KCardCtrl::EffectLine(int tmpl, QPointF pos, qreal angle) {
    KTablePostions* l = Layout();
    QQmlComponent* c = l ? l->EffectTemplate(tmpl) : nullptr;
    if (!c) return;
    if (QQuickItem* fx = Instantiate(c, l)) {
        fx->setPosition(QPointF(l->width() / 2, l->height() / 2) + pos - QPointF(fx->width() / 2, fx->height() / 2));
        fx->setRotation(angle);
    }
}

void KCardCtrl::EffectBomb(int floor) {
    KTablePostions* l = Layout();
    QQmlComponent* c = l ? l->EffectTemplate(1) : nullptr;
    // A null table leaves `c` null too, so the first test also guards the use of `l`.
    if (!c || !l->Floor(floor)) return;
    if (QQuickItem* fx = Instantiate(c, l)) {
        const QPointF at = l->FloorPos(floor);
        fx->setPosition(QPointF(l->width() / 2, l->height() / 2) + at - QPointF(fx->width() / 2, fx->height() / 2));
    }
}

void KCardCtrl::EffectHit() {
    Effect(0, {-13, 20}, {1.5f, 1.5f, 1});
}

void KCardCtrl::SendActionDone(int slot) {
    KTablePostions* l = Layout();
    if (ProjectInfo::Instance().directGame) {
        // One user answers for both seats.
        if (KMatgoHost* host = KMatgoHost::Instance()) {
            host->engine.WriteAll(writeProtocol.WRITE_PT_MATGO_ACTION_DONE(0));
            host->engine.WriteAll(writeProtocol.WRITE_PT_MATGO_ACTION_DONE(1));
        }
    } else if (l) {
        l->Send(writeProtocol.WRITE_PT_MATGO_ACTION_DONE(slot));
    }
}

// HitFloor calls this before the card is filed under the pile, so the count is taken ahead of its
// arrival. Three cards give the power hit, any other positive count the plain hit, and zero or no
// table the empty sound.
void KCardCtrl::HitSound(int floorindex, bool bombBurst) {
    KTablePostions* l = Layout();
    const int n = l ? l->GetFloorCardsCount(floorindex) : 0;
    WithView<KSoundMgr>([n](KSoundMgr& s) {
        if (n == 3)
            s.OutputPutHitPower();
        else if (n > 0)
            s.OutputPutHit();
        else
            s.OutputPutEmpty();
    });
    EffectHit();
    if (bombBurst && n >= 3) EffectBomb(floorindex);
}

// The card ends up to 30 units off the seat's spot on each axis at a random angle, and keeps its
// parent.
Routine KCardCtrl::MoveToPlayer(int slot) {
    KTablePostions* l = Layout();
    if (!l || !l->IsSeat(slot) || !l->playerRoot[std::size_t(slot)]) co_return;
    const QPointF target = l->AnchorPos(l->playerRoot[std::size_t(slot)]) +
                           QPointF(Random::Instance().Range(-30.0f, 30.0f), Random::Instance().Range(-30.0f, 30.0f));
    QPointer<KCardCtrl> self(this);
    co_await MoveAnimation(target, qreal(Random::Instance().Range(0.0f, 350.0f)), 4);
    if (!self) co_return;
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputMoveCard(); });
}

Routine KCardCtrl::MoveToFloor(int slot) {
    KTablePostions* l = Layout();
    if (!l || !l->Floor(slot)) co_return;
    QPointer<KCardCtrl> self(this);
    co_await MoveAnimation(l->FloorPos(slot), qreal(Random::Instance().Range(0.0f, 350.0f)), 4);
    if (!self || !l) co_return;
    // Drops the angle left by the spin, which may be as much as 350 degrees; the card then rests
    // within ten degrees of level.
    setRotation(0);
    FileUnder(l->Floor(slot));
    RandomAngle();
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputMoveCard(); });
}

// Turned face up, raised over seat `myslot`'s hit spot and struck down into
// floor pile `floorindex`; a hand card's hit shows the swing and may burst a bomb.
Routine KCardCtrl::HitFloor(int myslot, int floorindex, bool fromHand) {
    // Callers must have checked the seat and the floor, since `myslot` indexes highRoot directly
    // here.
    QPointer<KTablePostions> l = Layout();
    if (!l) co_return;
    QPointer<KCardCtrl> self(this);
    UpsetFast();
    RandomAngle();
    co_await MoveAnimation(l->AnchorPos(l->highRoot[std::size_t(myslot)]), highscale, 8);
    if (!self || !l) co_return;
    co_await Seconds{0.15};
    if (!self || !l) co_return;
    if (fromHand) {
        if (myslot == 0)
            Effect(4, {80, 0}, {-1, -1, 1});
        else
            Effect(4, {-80, 0}, {1, 1, 1});
    }
    // Sound and hit effect start with the downward stroke, not at its end.
    HitSound(floorindex, fromHand);
    co_await MoveAnimation(l->FloorPos(floorindex), startScale, 10);
    if (!self || !l) co_return;
    co_await Seconds{0.15};
    if (!self || !l) co_return;
    FileUnder(l->Floor(floorindex));
}

// Plays a hand card from the seat's spot. Unlike DecFloorHit, it sends no action-done message
// itself.
Routine KCardCtrl::UserFloorHit(int myslot, int floorindex) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot) || !l->Floor(floorindex)) {
        qCWarning(lcCard) << "UserFloorHit: seat or floor out of range" << myslot << floorindex;
        co_return;
    }
    QPointer<KCardCtrl> self(this);
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputMoveCard(); });
    setRotation(0);
    Reparent(l);
    SetAnchored(l->AnchorPos(l->playerRoot[std::size_t(myslot)]));
    // Gives the card a frame at the seat before the flight begins.
    co_await NextFrame{};
    if (!self || !l) co_return;
    co_await HitFloor(myslot, floorindex, true);
    if (!self || !l) co_return;
    WithView<KMatgoDebug>([c = cardNum](KMatgoDebug& d) { d.PaeFloorHit(c); });
}

Routine KCardCtrl::DecFloorHit(int myslot, int floorindex) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot) || !l->Floor(floorindex)) {
        qCWarning(lcCard) << "DecFloorHit: seat or floor out of range" << myslot << floorindex;
        co_return;
    }
    QPointer<KCardCtrl> self(this);
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputMoveCard(); });
    setRotation(0);
    co_await SetMiddleCenter();
    if (!self || !l) co_return;
    co_await HitFloor(myslot, floorindex, false);
    if (!self || !l) co_return;
    // Sent only once the card is filed, so the message follows the whole animation.
    SendActionDone(myslot);
    WithView<KMatgoDebug>([c = cardNum](KMatgoDebug& d) { d.DecFloorHit(c); });
}

// The card stays a child of the table after landing; it isn't filed under a pile here.
Routine KCardCtrl::DecToPlayer(int myslot) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot)) co_return;
    QPointer<KCardCtrl> self(this);
    co_await SetMiddleCenter();
    if (!self || !l) co_return;
    co_await MoveAnimation(l->AnchorPos(l->playerRoot[std::size_t(myslot)]), startScale, 4);
    if (!self || !l) co_return;
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputPutWeek(); });
    SendActionDone(myslot);
    WithView<KMatgoDebug>([c = cardNum](KMatgoDebug& d) { d.DecToPlayer(c); });
}

Routine KCardCtrl::FloorToFloor(int sfloorindex, int floorindex) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->Floor(sfloorindex) || !l->Floor(floorindex)) co_return;
    QPointer<KCardCtrl> self(this);
    // Must come before SetAnchored, which measures from the current parent's centre.
    Reparent(l);
    SetAnchored(l->FloorPos(sfloorindex));
    co_await NextFrame{};
    if (!self || !l) co_return;
    co_await MoveAnimation(l->FloorPos(floorindex), startScale, 8);
    if (!self || !l) co_return;
    FileUnder(l->Floor(floorindex));
    WithView<KMatgoDebug>([](KMatgoDebug& d) { d.FloorToFloor(); });
}

// From `from` straight and turned level into seat `myslot`'s pile `pae`; the
// last card of a take tells the server the move is shown.
Routine KCardCtrl::FlyToPile(QPointF from, int myslot, int last, int pae) {
    QPointer<KTablePostions> l = Layout();
    if (!l) co_return;
    QPointer<KCardCtrl> self(this);
    Reparent(l);
    SetAnchored(from);
    co_await NextFrame{};
    if (!self || !l) co_return;
    setRotation(0);
    // The qreal argument picks the turning overload, so the scale is left alone until LandInPile
    // sets it.
    co_await MoveAnimation(l->EatPosition(myslot, pae), qreal(0), 8);
    if (!self || !l) co_return;
    LandInPile(myslot, pae, {1, 1, 1});
    // Runs after landing, so the callback finds the card already filed in its pile, and before the
    // done message goes out.
    if (eatDoneCallBack) eatDoneCallBack(myslot);
    if (last == 1) SendActionDone(myslot);
}

Routine KCardCtrl::EatFromFloor(int myslot, int floor, int last, int pae) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot) || !l->Floor(floor)) co_return;
    QPointer<KCardCtrl> self(this);
    co_await FlyToPile(l->FloorPos(floor), myslot, last, pae);
    if (!self || !l) co_return;
    WithView<KMatgoDebug>([](KMatgoDebug& d) { d.EatMyPae(); });
}

Routine KCardCtrl::EatFromPlayer(int myslot, int cardnum, int last, int pae) {
    Q_UNUSED(cardnum);
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot)) co_return;
    QPointer<KCardCtrl> self(this);
    co_await FlyToPile(l->AnchorPos(l->playerRoot[std::size_t(myslot)]), myslot, last, pae);
    if (!self || !l) co_return;
    WithView<KMatgoDebug>([c = cardNum](KMatgoDebug& d) { d.SteelPi(c); });
}

// From the middle to seat `fromSlot`'s pile `fromPae`, then on into seat `myslot`'s pile `pae`.
Routine KCardCtrl::PileToPile(int fromSlot, int fromPae, int myslot, int pae) {
    QPointer<KTablePostions> l = Layout();
    if (!l) co_return;
    QPointer<KCardCtrl> self(this);
    co_await SetMiddleCenter();
    if (!self || !l) co_return;
    // SetMiddleCenter has put the card under the table, so the pile's position now counts from the
    // table's centre.
    SetAnchored(l->EatPosition(fromSlot, fromPae));
    co_await NextFrame{};
    if (!self || !l) co_return;
    co_await MoveAnimation(l->EatPosition(myslot, pae), qreal(0), 6);
    if (!self || !l) co_return;
    LandInPile(myslot, pae, {2, 2, 1});
}

void KCardCtrl::LandInPile(int myslot, int pae, QVector3D flash) {
    KTablePostions* l = Layout();
    if (!l) return;
    // Filing comes first, so the scale, angle and flash apply to the card in its final parent.
    FileUnder(l->EatRoot(myslot, pae));
    SetScaleXY(eatScale, eatScale);
    setRotation(0);
    Effect(2, {0, 0}, flash);
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputPutWeek(); });
}

Routine KCardCtrl::SteelFromPlayer(int myslot) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot)) co_return;
    QPointer<KCardCtrl> self(this);
    // Seats are 0 and 1, so `myslot ^ 1` is the other one: 0 gives 1 and 1 gives 0.
    co_await PileToPile(myslot ^ 1, 피, myslot, 피);
    if (!self || !l) co_return;
    if (eatDoneCallBack) eatDoneCallBack(myslot);
    WithView<KMatgoDebug>([c = cardNum](KMatgoDebug& d) { d.SteelPi(c); });
}

Routine KCardCtrl::GukjinMove(int myslot, int source, int target) {
    QPointer<KTablePostions> l = Layout();
    if (!l || !l->IsSeat(myslot)) co_return;
    QPointer<KCardCtrl> self(this);
    co_await PileToPile(myslot, source, myslot, target);
    if (!self || !l) co_return;
    // Both piles belong to the same seat, so one counter update after the landing covers the move;
    // eatDoneCallBack isn't run here.
    l->UpdateEatCounter(myslot);
}

}  // namespace cardroom
