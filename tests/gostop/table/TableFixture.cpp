/*
 * Builds the table scene for the table tests, stands in for its channel, and reads back what is on
 * screen as sorted card numbers. SetUp must run before LoadTable, because the table reaches its
 * GameSlot and its sender through the Channels hooks. Receive feeds packets in, and the table's
 * answers collect in `sent`. PlayNetworkGame swaps that sender for one that writes into a local
 * engine, so packets run in a loop between table and engine until the game ends.
 */
#include "TableFixture.h"

#include "engine/Random.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/engine/KMatgoServer.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"
#include "shell/net/Channels.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <algorithm>

namespace cardroom::test {

void TableTest::SetUp() {
    ClipPlayer::SetCurrent(&clips);
    slot = std::make_unique<GameSlot>();
    slot->sitCount = 2;
    slot->holdemType = HoldemType::Matgo;
    slot->Init();
    slot->slot = 1;
    Channels::Instance().gameSlot = [this](int index) { return index == 0 ? slot.get() : nullptr; };
    Channels::Instance().send = [this](const QString& text, int index) {
        if (index == 0) sent.append(text);
    };
}

void TableTest::TearDown() {
    // The scene goes first, while the clip player, hooks and slot it may use still exist. `d` is
    // declared before those members, so left to the destructor it would go last.
    d.reset();
    ClipPlayer::SetCurrent(nullptr);
    Channels::Reset();
    ProjectInfo::Instance().directGame = false;
}

// The asserts return only from this function, so the calling test runs on after a failed load. To
// load a second time, reset `d` first: the assignment builds the new driver before it destroys the
// old one.
void TableTest::LoadTable(bool direct, QSize size) {
    ProjectInfo::Instance().directGame = direct;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->LoadSource("import QtQuick\nimport Cardroom.Gostop\nItem { KTableCtrlPanel {} }\n", size));
    d->Step(2);
    ASSERT_TRUE(Table() && Layout() && Seat(0) && Seat(1));
    // Only network play needs the room packet to fill the seats. With `slot->slot` at 1, its slot
    // 1 shows at screen seat 0 and its slot 0 at screen seat 1.
    if (!direct)
        Receive(R"({"protocol":43,"tot":2,"slot1":0,"name1":"한강러버","money1":830500.7,"avata1":2,"ready1":0,"r1":0,)"
                R"("slot2":1,"name2":"달빛","money2":1250000,"avata2":1,"ready2":0,"r2":0})");
}

KTableCtrl* TableTest::Table() const {
    return qobject_cast<KTableCtrl*>(d->Find("GostopTable"));
}

KTablePostions* TableTest::Layout() const {
    return qobject_cast<KTablePostions*>(d->Find("GostopTable/Layout"));
}

KPlayerCtrl* TableTest::Seat(int position) const {
    return qobject_cast<KPlayerCtrl*>(d->Find(QStringLiteral("GostopTable/Layout/Seat%1").arg(position)));
}

void TableTest::Receive(const std::string& text) {
    Table()->ReadPacketUpdate(QString::fromStdString(text), 0);
}

// Sorting makes comparisons ignore stacking order, while duplicates stay: cards 14, 12, 13 read as
// 12, 13, 14.
std::vector<int> TableTest::Numbers(const QList<KCardCtrl*>& cards) {
    std::vector<int> out;
    for (const KCardCtrl* c : cards) out.push_back(c->cardNum);
    std::sort(out.begin(), out.end());
    return out;
}

// Counts direct children of the layout only. Cards held deeper, in a hand, pile or deck, do not
// count, so 0 means the table is at rest.
int TableTest::LooseCards() const {
    int n = 0;
    for (QQuickItem* k : Layout()->childItems())
        if (qobject_cast<KCardCtrl*>(k)) ++n;
    return n;
}

KMatgoDebug* TableTest::Debug() const {
    return qobject_cast<KMatgoDebug*>(d->Find("GostopTable/GameLog"));
}

int TableTest::Frames(FrameAction action) const {
    KMatgoDebug* log = Debug();
    // -1 keeps a missing log apart from a log without such a frame.
    if (!log) return -1;
    return int(std::count_if(log->frameDatas.begin(), log->frameDatas.end(),
                             [&](const KMatgoDebug::FrameData& f) { return f.action == int(action); }));
}

// Empty when the seat is not being asked or no visible slot has an enabled button, so callers can
// poll it every frame.
QString TableTest::PlayableSlot(KPlayerCtrl* seat) {
    if (!seat->IsSelecting()) return {};
    for (KCardCtrl* s : seat->HandSlots()) {
        QQuickItem* b = s->Child(u"Button");
        if (s->isVisible() && b && b->isEnabled())
            return QStringLiteral("GostopTable/Layout/Seat%1/MyRoot/%2").arg(seat->index).arg(s->objectName());
    }
    return {};
}

std::vector<int> TableTest::EngineNumbers(const std::vector<Matgo::MatgoCard>& cards) {
    std::vector<int> out;
    for (const Matgo::MatgoCard& c : cards) out.push_back(c.cardnum);
    std::sort(out.begin(), out.end());
    return out;
}

void TableTest::PlayNetworkGame(int mine, std::uint64_t seed, const QString& shot) {
    Random::Instance().Seed(seed);
    Matgo::KMatgoServer server;
    server.SetDirectGame(true);  // its packets as texts in its queue, which this test carries
    server.dealLayout.clear();
    Matgo::KMatgoAutoPlayer other(server, seed + 1000);
    // The automatic player takes the seat that is not mine: `mine` 1 gives {true, false}. It
    // reports no animations because the sender below acknowledges for both seats.
    other.plays = {mine != 0, mine != 1};
    other.reportsAnimations = false;
    // The server side of the seam: this client's acknowledgement of a step
    // stands for the other client's as well (which would name the other
    // screen position), and the deal's acknowledgement is both seats'.
    Channels::Instance().send = [&](const QString& text, int) {
        const std::string t = text.toStdString();
        const std::optional<JsonObject> p = ParsePacket(t);
        const auto id = p ? Matgo::Protocol(PacketNumber(*p)) : Matgo::Protocol{};
        if (id == Matgo::Protocol::PT_MATGO_ACTION_DONE || id == Matgo::Protocol::PT_MATGO_GIVE_CARD_DONE) {
            server.WriteAll(KMatgoWriteProtocols{}.WRITE_PT_MATGO_ACTION_DONE(0));
            server.WriteAll(KMatgoWriteProtocols{}.WRITE_PT_MATGO_ACTION_DONE(1));
        } else {
            server.WriteAll(t);
        }
    };
    // The sender above refers to the local `server`, so it must be replaced on every exit,
    // including a failed assert. Declared after `server`, this object is destroyed before it. The
    // new lambda copies the pointer, as the Restore object itself is about to vanish.
    struct Restore {
        TableTest* t;
        ~Restore() {
            Channels::Instance().send = [t = t](const QString& text, int) { t->sent.append(text); };
        }
    } restore{this};
    // A server deals each client its own hand first; the engine lists seat 0's first.
    auto pump = [&] {
        server.DeliverFrame([&](const std::string& text) {
            const std::optional<JsonObject> p = ParsePacket(text);
            const bool isDeal = p && Matgo::Protocol(PacketNumber(*p)) == Matgo::Protocol::PT_MATGO_GIVECARDS;
            const auto deal = isDeal ? KMatgoReadProtocols{}.READ_PT_MATGO_GIVECARDS(*p) : std::nullopt;
            if (!deal || mine == 0) return Receive(text);
            const QStringList cards = QString::fromStdString(deal->cards).split(u',', Qt::SkipEmptyParts);
            // For seat 1 the two hands of ten change places: a0..a9,b0..b9, becomes b0..b9,a0..a9,
            // with the closing comma put back after the split dropped it. `first` remains a server
            // seat number.
            const QString mineFirst = (cards.mid(10) + cards.mid(0, 10)).join(u',') + u',';
            Receive(KMatgoWriteProtocols{}.WRITE_PT_MATGO_GIVECARDS(deal->first, mineFirst.toStdString(), deal->floor,
                                                                    deal->mission));
        });
    };

    server.PressGameStart();
    // The bound of 54,000 frames turns a stalled game into a failed assert instead of an endless
    // loop.
    for (int frame = 0; frame < 60 * 900 && server.IsPlaying(); ++frame) {
        d->Step();
        pump();
        bool flying = false;
        for (QQuickItem* k : Layout()->childItems()) flying = flying || qobject_cast<KCardCtrl*>(k);
        // A card in flight could lie over the hand and take the click, so no slot is offered until
        // the layout holds no loose card.
        const QString path = flying ? QString() : PlayableSlot(Seat(0));
        if (!path.isEmpty()) {
            ASSERT_TRUE(d->Click(path));
        }
    }
    ASSERT_FALSE(server.IsPlaying()) << "the game ends";
    // The condition never holds, so this runs its full 2 seconds. Unlike RunFor it keeps pumping,
    // so the last packets arrive and their cards land before the piles are read.
    d->RunUntil(
        [&] {
            pump();
            return false;
        },
        2);
    for (int seat = 0; seat < 2; ++seat) {
        // Engine piles go by server seat and views by screen position: with `mine` 1, server seat
        // 1 is compared with screen seat 0.
        KPlayerCtrl* view = Seat(slot->GetRealSlot(seat));
        for (int pae = 광; pae <= 피; ++pae)
            EXPECT_EQ(Numbers(view->GetEatList(pae)),
                      EngineNumbers(server.users[std::size_t(seat)].Pile(Matgo::EatPae(pae))))
                << "server seat " << seat << " pile " << pae;
    }
    // Only my own hand is compared, since the other one shows backs without numbers.
    std::vector<int> hand(server.users[std::size_t(mine)].myPae.begin(), server.users[std::size_t(mine)].myPae.end());
    std::sort(hand.begin(), hand.end());
    EXPECT_EQ(Numbers(Seat(0)->GetEatList(-1)), hand) << "my hand";
    if (!shot.isEmpty()) d->Screenshot(shot);
}

}  // namespace cardroom::test
