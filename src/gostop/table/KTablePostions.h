// The layout object of the Go-Stop table: the anchors of the floor slots,
// the deck, the hands and the piles, the effect and card templates, the
// capture routines, the seats' capture counters, and the one send path of
// every Go-Stop text the client sends: channel 0, or in the direct game the
// local engine's loopback queue.
//
// Scene: this item is the layout root. Children "Floor0".."Floor11" (floor
// slots), "Dec" (a KDecCtrl), "PlayerRoot0"/"PlayerRoot1", "HandRoot0",
// "HighRoot0"/"HighRoot1". An anchor may carry `spread` (a point): the offset
// between the cards filed under it.
#pragma once

#include "engine/Component.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/SceneCurrent.h"
#include "shell/state/GameSlot.h"
#ifndef Q_MOC_RUN
#include "protocol/KMatgoWriteProtocols.h"
#endif

#include <QPointer>
#include <QQmlComponent>
#include <QVariantList>
#include <array>

namespace cardroom {

class KCardCtrl;

// The pile kinds of the rules model, by their bare names in the views (moc
// cannot read Korean names).
#ifndef Q_MOC_RUN
using Matgo::EatPae;
using enum Matgo::EatPae;
#endif

class KTablePostions : public cardroom::Component, public SceneCurrent<KTablePostions> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* cardPref MEMBER cardPref)
    Q_PROPERTY(QVariantList effects READ Effects WRITE SetEffects)
public:
    static constexpr int kFloorSlots = 12;

    using Component::Component;

    QPointer<QQmlComponent> cardPref;
    std::array<QPointer<QQuickItem>, kFloorSlots> floorRoot;
    QPointer<KDecCtrl> decRoot;
    std::array<QPointer<QQuickItem>, 2> playerRoot;
    std::array<QPointer<QQuickItem>, 1> handRoot;
    std::array<QPointer<QQuickItem>, 2> highRoot;
    std::array<QPointer<KPlayerCtrl>, 2> players;
    QList<QPointer<QQmlComponent>> effects;
    QPointer<GameSlot> gameSlot;
#ifndef Q_MOC_RUN
    KMatgoWriteProtocols writeProtocol;
#endif

    void Awake() override;
    void Start() override;

    void Send(const std::string& data);
    KCardCtrl* CreateCard(const QString& name);
    QList<KCardCtrl*> GetFloorCards(int floorindex) const;
    int GetFloorCardsCount(int floorindex) const;
    bool FindFloor(int floor, int card) const;
    QQuickItem* EatRoot(int myslot, int pae) const;
    QPointF EatPosition(int myslot, int pae) const;
    Routine IEatFromFloor(int myslot, int floorindex, int cardnum, int last, int pae);
    Routine IEatFromPlayer(int myslot, int cardnum, int last, int pae);
    void EatFromFloor(int myslot, int floorindex, int cardnum, int last, int pae);
    void EatFromPlayer(int myslot, int cardnum, int last, int pae);
    void UpdateEatCounter(int slot);
    void GameReset();
    GameSlot* GetGameSlot() const {
        return gameSlot;
    }

    // The anchored position of `anchor` (its centre) in this root's space.
    QPointF AnchorPos(const QQuickItem* anchor) const;
    QPointF FloorPos(int floorindex) const;
    QQuickItem* Floor(int floorindex) const;
    bool IsSeat(int myslot) const {
        return myslot == 0 || myslot == 1;
    }
    // Places the shown card objects under `anchor` by its `spread`.
    static void Relayout(QQuickItem* anchor);
    // The effect template `num`, or nullptr.
    QQmlComponent* EffectTemplate(int num) const;

    QVariantList Effects() const;
    void SetEffects(const QVariantList& list);

private:
    Routine StepEatCounter();
};

}  // namespace cardroom
