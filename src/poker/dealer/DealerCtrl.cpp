// The dealer's life: creation, the hand reset, the end of a betting round,
// the snapshot of a running hand, the dealer button and leaving the room.
#include "poker/dealer/DealerCtrl.h"

#include "engine/stage/Stage3D.h"
#include "poker/TableChannel.h"
#include "poker/cards/CardSprites.h"
#include "poker/cards/CommunityCards.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/timer/BaTimer.h"
#include "protocol/HandBuiltPackets.h"
#include "protocol/WireNumber.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDealer, "cardroom.poker.dealer")

namespace cardroom {

namespace {
constexpr int kNoBoardCard = 60;  // a snapshot's board place at or above this is empty
}

DealerCtrl::DealerCtrl(QQuickItem* parent) : WebSocketPacket(parent) {
    // Shared by the class and filled only when empty, so a replacement set before construction
    // stays in place.
    if (!quitApplication) quitApplication = [] { QCoreApplication::quit(); };
    deal.seatAt = [this](int i) -> DealSeat* { return Seat(i); };
    pots.seatAt = deal.seatAt;
    pots.cardRound = [this] { return cardRound; };
    // The pot's settling wait follows the frame clock's time scale, which is 1 here.
    pots.timeScale = [] { return 1.0; };
}

DealerCtrl::~DealerCtrl() {
    // These routines run under endings_ rather than under the dealer, so they are stopped by that
    // key.
    FrameClock::Instance().StopRoutinesOf(&endings_);
}

// A missing piece is reported and its pointer stays null; SetPotMoney, GameReset and ReadGame
// allow for that.
void DealerCtrl::Awake() {
    // The scene may hold them inside its own frames: looked up by name anywhere below.
    potNumber = qobject_cast<QQuickItem*>(FindByName(this, u"PotNumber"));
    communityCards = qobject_cast<CommunityCards*>(FindByName(this, u"Board"));
    gPointPanel = qobject_cast<QQuickItem*>(FindByName(this, u"PointPanel"));
    if (!potNumber) ReportMissing(u"PotNumber", "QQuickItem");
    if (!communityCards) ReportMissing(u"Board", "CommunityCards");
    if (!gPointPanel) {
        ReportMissing(u"PointPanel", "QQuickItem");
    } else if (!FindByPath(gPointPanel, u"TextPnt")) {
        ReportMissing(u"PointPanel/TextPnt", "QQuickItem");
    }
}

void DealerCtrl::SetLoadDone(bool v) {
    if (loadDone_ == v) return;
    loadDone_ = v;
    pots.loadDone = v;
    emit loadDoneChanged();
}

// Null both for a position off the table and for an empty entry, so callers have one test to make.
DealerSeat* DealerCtrl::Seat(int screen) const {
    return screen >= 0 && screen < playerCtrl.size() ? playerCtrl.at(screen) : nullptr;
}

int DealerCtrl::ScreenOf(int server) const {
    return gameSlot ? gameSlot->GetRealSlot(server) : -1;
}

// A negative own slot matches no one, so a server seat of -1 is not taken for the player's.
bool DealerCtrl::IsMine(int server) const {
    return gameSlot && gameSlot->slot >= 0 && server == gameSlot->slot;
}

DealerSeat* DealerCtrl::SeatOfServer(int server, const char* packet) const {
    const int sitCount = gameSlot ? gameSlot->sitCount : 0;
    DealerSeat* seat = server >= 0 && server < sitCount ? Seat(ScreenOf(server)) : nullptr;
    if (!seat) qCWarning(lcDealer) << packet << "dropped: seat out of range:" << server;
    return seat;
}

void DealerCtrl::ForEachSeat(const std::function<void(DealerSeat&)>& f) const {
    for (DealerSeat* s : playerCtrl)
        if (s) f(*s);
}

void DealerCtrl::Send(const std::string& text) {
    SendText(QString::fromStdString(text));
}

void DealerCtrl::SendText(const QString& text) {
    TableSend(index, text);
}

int DealerCtrl::IntOf(const JsonObject& json, std::string_view key) {
    return wire::ToInt(json.Number(key).value_or(0));
}

// Keeps the order and length of playerCtrl: a seat that is no BasePlayer leaves a null entry, so
// positions still match.
QList<BasePlayer*> DealerCtrl::SeatViews() const {
    QList<BasePlayer*> views;
    for (DealerSeat* seat : playerCtrl) views.append(dynamic_cast<BasePlayer*>(seat));
    return views;
}

// Stores the table's parts, points the five pot stacks at fresh roots, then hooks up chat, menu,
// board and operator tools. The game slot and seats come first because the later steps read them.
void DealerCtrl::Create(int index_, const QList<DealerSeat*>& playerctrl, DealerOverlay* bup, DealerBetting* betctrl) {
    index = index_;
    gameSlot = TableGameSlot(index);
    playerCtrl = playerctrl;
    blindUp = bup;
    betCtrl = betctrl;
    deal.gameSlot = gameSlot;
    deal.decPos = decPos;
    pots.gameSlot = gameSlot;
    if (gameSlot && gameSlot->dealerChipRoot) {
        auto* stage = qobject_cast<Stage3D*>(gameSlot->_3dRoot.data());
        // Pot stacks lie in the first row of dealerChipRoot: n = 1 takes stack 0 and gets the node
        // ChipRoot_1, placed on the stack's anchor if it has one.
        for (int n = 1; n <= PotChips::kStages; ++n) {
            LnPlayerChipCtrl* stack = gameSlot->dealerChipRoot->GetChipCtrl(0, n - 1);
            pots.chipCtrl[std::size_t(n - 1)] = stack;
            if (!stack) continue;
            Node3D* root = pots.CreateChipRoot(n);
            if (Node3D* anchor = stack->Anchor()) root->setWorldPosition(anchor->worldPosition());
            stack->SetRoot(root);
            stack->SetChipPack(gameSlot->chipPack);
            Q_UNUSED(stage);
        }
    }
    if (chatCtrl) chatCtrl->Create(index);
    if (mainMenu) {
        // The callbacks hold a QPointer, so a call after the dealer is gone does nothing.
        mainMenu->roomOutCallBack = [self = QPointer<DealerCtrl>(this)] {
            if (self) self->RoomOut();
        };
        mainMenu->tournaExitCallBack = [self = QPointer<DealerCtrl>(this)] {
            if (self) self->SoundOutput2(QStringLiteral("tournaend"));
        };
        mainMenu->Create(index, SeatViews(), dynamic_cast<TableOverlay*>(blindUp.get()));
    }
    if (communityCards) {
        communityCards->openDoneCallBack = [self = QPointer<DealerCtrl>(this)] {
            if (!self || !self->gameSlot || !self->gameSlot->ready) return;
            if (DealerSeat* mine = self->Seat(self->gameSlot->mainSlot)) mine->SetTrace();
        };
    }
    if (MyInfo::Instance().manager > 0 && operatorTools) operatorTools->Create(SeatViews(), index);
    if (gameSlot && gameSlot->tournaMent)
        SendText(QStringLiteral("{\"protocol\":%1}").arg(HandBuilt::kTournamentTableReady));
    open = true;
}

// Stops the routines before clearing what they work on, then takes the deal, pot, seats and board
// back to the start of a hand.
void DealerCtrl::GameReset(bool initdie) {
    if (!Active()) return;
    SoundOutput(QStringLiteral("cardshuffle"));
    // Every routine of the hand stops; the end sequences of a tournament
    // stay, so that a winner or an eliminated player still leaves.
    StopAllRoutines();
    deal.Reset();
    SetPotMoney(0);
    handEarn_.clear();
    gameSlot->cardRound = 0;
    allInOpen = false;
    gameResult = 0;
    // The two round counters part here: the slot's is 0 while the dealer's is 1, which
    // ChipToDealer turns into pile 0 for the first bets.
    cardRound = 1;
    ForEachSeat([initdie](DealerSeat& s) { s.GameReset(initdie); });
    pots.Reset();
    if (communityCards) communityCards->GameReset();
    if (auto* stage = qobject_cast<Stage3D*>(gameSlot->_3dRoot.data())) {
        QList<Node3D*> doomed;
        // The nodes made by CreateChipRoot are named ChipRoot_1 to ChipRoot_5 and are found by
        // name; the sweeps' piles bear a round number and went in pots.Reset.
        for (Node3D* n : stage->findChildren<Node3D*>())
            if (n->objectName().contains(QStringLiteral("ChipRoot"))) doomed.append(n);
        for (QPointer<Node3D> n : doomed)
            if (n) delete n.data();
    }
}

void DealerCtrl::RoundReset() {
    if (!Active()) return;
    // The pot reads the seats' bets, so it must come before the seats reset their round.
    pots.ChipToDealer();
    ForEachSeat([](DealerSeat& s) { s.RoundReset(); });
}

// Validates first and changes the table after, so a packet with a bad card leaves the table as it
// was. Then it fills the seats, unless deal.cardGive is set, places the button, lays out the board
// and shows the pot.
void DealerCtrl::ReadGame(const S_PT_HM_READ_GAME& info) {
    if (!Active()) return;
    const int sitCount = std::min(gameSlot->sitCount, 9);
    // The player's own cards must be cards before anything is shown.
    const bool mineIn = gameSlot->slot >= 0 && gameSlot->slot < sitCount && info.slot[std::size_t(gameSlot->slot)] == 1;
    const std::array<const std::array<std::int16_t, 4>*, 4> own{&info.card1, &info.card2, &info.card3, &info.card4};
    for (int k = 0; mineIn && k < std::min(gameSlot->cardTot, 4); ++k)
        if (const int v = (*own[std::size_t(k)])[0]; v < 0 || v > 51) {
            qCWarning(lcDealer) << "PT_HM_READ_GAME dropped: card out of range:" << v;
            return;
        }
    // Read as unsigned, -1 becomes 65535 and counts as empty like 60 and above; 0 to 51 are cards,
    // and 52 to 59 drop the packet.
    for (int p = 0; p < 5; ++p)
        if (int v = std::uint16_t(info.flipcard[std::size_t(p)]); v > 51 && v < kNoBoardCard) {
            qCWarning(lcDealer) << "PT_HM_READ_GAME dropped: board card out of range:" << v;
            return;
        }

    if (!deal.cardGive) {
        for (int s = 0; s < sitCount; ++s) {
            if (info.slot[std::size_t(s)] != 1) continue;
            DealerSeat* seat = Seat(ScreenOf(s));
            if (!seat) continue;
            seat->SetReady(true);
            const bool mine = IsMine(s);
            if (mine) gameSlot->ready = true;
            // Other players' four places get 0, as the packet's hand is the viewer's own.
            seat->SetCardNum(0, mine ? info.card1[0] : 0);
            seat->SetCardNum(1, mine ? info.card2[0] : 0);
            seat->SetCardNum(2, mine ? info.card3[0] : 0);
            seat->SetCardNum(3, mine ? info.card4[0] : 0);
            seat->ReadCards();
            // A player who comes back sees their own hand face up.
            if (mine) seat->CardOpen();
        }
    }
    // The button walks back to a seat in the hand: after a join those are known only now.
    SetBoss(info.first);
    if (communityCards) {
        communityCards->GameReset();
        for (int p = 0; p < 5; ++p) {
            const int card = std::uint16_t(info.flipcard[std::size_t(p)]);
            if (card >= kNoBoardCard) continue;
            communityCards->SetCommunityCardNum(p, card);
            communityCards->SetCommunityCardSetting(p);
            // Places 0 to 2 give round 1, place 3 round 2, place 4 round 3. The last card laid
            // sets the result: four board cards end at 2, and an empty board leaves the rounds
            // unchanged.
            const int round = p <= 2 ? 1 : p == 3 ? 2 : 3;
            cardRound = round;
            gameSlot->cardRound = round;
        }
    }
    // Negative entries are left out: 500, 200 and -1 show 700.
    double pot = 0;
    for (int m : info.potmoney)
        if (m >= 0) pot += m;
    SetPotMoney(pot);
}

// Walks down from the given seat to the first ready one, wrapping below 0: with 9 seats and index
// 2, it looks at 1, 0, 8, 7. The step limit ends the walk when nobody is ready.
void DealerCtrl::SetBoss(int index_) {
    if (!Active()) return;
    const int count = int(playerCtrl.size());
    int at = index_ - 1;
    int last = at;
    int found = -1;
    for (int looked = 0; looked < kBossWalk && count > 0; ++looked) {
        last = at;
        if (DealerSeat* s = Seat(at); s && s->IsReady()) {
            found = at;
            break;
        }
        at = at - 1 < 0 ? count - 1 : at - 1;
    }
    ForEachSeat([](DealerSeat& s) { s.SetBoss(false); });
    // None of the seats looked at is ready: one step further, without wrapping.
    if (found < 0) found = last - 1;
    // With 9 seats, none ready and a start at 0, the twentieth look is at 8, so seat 7 gets the
    // button; a result of -1 finds no seat and shows none.
    if (DealerSeat* s = Seat(found)) s->SetBoss(true);
}

// Clears open first, then ends the hand's work if the screen is to be reused, and last asks the
// scene manager for the lobby.
void DealerCtrl::RoomOut() {
    open = false;
    if (!SceneMgr::Instance || !SceneMgr::Instance->useLoadedScenes) {
        // The screen stays for the next table: this hand's deal, pot moves
        // and piles end here, or they would play on at the next table.
        StopAllRoutines();
        deal.Reset();
        pots.Reset();
        ForEachSeat([](DealerSeat& s) { s.DestroyPlayer(); });
        for (const auto& stack : pots.chipCtrl)
            if (stack) stack->Clear();
        if (mainMenu) mainMenu->GameReset();
    }
    qCInfo(lcDealer) << "RoomOut";
    if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(SceneMgr::kLobby, true));
}

void DealerCtrl::SetPotMoney(double m) {
    if (!loadDone_) return;
    potText_ = MyInfo::GetMoneyString(m);
    if (potNumber) SetText(potNumber, potText_);
    emit potChanged();
}

void DealerCtrl::SetRound(int r) {
    if (!Active()) return;
    cardRound = r;
    gameSlot->cardRound = r;
}

void DealerCtrl::SoundOutput(const QString& aname) {
    PlayPackSound(QStringLiteral("Sounds"), aname);
}

void DealerCtrl::SoundOutput2(const QString& aname) {
    PlayPackSound(QStringLiteral("Sounds2"), aname);
}

// Compares the first five characters only, so names alike up to there count as the same and the
// lowest seat wins.
int DealerCtrl::GetPlayerCtrlFromName(const QString& name) const {
    for (int i = 0; i < playerCtrl.size(); ++i)
        if (DealerSeat* s = playerCtrl.at(i); s && s->GetUserName().left(5) == name.left(5)) return i;
    return -1;
}

// Running under endings_ keeps the routine out of reach of the StopAllRoutines of a hand reset.
void DealerCtrl::StartEnding(Routine r) {
    FrameClock::Instance().Start(&endings_, std::move(r));
}

}  // namespace cardroom
