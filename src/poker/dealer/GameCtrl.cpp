/*
 * Brings a table screen to life and then keeps its flat seat panels and its 3D chip stacks lined
 * up. Start or OnShown launches CreateDone, which finds the channel's GameSlot, has GameStart
 * build chips, seats, betting menu, dealer and overlay, and then sends the join packets for the
 * kind of table. PlaceChips computes where the stacks stand and records how far they moved and how
 * high they reach; PlaceSeats reads those records, so it must run after it. Update repeats both
 * steps once GameStart has set built_.
 */
#include "poker/dealer/GameCtrl.h"

#include "engine/Input.h"
#include "engine/stage/Stage3D.h"
#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingPanel.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/dealer/FeltGeometry.h"
#include "poker/manager/OutUserDlg.h"
#include "poker/overlay/HmTourBreakTime.h"
#include "poker/overlay/HmTourReBuyin.h"
#include "poker/overlay/HmTourRealTimeRanking.h"
#include "poker/overlay/LnBlindUp.h"
#include "poker/seat/PlayerCtrl.h"
#include "poker/side/ChatCtrl.h"
#include "poker/timer/BaTimer.h"
#include "protocol/HandBuiltPackets.h"
#include "shell/log/GameLog.h"
#include "shell/net/Channels.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLineF>
#include <QLoggingCategory>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcDealer)

namespace cardroom {

// The seat views are children of the seat layer and go with it.
GameCtrl::~GameCtrl() = default;

// Sets joined_ before launching the routine, so an OnShown during the same enabling does not join
// a second time.
void GameCtrl::Start() {
    if (SceneMgr::Instance) SceneMgr::Instance->FadeOut();
    GameLog::use = true;
    GameLog::SetRoot(QStringLiteral("GameLog"));
    joined_ = true;
    StartRoutine(CreateDone());
}

void GameCtrl::OnShown() {
    // Each enabling of the screen joins once.
    if (!IsStarted() || joined_) return;
    joined_ = true;
    StartRoutine(CreateDone());
}

// Clearing the flag lets the next OnShown run the whole join again, including a rebuild of chips
// and seats.
void GameCtrl::OnHidden() {
    joined_ = false;
}

QVariantList GameCtrl::PlayerRootsList() const {
    QVariantList out;
    for (QQuickItem* r : playerRoots) out.append(QVariant::fromValue(r));
    return out;
}

// An entry that is not an item is kept as null, so the later entries keep the positions LayoutFor
// refers to.
void GameCtrl::SetPlayerRoots(const QVariantList& roots) {
    playerRoots.clear();
    for (const QVariant& v : roots) playerRoots.append(qobject_cast<QQuickItem*>(v.value<QObject*>()));
}

QVariantList GameCtrl::PlayerPrefList() const {
    QVariantList out;
    for (QQmlComponent* c : playerPref) out.append(QVariant::fromValue(c));
    return out;
}

// Like the roots, a look that is not a component stays in the list as null; GameStart then reports
// the seat and leaves it empty.
void GameCtrl::SetPlayerPref(const QVariantList& looks) {
    playerPref.clear();
    for (const QVariant& v : looks) playerPref.append(qobject_cast<QQmlComponent*>(v.value<QObject*>()));
}

QUrl GameCtrl::Asset(const QString& entry) const {
    return ResolveAsset(entry);
}

Stage3D* GameCtrl::Stage() const {
    return qobject_cast<Stage3D*>(_3dRoot.data());
}

// Seat counts other than 3 and 6 fall back to the nine-seat layout.
int GameCtrl::LayoutFor(int sitCount) {
    return sitCount == 3 ? 2 : sitCount == 6 ? 1 : 0;
}

// With nine seats, 0 to 3 take look 0, seat 4 takes look 1 and 5 to 8 take look 2; with six, the
// change comes at seat 3. At a three-seat table each seat has its own look.
int GameCtrl::SeatLook(int i, int sitCount) {
    if (sitCount == 3) return std::clamp(i, 0, 2);
    const int middle = sitCount == 6 ? 3 : 4;  // the player's own place
    return i < middle ? 0 : i == middle ? 1 : 2;
}

// Without the table node, the pack or a sprite for the chosen colour, the felt keeps the picture
// it has.
void GameCtrl::ShowFelt() {
    Stage3D* stage = Stage();
    Node3D* felt = stage ? stage->findChild<Node3D*>(QStringLiteral("Table")) : nullptr;
    ResourcePack* pack = ResourcePackManager::Instance().GetByName(QStringLiteral("Felt"));
    if (!felt || !pack) return;
    if (const auto sprite = pack->GetByHandleSprite(MyInfo::envInfo().tableColor)) felt->setFront(sprite->url);
}

// Runs as a coroutine: each co_await hands control back to the screen, so objects may be gone when
// it resumes.
Routine GameCtrl::CreateDone() {
    // The channel must be settled before the slot lookup, because GameStart and the packets below
    // use the same index.
    if (MyInfo::Instance().tournaMent) index = MyInfo::Instance().tournaChanel;
    MyInfo::Instance().whereIam = WhereIAm::Game;
    gameSlot = Channels::Instance().gameSlot(index);
    if (!gameSlot) {
        qCWarning(lcDealer) << "table without table state on channel" << index;
        co_return;
    }
    gameSlot->Init();
    ShowFelt();
    co_await Seconds{kStepWait};
    GameStart();
    co_await Seconds{kStepWait};
    // Both are guarded pointers that turn null if their object was destroyed during the waits.
    if (!gameSlot || !dealerCtrl) co_return;
    // The dealer is told that loading is done before any join packet goes out, so it is already in
    // that state when answers arrive.
    dealerCtrl->SetLoadDone(true);
    if (gameSlot->tournaMent) {
        Channels::Instance().send(QString::fromStdString(writePacket.WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(
                                      0, 0, 0, std::int16_t(gameSlot->holdemType))),
                                  index);
    } else if (gameSlot->sitAndGo <= 0) {
        Channels::Instance().send(
            QString::fromStdString(writePacket.WRITE_PT_ROOM_JOIN_DONE(0, std::int16_t(gameSlot->slot))), index);
        // A cash table asks for the running game only half a second after reporting the join; the
        // other kinds send no such request here.
        co_await Seconds{kReadGameWait};
        Channels::Instance().send(QString::fromStdString(writePacket.WRITE_PT_TABLE_READ_GAME(0)), index);
    } else {
        // A Sit&Go table sends two packets in this order: its own join notice with the room
        // number, then the ordinary room join.
        Channels::Instance().send(QStringLiteral("{\"protocol\":%1,\"room_num\":%2}")
                                      .arg(HandBuilt::kSitGoJoinRoomDone)
                                      .arg(gameSlot->roomNum),
                                  index);
        Channels::Instance().send(
            QString::fromStdString(writePacket.WRITE_PT_ROOM_JOIN_DONE(0, std::int16_t(gameSlot->slot))), index);
    }
}

// Seat numbers start at 0 and item names at 1, so seat 0 looks for "I1". The result is null when
// the layout or the child is absent, and callers skip that seat.
QQuickItem* GameCtrl::Place(int i) const {
    const int k = gameSlot ? LayoutFor(gameSlot->sitCount) : 0;
    QQuickItem* places = k < playerRoots.size() ? playerRoots.at(k) : nullptr;
    return places ? qobject_cast<QQuickItem*>(FindByPath(places, QStringLiteral("I%1").arg(i + 1))) : nullptr;
}

// Replaces any earlier grid with one group per seat and kStacks anchors in each, then positions
// them. Node names count from 1, while GetChipCtrl is asked with indexes from 0.
void GameCtrl::BuildChipGrid(int count) {
    Stage3D* stage = Stage();
    if (!stage) return;
    delete playerChipRoot.data();
    playerChipRoot = new PlayerChipRoot(stage);
    playerChipRoot->setObjectName(QStringLiteral("PlayerChips"));
    stage->addNode(playerChipRoot);
    for (int i = 0; i < count; ++i) {
        auto* group = new Node3D(playerChipRoot);
        group->setObjectName(QString::number(i + 1));
        for (int k = 0; k < kStacks; ++k) {
            auto* anchor = new Node3D(group);
            anchor->setObjectName(QString::number(k + 1));
            new LnPlayerChipCtrl(anchor);
        }
    }
    playerChipRoot->SetChipPack(qobject_cast<BaChipPack*>(chipPack.data()));
    PlaceChips();
}

// Measures the contraction between the seat layer and the place's layout. Without a layout the
// factor is 1 and the place's own position comes back.
QPointF GameCtrl::NamedSpot(QQuickItem* place, QPointF named) const {
    const QQuickItem* layer = seatLayer ? seatLayer.data() : this;
    QQuickItem* layout = place->parentItem();
    return felt::NamedSpot(*place, named, layout ? felt::SpotContraction(*layer, *layout) : 1);
}

namespace {
// The part of its growth a cluster steps back on a large screen.
constexpr double kStepBack = 0.6;
}  // namespace

// Works in stage coordinates throughout, and converts to scene units only what PlaceSeats will
// need.
void GameCtrl::PlaceChips() {
    Stage3D* stage = Stage();
    if (!stage || !playerChipRoot || !gameSlot) return;
    // Both lists are reset to the current seat count, so a seat without a place or a step back
    // keeps zero instead of an old value.
    chipStep_.fill(QPointF(), gameSlot->sitCount);
    chipTop_.fill(0, gameSlot->sitCount);
    // A full stack, and a chip more: the last chip dropped may come to rest
    // tilted on its top.
    const QVector3D fullStack(
        0, float(LnPlayerChipCtrl::kMaxDrop + 1) * felt::kChipThickness * LnPlayerChipCtrl::DrawnScale(), 0);
    for (int i = 0; i < gameSlot->sitCount; ++i) {
        QQuickItem* place = Place(i);
        if (!place) continue;
        const QPointF at = stage->mapFromItem(place, QPointF());
        const QPointF middle(stage->width() / 2, stage->height() / 2);
        // With the default reach of 0.38, a place at x = 100 and a middle at x = 500 give a spot
        // at x = 252.
        QPointF spot = at + (middle - at) * chipReach;
        felt::ClusterLook look;
        // The one-pixel margin keeps a seat on the centre line from flipping sides through
        // rounding.
        look.leftward = at.x() > middle.x() + 1;
        look.backDown = at.y() > middle.y() + 1;
        look.chipWidth = felt::kChipWidth * LnPlayerChipCtrl::DrawnScale();
        look.square = place->property("squareBets").toBool();
        // A place may name where its bets lie, in fractions of its layout.
        const QPointF named = place->property("chipAt").toPointF();
        QQuickItem* layout = place->parentItem();
        // A negative coordinate means that the place names no spot, and the point towards the
        // middle stands.
        if (layout && named.x() >= 0 && named.y() >= 0) {
            spot = stage->mapFromItem(layout, NamedSpot(place, named));
            // Named spots close in on their seat on a large screen, while
            // the chips grow with it: the cluster steps back from the seat
            // by most of what it grew, clear of the seat's name and face yet
            // still beside it. The player's own bets lie on the free side of
            // its avatar and stay.
            const QQuickItem* layer = seatLayer ? seatLayer.data() : this;
            const double contraction = felt::SpotContraction(*layer, *layout);
            const QLineF out(at, spot);
            // The length check also protects the division below when the spot lies on the seat
            // itself.
            if (i != gameSlot->mainSlot && contraction < 1 && out.length() > 1) {
                // How far the cluster reaches back towards the seat.
                const QPointF back = (at - spot) / out.length();
                double reach = 0;
                for (const QVector3D& p : felt::ChipCluster(*stage, spot, look)) {
                    const QPointF d = stage->project(p) - spot;
                    // Projecting each offset onto the direction of the seat finds the stack
                    // nearest to it; stacks on the far side give negative values and do not count.
                    reach = std::max(reach, d.x() * back.x() + d.y() * back.y());
                }
                const double chip =
                    QLineF(stage->project(felt::OnTable(*stage, spot)),
                           stage->project(felt::OnTable(*stage, spot) + QVector3D(look.chipWidth / 2, 0, 0)))
                        .length();
                // With a reach of 40, half a chip of 20 and a contraction of 0.5, the step is 60 *
                // 0.5 * 0.6 = 18 pixels away from the seat.
                const QPointF step = (out.unitVector().p2() - at) * (reach + chip) * (1 - contraction) * kStepBack;
                // Subtracting two mapped points cancels the stage's own position and leaves a pure
                // offset in scene units.
                chipStep_[i] = stage->mapToScene(spot + step) - stage->mapToScene(spot);
                spot += step;
            }
        }
        // The cluster is computed again because the spot may have moved since the first one was
        // measured.
        const auto cluster = felt::ChipCluster(*stage, spot, look);
        double top = stage->height();
        for (int k = 0; k < kStacks; ++k) {
            // Smaller y is higher on the screen, so the minimum over the five stacks is the
            // highest top.
            top = std::min(top, stage->project(cluster[k] + fullStack).y());
            if (LnPlayerChipCtrl* stack = playerChipRoot->GetChipCtrl(i, k))
                if (Node3D* anchor = stack->Anchor()) anchor->setWorldPosition(cluster[k]);
        }
        chipTop_[i] = stage->mapToScene(QPointF(0, top)).y();
    }
}

void GameCtrl::ClearSeats() {
    for (const auto& s : playerCtrl)
        if (s) delete s.data();
    playerCtrl.clear();
}

void GameCtrl::GameStart() {
    if (!gameSlot) return;
    auto* pack = qobject_cast<BaChipPack*>(chipPack.data());
    gameSlot->_3dRoot = _3dRoot;
    gameSlot->canvas = this;
    if (_3dRoot) _3dRoot->setVisible(true);
    if (Stage3D* stage = Stage()) {
        QPointer<Stage3D> s = stage;
        // The slot may keep this function longer than the stage lives, so it captures a guarded
        // pointer and answers with a zero point once the stage is gone.
        gameSlot->project = [s](QVector3D p) { return s ? s->projectToViewport(p) : QPointF(); };
    }
    const int sitCount = gameSlot->sitCount;
    // The stage is laid out first because BuildChipGrid places the chips through the camera's
    // projection.
    if (Stage3D* stage = Stage()) stage->Layout();
    BuildChipGrid(sitCount);
    gameSlot->playerChipRoot = playerChipRoot;
    gameSlot->chipPack = pack;
    gameSlot->dealerChipRoot = dealerChipRoot;
    if (dealerChipRoot) dealerChipRoot->SetChipPack(pack);

    ClearSeats();
    QList<DealerSeat*> seats;
    QQuickItem* layer = seatLayer ? seatLayer.data() : this;
    for (int i = 0; i < sitCount; ++i) {
        const int look = SeatLook(i, sitCount);
        QQmlComponent* tmpl = look < playerPref.size() ? playerPref.at(look) : nullptr;
        QQuickItem* item = tmpl ? Instantiate(tmpl, layer) : nullptr;
        auto* seat = dynamic_cast<DealerSeat*>(item);
        if (!seat) {
            qCWarning(lcDealer) << "seat template" << look << "gives no seat view";
            delete item;
            // A null goes into both lists so that their indexes still match the seat numbers.
            seats.append(nullptr);
            playerCtrl.append(nullptr);
            continue;
        }
        item->setObjectName(QStringLiteral("I%1").arg(i + 1));
        item->setScale(1.1);
        item->setVisible(true);
        playerCtrl.append(item);
        seats.append(seat);
        // The seat gets its index and slot before CreatePlayer is called on it.
        seat->SetPosition(i, gameSlot);
        seat->CreatePlayer(cardPref, index);
        if (BaTimer* timer = seat->GetTimer()) {
            // Chooses an entry of gameTimer: with the default values, index 1 means 12. An index
            // out of range leaves the timer's own length alone.
            const int at = gameSlot->tournaMent      ? tournaTimerIndex
                           : gameSlot->sitAndGo == 1 ? sitAndGoTimerIndex
                                                     : gameSlot->gameSpeed;
            if (at >= 0 && at < gameTimer.size()) timer->tTime = float(gameTimer.at(at));
        }
    }
    PlaceSeats();

    // Cross-casts from QObject to the interfaces give null for an unset or unsuitable object, and
    // the steps that depend on it are skipped.
    auto* betting = dynamic_cast<DealerBetting*>(betCtrl.data());
    auto* overlay = dynamic_cast<DealerOverlay*>(blindUp.data());
    if (betting) betting->Create(index, dynamic_cast<BettingSeat*>(SeatItem(gameSlot->mainSlot)));
    if (dealerCtrl) {
        // Chat and operator tools are attached before Create, so the dealer has them from the
        // start of its set-up.
        dealerCtrl->chatCtrl = dynamic_cast<DealerChat*>(chatCtrl.data());
        dealerCtrl->operatorTools = dynamic_cast<DealerOperatorTools*>(outUserDlg.data());
        dealerCtrl->Create(index, seats, overlay, betting);
    }
    if (overlay) overlay->Create(index);
    // Set last, because from here on Update moves the seats and chips every frame.
    built_ = true;
    emit seatsChanged();
}

void GameCtrl::PlaceSeats() {
    QQuickItem* layer = seatLayer ? seatLayer.data() : this;
    for (int i = 0; i < playerCtrl.size(); ++i) {
        QQuickItem* item = playerCtrl.at(i);
        QQuickItem* place = Place(i);
        if (!item || !place) continue;
        const QPointF at = layer->mapFromItem(place, QPointF());
        // The panel is centred on its place. Scaling is about the item's centre by default, so the
        // scale of 1.1 does not shift it.
        const QPointF pos = at - QPointF(item->width() / 2, item->height() / 2);
        if (item->position() != pos) item->setPosition(pos);
        // Where the place puts the seat's bets, in the seat's own units.
        const QPointF named = place->property("chipAt").toPointF();
        const int look = place->property("betLook").toInt();
        // betLook is a set of bits: 1 passes the position of the chips to the seat, 2 puts its
        // marks outside, and 3 does both.
        if (QQuickItem* layout = place->parentItem(); layout && (look & 1) && item->scale() > 0) {
            const QPointF step = i < chipStep_.size() ? chipStep_.at(i) : QPointF();
            // Adds the step recorded by PlaceChips to the same named spot, so the label follows
            // the stacks.
            const QPointF spot = layer->mapFromScene(layout->mapToScene(NamedSpot(place, named)) + step);
            // The seat scales its contents, so an offset of 110 layer units at scale 1.1 is handed
            // over as 100.
            item->setProperty("betAt", (spot - at) / item->scale());
            if (i < chipTop_.size())
                item->setProperty("betTop",
                                  (layer->mapFromScene(QPointF(0, chipTop_.at(i))).y() - at.y()) / item->scale());
            item->setProperty("betAtChips", true);
        }
        if (look & 2) item->setProperty("marksOutside", true);
        item->setProperty("handOutward", place->property("handOutward").toBool());
        item->setProperty("handBelow", place->property("handBelow").toBool());
    }
}

void GameCtrl::Update(double dt) {
    Q_UNUSED(dt);
    // The panels and chip anchors follow their places when the window turns or resizes.
    if (built_) {
        // laidOutFor_ starts as an invalid size, so the first update after building also lays out.
        // Chips are solved again only on a size change, and before PlaceSeats uses their offsets.
        if (const QSizeF now = size(); now != laidOutFor_) {
            laidOutFor_ = now;
            if (Stage3D* stage = Stage()) stage->Layout();
            PlaceChips();
        }
        PlaceSeats();
    }
    if (Input::Instance().KeyDown(Qt::Key_F1) && ProjectInfo::Instance().connectWhere == ConnectWhere::TestServer) {
        Channels::Instance().send(QStringLiteral("{\"protocol\":%1}").arg(HandBuilt::kMarkGame), index);
        if (GAlertBox* alert = GAlertBox::Instance()) alert->WindowAlertOpen(QStringLiteral("이게임을 마킹합니다."));
    }
}

}  // namespace cardroom
