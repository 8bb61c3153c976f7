/*
 * Builds a nine-seat table for the card and chip tests. SetUp fixes the random seed, settings and
 * sounds; Load then creates the scene, chip roots, seats with their card nodes, and last the deal
 * and pot objects, which reach the seats through callbacks into the fixture. Everything works on
 * the one GameSlot, so its fields must be filled before the seats are made.
 */
#include "CardTable.h"

#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "engine/stage/Stage3D.h"
#include "poker/cards/CardDeal.h"
#include "poker/cards/CommunityCards.h"
#include "poker/cards/LnCardCtrl.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/chips/PotChips.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

#include <QtMath>

namespace cardroom::test {

namespace {
constexpr int kSeats = 9;
constexpr int kStacks = 5;
}  // namespace

// Copies cardTot once, so the slot must already hold the right count. The result of Bind is kept
// for Load to assert on.
TableSeat::TableSeat(int i, GameSlot& s, QQuickItem* panel) : index(i), slot(s) {
    cards.gameSlot = &slot;
    cards.index = i;
    cards.cardTot = slot.cardTot;
    cards.loaded = cards.Bind(panel);
}

// Null while the slot has no player chip root; the methods below check for that, whereas Load
// dereferences the result directly.
LnPlayerChipCtrl* TableSeat::Stack(int k) const {
    return slot.playerChipRoot ? slot.playerChipRoot->GetChipCtrl(index, k) : nullptr;
}

// The bet is recorded even when there is no stack to show it. Bets of 100 and then 50 leave both
// in puts, lastBet at 50, and all the money added to stack 0.
void TableSeat::PutChip(double money) {
    puts.append(money);
    lastBet = money;
    if (LnPlayerChipCtrl* s = Stack(0)) s->AddMoney(money);
}

double TableSeat::GetTotalChipMoney() const {
    double t = 0;
    for (int k = 0; k < kStacks; ++k)
        if (LnPlayerChipCtrl* s = Stack(k)) t += s->GetMoney();
    return t;
}

// All stacks holding money head for the one dealer anchor chosen by stage; without that anchor
// nothing moves.
void TableSeat::ChipsToDealer(int stage) {
    LnPlayerChipCtrl* anchor = slot.dealerChipRoot ? slot.dealerChipRoot->GetChipCtrl(0, stage) : nullptr;
    if (!anchor) return;
    for (int k = 0; k < kStacks; ++k)
        if (LnPlayerChipCtrl* s = Stack(k); s && s->GetMoney() > 0)
            s->Run(s->Move(anchor->Anchor()->worldPosition(), false));
}

void CardTableTest::SetUp() {
    PokerTest::SetUp();
    Random::Instance().Seed(7);
    MyInfo::envInfo().cardFrontDeck = 0;
    MyInfo::envInfo().cardBackDeck = 0;
    MyInfo::envInfo().cardGiveSpeed = 0;
    ProjectInfo::Instance().orientation = Orientation::Landscape;
    ProjectInfo::Instance().codeName.clear();
    auto& sounds = ResourcePackManager::Instance().AddResourcePack("Sounds");
    for (const char* clip : {"carddeal", "flipcard", "turncard", "rivercard", "chip2", "paper"})
        sounds.AddSound({clip, QUrl(QStringLiteral("file:///sounds/%1.wav").arg(clip))});
}

void CardTableTest::TearDown() {
    // The deal and pot callbacks reach into the seats, and the seats use panels and nodes of the
    // scene, so the scene goes last.
    deal.reset();
    pot.reset();
    seats.clear();
    d.reset();
    PokerTest::TearDown();
}

// Seats lie on an ellipse 40 degrees apart, with reach scaling the distance from the centre. In
// landscape at reach 1, seat 4 is at -90 degrees, giving (0, 0, -10), and seat 5 at -50 degrees,
// giving about (11.9, 0, -7.7). Needs a loaded scene, since the root's shape picks the radii.
QVector3D CardTableTest::SeatPosition(int i, float reach) const {
    const bool portrait = d->Root()->height() > d->Root()->width();
    const float rx = portrait ? 9.5f : 18.5f, rz = portrait ? 17.5f : 10;
    // Screen seat 4 sits nearest the camera; the others go round from it.
    const double a = qDegreesToRadians(-90.0 + (i - 4) * 360.0 / kSeats);
    return {float(std::cos(a)) * rx * reach, 0, float(std::sin(a)) * rz * reach};
}

// A failed ASSERT_TRUE returns from this function only, leaving the members set further down
// unfilled.
void CardTableTest::Load(QSize size, int me) {
    GameSlot& gs = Slot();
    gs.sitCount = kSeats;
    gs.mainSlot = 4;
    gs.slot = me;
    gs.cardTot = gs.holdemType == HoldemType::Omaha || gs.holdemType == HoldemType::ShortDeck ? 4 : 2;
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->Load(QUrl::fromLocalFile(POKER_TEST_SCENES "/CardTable.qml"), size));
    stage = qobject_cast<Stage3D*>(d->Find("Stage"));
    ASSERT_TRUE(stage);
    stage->setProperty("assetBase", QUrl::fromLocalFile(AssetDirectory()).toString());
    board = qobject_cast<CommunityCards*>(d->Find("Board"));
    ASSERT_TRUE(board);
    d->Step();  // the pack fillers start

    QList<QVector3D> seatBases;
    for (int i = 0; i < kSeats; ++i) seatBases.append(SeatPosition(i, 0.74f));
    // Must precede the seat loop, which asks every stack for its anchor.
    const ChipRoots chips = MakeChipRoots(*stage, d->Root(), gs, kStacks, 5, seatBases, 1.6f);
    playerChips = chips.player;
    dealerChips = chips.dealer;

    for (int i = 0; i < kSeats; ++i) {
        auto* panel = d->Find(QStringLiteral("Seat%1").arg(i));
        ASSERT_TRUE(panel);
        seats.push_back(std::make_unique<TableSeat>(i, gs, panel));
        TableSeat& s = *seats.back();
        ASSERT_TRUE(s.cards.loaded);
        for (int k = 0; k < kStacks; ++k) {
            auto* root = new Node3D(stage);
            stage->addNode(root);
            root->setWorldPosition(s.Stack(k)->Anchor()->worldPosition());
            s.Stack(k)->SetRoot(root);
        }
        // The dealt cards, made once: at rest outwards of their anchor.
        for (int k = 0; k < gs.cardTot; ++k) {
            auto* node = new Node3D(stage);
            node->setShape(Node3D::Shape::Picture);
            node->setSize({1.6, 2.24});
            stage->addNode(node);
            // With at most four cards and five stacks the minimum is k itself, so each card starts
            // from its own stack's anchor.
            const QVector3D rest = s.Stack(std::min(k, kStacks - 1))->Anchor()->worldPosition();
            // Pushes the card 8 units straight away from the table centre: an anchor at (0, 0, -7)
            // gives (0, 0, -15).
            node->setWorldPosition(rest + rest.normalized() * 8);
            node->setEulerAngles({-90, 0, 0});
            node->setShown(false);
            auto* card = new LnCardCtrl(node);
            card->GetStartPos();
            s.cards.cardCtrl.append(card);
        }
    }
    deal = std::make_unique<CardDeal>();
    deal->gameSlot = &gs;
    deal->decPos = stage->findChild<Node3D*>("Deck");
    deal->seatAt = [this](int i) -> DealSeat* { return SeatAtScreen(i); };
    pot = std::make_unique<PotChips>();
    pot->gameSlot = &gs;
    pot->seatAt = deal->seatAt;
    // Reads dealerRound at each call, so a test can change the round after Load.
    pot->cardRound = [this] { return dealerRound; };
    pot->loadDone = true;
    // The pot uses the dealer's own stack controllers, not separate ones.
    for (int k = 0; k < kStacks; ++k) pot->chipCtrl[std::size_t(k)] = dealerChips->GetChipCtrl(0, k);
    PlacePanels();
}

void CardTableTest::PlacePanels() {
    // Layout comes before project so that the panel positions follow the current stage size.
    stage->Layout();
    for (int i = 0; i < kSeats; ++i) {
        QQuickItem* panel = d->Find(QStringLiteral("Seat%1").arg(i));
        const QPointF p = stage->project(SeatPosition(i, 1.08f));
        // Centres the panel on the projected point: a 100 by 60 panel at (400, 300) gets its
        // corner at (350, 270).
        panel->setPosition(p - QPointF(panel->width() / 2, panel->height() / 2));
    }
}

}  // namespace cardroom::test
