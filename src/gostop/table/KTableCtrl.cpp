/*
 * Turns table packets into seat, card and dialog changes. ReadPacketUpdate parses a text and hands
 * the JSON to a handler by packet number; handlers that touch a seat view map the server seat
 * through Seat or ScreenPos, and longer animations run as routines. The deal is the longest path:
 * OnGiveCards checks the lists, GiveCards makes and moves the cards, ArrangeToFloor gathers the
 * floor, and SendActionDone reports back. The seat mapping hangs on gameSlot, which Awake fills
 * with a local slot in the direct game and CreateDone takes from channel 0 in network play.
 */
#include "gostop/table/KTableCtrl.h"

#include "engine/FrameClock.h"
#include "gostop/cards/KCardCtrl.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/engine/KMatgoServer.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KMatgoHost.h"
#include "gostop/table/KTablePostions.h"
#include "gostop/table/TableViews.h"
#include "poker/TableChannel.h"
#include "poker/menu/MainMenu.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTable)

namespace cardroom {

using Matgo::Protocol;

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// "1,2,3," as numbers; a piece that is no number ends the list.
QList<int> Cards(const QString& text) {
    QList<int> out;
    for (const QString& piece : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok);
        // Stopping, instead of skipping the piece, keeps the positions of the numbers true:
        // "4,x,9" yields just 4, and the size check in OnGiveCards then sees a short list.
        if (!ok) break;
        out.append(n);
    }
    return out;
}

}  // namespace

// Without a table in the scene there is nothing to wait for, so the answer is true.
bool GostopTableAtRest() {
    const KTableCtrl* table = KTableCtrl::Instance();
    return !table || table->IsAtRest();
}

bool KTableCtrl::IsAtRest() const {
    // deal_ is 0 before the first deal and keeps the last deal's id after it has ended, so a
    // nonzero id alone does not mean that cards are being dealt.
    if (deal_ && FrameClock::Instance().IsRunning(deal_)) return false;
    // A card in flight hangs under the layout root until it is filed.
    if (layout)
        for (QQuickItem* k : layout->childItems())
            if (qobject_cast<KCardCtrl*>(k) && k->isVisible()) return false;
    const KEventBox* banners = KEventBox::Instance();
    return !banners || !banners->IsShowing();
}

void KTableCtrl::Awake() {
    layout = Require<KTablePostions>(u"Layout");
    mainMenu = Require<MainMenu>(u"MainMenu");
    cpuGameButton = Require(u"ButtonCpuGame");
    for (int i = 0; i < 2; ++i) players[std::size_t(i)] = Require<KPlayerCtrl>(QStringLiteral("Layout/Seat%1").arg(i));
    // Hidden until a PT_MATGO_CPU_GAME packet with flag 1 shows it.
    if (cpuGameButton) cpuGameButton->setVisible(false);
    if (IsDirect()) {
        // Screen positions equal the engine's seats: two seats, mine is 0.
        localSlot_ = new GameSlot(this);
        localSlot_->setVisible(false);
        localSlot_->sitCount = 2;
        localSlot_->holdemType = HoldemType::Matgo;
        localSlot_->Init();
        localSlot_->slot = 0;
        gameSlot = localSlot_;
        if (layout) layout->gameSlot = gameSlot;
        WithView<KMessageBox>([this](KMessageBox& m) { m.SetGameSlot(gameSlot); });
    }
}

void KTableCtrl::Start() {
    if (SceneMgr::Instance) SceneMgr::Instance->FadeOut();
    // The decision box may have been made after this table.
    if (IsDirect()) WithView<KMessageBox>([this](KMessageBox& m) { m.SetGameSlot(gameSlot); });
    if (IsDirect()) {
        // The menu's caption reads channel 0's table state: against the local
        // engine it is a Go-Stop room whose stake a point is the engine's.
        if (GameSlot* s = TableGameSlot(0)) {
            s->holdemType = HoldemType::Matgo;
            if (KMatgoHost* host = KMatgoHost::Instance()) s->sBlind = host->engine.roomEnti;
        }
    }
    if (mainMenu) {
        QList<BasePlayer*> seats;
        for (auto& p : players) seats.append(p.data());
        mainMenu->Create(0, seats, nullptr);
        // The menu keeps this callback, so it holds a guarded pointer: a call after the table's
        // destruction does nothing.
        mainMenu->roomOutCallBack = [self = QPointer<KTableCtrl>(this)] {
            if (self) self->RoomOut();
        };
    }
    if (IsDirect()) ShowLocalPlayers();
    // Set before the routine starts, so that an OnShown after Start does not join a second time.
    joined_ = true;
    StartRoutine(CreateDone());
}

void KTableCtrl::ShowLocalPlayers() {
    // No room packets come in the direct game: the engine's two seats sit down at once.
    KMatgoHost* host = KMatgoHost::Instance();
    // Without a host both seats begin with the engine's start money. Names count from 1 while
    // seats count from 0, so seat 0 shows the number 1; the seat number also serves as the avatar
    // number.
    for (int i = 0; i < 2; ++i) {
        if (!players[std::size_t(i)]) continue;
        const qint64 money = host ? host->engine.users[std::size_t(i)].money : Matgo::KMatgoServer::kStartMoney;
        players[std::size_t(i)]->AddPlayer(QStringLiteral("플레이어 %1").arg(i + 1), i, money);
    }
}

// Before Start has run this does nothing, since Start joins by itself. Once OnHidden has cleared
// joined_, the next showing runs CreateDone again.
void KTableCtrl::OnShown() {
    // Each enabling of the screen joins once.
    if (!IsStarted() || joined_) return;
    joined_ = true;
    StartRoutine(CreateDone());
}

void KTableCtrl::OnHidden() {
    joined_ = false;
}

bool KTableCtrl::IsDirect() const {
    return ProjectInfo::Instance().directGame;
}

// Decides whether a request opens a choice for the user or is shown as the other player's. In
// network play without a game slot no seat is the user's own.
bool KTableCtrl::IsMine(int slot) const {
    return IsDirect() || (gameSlot && slot == gameSlot->slot);
}

// Without a game slot the server seat is returned unchanged. The result is not range checked here,
// so whoever indexes `players` with it must first make sure that it is 0 or 1.
int KTableCtrl::ScreenPos(int slot) const {
    return gameSlot ? gameSlot->GetRealSlot(slot) : slot;
}

// nullptr has two causes: a position outside 0 and 1, which is logged, and a seat view that was
// not found or is gone, which is not. Callers have to test the result either way.
KPlayerCtrl* KTableCtrl::Seat(int slot) const {
    const int p = ScreenPos(slot);
    if (p < 0 || p > 1) {
        qCWarning(lcTable) << "seat out of range, packet dropped:" << slot;
        return nullptr;
    }
    return players[std::size_t(p)];
}

Routine KTableCtrl::CreateDone() {
    if (IsDirect()) co_return;
    MyInfo::Instance().whereIam = WhereIAm::Game;
    gameSlot = TableGameSlot(0);
    if (gameSlot) {
        gameSlot->Init();
        gameSlot->sitCount = 2;
    }
    WithView<KMessageBox>([this](KMessageBox& m) { m.SetGameSlot(gameSlot); });
    co_await Seconds{0.5};
    // The slot is read after the wait, so a seat number that changed during the half second is
    // sent in its newest form. With no game slot the join carries -1.
    const std::string join = writePacketA.WRITE_PT_ROOM_JOIN_DONE(kGameTypeGostop, gameSlot ? gameSlot->slot : -1);
    TableSend(0, Q(join));
    co_await Seconds{0.5};
    qCDebug(lcTable).noquote() << "CreateDone:" << Q(join);
}

void KTableCtrl::ReadPacketUpdate(const QString& data, int packetIndex) {
    Q_UNUSED(packetIndex);
    // Text that does not parse is ignored, and so are packet numbers without a case below: several
    // receivers in a scene can be given the same text, so packets meant for others are normal
    // here.
    const std::optional<JsonObject> packet = ParsePacket(data.toStdString());
    if (!packet) return;
    const JsonObject& json = *packet;
    switch (Protocol(PacketNumber(json))) {
        case Protocol::PT_GAME_READ_ANS_PLAYERS:
            return OnReadAnsPlayers(json);
        case Protocol::PT_GAME_ADDPLAYER:
            return OnAddPlayer(json);
        case Protocol::PT_DELETE_PLAYER:
            return OnDeletePlayer(json);
        case Protocol::PT_GAME_CHAT_ROOM:
            return OnChat(json);
        case Protocol::PT_MATGO_CPU_GAME:
            return OnCpuGame(json);
        case Protocol::PT_MATGO_FIRST_SELECT:
            return OnFirstSelect(json);
        case Protocol::PT_MATGO_FIRST_SELECT_DONE:
            return OnFirstSelectDone(json);
        case Protocol::PT_MATGO_GIVECARDS:
            return OnGiveCards(json);
        case Protocol::PT_MATGO_ARRANGE_FLOOR:
            StartRoutine(ArrangeToFloor());
            return;
        case Protocol::PT_MATGO_SET_CARDMARK:
            return OnSetCardMark(json);
        case Protocol::PT_MATGO_SELECT_MYPAE:
            return OnSelectMyPae(json);
        case Protocol::PT_MATGO_HIT_FLOOR:
            return OnHitFloor(json);
        case Protocol::PT_MATGO_BOMB_ADDCARD:
            return OnBombAddCard(json);
        case Protocol::PT_MATGO_DECTOPLAYER:
            return OnDecToPlayer(json);
        case Protocol::PT_MATGO_EAT_PAE:
            return OnEatPae(json);
        case Protocol::PT_MATGO_FLOOR_EVENT:
            return OnFloorEvent(json);
        case Protocol::PT_MATGO_EVENT_MSG:
            return OnEventMsg(json);
        case Protocol::PT_MATGO_SELECT_MSG:
            return OnSelectMsg(json);
        case Protocol::PT_MATGO_SELECT_MSG_DONE:
            WithView<KMessageBox>([](KMessageBox& m) { m.WindowCloseWaiting(); });
            return;
        case Protocol::PT_MATGO_GUKJIN_MOVE:
            return OnGukjinMove(json);
        case Protocol::PT_MATGO_SCORE_INFO:
            return OnScoreInfo(json);
        case Protocol::PT_MATGO_FINAL_SCORE:
            return OnFinalScore(json);
        case Protocol::PT_MATGO_USER_MONEY:
            return OnUserMoney(json);
        case Protocol::PT_MATGO_GAME_RESET:
            GameReset();
            WithView<KMission>([](KMission& m) { m.Visible(false); });
            return;
        case Protocol::PT_STILL_ALIVE:
            if (layout) layout->Send(writeProtocol.WRITE_PT_STILL_ALIVE());
            return;
        default:
            return;
    }
}

void KTableCtrl::OnReadAnsPlayers(const JsonObject& json) {
    const S_PT_GAME_READ_ANS_PLAYERS p = readPacketA.READ_PT_GAME_READ_ANS_PLAYERS(json);
    // Both seats are emptied first, so a player who is no longer on the list does not stay on the
    // screen.
    for (auto& seat : players)
        if (seat) seat->DeletePlayer();
    auto add = [this](int slot, const std::string& name, int avata, double money) {
        if (KPlayerCtrl* seat = Seat(slot)) seat->AddPlayer(MyInfo::GetOutputNick(Q(name)), avata, qint64(money));
    };
    // `tot` tells how many of the two entries count: with 1 only the first is seated, and the
    // second entry's fields are not used.
    if (p.tot >= 1) add(p.slot1, p.name1, p.avata1, p.money1);
    if (p.tot >= 2) add(p.slot2, p.name2, p.avata2, p.money2);
}

void KTableCtrl::OnAddPlayer(const JsonObject& json) {
    const S_PT_GAME_ADDPLAYER p = readPacketA.READ_PT_GAME_ADDPLAYER(json);
    qCDebug(lcTable).noquote() << "AddPlayer:" << p.slot << p.money << Q(p.name);
    KPlayerCtrl* seat = Seat(p.slot);
    if (!seat) return;
    seat->AddPlayer(MyInfo::GetOutputNick(Q(p.name)), p.avata, qint64(p.money));
    // The user's own money is mirrored into the game slot, in addition to the seat's display.
    if (gameSlot && p.slot == gameSlot->slot) gameSlot->money = p.money;
}

void KTableCtrl::OnDeletePlayer(const JsonObject& json) {
    if (KPlayerCtrl* seat = Seat(readPacketA.READ_PT_DELETE_PLAYER(json).slot)) seat->DeletePlayer();
}

void KTableCtrl::OnChat(const JsonObject& json) {
    const S_PT_GAME_CHAT_ROOM p = readPacketA.READ_PT_GAME_CHAT_ROOM(json);
    if (KPlayerCtrl* seat = Seat(p.slot)) seat->SetChatText(Q(p.str).trimmed());
}

void KTableCtrl::OnCpuGame(const JsonObject& json) {
    const std::optional<std::int32_t> flag = readPacket.READ_PT_MATGO_CPU_GAME(json);
    if (!flag) return;
    // Any flag other than 1 hides the button again, and the waiting window closes in both cases.
    if (cpuGameButton) cpuGameButton->setVisible(*flag == 1);
    qCDebug(lcTable).noquote() << "MATGO_CPU_GAME:" << *flag;
    WithView<KMessageBox>([](KMessageBox& m) { m.WindowCloseWaiting(); });
}

// The field `cards` has two meanings. With flag 0 it is the text the selection window opens with;
// with flag 1 it is the server seat that goes first. In the direct game, where seats and screen
// positions are equal, "1" leads to SetFirst(1). Text that is no number, or a position other than
// 0 and 1, is dropped.
void KTableCtrl::OnFirstSelect(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_FIRST_SELECT(json);
    if (!p) return;
    if (p->flag == 0) {
        WithView<KFirstSelect>([&](KFirstSelect& f) { f.WindowOpen(Q(p->cards)); });
    } else if (p->flag == 1) {
        bool ok = false;
        const int first = Q(p->cards).trimmed().toInt(&ok);
        const int pos = ok ? ScreenPos(first) : -1;
        if (pos < 0 || pos > 1) return;
        WithView<KFirstSelect>([&](KFirstSelect& f) { StartRoutine(f.SetFirst(pos)); });
    }
}

void KTableCtrl::OnFirstSelectDone(const JsonObject& json) {
    if (const auto p = readPacket.READ_PT_MATGO_FIRST_SELECT_DONE(json))
        WithView<KFirstSelect>([&](KFirstSelect& f) { f.SetResult(p->slot, p->select); });
}

void KTableCtrl::OnGiveCards(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_GIVECARDS(json);
    if (!p) return;
    const int rf = ScreenPos(p->first);
    // GiveCards reads hand entries 0 to 9 and floor entries 0 to 7 without checking the sizes
    // again, so shorter lists must be stopped here.
    if (rf < 0 || rf > 1 || Cards(Q(p->cards)).size() < 10 || Cards(Q(p->floor)).size() < 8) {
        qCWarning(lcTable) << "GIVECARDS: first seat or card lists out of range, packet dropped";
        return;
    }
    // The id is kept for IsAtRest, which reports the table as busy while this routine runs. The
    // mission below opens without waiting for the deal.
    deal_ = StartRoutine(GiveCards(p->first, Q(p->cards), Q(p->floor)));
    qCDebug(lcTable).noquote() << "mission:" << Q(p->mission);
    const QStringList parts = Q(p->mission).split(u',');
    bool ok1 = false, ok2 = false;
    // The mission text must be exactly two numbers: "3,2" gives mission 3 and multiplier argument
    // 2, while "3" or "3,x" opens no window.
    const int mission = parts.size() == 2 ? parts[0].toInt(&ok1) : 0;
    const int multi = parts.size() == 2 ? parts[1].toInt(&ok2) : 0;
    if (ok1 && ok2) WithView<KMission>([&](KMission& m) { m.WindowOpen(mission, multi); });
}

void KTableCtrl::MakeSpares(int perFrame) {
    // Two hands of ten, eight floor cards and the deck.
    constexpr int kDealt = 20 + 8 + kDeckAtDeal;
    // The count comes to 57: GiveCards draws 28 cards through CreateCard and 29 for the deck.
    // Changing the deal means changing this sum as well.
    if (!kCardPref) return;
    if (!spareRoot_) {
        spareRoot_ = new QQuickItem(this);
        spareRoot_->setVisible(false);
    }
    // A spare destroyed elsewhere leaves a null entry. Left in the list it would count towards the
    // 57, and the deal would come up short.
    spares_.removeAll(nullptr);
    for (int i = 0; i < perFrame && spares_.size() < kDealt; ++i) {
        auto* card = Instantiate<KCardCtrl>(kCardPref, spareRoot_);
        if (!card) return;
        card->setParent(spareRoot_);
        spares_.append(card);
    }
}

KCardCtrl* KTableCtrl::TakeSpare(QQuickItem* parent) {
    // Entries whose card has been destroyed since it was made are passed over until a living one
    // turns up.
    while (!spares_.isEmpty()) {
        QPointer<KCardCtrl> card = spares_.takeLast();
        if (!card) continue;
        // Both parents have to change: the visual parent decides where the card is drawn, the
        // QObject parent who destroys it. With only the first changed, the card would still die
        // together with spareRoot_.
        card->setParentItem(parent);
        card->setParent(parent);
        return card;
    }
    return nullptr;
}

KCardCtrl* KTableCtrl::CreateCard(int num) {
    if (!kCardPref || !layout) return nullptr;
    KCardCtrl* card = TakeSpare(layout);
    // The spares are a head start, not a limit: when they have run out the card is made on the
    // spot.
    if (!card) card = Instantiate<KCardCtrl>(kCardPref, layout);
    if (!card) return nullptr;
    card->setParent(layout);
    // The name is the running number from cardCounter_, not the card's face, which goes into
    // cardNum later. GameReset leaves the counter alone, so names do not repeat from one deal to
    // the next.
    card->setObjectName(QString::number(num));
    card->SetScaleXY(1, 1);
    // The card starts at the place of handRoot[0], whichever seat or floor place it then moves to.
    card->SetAnchored(layout->AnchorPos(layout->handRoot[0]));
    card->setVisible(true);
    // The callback holds its own guarded copy of the layout pointer, so it does nothing once the
    // layout is gone.
    card->eatDoneCallBack = [l = layout](int slot) {
        if (l) l->UpdateEatCounter(slot);
    };
    return card;
}

// The lists are taken by value because the routine outlives the call that starts it; references to
// the caller's temporary strings would dangle after the first wait. The cards first fly without
// faces being set for the hands, and the hand numbers are filled in once both rounds and the deck
// are done.
Routine KTableCtrl::GiveCards(int first, QString cards, QString floor) {
    const int rf = ScreenPos(first);
    if (rf < 0 || rf > 1) co_return;
    for (auto& p : players)
        if (p) p->SetFirstMark(false);
    if (players[std::size_t(rf)]) players[std::size_t(rf)]->SetFirstMark(true);
    const QList<int> hand = Cards(cards);
    const QList<int> floorCards = Cards(floor);
    // Guarded pointers, since a card may be destroyed during one of the waits between its making
    // and its filing in a hand.
    QList<QPointer<KCardCtrl>> l1, l2;
    WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputShuffle(); });
    // While the shuffle sounds the deal's cards are made, a few a frame, so
    // that no frame of the deal makes many of them.
    const double dealAt = FrameClock::Instance().Time() + 1.5;
    // The small tolerance lets a frame that misses the target by mere rounding count as on time,
    // instead of costing one more frame.
    while (FrameClock::Instance().Time() + 1e-9 < dealAt) {
        // Two a frame need 29 frames for 57 cards, about half a second at 60 frames a second,
        // which leaves room within the 1.5 seconds for much slower frames. At the next deal,
        // spares left over are counted in.
        MakeSpares(2);
        co_await NextFrame{};
    }

    auto batch = [&](int seat, QList<QPointer<KCardCtrl>>& list) {
        for (int i = 0; i < 5; ++i) {
            KCardCtrl* c = CreateCard(cardCounter_++);
            if (!c) continue;
            // Each card runs its own move and nothing is awaited here, so the five cards of a
            // batch fly together; the pause between batches is kDealStep.
            c->StartRoutine(c->MoveToPlayer(seat));
            list.append(c);
        }
    };
    // This routine reads its surroundings by reference, which holds because GiveCards awaits it
    // and so keeps its own variables alive until it ends.
    auto toFloor = [&](int from, int to) -> Routine {
        for (int i = from; i < to; ++i) {
            QPointer<KCardCtrl> c = CreateCard(cardCounter_++);
            if (!c) continue;
            c->cardNum = floorCards[i];
            // Floor cards are awaited one after another, unlike the hands. The card can vanish
            // during the move, hence the second test before it is turned.
            co_await c->MoveToFloor(i);
            if (c) c->StartRoutine(c->Upset());
        }
    };
    // Each round deals five cards to a seat, five to the other and four to the floor: round 0
    // fills floor places 0 to 3, round 1 places 4 to 7. The first seat gets its batch first, and
    // `rf ^ 1` gives the other one, 1 for 0 and 0 for 1.
    for (int round = 0; round < 2; ++round) {
        WithView<KSoundMgr>([](KSoundMgr& s) { s.OutputMoveCard(); });
        batch(rf, l1);
        co_await Seconds{kDealStep};
        batch(rf ^ 1, l2);
        co_await Seconds{kDealStep};
        co_await toFloor(round * 4, round * 4 + 4);
    }
    // Deck cards are given no number here. The face becomes known with the packet that draws the
    // card, which carries `cardnum` to HitFloorCard or DecToPlayer.
    if (layout && layout->decRoot)
        for (int i = 0; i < kDeckAtDeal; ++i) layout->decRoot->AddDec(TakeSpare(layout->decRoot));

    for (int k = 0; k < l1.size() && k < 10; ++k) {
        if (!l1[k]) continue;
        l1[k]->cardNum = hand[k];
        if (players[0]) players[0]->InsertAddMyPae(l1[k]);
        // One card is filed per frame, which spreads the work of inserting over ten frames.
        co_await NextFrame{};
    }
    for (int k = 0; k < l2.size() && k < 10; ++k) {
        if (!l2[k]) continue;
        // In the direct game the list can hold both hands, the second from entry 10 on, so k = 3
        // takes hand[13]. In network play, or with a shorter list, the number is not set here.
        if (IsDirect() && k + 10 < hand.size()) l2[k]->cardNum = hand[k + 10];
        if (players[1]) players[1]->InsertAddMyPae(l2[k]);
        co_await NextFrame{};
    }
    if (gameSlot) {
        const int own = ScreenPos(gameSlot->slot);
        if (own >= 0 && own <= 1 && players[std::size_t(own)]) players[std::size_t(own)]->SortMyPae();
    }
    // The report is sent only when the arranging routine has ended, because the other side may
    // answer it with the next step. The last move started there may still be in the air.
    co_await ArrangeToFloor();
    SendActionDone(gameSlot ? gameSlot->slot : 0);
    WithView<KMatgoDebug>([](KMatgoDebug& d) { d.GiveCards(); });
}

// Gathers three floor cards of one month on a single place. A month is the card number divided by
// 4, so cards 0 to 3 are month 0 and 44 to 47 month 11; numbers from 48 up belong to none. If
// places 1, 4 and 6 show cards 8, 9 and 11, all of month 2, the cards of 4 and 6 move to place 1.
// Any count other than three is left as it lies.
Routine KTableCtrl::ArrangeToFloor() {
    if (!layout) co_return;
    for (int month = 0; month < 12; ++month) {
        QList<int> found;
        for (int i = 0; i < 8; ++i) {
            const QList<KCardCtrl*> cards = layout->GetFloorCards(i);
            if (!cards.isEmpty() && cards.first()->cardNum >= 0 && cards.first()->cardNum < 48 &&
                cards.first()->cardNum / 4 == month)
                found.append(i);
        }
        if (found.size() != 3) continue;
        for (int k = 1; k < 3; ++k) {
            // The layout can disappear during the wait, and the floor can change, so both are
            // looked at again for each move.
            if (!layout) co_return;
            const QList<KCardCtrl*> cards = layout->GetFloorCards(found[k]);
            if (cards.isEmpty()) continue;
            KCardCtrl* c = cards.first();
            c->StartRoutine(c->FloorToFloor(found[k], found[0]));
            co_await Seconds{0.1};
        }
    }
}

void KTableCtrl::SendActionDone(int slot) {
    if (!layout) return;
    // The engine waits on two seats and one user plays both, so both are reported and `slot` is
    // not used. In network play a single packet of another type names the seat given.
    if (IsDirect()) {
        layout->Send(writeProtocol.WRITE_PT_MATGO_ACTION_DONE(0));
        layout->Send(writeProtocol.WRITE_PT_MATGO_ACTION_DONE(1));
    } else {
        layout->Send(writeProtocol.WRITE_PT_MATGO_GIVE_CARD_DONE(slot));
    }
}

void KTableCtrl::OnSetCardMark(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_SET_CARDMARK(json);
    if (!p) return;
    if (KPlayerCtrl* seat = Seat(p->slot)) seat->SetCardMark(Q(p->cardnum), Q(p->mark));
}

void KTableCtrl::OnSelectMyPae(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_SELECT_MYPAE(json);
    if (!p) return;
    KPlayerCtrl* seat = Seat(p->slot);
    if (!seat) return;
    seat->RequestTurn(IsMine(p->slot));
}

void KTableCtrl::OnHitFloor(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_HIT_FLOOR(json);
    if (!p) return;
    KPlayerCtrl* seat = Seat(p->slot);
    // Seat and floor place are checked before any card moves, so a bad packet leaves hand, deck
    // and floor as they were.
    if (!seat || !layout || !layout->Floor(p->floorindex)) {
        qCWarning(lcTable) << "HIT_FLOOR: seat or floor out of range, packet dropped";
        return;
    }
    if (p->startType == Matgo::kHitFromDeck) {
        // When the deck cannot play the card, the return also skips the clean-up below: marks,
        // mission and waiting window stay as they are.
        if (!layout->decRoot || !layout->decRoot->HitFloorCard(ScreenPos(p->slot), p->cardnum, p->floorindex)) return;
    } else {
        seat->HitFloorCard(p->cardnum, p->floorindex);
        if (!IsDirect() && gameSlot && p->slot != gameSlot->slot) seat->RemoveMyPae();
    }
    seat->AllOffCardMark();
    WithView<KMission>([](KMission& m) { m.Visible(false); });
    WithView<KMessageBox>([](KMessageBox& m) { m.WindowCloseWaiting(); });
}

void KTableCtrl::OnBombAddCard(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_BOMB_ADDCARD(json);
    if (!p) return;
    if (KPlayerCtrl* seat = Seat(p->slot)) seat->AddBombCard(p->card1, p->card2, p->card3, p->bomb);
}

void KTableCtrl::OnDecToPlayer(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_DECTOPLAYER(json);
    if (!p) return;
    KPlayerCtrl* seat = Seat(p->slot);
    if (!seat) return;
    // The seat has been checked by now, so a bad seat number does not cost a deck card. The card
    // leaves the deck here, before the move to the hand begins.
    if (!KDecCtrl::Instance() || !KDecCtrl::Instance()->PopDecCard()) {
        qCWarning(lcTable) << "DECTOPLAYER on an empty deck, packet dropped";
        return;
    }
    seat->StartRoutine(seat->DecToPlayer(p->cardnum));
}

void KTableCtrl::OnEatPae(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_EAT_PAE(json);
    if (!p || !layout) return;
    const int pos = ScreenPos(p->slot);
    // 광 and 피 serve as the lowest and highest pile number, so a pile added outside that range
    // would be dropped here.
    if (pos < 0 || pos > 1 || p->eatPos < 광 || p->eatPos > 피) {
        qCWarning(lcTable) << "EAT_PAE: seat or pile out of range, packet dropped";
        return;
    }
    switch (p->type) {
        case Matgo::kEatFromFloor:
            if (!layout->Floor(p->floorIndex)) {
                qCWarning(lcTable) << "EAT_PAE: floor out of range, packet dropped";
                return;
            }
            layout->StartRoutine(layout->IEatFromFloor(pos, p->floorIndex, p->cardnum, p->last, p->eatPos));
            break;
        case Matgo::kEatFromHand:
            layout->StartRoutine(layout->IEatFromPlayer(pos, p->cardnum, p->last, p->eatPos));
            break;
        case Matgo::kEatFromOpponent:
            // `pos ^ 1` is the opponent's position. The card is looked for in the opponent's 피
            // pile whatever `eatPos` says, and if it is not there nothing moves and no sound
            // plays.
            if (KPlayerCtrl* other = players[std::size_t(pos ^ 1)]) {
                if (KCardCtrl* card = other->FindEatPae(p->cardnum, 피)) {
                    if (players[std::size_t(pos)]) players[std::size_t(pos)]->SteelFromPlayer(card);
                    WithView<KSoundMgr>([](KSoundMgr& s) { s.Output한장줘(); });
                    if (players[std::size_t(pos)]) players[std::size_t(pos)]->SortMyPae();
                }
            }
            break;
        default:
            break;
    }
    // Brings back the mission view that OnHitFloor hid. This also happens for an unknown type or a
    // card not found, but not for the packets dropped above.
    WithView<KMission>([](KMission& m) { m.Visible(true); });
}

void KTableCtrl::OnFloorEvent(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_FLOOR_EVENT(json);
    if (!p || p->type != 4 || !layout) return;
    const QList<KCardCtrl*> cards = layout->GetFloorCards(p->floor);
    if (!cards.isEmpty()) cards.first()->Effect(5, {0, 0}, {1, 1, 1});
}

void KTableCtrl::OnEventMsg(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_EVENT_MSG(json);
    if (!p) return;
    qCDebug(lcTable).noquote() << "EVENT_MSG:" << p->type;
    // Types from 초단 upwards need nothing but their number. Lower ones also pass the count and the
    // first two characters of the data, one by one: "73" gives "7" and "3", while "7" leaves the
    // second empty.
    if (p->type >= int(EventBox::초단)) {
        WithView<KEventBox>([&](KEventBox& e) { StartRoutine(e.WindowCardOpen(p->type)); });
    } else {
        const QString data = Q(p->data);
        const QString t1 = data.size() >= 1 ? data.mid(0, 1) : QString();
        const QString t2 = data.size() >= 2 ? data.mid(1, 1) : QString();
        WithView<KEventBox>([&](KEventBox& e) { StartRoutine(e.WindowOpen(p->type, t1, t2, p->count)); });
    }
}

void KTableCtrl::OnSelectMsg(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_SELECT_MSG(json);
    if (!p) return;
    constexpr int kGameID = 15, kRematch = 12, kSelectGukjin = 3, kShakeDone = 11;
    // The game id and the rematch question concern no single seat, so they are handled before the
    // seat lookup and work with whatever slot the packet carries.
    if (p->type == kGameID) {
        WithView<KMatgoDebug>([&](KMatgoDebug& d) { d.SetGameID(Q(p->data)); });
        return;
    }
    if (p->type == kRematch) {
        WithView<KMessageBox>([](KMessageBox& m) { m.WindowOpenRematch(); });
        return;
    }
    KPlayerCtrl* seat = Seat(p->slot);
    if (!seat) return;
    if (IsMine(p->slot)) {
        WithView<KMessageBox>([&](KMessageBox& m) { m.WindowOpenSelect(p->type, Q(p->data)); });
        if (p->type == kSelectGukjin) seat->gukjinMoveEnable = true;
    } else if (p->type == kShakeDone) {
        WithView<KMessageBox>([&](KMessageBox& m) { m.WindowOpenSelect(kShakeDone, Q(p->data)); });
    } else {
        WithView<KMessageBox>([&](KMessageBox& m) { m.WindowOpenWaiting(p->type); });
    }
    seat->SetTimer(false);
}

void KTableCtrl::OnGukjinMove(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_GUKJIN_MOVE(json);
    if (!p || p->type != 1) return;
    // pos needs no range check of its own: Seat uses the same mapping and returns nullptr unless
    // the position is 0 or 1.
    const int pos = ScreenPos(p->slot);
    KPlayerCtrl* seat = Seat(p->slot);
    if (!seat) return;
    if (KCardCtrl* card = seat->GetGukjinCard(p->source)) {
        if (p->target < 광 || p->target > 피) return;
        card->StartRoutine(card->GukjinMove(pos, p->source, p->target));
    }
}

void KTableCtrl::OnScoreInfo(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_SCORE_INFO(json);
    if (!p) return;
    if (KPlayerCtrl* seat = Seat(p->slot)) seat->SetScore(*p);
    WithView<KMessageBox>([](KMessageBox& m) { m.WindowCloseWaiting(); });
}

void KTableCtrl::OnFinalScore(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_FINAL_SCORE(json);
    if (!p) return;
    WithView<KMessageBox>([](KMessageBox& m) { m.WindowCloseWaiting(); });
    // The score sheet is given the server seat, not the screen position; without a game slot it is
    // 0.
    const int mine = gameSlot ? gameSlot->slot : 0;
    WithView<KMatgoScore>([&](KMatgoScore& s) { s.WindowOpen(mine, *p); });
}

void KTableCtrl::OnUserMoney(const JsonObject& json) {
    const auto p = readPacket.READ_PT_MATGO_USER_MONEY(json);
    if (!p || (p->type != 0 && p->type != 1)) return;
    KPlayerCtrl* seat = Seat(p->slot);
    if (!seat) return;
    // The sheet of the hand shows what was paid, which the loser's money may cap.
    if (seat->moneyAmount >= 0) {
        // The amount moved is positive both ways: from 10000, type 1 with 12500 gives 2500, and
        // type 0 with 7500 gives 2500 as well. It must be worked out before SetMoney is called
        // with the new amount. A negative old amount offers nothing to compare with, so the sheet
        // is not told.
        const qint64 moved = p->type == 1 ? p->money - seat->moneyAmount : seat->moneyAmount - p->money;
        WithView<KMatgoScore>([moved](KMatgoScore& s) { s.MoneyMoved(double(moved)); });
    }
    seat->SetMoney(p->money, p->type == 1);
}

void KTableCtrl::GameReset() {
    // The banners run on this table: a reset within their seconds ends them here.
    StopAllRoutines();
    WithView<KEventBox>([](KEventBox& e) { e.WindowCloseAll(); });
    if (layout) layout->GameReset();
    for (auto& p : players)
        if (p) p->GameReset();
    WithView<KMission>([](KMission& m) { m.GameReset(); });
    WithView<KMessageBox>([](KMessageBox& m) {
        m.WindowClose();
        m.WindowCloseWaiting();
    });
}

void KTableCtrl::RoomOut() {
    qCDebug(lcTable) << "RoomOut";
    WithView<KMatgoDebug>([](KMatgoDebug& d) { d.LeaveTable(); });
    // The scene manager outlives this screen, so the fade runs on it.
    if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(1, true));
}

void KTableCtrl::PressCpuGameStart() {
    if (layout) layout->Send(writeProtocol.WRITE_PT_MATGO_CPU_GAME(0));
    // Hidden at once, so the button cannot send the request again until a packet shows it anew.
    if (cpuGameButton) cpuGameButton->setVisible(false);
}

}  // namespace cardroom
