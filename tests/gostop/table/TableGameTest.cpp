// Whole games against the local engine through the real table, played by
// clicks on the hand cards of both seats; at the end of each game the hand
// and the four piles of each seat shown on the table equal the engine's.
#include "TableFixture.h"

#include "engine/Random.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/table/KMatgoHost.h"
#include "poker/TableChannel.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"
#include "shell/state/GameSlot.h"

#include <QFileInfo>

namespace cardroom::test {
namespace {

using TableGameTest = TableTest;

std::vector<int> EngineNumbers(const std::vector<Matgo::MatgoCard>& cards) {
    std::vector<int> out;
    for (const Matgo::MatgoCard& c : cards) out.push_back(c.cardnum);
    std::sort(out.begin(), out.end());
    return out;
}

// The first pressable hand slot of a seat whose turn it is, as a path to click.
QString PlayableSlot(KPlayerCtrl* seat) {
    if (!seat->IsSelecting()) return {};
    for (KCardCtrl* s : seat->HandSlots()) {
        QQuickItem* b = s->Child(u"Button");
        if (s->isVisible() && b && b->isEnabled())
            return QStringLiteral("GostopTable/Layout/Seat%1/MyRoot/%2").arg(seat->index).arg(s->objectName());
    }
    return {};
}

struct Shots {
    QString deal, late;
};

// Plays one game to its final score by clicks; false when it did not end.
bool PlayGame(TableTest& t, SceneDriver& d, KMatgoHost& host, const Shots& shots) {
    bool dealShot = false, lateShot = false;
    for (int frame = 0; frame < 60 * 900 && host.engine.IsPlaying(); ++frame) {
        d.Step();
        for (int p = 0; p < 2; ++p) {
            KPlayerCtrl* seat = qobject_cast<KPlayerCtrl*>(d.Find(QStringLiteral("GostopTable/Layout/Seat%1").arg(p)));
            const QString path = PlayableSlot(seat);
            if (path.isEmpty()) continue;
            // A card in flight over the hand would take the click: wait until the table is at rest.
            bool atRest = false;
            for (QQuickItem* k : d.Find("GostopTable/Layout")->childItems())
                atRest = atRest || qobject_cast<KCardCtrl*>(k);
            if (atRest) continue;
            if (!dealShot && !shots.deal.isEmpty()) {
                dealShot = true;
                d.Screenshot(shots.deal);
            }
            if (!lateShot && !shots.late.isEmpty() && host.engine.dec.size() <= 8) {
                lateShot = true;
                d.Screenshot(shots.late);
            }
            if (!d.Click(path)) return false;
        }
    }
    Q_UNUSED(t);
    return !host.engine.IsPlaying();
}

TEST_F(TableGameTest, WholeGamesByClicksEndWithThePilesTheEngineHolds) {
    Random::Instance().Seed(7);
    LoadTable(true);
    auto* host = qobject_cast<KMatgoHost*>(d->Find("GostopTable/Engine"));
    ASSERT_TRUE(host);
    host->engine.dealLayout.clear();

    for (int game = 0; game < 6; ++game) {
        if (game == 3) {
            d->Resize({720, 1280});
            d->Step(2);
        }
        ASSERT_TRUE(d->RunUntil([&] { return d->Visible("ButtonStart"); }, 5)) << "game " << game;
        ASSERT_TRUE(d->Click("ButtonStart"));
        const bool wide = game < 3;
        const Shots shots = game == 0   ? Shots{"gostop_deal_wide", "gostop_late_wide"}
                            : game == 3 ? Shots{"gostop_deal_upright", "gostop_late_upright"}
                                        : Shots{};
        ASSERT_TRUE(PlayGame(*this, *d, *host, shots)) << "game " << game << (wide ? " wide" : " upright");
        // Let the last flights land before reading the piles (the score sheet shows 8 s).
        d->RunFor(2);
        for (int seat = 0; seat < 2; ++seat) {
            const Matgo::MUser& u = host->engine.users[std::size_t(seat)];
            for (int pae = 광; pae <= 피; ++pae)
                EXPECT_EQ(Numbers(Seat(seat)->GetEatList(pae)), EngineNumbers(u.Pile(Matgo::EatPae(pae))))
                    << "game " << game << " seat " << seat << " pile " << pae;
            std::vector<int> hand(u.myPae.begin(), u.myPae.end());
            std::sort(hand.begin(), hand.end());
            EXPECT_EQ(Numbers(Seat(seat)->GetEatList(-1)), hand) << "game " << game << " seat " << seat << " hand";
        }
        EXPECT_EQ(LooseCards(), 0);
        if (game == 2) d->Screenshot("gostop_end_wide");
        // The score sheet closes by itself and ends the game; the table clears for the next.
        ASSERT_TRUE(d->RunUntil([&] { return Layout()->decRoot->Count() == 0; }, 10));
        for (int f = 0; f < KTablePostions::kFloorSlots; ++f) EXPECT_EQ(Layout()->GetFloorCardsCount(f), 0);
        for (int p = 0; p < 2; ++p) EXPECT_EQ(Seat(p)->GetMyPaeCount() + Seat(p)->GetEatList(피).size(), 0);
    }
    EXPECT_TRUE(QFileInfo(d->Screenshot("gostop_reset_upright")).exists());
}

// Network play through the channel seam from either server seat: the engine
// is the game server, an automatic player takes the other seat (and reports
// the other client's animations), and I play my hand by clicks.
TEST_F(TableGameTest, NetworkGamesFromEitherServerSeatEndWithTheServersPiles) {
    for (int mine : {0, 1}) {
        SCOPED_TRACE(mine);
        Random::Instance().Seed(std::uint64_t(21 + mine));
        slot->slot = mine;
        Matgo::KMatgoServer server;
        server.SetDirectGame(true);  // its packets as texts in its queue, which this test carries
        server.dealLayout.clear();
        Matgo::KMatgoAutoPlayer other(server, std::uint64_t(5 + mine));
        other.plays = {mine != 0, mine != 1};
        other.reportsAnimations = false;
        LoadTable(false);
        // The server side of the seam: this client's acknowledgement of a step
        // stands for the other client's as well (which would name the other
        // screen position), and the deal's acknowledgement is both seats'.
        TableChannel::Instance().send = [&](int, const QString& text) {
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
        // A server deals each client its own hand first; the engine lists seat 0's first.
        auto pump = [&] {
            server.DeliverFrame([&](const std::string& text) {
                const std::optional<JsonObject> p = ParsePacket(text);
                const bool isDeal = p && Matgo::Protocol(PacketNumber(*p)) == Matgo::Protocol::PT_MATGO_GIVECARDS;
                const auto deal = isDeal ? KMatgoReadProtocols{}.READ_PT_MATGO_GIVECARDS(*p) : std::nullopt;
                if (!deal || mine == 0) return Receive(text);
                const QStringList cards = QString::fromStdString(deal->cards).split(u',', Qt::SkipEmptyParts);
                const QString mineFirst = (cards.mid(10) + cards.mid(0, 10)).join(u',') + u',';
                Receive(KMatgoWriteProtocols{}.WRITE_PT_MATGO_GIVECARDS(deal->first, mineFirst.toStdString(),
                                                                        deal->floor, deal->mission));
            });
        };

        server.PressGameStart();
        for (int frame = 0; frame < 60 * 900 && server.IsPlaying(); ++frame) {
            d->Step();
            pump();
            bool flying = false;
            for (QQuickItem* k : Layout()->childItems()) flying = flying || qobject_cast<KCardCtrl*>(k);
            const QString path = flying ? QString() : PlayableSlot(Seat(0));
            if (!path.isEmpty()) {
                ASSERT_TRUE(d->Click(path));
            }
        }
        ASSERT_FALSE(server.IsPlaying()) << "the game ends";
        d->RunUntil(
            [&] {
                pump();
                return false;
            },
            2);
        for (int seat = 0; seat < 2; ++seat) {
            KPlayerCtrl* view = Seat(slot->GetRealSlot(seat));
            for (int pae = 광; pae <= 피; ++pae)
                EXPECT_EQ(Numbers(view->GetEatList(pae)),
                          EngineNumbers(server.users[std::size_t(seat)].Pile(Matgo::EatPae(pae))))
                    << "server seat " << seat << " pile " << pae;
        }
        std::vector<int> hand(server.users[std::size_t(mine)].myPae.begin(),
                              server.users[std::size_t(mine)].myPae.end());
        std::sort(hand.begin(), hand.end());
        EXPECT_EQ(Numbers(Seat(0)->GetEatList(-1)), hand) << "my hand";
        if (mine == 1) d->Screenshot("gostop_end_network");
        TableChannel::Instance().send = [this](int, const QString& text) { sent.append(text); };
        d.reset();
    }
}

}  // namespace
}  // namespace cardroom::test
