// The poker table screen's start-up: binds the screen to the room's channel,
// builds the seats for 9, 6 or 3 players around the 3D table with their
// chip anchors and turn lengths, creates the action menu, the dealer and the
// tournament overlay, and sends the join packets of a cash, tournament or
// Sit&Go table. Afterwards it keeps each seat's panel over its place on the
// table and reads the marking key.
//
// Scene: the properties below. Each entry of `playerRoots` is an item whose
// children "I1".."In" mark the seats' places on the screen, in screen order;
// a seat's chips lie on the felt between its place and the table's middle.
#pragma once

#include "engine/Component.h"
#include "engine/stage/Node3D.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/FeltGeometry.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/state/GameSlot.h"

#include <QQmlComponent>
#include <memory>
#include <vector>

namespace cardroom {

class Stage3D;

class GameCtrl : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QVariantList playerRoots READ PlayerRootsList WRITE SetPlayerRoots)
    Q_PROPERTY(QQuickItem* root3d MEMBER _3dRoot)
    Q_PROPERTY(QQmlComponent* cardPref MEMBER cardPref)
    Q_PROPERTY(QVariantList playerPref READ PlayerPrefList WRITE SetPlayerPref)
    Q_PROPERTY(QQuickItem* seatLayer MEMBER seatLayer)
    Q_PROPERTY(cardroom::PlayerChipRoot* dealerChipRoot MEMBER dealerChipRoot)
    Q_PROPERTY(QObject* chipPack MEMBER chipPack)
    Q_PROPERTY(cardroom::DealerCtrl* dealerCtrl MEMBER dealerCtrl)
    Q_PROPERTY(QObject* betCtrl MEMBER betCtrl)
    Q_PROPERTY(QObject* blindUp MEMBER blindUp)
    Q_PROPERTY(QObject* chatCtrl MEMBER chatCtrl)
    Q_PROPERTY(QObject* outUserDlg MEMBER outUserDlg)
    Q_PROPERTY(QList<double> gameTimer MEMBER gameTimer)
    Q_PROPERTY(int sitAndGoTimerIndex MEMBER sitAndGoTimerIndex)
    Q_PROPERTY(int tournaTimerIndex MEMBER tournaTimerIndex)
    Q_PROPERTY(double chipReach MEMBER chipReach)
    Q_PROPERTY(int seatCount READ SeatCount NOTIFY seatsChanged)
    Q_PROPERTY(bool built READ IsBuilt NOTIFY seatsChanged)
public:
    static constexpr double kStepWait = 0.2;
    static constexpr double kReadGameWait = 0.5;
    static constexpr int kStacks = felt::kStacks;

    using Component::Component;
    ~GameCtrl() override;

    int index = 0;
    // Seat places on the screen: [0] nine seats, [1] six, [2] three.
    QList<QQuickItem*> playerRoots;
    QPointer<QQuickItem> _3dRoot;
    QPointer<QQmlComponent> cardPref;
    // Seat looks: which a seat takes depends on its place (see SeatLook).
    QList<QQmlComponent*> playerPref;
    // Where the seat panels go (this item when unset).
    QPointer<QQuickItem> seatLayer;
    QPointer<PlayerChipRoot> dealerChipRoot;
    QPointer<QObject> chipPack;
    QPointer<DealerCtrl> dealerCtrl;
    QPointer<QObject> betCtrl;
    QPointer<QObject> blindUp;
    QPointer<QObject> chatCtrl;
    QPointer<QObject> outUserDlg;
    QList<double> gameTimer{15, 12, 8};
    int sitAndGoTimerIndex = 1;
    int tournaTimerIndex = 1;
    // A seat's chip stacks lie this far of the way from its place to the table's middle.
    double chipReach = 0.38;

    QList<QPointer<QQuickItem>> playerCtrl;
    QPointer<GameSlot> gameSlot;
    QPointer<PlayerChipRoot> playerChipRoot;

    QVariantList PlayerRootsList() const;
    void SetPlayerRoots(const QVariantList& roots);
    QVariantList PlayerPrefList() const;
    void SetPlayerPref(const QVariantList& looks);

    void Start() override;
    void OnShown() override;
    void OnHidden() override;
    void Update(double dt) override;

    Routine CreateDone();
    void GameStart();

    // The seat look of screen seat `i` at a table of `sitCount` seats.
    static int SeatLook(int i, int sitCount);
    // Which entry of playerRoots serves a table of `sitCount` seats.
    static int LayoutFor(int sitCount);
    int SeatCount() const { return int(playerCtrl.size()); }
    bool IsBuilt() const { return built_; }
    // A picture or sound of the asset folder by its path there ("Felt/0_green.png").
    Q_INVOKABLE QUrl Asset(const QString& entry) const;
    QQuickItem* SeatItem(int i) const { return i >= 0 && i < playerCtrl.size() ? playerCtrl.at(i).data() : nullptr; }

signals:
    void seatsChanged();

private:
    Stage3D* Stage() const;
    QQuickItem* Place(int i) const;
    void BuildChipGrid(int count);
    void PlaceChips();
    // A spot named by a place, in fractions of its layout, in the layout's units,
    // closed in on the place as far as this screen asks.
    QPointF NamedSpot(QQuickItem* place, QPointF named) const;
    void PlaceSeats();
    void ClearSeats();
    void ShowFelt();

    WriteJSONPackets writePacket;
    QSizeF laidOutFor_;
    // How far each seat's bets stepped back from their named spot, in scene
    // units: the bet label under them goes with them.
    QList<QPointF> chipStep_;
    // How high on the screen each seat's full stacks reach, in scene units:
    // the player's own balloon stands over them.
    QList<double> chipTop_;
    bool joined_ = false;
    bool built_ = false;
};

}  // namespace cardroom
