/*
 * Checks chips from the conversion of an amount into faces up to the pot being handed to its
 * winners. The conversions are tested alone, without a scene; the other tests load the table,
 * because dropped chips are physics bodies that fall, settle and get frozen. Bets go onto seat
 * stacks, `ChipToDealer` sweeps them into a pile for the stage, and `ChipToPlayer` sends the piles
 * on. These moves take about half a second each, so tests run the scene a little longer before
 * they look at the result.
 */
#include "cards/CardTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/chips/BaChipPack.h"
#include "poker/chips/BaChipsCtrl.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/LnTween.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/chips/PotChips.h"

#include <array>
#include <limits>

namespace cardroom::test {
namespace {

TEST(ChipFacesTest, AnAmountBecomesItsDigitsInChipsSmallestFirst) {
    struct Case {
        double money;
        std::vector<int> entries;
    };
    // Each digit gives as many entries as its value, numbered by its place from the right. So 1500
    // gives five 2s and one 3. Places past the last face share entry 5, so 2,500,000 shows 5 + 2 =
    // 7 of them. In 12.5 the 5 is at place 0 and the point takes place 1, which moves the 2 and
    // the 1 to places 2 and 3. A minus sign adds nothing.
    const std::vector<Case> cases = {
        {0, {}},
        {1500, {2, 2, 2, 2, 2, 3}},
        {3245, {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3, 3}},
        {1000000, {5}},
        {2500000, {5, 5, 5, 5, 5, 5, 5}},
        {12.5, {0, 0, 0, 0, 0, 2, 2, 3}},  // the decimal point's place counts, as the text reads
        {-30, {1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(CasinoChipEntries(c.money), c.entries) << c.money;
    BaChipPack pack;
    for (int i = 0; i < 6; ++i) pack.totalChip.append(QUrl(QStringLiteral("file:///c%1.png").arg(i)));
    EXPECT_EQ(pack.ConvertToSpriteCasino(1500).last(), pack.totalChip[3]);
    // This lookup takes a single chip value, not an amount to split. A 5, which is none of the
    // values 10 to 10,000, gets the last face.
    for (auto [m, e] : std::vector<std::pair<int, int>>{{0, 0}, {10, 1}, {100, 2}, {1000, 3}, {10000, 4}, {5, 5}})
        EXPECT_EQ(pack.GetToSprite(m), pack.totalChip[e]) << m;
}

TEST(ChipFacesTest, TheThreeColourSetShowsOneStackPerDigit) {
    BaChipPack pack;
    auto faces = [](const QString& colour) {
        QList<QUrl> f;
        for (int d = 1; d <= 9; ++d) f.append(QUrl(QStringLiteral("file:///%1%2.png").arg(colour).arg(d)));
        return f;
    };
    pack.yellowChip = faces(QStringLiteral("y"));
    pack.greenChip = faces(QStringLiteral("g"));
    pack.redChip = faces(QStringLiteral("r"));
    // The faces for 1 to 9 sit at indices 0 to 8, so a digit is looked up one lower. From the
    // right, 30407 gives 7 as yellow[6], no tens, 4 as red[3], no thousands and 3 as red[2].
    const QList<QUrl> shown = pack.ConvertToSprite(30407.9);
    EXPECT_EQ(shown, (QList<QUrl>{pack.yellowChip[6], pack.redChip[3], pack.redChip[2]}))
        << "the fraction and the zero digits show nothing; places above the tens are red";
    EXPECT_TRUE(pack.ConvertToSprite(0).isEmpty());
    EXPECT_TRUE(pack.ConvertToSprite(std::numeric_limits<double>::infinity()).isEmpty());

    struct Case {
        double money;
        std::array<int, 4> digits;
    };
    // Only the four lowest digits are returned, units first, so the 5 of 54321 is dropped.
    // Fraction and sign are ignored, and a value that is not a number gives zeros.
    for (const Case& c : std::vector<Case>{{54321, {1, 2, 3, 4}},
                                           {7.9, {7, 0, 0, 0}},
                                           {-250, {0, 5, 2, 0}},
                                           {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0}}}) {
        // Starting from -1 shows up an output that was never written, since 0 is a valid digit.
        std::array<int, 4> b{-1, -1, -1, -1};
        BaChipPack::ConvertTo(c.money, b[0], b[1], b[2], b[3]);
        EXPECT_EQ(b, c.digits) << c.money;
    }
    EXPECT_EQ(BaChipPack::ConvertToChar('7'), 7);
    EXPECT_EQ(BaChipPack::ConvertToChar('.'), 0);
}

class ChipStackTest : public CardTableTest {
protected:
    LnPlayerChipCtrl* Stack() { return seats[0]->Stack(0); }
    // A stack without a root gives -1, which keeps it apart from a root that holds no chips.
    int Chips(LnPlayerChipCtrl* s) { return s->GetChipRoot() ? int(s->GetChipRoot()->childNodes().size()) : -1; }
};

TEST_F(ChipStackTest, ChipsDropAtMostTenAtATimeSettleAndFreeze) {
    Load();
    LnPlayerChipCtrl* s = Stack();
    s->AddMoney(0);
    EXPECT_EQ(Chips(s), 0);
    s->AddMoney(1999);  // 28 faces
    ASSERT_EQ(Chips(s), 10);
    const auto dropped = s->GetChipRoot()->childNodes();
    for (int i = 0; i < 10; ++i)  // the ten largest of 9 + 90 + 900 + 1,000, the 1,000 on top
        EXPECT_EQ(dropped[i]->front(), s->chipPack->totalChip[i < 9 ? 2 : 3]) << i;
    // The chips need simulated time to fall and go to sleep; before that they are still moving
    // bodies.
    d->RunFor(2);
    for (Node3D* chip : s->GetChipRoot()->childNodes()) {
        EXPECT_FALSE(chip->body()->IsAwake()) << "settled";
        EXPECT_LT(chip->position().y(), 3.0f);
    }
    s->AddMoney(1);
    // The faces come from the new total and not from the 1 that was added: 2,000 is two thousand
    // chips, laid on the ten already there.
    EXPECT_EQ(Chips(s), 12) << "the first chips stay, two more show the new 2,000";
    EXPECT_DOUBLE_EQ(s->GetMoney(), 2000);
    s->FreezeChips();
    for (Node3D* chip : s->GetChipRoot()->childNodes()) {
        EXPECT_TRUE(chip->body()->kinematic());
        EXPECT_FALSE(chip->body()->colliderEnabled());
    }
}

// Chips frozen before they land, by the stack or one by one, lie in a low
// heap rather than hang in a column over the seats.
TEST_F(ChipStackTest, ChipsFrozenBeforeTheyLandLieInAHeap) {
    Load();
    // Freezing stops the physics, so a chip caught in mid-air would stay there. The height limit
    // of 1 shows that the chips were brought down as well.
    auto expectLow = [&](LnPlayerChipCtrl* s, const char* what) {
        ASSERT_EQ(Chips(s), 10) << what;
        for (Node3D* chip : s->GetChipRoot()->childNodes()) {
            EXPECT_LT(chip->position().y(), 1.0f) << what;
            EXPECT_TRUE(chip->body()->kinematic()) << what;
        }
    };
    LnPlayerChipCtrl* s = Stack();
    s->AddMoney(1999);
    s->FreezeChips();
    expectLow(s, "frozen at once");

    LnPlayerChipCtrl* other = seats[1]->Stack(0);
    other->AddMoney(1999);
    // Here the bodies are frozen one at a time behind the stack's back, so `Move` is what has to
    // bring the chips down.
    for (Node3D* chip : other->GetChipRoot()->childNodes()) chip->body()->setKinematic(true);
    other->Run(other->Move({0, 0, 0}, false));
    d->Step();
    expectLow(other, "flying");
}

TEST_F(ChipStackTest, AStackShowsItsLargestChipsOnTopAndEachHandsPotStartsFromNothing) {
    Load();
    // Chips are added from small to large, so the last child is the one on top.
    auto top = [&](LnPlayerChipCtrl* s) { return s->GetChipRoot()->childNodes().last()->front(); };
    const std::pair<double, int> cases[] = {{29600, 4}, {500, 2}, {1999, 3}, {9876543210.0, 5}};
    for (auto [money, entry] : cases) {
        LnPlayerChipCtrl* s = seats[1]->Stack(0);
        s->Clear();
        auto* root = new Node3D(stage);
        stage->addNode(root);
        // An empty root for each amount means that `top` sees the chips of that amount alone.
        s->SetRoot(root);
        s->AddMoney(money);
        EXPECT_EQ(top(s), s->chipPack->totalChip[entry]) << money;
    }
    pot->SetLocated3D(0, 17650);
    pot->Reset();
    pot->SetLocated3D(0, 500);
    // If the old 17,650 were kept, the total would be 18,150 and a ten-thousand chip would lie on
    // top. With 500 alone it is a hundred chip.
    EXPECT_EQ(pot->chipCtrl[0]->GetMoney(), 500) << "the last hand's pot is not added in";
    EXPECT_EQ(top(pot->chipCtrl[0]), pot->chipCtrl[0]->chipPack->totalChip[2]);
}

TEST_F(ChipStackTest, AStackMovedAwayComesHomeEmptyOrIsGone) {
    Load();
    LnPlayerChipCtrl* s = Stack();
    const QVector3D home = s->startChipPos;
    s->AddMoney(300);
    s->Run(s->Move({0, 0, 0}, false));
    // Half-way through the flight the root should be nearer the centre than its home, with the
    // chips still around it.
    d->RunFor(0.25);
    EXPECT_LT(s->GetChipRoot()->worldPosition().length(), home.length()) << "on its way";
    for (Node3D* chip : s->GetChipRoot()->childNodes())
        EXPECT_LT((chip->worldPosition() - s->GetChipRoot()->worldPosition()).length(), 3.0f)
            << "the chips, still falling when it left, fly with it";
    d->RunFor(0.3);
    EXPECT_EQ(Chips(s), 0);
    EXPECT_DOUBLE_EQ(s->GetMoney(), 0);
    EXPECT_EQ(s->GetChipRoot()->worldPosition(), home);

    s->AddMoney(300);
    // The second argument decides what happens on arrival: with false the root returns home empty,
    // with true it is removed and `GetChipRoot` gives null.
    s->Run(s->Move({0, 0, 0}, true));
    d->RunFor(0.6);
    EXPECT_EQ(s->GetChipRoot(), nullptr);
    // These calls must all cope with a stack that has lost its root.
    s->FreezeChips();
    s->AdoptScale();
    s->Run(s->Move({1, 0, 0}, false));  // without a root: nothing
    d->Step();
}

TEST_F(ChipStackTest, TheGridFindsItsAnchorsByNameAndAPushDriftsTheDrop) {
    Load();
    // Seats and stacks count from 0 while the anchors are named from 1, so (8, 4) is anchor "5"
    // under "9". That is the last of the grid, and one step further on either index gives null.
    EXPECT_EQ(playerChips->GetChipCtrl(8, 4)->Anchor()->objectName(), "5");
    EXPECT_EQ(playerChips->GetChipCtrl(8, 4)->Anchor()->parentNode()->objectName(), "9");
    EXPECT_EQ(playerChips->GetChipCtrl(9, 0), nullptr);
    EXPECT_EQ(playerChips->GetChipCtrl(0, 5), nullptr);
    EXPECT_EQ(playerChips->GetChipCtrl(-1, 0), nullptr);
    LnPlayerChipCtrl* s = Stack();
    s->addFoward = {1, 0, 0};
    // Seven unit chips, so that there is a fourth one to look at. The push grows with the chip's
    // place in the drop: chip 0 gets none, chip 3 gets -3.
    s->AddMoney(7);
    const auto chips = s->GetChipRoot()->childNodes();
    EXPECT_FLOAT_EQ(chips[0]->body()->velocity().x(), 0);
    EXPECT_FLOAT_EQ(chips[3]->body()->velocity().x(), -3);
    EXPECT_TRUE(s->addFoward.isNull()) << "one push only";
}

TEST_F(ChipStackTest, BetsGoToThePotOfTheirStageThenThePilesToTheWinner) {
    Load();
    Slot().cardRound = 0;  // before the flop the table state still says 0
    dealerRound = 1;
    seats[2]->PutChip(100);
    seats[6]->PutChip(250);
    pot->ChipToDealer();
    // The total is booked as soon as the sweep starts; the pile appears only once the chips have
    // flown in. The stage comes from the dealer's round, 1 here, and lands at index 0 although the
    // table state still says 0.
    EXPECT_DOUBLE_EQ(pot->chipMoney[0], 350);
    d->RunFor(0.6);
    ASSERT_EQ(pot->dealerChipList.size(), 1u);
    EXPECT_EQ(pot->dealerChipList[0]->objectName(), "0");
    EXPECT_EQ(player.played.count("chip2.wav"), 1);
    EXPECT_EQ(pot->chipCtrl[0]->GetMoney(), 350) << "the pile shows the stage's bets";
    // Gives the new pile time to settle and be frozen, which makes it 2.2 seconds since the sweep.
    d->RunFor(1.6);
    for (RigidBody* b : pot->dealerChipList[0]->findChildren<RigidBody*>()) EXPECT_TRUE(b->kinematic());
    EXPECT_EQ(seats[2]->GetTotalChipMoney(), 0) << "the seats' stacks went in";

    pot->ChipToPlayer(6);
    d->RunFor(0.6);
    // Piles stop two units above the anchor of the winner's first stack.
    const QVector3D target = seats[6]->Stack(0)->Anchor()->worldPosition() + QVector3D(0, 2, 0);
    EXPECT_LT((pot->dealerChipList[0]->worldPosition() - target).length(), 1e-4f);
}

TEST_F(ChipStackTest, ABetMadeWhileTheSweptChipsFlyStaysOutOfThePile) {
    Load();
    seats[2]->PutChip(100);
    seats[6]->PutChip(250);
    pot->ChipToDealer();
    d->RunFor(0.2);
    // This bet arrives 0.2 seconds into the sweep. The pile must be made from the amount taken at
    // the start, 100 + 250, and not from what the stacks hold on landing.
    seats[2]->PutChip(40);
    d->RunFor(0.4);
    ASSERT_EQ(pot->dealerChipList.size(), 1u);
    EXPECT_EQ(pot->chipCtrl[0]->GetMoney(), 350);
}

TEST_F(ChipStackTest, TheLastBetsPiledAfterThePotWasGivenOutFollowItToTheWinner) {
    // The first result sweeps the river's bets; the winner is named before
    // their pile is made.
    Load();
    seats[2]->PutChip(100);
    pot->ChipToDealer();
    // There is no pile yet when the winner is named, so the pot has to remember the seat and send
    // the pile after it is made. The 1.2 seconds cover both flights, one after the other.
    pot->ChipToPlayer(6);
    d->RunFor(1.2);
    ASSERT_EQ(pot->dealerChipList.size(), 1u);
    const QVector3D target = seats[6]->Stack(0)->Anchor()->worldPosition() + QVector3D(0, 2, 0);
    EXPECT_LT((pot->dealerChipList[0]->worldPosition() - target).length(), 1e-4f);
    // Its chips went with it, though they had not settled yet.
    for (Node3D* chip : pot->dealerChipList[0]->childNodes())
        EXPECT_LT((chip->worldPosition() - target).length(), 3.0f);
}

TEST_F(ChipStackTest, AnEmptyRoundStillPilesAndSharingWinnersTakeAPileEachUpToFive) {
    Load();
    dealerRound = 0;
    pot->ChipToDealer();
    d->RunFor(1);
    EXPECT_TRUE(pot->dealerChipList.empty()) << "no stage before the dealer's first card round";
    dealerRound = 1;
    pot->ChipToDealer();
    d->RunFor(1);
    ASSERT_EQ(pot->dealerChipList.size(), 1u) << "no bets still make an (empty) pile";
    pot->SetLocated3D(1, 400);
    // Six winners are offered and the list takes five, so the last one, seat 0, is left out.
    for (int w : {1, 3, 5, 7, 8, 0}) pot->ChipToPlayerShare(w, 0);
    EXPECT_EQ(pot->shareMoney, (std::vector<int>{1, 3, 5, 7, 8}));
    // Taken before anything moves, because the second pile keeps this distance from the first
    // pile's place when it reaches its own winner.
    const QVector3D offset = pot->dealerChipList[1]->worldPosition() - pot->dealerChipList[0]->worldPosition();
    // With sharing winners listed, the seat passed here is not used: the first pile goes to seat 1
    // and the second to seat 3.
    pot->ChipToPlayer(0);
    d->RunFor(0.6);
    auto anchor = [&](int i) {
        return seats[std::size_t(i)]->Stack(0)->Anchor()->worldPosition() + QVector3D(0, 2, 0);
    };
    EXPECT_LT((pot->dealerChipList[0]->worldPosition() - anchor(1)).length(), 1e-4f);
    EXPECT_LT((pot->dealerChipList[1]->worldPosition() - (anchor(3) + offset)).length(), 1e-4f);
    pot->Reset();
    EXPECT_TRUE(pot->dealerChipList.empty() && pot->shareMoney.empty());
}

TEST_F(ChipStackTest, ATweenGlidesItsNodeAndCanTakeItAway) {
    Load();
    auto* node = new Node3D(stage);
    stage->addNode(node);
    // A guarded pointer turns null when the node is deleted, so it can be tested after the tween
    // has removed it.
    QPointer<Node3D> gone = node;
    LnTween* tween = LnTween::Attach(node);
    tween->StartMove({4, 0, 0}, true);
    d->Step();
    EXPECT_FALSE(tween->End);
    d->RunFor(0.55);
    EXPECT_TRUE(gone.isNull());
}

}  // namespace
}  // namespace cardroom::test

namespace cardroom::test {
namespace {

TEST_F(ChipStackTest, TheFlatCentrePileHoldsFiftyChipsAndSplitsAmongWinners) {
    Load();
    // The pile is given just the address of this local component, so it may create chips only
    // while this test body runs.
    QQmlComponent flat(&d->Engine());
    flat.setData("import Cardroom.Engine\nNode3D { shape: Node3D.Chip; radius: 0.75; thickness: 0.1 }", QUrl());
    ASSERT_TRUE(flat.isReady()) << flat.errorString().toStdString();
    auto* pile = new BaChipsCtrl(stage);
    stage->addNode(pile);
    // `Start` reads its offsets from these columns, so they need their names and positions before
    // it is called. The fifth stands at x = 4 * 2 = 8.
    for (int c = 0; c < 5; ++c) {
        auto* col = new Node3D(pile);
        col->setObjectName(QStringLiteral("Chip%1").arg(c + 1));
        col->setPosition({float(c) * 2, 0, 0});
    }
    pile->chipPref = &flat;
    pile->chipPack = Slot().chipPack;
    pile->Start();
    EXPECT_EQ(pile->chipOff[0], QVector3D(0, 0, -0.5f));
    EXPECT_EQ(pile->chipOff[4], QVector3D(8, 0, -0.1f));
    pile->AddMoney(3245);
    ASSERT_TRUE(pile->rootObj);
    EXPECT_EQ(pile->rootObj->childNodes().size(), 14);
    // 3,245 + 996,754 = 999,999, which is six nines and so 54 faces, four more than the pile may
    // hold.
    pile->AddMoney(996754);  // 999,999: 54 faces
    const auto chips = pile->rootObj->childNodes();
    ASSERT_EQ(chips.size(), BaChipsCtrl::kMaxChips);
    // Chips are laid five to a layer, so chip 49 is in column 49 % 5 = 4 on layer 49 / 5 = 9. The
    // offset fits nine layers of 0.03 up and 0.01 back.
    EXPECT_LT((chips[49]->position() - (pile->chipOff[4] + QVector3D(0, 0.27f, -0.09f))).length(), 1e-5f);
    QPointer<Node3D> old = pile->rootObj;
    pile->Run(pile->EatMoney({{-10, 0, -8}, {10, 0, -8}}));
    d->Step();
    EXPECT_TRUE(old.isNull());
    auto* first = pile->findChild<Node3D*>("CipRoot0", Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(first && pile->findChild<Node3D*>("CipRoot1", Qt::FindDirectChildrenOnly));
    // Half of 999,999 is 499,999.5. By the rule shown for 12.5 its fraction counts too: 5 + 45 + 4
    // = 54 faces, cut to 50. The whole part alone would give 49.
    EXPECT_EQ(first->childNodes().size(), 50) << "each winner's half is still a full pile";
    d->RunFor(0.55);
    EXPECT_FALSE(pile->findChild<Node3D*>("CipRoot0"));
}

TEST_F(ChipStackTest, OlderDropsStackOneChipAtATimeOrFreezeByThemselves) {
    Load();
    LnPlayerChipCtrl* s = Stack();
    s->AddMoney2(100, 1);
    s->AddMoney2(100, 1);
    const auto two = s->GetChipRoot()->childNodes();
    ASSERT_EQ(two.size(), 2);
    EXPECT_FLOAT_EQ(two[1]->position().y(), 5.2f);
    EXPECT_EQ(two[1]->front(), s->chipPack->totalChip[2]);
    // Empties the stack between the variants, so that each chip count starts from nothing.
    s->ClearElements();
    s->AddMoney4(55, 1);
    // Two digits of 5 make five unit chips and five ten chips.
    EXPECT_EQ(s->GetChipRoot()->childNodes().size(), 10);
    // No freeze is called here; the drop has to do it by itself within two seconds.
    d->RunFor(2.05);
    for (RigidBody* b : s->GetChipRoot()->findChildren<RigidBody*>()) EXPECT_TRUE(b->kinematic());
    s->ClearElements();
    // The chips are laid in place instead of dropped, so their height and switched-off collider
    // can be checked without running a frame.
    s->SetLocated(30);
    const auto laid = s->GetChipRoot()->childNodes();
    ASSERT_EQ(laid.size(), 3);
    EXPECT_FLOAT_EQ(laid[2]->position().y(), 0.25f);
    EXPECT_FALSE(laid[2]->body()->colliderEnabled());
}

}  // namespace
}  // namespace cardroom::test
