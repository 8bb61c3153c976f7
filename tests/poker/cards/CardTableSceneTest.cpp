#include "CardTable.h"
#include "engine/stage/Stage3D.h"
#include "poker/cards/CardDeal.h"
#include "poker/cards/CommunityCards.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PotChips.h"

#include <QFileInfo>

namespace cardroom::test {
namespace {

using CardTableSceneTest = CardTableTest;

// A nine-seat hand as a player sees it: a pot in the middle, bets before
// several seats, the flop out, the own hand face up, and the next deal's
// cards in the air.
void PlayOut(CardTableTest& t, SceneDriver& d, CardDeal& deal, PotChips& pot, CommunityCards& board,
             std::vector<std::unique_ptr<TableSeat>>& seats, GameSlot& slot) {
    const QStringList nicks = {"바람의노래",           "포커왕김씨", "은하수",   "달빛포커", "나",
                               "새벽세시의올인전문가", "한강",       "초보탈출", "럭키세븐"};
    for (int i = 0; i < 9; ++i) {
        QQuickItem* seat = d.Find(QStringLiteral("Seat%1").arg(i));
        seat->setProperty("nick", nicks[i]);
        seat->setProperty("money", QStringLiteral("%L1").arg(1250000.0 * (i + 1) + 37500, 0, 'f', 0));
    }
    DealInfo info;
    info.dealer = 1;
    info.slot = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    info.cards = {{0, 0, 0, 0, 0, 0, 0, 0, 0}, {13, 0, 0, 0, 0, 0, 0, 0, 0}};
    info.addmoney[2] = 500;
    info.addmoney[3] = 1000;
    deal.Start(info);
    ASSERT_TRUE(d.RunUntil([&] { return !deal.cardGive && seats[4]->cards.open; }, 6));
    slot.cardRound = 1;
    for (int i : {0, 5, 6, 7}) seats[std::size_t(i)]->PutChip(1000);
    d.RunFor(1);
    pot.ChipToDealer();
    d.RunFor(2.5);
    for (int i = 0; i < 3; ++i) board.SetCommunityCardNum(i, 12 + 13 * i);
    board.AppearFlipCards();
    seats[1]->PutChip(25000);
    seats[3]->PutChip(75000);
    seats[8]->PutChip(3245);
    d.RunFor(2);
    // The next hand's deal, caught half-way.
    for (auto& s : seats) s->cards.open = false;
    seats[4]->cards.ResetCards();
    deal.Start(info);
    d.RunFor(0.75);
    Q_UNUSED(t);
}

TEST_F(CardTableSceneTest, NineSeatsDealingWithAFlopBetsAndAPot) {
    for (QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
        Load(size);
        PlayOut(*this, *d, *deal, *pot, *board, seats, Slot());
        EXPECT_TRUE(deal->cardGive);
        EXPECT_TRUE(d->Visible("Flop"));
        EXPECT_GT(pot->chipCtrl[0]->GetMoney(), 0);
        // Every seat panel and the board lie inside the screen.
        const QRectF screen(QPointF(0, 0), QSizeF(size));
        for (int i = 0; i < 9; ++i) {
            QQuickItem* p = d->Find(QStringLiteral("Seat%1").arg(i));
            EXPECT_TRUE(screen.contains(p->mapRectToScene(p->boundingRect()))) << i << " at " << size.width();
        }
        const QString name = size.width() > size.height() ? "cards_table_9" : "cards_table_9_portrait";
        EXPECT_TRUE(QFileInfo(d->Screenshot(name)).exists());
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace cardroom::test
