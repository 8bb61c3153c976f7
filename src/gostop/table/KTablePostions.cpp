/*
 * Looks up the table's anchors once, then answers position and card queries from the item tree: a
 * card lies on a floor slot by being that slot's visible child, with no separate list to keep in
 * step. A capture enters through EatFromFloor or EatFromPlayer, plays as a routine and ends by
 * handing the card to the seat's KPlayerCtrl. The callback that CreateCard puts on a card leads to
 * UpdateEatCounter, which refreshes both seats' counts at once and again in delayed steps. The
 * free functions let a view work without a layout.
 */
#include "gostop/table/KTablePostions.h"

#include "gostop/cards/KCardCtrl.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KMatgoHost.h"
#include "gostop/table/TableViews.h"
#include "poker/TableChannel.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcTable, "gostop.table")

namespace cardroom {

void KTablePostions::Awake() {
    for (int i = 0; i < kFloorSlots; ++i) floorRoot[std::size_t(i)] = Require(QStringLiteral("Floor%1").arg(i));
    decRoot = Require<KDecCtrl>(u"Dec");
    for (int i = 0; i < 2; ++i) {
        playerRoot[std::size_t(i)] = Require(QStringLiteral("PlayerRoot%1").arg(i));
        highRoot[std::size_t(i)] = Require(QStringLiteral("HighRoot%1").arg(i));
        players[std::size_t(i)] = Require<KPlayerCtrl>(QStringLiteral("Seat%1").arg(i));
    }
    // Only seat 0 has a hand anchor: handRoot holds one entry, so an index of 1 would be out of
    // range.
    handRoot[0] = Require(u"HandRoot0");
}

void KTablePostions::Start() {
    // In the direct game gameSlot is not set here. While it stays null GostopGameSlot gives
    // nullptr and GostopSeat gives -1.
    if (!ProjectInfo::Instance().directGame) gameSlot = TableGameSlot(0);
}

void GostopSend(const QString& text) {
    if (KTablePostions* layout = KTablePostions::Instance())
        layout->Send(text.toStdString());
    else
        TableSend(0, text);
}

GameSlot* GostopGameSlot() {
    // Channel 0 stands in only when there is no layout. A layout whose own slot is null yields
    // nullptr, not channel 0's slot.
    const KTablePostions* layout = KTablePostions::Instance();
    return layout ? layout->GetGameSlot() : TableGameSlot(0);
}

int GostopSeat() {
    const GameSlot* slot = GostopGameSlot();
    return slot ? slot->slot : -1;
}

QList<KCardCtrl*> GostopEatList(int seat, Matgo::EatPae group) {
    const KTablePostions* layout = KTablePostions::Instance();
    // IsSeat must come before the index: players has two entries, and a seat of -1 would read
    // outside the array.
    if (!layout || !layout->IsSeat(seat) || !layout->players[std::size_t(seat)]) return {};
    return layout->players[std::size_t(seat)]->GetEatList(int(group));
}

void KTablePostions::Send(const std::string& data) {
    if (ProjectInfo::Instance().directGame) {
        if (KMatgoHost* host = KMatgoHost::Instance())
            host->engine.WriteAll(data);
        else
            qCWarning(lcTable) << "Send: no local engine in the direct game";
        // Returns even when no engine was found, so text of the direct game is dropped with a
        // warning and does not reach channel 0.
        return;
    }
    TableSend(0, QString::fromStdString(data));
}

// The card comes back hidden, at unit scale and without a number, so the caller must show it and
// set its number. The result is nullptr when the template is unset or cannot be instantiated.
KCardCtrl* KTablePostions::CreateCard(const QString& name) {
    if (!cardPref) return nullptr;
    auto* card = Instantiate<KCardCtrl>(cardPref, this);
    if (!card) return nullptr;
    // This is the QObject parent, which deletes the card along with the layout. The visual parent,
    // which childItems() follows, is a separate link.
    card->setParent(this);
    card->setObjectName(name);
    card->setVisible(false);
    card->SetScaleXY(1, 1);
    // The guarded pointer turns a late callback into a no-op once the layout is gone.
    card->eatDoneCallBack = [self = QPointer<KTablePostions>(this)](int slot) {
        if (self) self->UpdateEatCounter(slot);
    };
    return card;
}

QQuickItem* KTablePostions::Floor(int floorindex) const {
    if (floorindex < 0 || floorindex >= kFloorSlots) return nullptr;
    return floorRoot[std::size_t(floorindex)];
}

// Hidden cards and children that are not cards are left out, and a slot outside 0 to 11 gives an
// empty list. GetFloorCardsCount, FindFloor and IEatFromFloor all see the floor through this
// filter.
QList<KCardCtrl*> KTablePostions::GetFloorCards(int floorindex) const {
    QList<KCardCtrl*> out;
    if (QQuickItem* f = Floor(floorindex))
        for (QQuickItem* k : f->childItems())
            if (auto* c = qobject_cast<KCardCtrl*>(k); c && c->isVisible()) out.append(c);
    return out;
}

int KTablePostions::GetFloorCardsCount(int floorindex) const {
    return int(GetFloorCards(floorindex).size());
}

bool KTablePostions::FindFloor(int floor, int card) const {
    for (KCardCtrl* c : GetFloorCards(floor))
        if (c->cardNum == card) return true;
    return false;
}

QQuickItem* KTablePostions::EatRoot(int myslot, int pae) const {
    if (!IsSeat(myslot) || !players[std::size_t(myslot)]) return nullptr;
    return players[std::size_t(myslot)]->EatRoot(pae);
}

QPointF KTablePostions::EatPosition(int myslot, int pae) const {
    if (!IsSeat(myslot) || !players[std::size_t(myslot)]) return {};
    return AnchorPos(players[std::size_t(myslot)]->EatPositionItem(pae));
}

QPointF KTablePostions::AnchorPos(const QQuickItem* anchor) const {
    // A null anchor gives (0, 0), which is also the position of the table's centre, so a caller
    // that must tell the two apart has to test the anchor itself.
    if (!anchor) return {};
    const QPointF centre = anchor->mapToItem(this, QPointF(anchor->width() / 2, anchor->height() / 2));
    // Positions count from the centre of this item, not its top left corner. On a 1000 by 600
    // table an anchor centred at (700, 200) gives (200, -100).
    return centre - QPointF(width() / 2, height() / 2);
}

QPointF KTablePostions::FloorPos(int floorindex) const {
    return AnchorPos(Floor(floorindex));
}

void KTablePostions::Relayout(QQuickItem* anchor) {
    if (!anchor) return;
    const QVariant spread = anchor->property("spread");
    // An anchor without a `spread` property keeps its cards where they are.
    if (!spread.isValid()) return;
    const QPointF step = spread.toPointF();
    QList<KCardCtrl*> shown;
    for (QQuickItem* k : anchor->childItems())
        if (auto* c = qobject_cast<KCardCtrl*>(k); c && c->isVisible()) shown.append(c);
    // A centred anchor (a hand) spreads its cards on both sides of its centre.
    const qreal first = anchor->property("centred").toBool() ? -(shown.size() - 1) / 2.0 : 0;
    // Three cards on a centred anchor start at -1 and stand at -1, 0 and 1 steps; four stand at
    // -1.5, -0.5, 0.5 and 1.5. On other anchors they stand at 0, 1, 2 and so on, in child order.
    for (int i = 0; i < shown.size(); ++i) shown[i]->SetAnchored(step * (first + i));
}

Routine KTablePostions::IEatFromFloor(int myslot, int floorindex, int cardnum, int last, int pae) {
    if (!IsSeat(myslot) || !Floor(floorindex)) {
        qCWarning(lcTable) << "EAT_PAE: seat or floor out of range" << myslot << floorindex;
        co_return;
    }
    // The cards are picked before the first wait, so changes to the slot during the pauses do not
    // disturb the loop, and a card deleted meanwhile reads as null. A cardnum of -1 takes every
    // shown card of the slot.
    QList<QPointer<KCardCtrl>> cards;
    for (KCardCtrl* c : GetFloorCards(floorindex))
        if (cardnum == -1 || c->cardNum == cardnum) cards.append(c);
    const double pause = cardnum == -1 ? 0.1 : 0.2;
    for (const QPointer<KCardCtrl>& card : cards) {
        if (!card) continue;
        // Started on the card and not awaited: the loop goes on after the pause alone. In a sweep
        // of three cards the moves begin at about 0, 0.1 and 0.2 seconds.
        card->StartRoutine(card->EatFromFloor(myslot, floorindex, last, pae));
        co_await Seconds{pause};
        if (card && players[std::size_t(myslot)]) players[std::size_t(myslot)]->EatCard(card);
    }
}

Routine KTablePostions::IEatFromPlayer(int myslot, int cardnum, int last, int pae) {
    if (!IsSeat(myslot)) co_return;
    QPointer<KCardCtrl> card = CreateCard(QString::number(cardnum));
    if (!card) co_return;
    card->setVisible(true);
    card->SetCardNum(cardnum);
    // Awaited, unlike the floor capture, so the card is filed with the seat only after its move
    // has finished. Card and seat are tested again because either may have gone in the meantime.
    co_await card->EatFromPlayer(myslot, cardnum, last, pae);
    if (card && players[std::size_t(myslot)]) players[std::size_t(myslot)]->EatCard(card);
}

void KTablePostions::EatFromFloor(int myslot, int floorindex, int cardnum, int last, int pae) {
    StartRoutine(IEatFromFloor(myslot, floorindex, cardnum, last, pae));
}

void KTablePostions::EatFromPlayer(int myslot, int cardnum, int last, int pae) {
    StartRoutine(IEatFromPlayer(myslot, cardnum, last, pae));
}

void KTablePostions::UpdateEatCounter(int slot) {
    Q_UNUSED(slot);
    // At once as well: the count on the card below must not lie under the one just landed.
    for (auto& p : players)
        if (p) p->UpdateEatCount();
    // Each call starts its own delayed pass, so captures close together have overlapping passes.
    StartRoutine(StepEatCounter());
}

// Counts are refreshed at 0.5 and 1.0 seconds. At 1.5 the capture mark is cleared first, then both
// seats update their missions.
Routine KTablePostions::StepEatCounter() {
    co_await Seconds{0.5};
    for (auto& p : players)
        if (p) p->UpdateEatCount();
    co_await Seconds{0.5};
    for (auto& p : players)
        if (p) p->UpdateEatCount();
    co_await Seconds{0.5};
    WithView<KMission>([](KMission& m) { m.ClearEatMark(); });
    for (auto& p : players)
        if (p) p->UpdateMission();
}

void KTablePostions::GameReset() {
    // The items are gathered first and deleted last. The floor slots and the deck lose all their
    // children, but the layout loses only its cards, because the anchors are its children too.
    // Deletion is immediate, which is why the capture routines test their pointers after a wait.
    QList<QQuickItem*> doomed;
    for (auto& f : floorRoot)
        if (f) doomed += f->childItems();
    if (decRoot) doomed += decRoot->childItems();
    for (QQuickItem* k : childItems())
        if (qobject_cast<KCardCtrl*>(k)) doomed.append(k);
    for (QQuickItem* k : doomed) delete k;
}

QQmlComponent* KTablePostions::EffectTemplate(int num) const {
    if (num < 0 || num >= effects.size()) return nullptr;
    return effects[num];
}

QVariantList KTablePostions::Effects() const {
    QVariantList out;
    for (const auto& e : effects) out.append(QVariant::fromValue<QObject*>(e.data()));
    return out;
}

void KTablePostions::SetEffects(const QVariantList& list) {
    effects.clear();
    // An entry that is not a component is kept as null, so the effects after it keep their
    // numbers.
    for (const QVariant& v : list) effects.append(qobject_cast<QQmlComponent*>(v.value<QObject*>()));
}

}  // namespace cardroom
