/*
 * Checks the layout of whole tables: at nine, six and three seats, in landscape and portrait, no
 * drawn part of a seat may leave the screen or cover a part of another seat. PlayOut first fills a
 * loaded table with long names, large sums and as many open displays as a hand can have. The test
 * then collects the rectangles of each seat with SeatParts, compares every pair of seats and saves
 * a screenshot. The fixture is torn down and set up again between two tables.
 */
#include "SeatTable.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/timer/BaTimer.h"

#include <QFileInfo>

namespace cardroom::test {
namespace {

// Adds PlayOut, which needs a loaded table and the seat number of the player.
class SeatSceneTest : public SeatTableTest {
protected:
    void PlayOut(int count, int mainSlot);
};

// Starting from a null rectangle is fine, since uniting it with another gives the other.
QRectF Bounds(const QList<QRectF>& parts) {
    QRectF r;
    for (const QRectF& p : parts) r |= p;
    return r;
}

// A hand in full swing: long nicks and large stacks, the own hand face up,
// the others face down, blinds, bets and balloons, a running turn ring, a
// fold, a hand name, a chat line, an away seat and an empty seat.
void SeatSceneTest::PlayOut(int count, int mainSlot) {
    const QStringList nicks = {"가나다라마바사아자차카타", "포커왕김씨", "은하수",   "달빛포커",
                               "나는야올인전문가입니다",   "한강",       "초보탈출", "럭키세븐",
                               "새벽세시의승부사"};
    // Only the nine-seat table keeps a free seat; -1 matches no index, so the smaller tables are
    // full.
    const int empty = count == 9 ? 1 : -1;
    for (int i = 0; i < count; ++i) {
        PlayerCtrl* s = seats[i];
        s->ResetSitReserved();
        if (i == empty) continue;
        // Smaller tables start two names further on: six seats use names 2 to 7. The remainders
        // keep the other two numbers below 16 and 24.
        s->AddPlayer(nicks[(i + (count == 9 ? 0 : 2)) % 9], i % 16, 0, i % 24, false);
        // Seat 0 gets a fourteen-digit sum to test the widest text. The others grow with the
        // index, seat 1 having 1,234,567 * 4 * 2 = 9,876,536.
        s->SetMoney(i == 0 ? 98765432101234.0 : 1234567.0 * (i + 3) * (i + 1));
        s->ready = true;
        s->SitVisible(false);
        s->cards.cardNum = {12, 25, 38, 51};
        if (i != mainSlot) s->ReadCards();
    }
    PlayerCtrl& me = *seats[mainSlot];
    me.cards.cardNum = {0, 13, 9, 22};
    me.CardOpen();
    // Adding count before the remainder keeps the left neighbour from going negative: seat 0 of
    // nine gives (0 + 8) % 9 = 8.
    const int left = (mainSlot + count - 1) % count, right = (mainSlot + 1) % count;
    seats[right]->SetBlind(true, 0, 5000);
    seats[right]->PutChip(5000);
    seats[(right + 1) % count]->SetBlind(true, 1, 10000);
    seats[(right + 1) % count]->PutChip(10000);
    seats[left]->SetBoss(true);
    seats[left]->SetBaloon(4, 0, 1234567890);
    seats[0]->SetBaloon(6, 0, 10000);
    // The seats two, three and four places on are other players only at larger tables. With three
    // seats, three places on is the player again, who would be marked away.
    if (count > 3) {
        seats[(mainSlot + 2) % count]->SetBaloon(7, 0, 0);
        seats[(mainSlot + 3) % count]->SetSitAway(true);
        seats[(mainSlot + 3) % count]->SetChatText("좋은 패 들어왔으면 좋겠네요 다들 화이팅");
    }
    me.SetBaloon(6, 1, 98765432);
    if (auto* prefold = qobject_cast<LnPreFoldButton*>(me.GetPreFoldButton())) prefold->SetActive(true);
    if (count > 3) {
        PlayerCtrl& last = *seats[(mainSlot + 4) % count];
        last.earnMoney = 2500000;
        last.EarnMoneyOutput();
    }
    BaTimer* ring = seats[left]->GetTimer();
    ring->StartTimer(0);
    // Long enough for the fold to finish and the turn ring to be partly run down before the hand
    // name is shown.
    d->RunFor(1.2);
    me.SetPreTrace("A 원페어");
    me.SetTrace();
    d->RunFor(0.3);
}

TEST_F(SeatSceneTest, SeatsOfEveryTableSizeAndShapeLieApartOnTheScreen) {
    const struct {
        int seats;
        HoldemType kind;
        const char* name;
    } tables[] = {
        {9, HoldemType::Normal, "seats_9"},           {9, HoldemType::Omaha, "seats_9_four_cards"},
        {6, HoldemType::Omaha, "seats_6_four_cards"}, {6, HoldemType::Normal, "seats_6"},
        {3, HoldemType::Normal, "seats_3"},
    };
    for (const auto& table : tables) {
        for (QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
            Load(table.seats, table.kind, size, 0);
            const int mainSlot = Slot().mainSlot;
            PlayOut(table.seats, mainSlot);
            const QString where =
                QStringLiteral("%1 seats at %2x%3").arg(table.seats).arg(size.width()).arg(size.height());
            const QRectF screen(QPointF(0, 0), QSizeF(size));
            for (int i = 0; i < table.seats; ++i) {
                // The parts are taken after PlayOut, so everything it opened counts.
                const QList<QRectF> mine = SeatParts(Seat(i));
                EXPECT_TRUE(screen.contains(Bounds(mine)))
                    << where.toStdString() << " seat " << i << RectText(Bounds(mine));
                // Starting at i + 1 compares each pair once. Single parts are compared and not the
                // outer bounds, because two seats may interlock without any of their parts
                // touching.
                for (int j = i + 1; j < table.seats; ++j)
                    for (const QRectF& a : mine)
                        for (const QRectF& b : SeatParts(Seat(j)))
                            EXPECT_FALSE(a.intersects(b))
                                << where.toStdString() << " seats " << i << ", " << j << RectText(a) << RectText(b);
            }
            // The long nick is cut, not spilled over the box.
            QQuickItem* nick = Part(0, "Panel/Box/NameText");
            // Half a pixel is allowed for rounding of the text width.
            EXPECT_LE(nick->property("contentWidth").toDouble(), nick->width() + 0.5) << where.toStdString();
            EXPECT_TRUE(Seat(mainSlot)->cards.open);
            const QString shot = QString(table.name) + (size.width() > size.height() ? "" : "_portrait");
            EXPECT_TRUE(QFileInfo(d->Screenshot(shot)).exists());
            // Each table starts from a fresh fixture. The SetUp after the last one leaves the
            // state that the framework's own TearDown expects.
            TearDown();
            SetUp();
        }
    }
}

}  // namespace
}  // namespace cardroom::test
