// Whole games against the local engine through the real table, played by
// clicks on the hand cards of both seats; at the end of each game the hand
// and the four piles of each seat shown on the table equal the engine's.
#include "TableFixture.h"

#include "engine/Random.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/engine/KMatgoAutoPlayer.h"
#include "gostop/table/KMatgoBoardView.h"
#include "gostop/table/KMatgoHost.h"
#include "gostop/table/KTableCtrl.h"
#include "protocol/JsonObject.h"
#include "protocol/KMatgoReadProtocols.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"
#include "shell/net/Channels.h"
#include "shell/state/GameSlot.h"

#include <QFileInfo>

namespace cardroom::test {
namespace {

using TableGameTest = TableTest;

using Table = TableTest;

struct Shots {
    QString deal, late;
};

// The card a picture of the board view shows: its file is named by the card's number.
int CardShown(const QQuickItem* image) {
    if (!image || !image->isVisible()) return -1;
    bool ok = false;
    const int card = QFileInfo(image->property("source").toUrl().path()).baseName().toInt(&ok);
    return ok ? card : -2;
}

// The developer board view beside the direct game shows the engine's floor
// (each slot's cards, up to four) and the top of its deck.
void ExpectBoardViewShowsTheEngine(SceneDriver& d, const KMatgoHost& host) {
    auto* view = qobject_cast<KMatgoBoardView*>(d.Find("BoardView"));
    ASSERT_TRUE(view && view->debugFloor && view->debugDec);
    const QList<QQuickItem*> places = view->debugFloor->childItems();
    ASSERT_EQ(places.size(), Matgo::KMatgoServer::FLOORTOT);
    for (int i = 0; i < int(places.size()); ++i) {
        const auto& cards = host.engine.floors[std::size_t(i)].cards;
        const QList<QQuickItem*> more = places[i]->childItems();
        std::vector<int> expected, shown;
        for (std::size_t k = 0; k < cards.size() && k <= std::size_t(more.size()); ++k)
            expected.push_back(cards[k].cardnum);
        if (CardShown(places[i]) != -1) shown.push_back(CardShown(places[i]));
        for (QQuickItem* m : more)
            if (places[i]->isVisible() && CardShown(m) != -1) shown.push_back(CardShown(m));
        EXPECT_EQ(shown, expected) << "floor slot " << i;
    }
    const QList<QQuickItem*> deck = view->debugDec->childItems();
    for (int i = 0; i < int(deck.size()); ++i)
        EXPECT_EQ(CardShown(deck[i]),
                  std::size_t(i) < host.engine.dec.size() ? host.engine.dec[std::size_t(i)].cardnum : -1)
            << "deck card " << i;
}

// Plays one game to its final score by clicks; false when it did not end.
bool PlayGame(TableTest& t, SceneDriver& d, KMatgoHost& host, const Shots& shots) {
    bool dealShot = false, lateShot = false;
    for (int frame = 0; frame < 60 * 900 && host.engine.IsPlaying(); ++frame) {
        d.Step();
        for (int p = 0; p < 2; ++p) {
            KPlayerCtrl* seat = qobject_cast<KPlayerCtrl*>(d.Find(QStringLiteral("GostopTable/Layout/Seat%1").arg(p)));
            const QString path = Table::PlayableSlot(seat);
            if (path.isEmpty()) continue;
            // A card in flight over the hand would take the click: wait until the table is at rest.
            bool atRest = false;
            for (QQuickItem* k : d.Find("GostopTable/Layout")->childItems())
                atRest = atRest || qobject_cast<KCardCtrl*>(k);
            if (atRest) continue;
            if (!dealShot && !shots.deal.isEmpty()) {
                dealShot = true;
                d.Screenshot(shots.deal);
                ExpectBoardViewShowsTheEngine(d, host);
            }
            if (!lateShot && !shots.late.isEmpty() && host.engine.dec.size() <= 8)
                ExpectBoardViewShowsTheEngine(d, host);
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
                EXPECT_EQ(Numbers(Seat(seat)->GetEatList(pae)), Table::EngineNumbers(u.Pile(Matgo::EatPae(pae))))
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
TEST_F(TableGameTest, TheDealsCardsAreMadeAFewAFrameWhileTheShuffleSounds) {
    LoadTable(true);
    ASSERT_TRUE(d->RunUntil([&] { return d->Visible("ButtonStart"); }, 5));
    ASSERT_TRUE(d->Click("ButtonStart"));
    // Until both hands are dealt and the deck stands: no frame makes more than two card objects.
    std::size_t cards = Component::FindAll<KCardCtrl>().size();
    std::size_t most = 0;
    for (int frame = 0; frame < 60 * 10 && Layout()->decRoot->Count() < KTableCtrl::kDeckAtDeal; ++frame) {
        d->Step();
        const std::size_t now = Component::FindAll<KCardCtrl>().size();
        most = std::max(most, now > cards ? now - cards : 0);
        cards = now;
    }
    EXPECT_EQ(Layout()->decRoot->Count(), KTableCtrl::kDeckAtDeal);
    EXPECT_LE(most, 2u);
}

TEST_F(TableGameTest, NetworkGamesFromEitherServerSeatEndWithTheServersPiles) {
    for (int mine : {0, 1}) {
        SCOPED_TRACE(mine);
        slot->slot = mine;
        LoadTable(false);
        PlayNetworkGame(mine, std::uint64_t(21 + mine), mine == 1 ? QStringLiteral("gostop_end_network") : QString());
        d.reset();
    }
}

// At 15 frames a second a flipped bonus card's flight outlasts the engine's
// own pause; its acknowledgements must not end the wait for the card turned
// after it, or that card is still in the air when its slot is captured.
TEST_F(TableGameTest, AFlippedBonusCardAtFifteenFramesASecondLeavesTheFloorAsTheEngineHasIt) {
    constexpr double kFrame = 1.0 / 15;
    Random::Instance().Seed(3);
    LoadTable(true);
    auto* host = qobject_cast<KMatgoHost*>(d->Find("GostopTable/Engine"));
    ASSERT_TRUE(host);
    Matgo::KMatgoServer& engine = host->engine;
    engine.dealLayout.clear();
    ASSERT_TRUE(d->RunUntil([&] { return d->Visible("ButtonStart"); }, 5, kFrame));
    ASSERT_TRUE(d->Click("ButtonStart"));
    // The deal is made: the first card turned from the deck is a bonus card.
    auto bonus = std::find_if(engine.dec.begin(), engine.dec.end(),
                              [](const Matgo::MatgoCard& c) { return Matgo::IsBonusCard(c.cardnum); });
    ASSERT_NE(bonus, engine.dec.end()) << "this seed deals a bonus card into the deck";
    for (const auto& f : engine.floors)
        for (const auto& c : f.cards) ASSERT_FALSE(Matgo::IsBonusCard(c.cardnum)) << "and none onto the floor";
    std::rotate(engine.dec.begin(), bonus, bonus + 1);
    const int deckBefore = int(engine.dec.size());

    // Seat 0 plays its first card; the turn ends when seat 1 is asked and the table rests.
    bool played = false;
    const bool turnDone = d->RunUntil(
        [&] {
            const bool atRest = LooseCards() == 0;
            if (!played && atRest && !PlayableSlot(Seat(0)).isEmpty()) {
                played = true;
                EXPECT_TRUE(d->Click(PlayableSlot(Seat(0))));
            }
            return played && atRest && Seat(1)->IsSelecting();
        },
        30, kFrame);
    ASSERT_TRUE(turnDone);
    d->RunFor(1.5, kFrame);
    EXPECT_LT(int(engine.dec.size()), deckBefore - 1) << "the bonus card and the card after it were turned";
    for (int f = 0; f < KTablePostions::kFloorSlots; ++f)
        EXPECT_EQ(Numbers(Layout()->GetFloorCards(f)), Table::EngineNumbers(engine.floors[std::size_t(f)].cards))
            << "floor slot " << f;
    for (int pae = 광; pae <= 피; ++pae)
        EXPECT_EQ(Numbers(Seat(0)->GetEatList(pae)), Table::EngineNumbers(engine.users[0].Pile(Matgo::EatPae(pae))))
            << "pile " << pae;
}

}  // namespace
}  // namespace cardroom::test
