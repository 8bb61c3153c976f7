// The real poker table screen: seats round the felt at 3, 6 and 9 seats,
// wide and upright, with two and four cards, long nicks and large amounts.
#include "PokerFixture.h"

#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "poker/betting/BettingPanel.h"
#include "poker/chips/LnPlayerChipCtrl.h"
#include "poker/chips/PlayerChipRoot.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "protocol/WriteJSONPackets.h"
#include "seat/SeatTable.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <QFileInfo>
#include <QMatrix4x4>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace cardroom::test {
namespace {

class TableViewTest : public PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        MyInfo::Instance().userNick = QStringLiteral("가나다라마바사아자차카타");
        MyInfo::Instance().tournaMent = false;
        MyInfo::envInfo().cardGiveSpeed = 1;
        MyInfo::envInfo().tableColor = 0;
    }
    void TearDown() override {
        MyInfo::Instance().isMobile = false;
        PokerTest::TearDown();
    }

    void Open(int seats, HoldemType kind, QSize size) {
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = seats;
        s.holdemType = kind;
        // The player's server seat is not the one drawn at the bottom, as
        // in most games: the table turns every seat round by it.
        s.slot = (seats / 2 + 3) % seats;
        s.sBlind = 50000;
        ProjectInfo::Instance().orientation =
            size.height() > size.width() ? Orientation::Potrait : Orientation::Landscape;
        d = std::make_unique<SceneDriver>();
        ASSERT_TRUE(d->LoadSource("import Cardroom.Poker\nGameCtrlPanel {}\n", size));
        game = qobject_cast<GameCtrl*>(d->Find("PokerTable"));
        dealer = qobject_cast<DealerCtrl*>(d->Find("Dealer"));
        ASSERT_TRUE(game && dealer);
        ASSERT_TRUE(d->RunUntil([&] { return dealer->IsLoadDone(); }, 2));
        d->RunFor(0.6);
    }
    void Packet(const std::string& text) { dealer->ReadPacketUpdate(QString::fromStdString(text), 0); }

    // Every seat taken, with long nicks and large amounts.
    void SeatPlayers(int seats) {
        const QString nicks[] = {"가나다라마바사아자차카타",
                                 "한강러버",
                                 "달빛포커_kr",
                                 "A",
                                 "포커왕중왕123",
                                 "바다",
                                 "ALLINMASTER99",
                                 "초보",
                                 "별빛"};
        const int me = Slot().slot;
        for (int s = 0; s < seats; ++s) {
            const QString nick = s == me ? MyInfo::Instance().userNick : nicks[(s + 1) % 9];
            Packet(w.WRITE_PT_GAME_ADDPLAYER(std::int16_t(s), nick.toStdString(), 123456789012.0 / (s + 1), s % 8, 0));
        }
    }

    // Every seat taken, a hand dealt and the board out to the turn.
    // `atDeal` looks at the table once the cards are dealt.
    void PlayToTheTurn(int seats, int cards, bool playerCalls = false, const std::function<void()>& atDeal = {}) {
        SeatPlayers(seats);
        const int me = Slot().slot;
        Packet(w.WRITE_PT_GAME_RESET(0));
        Packet(w.WRITE_PT_HM_START_BLIND(std::int16_t((me + 1) % seats), 0, 50000));
        Packet(w.WRITE_PT_HM_START_BLIND(std::int16_t((me + 2) % seats), 1, 100000));
        QStringList listed;
        for (int s = 0; s < 9; ++s) listed.append(QString::number(s < seats ? s + 1 : 0));
        QString deal = QStringLiteral(R"({"protocol":%1,"first":0,"dealer":"%2","slot":[%3],"card1":[0],"card2":[12],)")
                           .arg(cards == 4 ? 628 : 606)
                           .arg(me)
                           .arg(listed.join(u','));
        if (cards == 4) deal += QStringLiteral(R"("card3":[25],"card4":[38],)");
        deal += QStringLiteral(R"("addmoney":[0,0,0,0,0,0,0,0,0],"potmoney":0,"flipcard":[0,0,0,0,0]})");
        Packet(deal.toStdString());
        d->RunFor(cards == 4 ? 2.5 : 1.6);
        if (atDeal) atDeal();
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t((me + 3) % seats), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t((me + 3) % seats), 4, 0, 9876543210.0, 0));
        Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(1, 9, 22, 35));
        d->RunFor(1);
        Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(2, 48, 0, 0));
        Packet(w.WRITE_PT_HM_POT_MONEY(98765432100.0));
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t((me + 1) % seats), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t((me + 1) % seats), 6, 0, 1500000, 0));
        if (playerCalls) {  // its own balloon and bet show with the others'
            Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t(me), 0));
            Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(me), 6, 0, 1500000, 0));
        }
        d->RunFor(3);
    }

    // On the turn the player raises and then goes all in over a re-raise:
    // its third stack holds a large amount, drawn as ten chips.
    void PlayAllIn(int seats) {
        const int me = Slot().slot;
        const auto next = std::int16_t((me + 1) % seats);
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t(me), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(me), 4, 0, 45000000, 0));
        Packet(w.WRITE_PT_HM_SEQUENCE(next, 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(next, 4, 0, 987654321, 0));
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t(me), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(me), 6, 1, 29876543219.0, 0));
        Packet(w.WRITE_PT_HM_SEQUENCE(next, 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(next, 6, 1, 28888888888.0, 0));
        d->RunFor(3.5);
    }

    // The river, every hand shown, the seat `winnerAfter` places after the
    // player's taking the pot and each seat's win or loss put up.
    void PlayTheShowdown(int seats, int cards, int winnerAfter) {
        const int me = Slot().slot;
        const int winner = (me + winnerAfter) % seats;
        Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(3, 26, 0, 0));
        d->RunFor(1);
        for (int s = 0; s < seats; ++s) {
            const std::array<std::int16_t, 5> board{9, 22, 35, 48, 26};
            std::array<std::int16_t, 5> real{std::int16_t(s), std::int16_t(13 + s), 0, 0, 0};
            if (cards == 4) real[2] = std::int16_t(27 + s), real[3] = std::int16_t(40 + s);
            const bool won = s == winner;
            std::string text = w.WRITE_PT_HM_GAME_PLAYER_RESULT(
                std::int16_t(s), won ? 9876543210.0 : 1000.0, 0, 0, won ? 9876543210.0 : -1234567890.0,
                won ? "포카드" : "원페어", std::int16_t(won), -1, 0, board, real);
            text.pop_back();
            Packet(text + R"(,"data":")" + std::to_string(s) + R"("})");
        }
        Packet(w.WRITE_PT_HM_PLAYER_EAT_CHIP(1, std::int16_t(winner), 98765432100.0, 0, 0, 0, 0, 0, 0, 0, 0));
        Packet(w.WRITE_PT_HM_GAME_WINNER(std::int16_t(winner), -1, -1));
        // The points asked for after the hand, a long figure.
        Packet(w.WRITE_PT_ANS_USER_REINFO(1, 2, 2, "1,2,123456789"));
        // The piles have settled; the figures show for 3 s.
        d->RunFor(2.5);
    }

    // The board's cards that are out.
    QList<QRectF> BoardCards() const {
        QList<QRectF> out;
        QQuickItem* board = d->Find("Board");
        for (int k = 1; k <= 5 && board; ++k)
            if (auto* card = board->findChild<QQuickItem*>(QString::number(k)); card && card->isVisible())
                out.append(card->mapRectToScene(card->boundingRect()));
        return out;
    }

    // Where a chip is drawn: the box round the rims of its two faces.
    static QRectF ChipBox(const Stage3D& stage, const Node3D& node) {
        const QMatrix4x4 m = node.WorldMatrix();
        const float r = float(node.radius()), t = float(node.thickness()) / 2;
        QRectF box;
        for (int k = 0; k < 16; ++k)
            for (float y : {-t, t}) {
                const float a = float(k) * 3.14159265f / 8;
                const QPointF p = stage.project(m.map(QVector3D(r * std::cos(a), y, r * std::sin(a))));
                box = box.isNull() ? QRectF(p, QSizeF(0.01, 0.01)) : box | QRectF(p, QSizeF(0.01, 0.01));
            }
        return stage.mapRectToScene(box);
    }

    // Every chip on the felt, each where it is drawn.
    QList<QRectF> Chips() const {
        QList<QRectF> out;
        auto* stage = qobject_cast<Stage3D*>(d->Find("Stage"));
        if (!stage) return out;
        for (Node3D* node : stage->findChildren<Node3D*>())
            if (node->shape() == Node3D::Shape::Chip && node->ShownInTree()) out.append(ChipBox(*stage, *node));
        return out;
    }

    // The chips of one seat's bet stacks, each where it is drawn.
    QList<QRectF> SeatChips(int seat) const {
        QList<QRectF> out;
        auto* stage = qobject_cast<Stage3D*>(d->Find("Stage"));
        auto* view = qobject_cast<PlayerCtrl*>(game->SeatItem(seat));
        if (!stage || !view) return out;
        for (int k = 0; k < 5; ++k)
            if (LnPlayerChipCtrl* stack = view->GetChipCtrl(k); stack && stack->GetChipRoot())
                for (Node3D* node : stack->GetChipRoot()->childNodes())
                    if (node->shape() == Node3D::Shape::Chip && node->ShownInTree()) out.append(ChipBox(*stage, *node));
        return out;
    }

    // How far apart two boxes lie, 0 when they meet.
    static double Gap(const QRectF& a, const QRectF& b) {
        const double dx = std::max({0.0, b.left() - a.right(), a.left() - b.right()});
        const double dy = std::max({0.0, b.top() - a.bottom(), a.top() - b.bottom()});
        return std::hypot(dx, dy);
    }

    static void ExpectNoneMeet(const QList<QRectF>& a, const QList<QRectF>& b, const std::string& what) {
        for (const QRectF& x : a)
            for (const QRectF& y : b) EXPECT_FALSE(x.intersects(y)) << what << RectText(x) << RectText(y);
    }

    // The parts of a seat that a player reads: the name and money box, the
    // face, the action balloon, the bet label, the dealer and blind marks, the hand
    // face up and the win/loss figure; each where it is drawn, when shown.
    static QList<QRectF> ReadParts(QQuickItem* seat) {
        QList<QRectF> out;
        for (const char* name :
             {"Box", "Avata", "Bet", "BetMoney", "Boss", "Blind", "EarnPanel", "Card1", "Card2", "Card3", "Card4"})
            for (QQuickItem* part : seat->findChildren<QQuickItem*>(QString::fromLatin1(name)))
                if (part->isVisible() && part->opacity() > 0 && part->width() > 0)
                    out.append(part->mapRectToScene(part->boundingRect()));
        return out;
    }

    // What a player reads at the table lies apart and on the screen: the
    // seats' parts from each other's, from the board, the pot, the menu strip
    // and the chat line; the chips (bets and pot) clear of the board, the pot
    // and every name box.
    void ExpectApart(int seats, const std::string& where, int winner = -1) {
        // The hands are rows: a busy machine may not have placed their cards yet.
        d->SettleLayout();
        const QRectF screen(QPointF(), QSizeF(d->Root()->width(), d->Root()->height()));
        const QList<QRectF> board = BoardCards();
        QList<QRectF> pot;
        for (const char* name : {"PotBox", "PointPanel"})
            if (QQuickItem* box = d->Find(QString::fromLatin1(name)); box && box->isVisible())
                pot.append(box->mapRectToScene(box->boundingRect()));
        const QList<QRectF> frame = SeatParts(d->Find("MainMenu")) + SeatParts(d->Find("ChatCtrl"));
        const QList<QRectF> chips = Chips();
        EXPECT_FALSE(chips.isEmpty()) << where;
        ExpectNoneMeet(board, pot, where + ": board and pot");
        ExpectNoneMeet(chips, board + pot, where + ": chips on the board or the pot");
        for (const QRectF& r : board + pot)
            EXPECT_TRUE(screen.contains(r)) << where << " off the screen" << RectText(r);
        std::vector<QList<QRectF>> parts;
        for (int i = 0; i < seats; ++i) parts.push_back(ReadParts(game->SeatItem(i)));
        for (int i = 0; i < seats; ++i) {
            const std::string seat = where + ": seat " + std::to_string(i);
            EXPECT_FALSE(parts[i].isEmpty()) << seat;
            for (const QRectF& r : parts[i])
                EXPECT_TRUE(screen.contains(r)) << seat << " off the screen" << RectText(r);
            for (int j = i + 1; j < seats; ++j) {
                ExpectNoneMeet(parts[i], parts[j], seat + " and " + std::to_string(j));
                ExpectNoneMeet(SeatChips(i), SeatChips(j), seat + "'s chips on the chips of " + std::to_string(j));
            }
            ExpectNoneMeet(parts[i], board, seat + " on the board");
            ExpectNoneMeet(parts[i], pot, seat + " on the pot");
            ExpectNoneMeet(parts[i], frame, seat + " under the menu strip or the chat line");
            // A hand shown face up leaves its own seat's face in sight.
            QList<QRectF> cards;
            for (const char* name : {"Card1", "Card2", "Card3", "Card4"})
                if (auto* card = game->SeatItem(i)->findChild<QQuickItem*>(QString::fromLatin1(name));
                    card && card->isVisible() && card->parentItem()->isVisible())
                    cards.append(card->mapRectToScene(card->boundingRect()));
            if (auto* face = game->SeatItem(i)->findChild<QQuickItem*>("Avata"); face && face->isVisible())
                ExpectNoneMeet(cards, {face->mapRectToScene(face->boundingRect())}, seat + "'s cards over its face");
            // The pot comes to rest clear of its winner's shown hand.
            if (i == winner) ExpectNoneMeet(cards, chips, seat + "'s shown hand under the pot");
            // The pot glides onto its winner's bet spot and rests there, clear
            // of the winner's hand name.
            QQuickItem* box = game->SeatItem(i)->findChild<QQuickItem*>("Box");
            QQuickItem* trace = game->SeatItem(i)->findChild<QQuickItem*>("Trace");
            if (i == winner && trace && trace->isVisible())
                ExpectNoneMeet({trace->mapRectToScene(trace->boundingRect())}, chips,
                               seat + "'s hand name under the pot");
            // Its bet label leaves its own name, face and shown hand in sight.
            if (auto* label = game->SeatItem(i)->findChild<QQuickItem*>("BetMoney");
                label && label->isVisible() && label->opacity() > 0) {
                QList<QRectF> own = cards;
                for (const char* name : {"Box", "Avata"})
                    if (auto* part = game->SeatItem(i)->findChild<QQuickItem*>(QString::fromLatin1(name));
                        part && part->isVisible())
                        own.append(part->mapRectToScene(part->boundingRect()));
                ExpectNoneMeet({label->mapRectToScene(label->boundingRect())}, own,
                               seat + "'s bet label on its own name, face or hand");
            }
            // Every action balloon, the player's own over its bets included,
            // stands clear of the chips, a full ten-chip stack's top too.
            for (QQuickItem* balloon : game->SeatItem(i)->findChildren<QQuickItem*>("Bet"))
                if (balloon->isVisible() && balloon->opacity() > 0)
                    ExpectNoneMeet({balloon->mapRectToScene(balloon->boundingRect())}, chips,
                                   seat + "'s balloon under a chip");
            if (i == winner) continue;
            // Bets, all-ins included, leave every name box and face in sight.
            QList<QRectF> read{box->mapRectToScene(box->boundingRect())};
            if (auto* face = game->SeatItem(i)->findChild<QQuickItem*>("Avata"); face && face->isVisible())
                read.append(face->mapRectToScene(face->boundingRect()));
            ExpectNoneMeet(read, chips, seat + "'s name or face under a chip");
        }
    }

    // Where each seat's bet stacks stand on the screen: the felt round each
    // anchor as far as a chip reaches.
    QList<QRectF> ChipSpots(int seat) const {
        QList<QRectF> out;
        auto* stage = qobject_cast<Stage3D*>(d->Find("Stage"));
        auto* root = game->playerChipRoot.data();
        if (!stage || !root) return out;
        for (int k = 0; k < 5; ++k) {
            LnPlayerChipCtrl* stack = root->GetChipCtrl(seat, k);
            Node3D* anchor = stack ? stack->Anchor() : nullptr;
            if (!anchor) continue;
            const QVector3D at = anchor->worldPosition();
            QRectF r(stage->project(at), QSizeF());
            for (QVector3D off :
                 {QVector3D(0.75f, 0, 0), QVector3D(-0.75f, 0, 0), QVector3D(0, 0, 0.75f), QVector3D(0, 0, -0.75f)}) {
                const QPointF q = stage->project(at + off);
                r |= QRectF(q, QSizeF(0.01, 0.01));
            }
            out.append(stage->mapRectToScene(r));
        }
        return out;
    }

    // The player's turn after its call: the menu offers a call of 1,500,000
    // and raises from 3,000,000, its raise part opened when `openRaise`.
    BettingPanel* OfferTheTurn(bool openRaise) {
        const auto me = std::int16_t(Slot().slot);
        auto* betting = qobject_cast<BettingPanel*>(d->Find("BettingPanel"));
        if (!betting) return nullptr;
        Packet(w.WRITE_PT_HM_SEQUENCE(me, 0));
        betting->ReadPacketUpdate(
            QString::fromStdString(w.WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(me, 0, 0, 1, 0, 1500000, 3000000, 98765432100.0,
                                                                        123456789012.0, 0, 1500000, 1, 0)),
            0);
        if (openRaise) betting->PressRaiseOpen();
        d->RunFor(0.5);
        return betting;
    }

    // The seats lie apart, and the betting menu's parts and the bet stacks clear of them.
    void ExpectClear(int seats, const std::string& where) {
        d->SettleLayout();
        const QList<QRectF> menu = SeatParts(d->Find("BettingPanel"));
        EXPECT_FALSE(menu.isEmpty()) << where << " the menu is open";
        QList<QRectF> chips;
        for (int s = 0; s < seats; ++s) chips += ChipSpots(s);
        EXPECT_EQ(chips.size(), 5 * seats) << where;
        for (int i = 0; i < seats; ++i) {
            QQuickItem* seat = game->SeatItem(i);
            for (const QRectF& a : SeatParts(seat)) {
                for (const QRectF& b : menu)
                    EXPECT_FALSE(a.intersects(b)) << where << " menu over seat " << i << RectText(a) << RectText(b);
                for (int j = i + 1; j < seats; ++j)
                    for (const QRectF& b : SeatParts(game->SeatItem(j)))
                        EXPECT_FALSE(a.intersects(b))
                            << where << " seats " << i << ", " << j << RectText(a) << RectText(b);
            }
            // The stacks stand on the felt in front of the name and money.
            QQuickItem* box = seat->findChild<QQuickItem*>("Box");
            ASSERT_TRUE(box);
            const QRectF a = box->mapRectToScene(box->boundingRect());
            for (const QRectF& b : chips)
                EXPECT_FALSE(a.intersects(b))
                    << where << " chips over the name of seat " << i << RectText(a) << RectText(b);
        }
    }

    std::unique_ptr<SceneDriver> d;
    QPointer<GameCtrl> game;
    QPointer<DealerCtrl> dealer;
    WriteJSONPackets w;
};

TEST_F(TableViewTest, TablesOfThreeSixAndNineSeatsWideAndUprightKeepTheirPartsApart) {
    struct Case {
        int seats;
        HoldemType kind;
        QSize size;
        // The winner, in seats after the player's.
        int winnerAfter = 3;
    };
    // Each table size wide and upright with two and with four hole cards,
    // down to a sideways phone's very short screen; upright with six seats
    // the side seats win too, beside their shown hands.
    const Case cases[] = {
        {9, HoldemType::Omaha, {1920, 1080}},   {6, HoldemType::Normal, {1920, 1080}},
        {3, HoldemType::Omaha, {1920, 1080}},   {9, HoldemType::Normal, {1280, 720}},
        {6, HoldemType::Omaha, {1280, 720}},    {3, HoldemType::Normal, {1280, 720}},
        {9, HoldemType::Omaha, {900, 504}},     {6, HoldemType::Normal, {900, 504}},
        {3, HoldemType::Omaha, {900, 504}},     {9, HoldemType::Omaha, {600, 302}},
        {6, HoldemType::Normal, {600, 302}},    {3, HoldemType::Omaha, {600, 302}},
        {9, HoldemType::Omaha, {720, 1280}},    {6, HoldemType::Normal, {720, 1280}, 5},
        {6, HoldemType::Omaha, {720, 1280}, 1}, {6, HoldemType::Normal, {720, 1280}, 4},
        {6, HoldemType::Omaha, {720, 1280}, 2}, {3, HoldemType::Omaha, {720, 1280}},
        {9, HoldemType::Normal, {450, 800}},    {6, HoldemType::Omaha, {450, 800}, 5},
        {6, HoldemType::Normal, {450, 800}, 1}, {6, HoldemType::Omaha, {450, 800}, 4},
        {6, HoldemType::Normal, {450, 800}, 2}, {3, HoldemType::Normal, {450, 800}},
    };
    for (const Case& c : cases) {
        const bool omaha = c.kind == HoldemType::Omaha;
        const int winnerSeat = (c.seats / 2 + c.winnerAfter) % c.seats;
        const QString shot = QStringLiteral("table_%1_%2x%3_%4_won%5")
                                 .arg(c.seats)
                                 .arg(c.size.width())
                                 .arg(c.size.height())
                                 .arg(omaha ? "omaha" : "holdem")
                                 .arg(winnerSeat);
        SCOPED_TRACE(shot.toStdString());
        Open(c.seats, c.kind, c.size);
        ASSERT_EQ(game->SeatCount(), c.seats);
        PlayToTheTurn(c.seats, omaha ? 4 : 2, true, [&] {
            ExpectApart(c.seats, shot.toStdString() + " at the deal");
            d->Screenshot(shot + QStringLiteral("_deal"));
        });
        auto* mine = qobject_cast<PlayerCtrl*>(game->SeatItem(Slot().mainSlot));
        ASSERT_TRUE(mine);
        EXPECT_EQ(mine->GetUserName(), MyInfo::Instance().userNick);
        EXPECT_TRUE(mine->cards.open) << "the own hand lies face up";
        auto* balloon = mine->findChild<QQuickItem*>("Bet");
        ASSERT_TRUE(balloon);
        EXPECT_TRUE(balloon->isVisible() && balloon->opacity() > 0) << "the player's own call shows";
        EXPECT_EQ(dealer->PotText(), MyInfo::GetMoneyString(double(float(98765432100.0)))) << "the wire carries floats";
        EXPECT_EQ(BoardCards().size(), 4);
        ExpectApart(c.seats, shot.toStdString() + " at the turn");
        EXPECT_TRUE(QFileInfo(d->Screenshot(shot)).exists());

        PlayAllIn(c.seats);
        ExpectApart(c.seats, shot.toStdString() + " at the all-in");
        d->Screenshot(shot + QStringLiteral("_allin"));

        PlayTheShowdown(c.seats, omaha ? 4 : 2, c.winnerAfter);
        // Every seat shows its win or loss; the winner's 9,876,543,210 lies past an int's range.
        const int winner = Slot().GetRealSlot((Slot().slot + c.winnerAfter) % c.seats);
        for (int s = 0; s < c.seats; ++s) {
            QQuickItem* earn = game->SeatItem(s)->findChild<QQuickItem*>("EarnPanel");
            ASSERT_TRUE(earn);
            EXPECT_TRUE(earn->isVisible()) << "seat " << s;
            EXPECT_EQ(earn->findChild<QQuickItem*>("EarnMark")->property("source").toUrl().fileName(),
                      s == winner ? "4_gain.png" : "5_loss.png")
                << "seat " << s;
        }
        EXPECT_EQ(BoardCards().size(), 5);
        EXPECT_TRUE(d->Visible("PointPanel"));
        EXPECT_EQ(d->Text("TextPnt"), "123456789Pt.");
        ExpectApart(c.seats, shot.toStdString() + " at the showdown", winner);
        d->Screenshot(shot + QStringLiteral("_showdown"));
        d.reset();
    }
}

// Every seat at once with the dealer button, a blind mark and a "CALL"
// balloon over its bet: the marks, balloons and labels of one seat leave the
// others' and their bet stacks in sight, its balloon and marks leave its own
// bet in sight, and none goes under the menu strip.
TEST_F(TableViewTest, MarksBalloonsAndBetsAtEverySeatLieApart) {
    for (QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(720, 1280), QSize(450, 800)}) {
        for (int seats : {9, 6, 3}) {
            const std::string where =
                QStringLiteral("%1 seats %2x%3").arg(seats).arg(size.width()).arg(size.height()).toStdString();
            SCOPED_TRACE(where);
            Open(seats, HoldemType::Normal, size);
            SeatPlayers(seats);
            Packet(w.WRITE_PT_GAME_RESET(0));
            for (int s = 0; s < seats; ++s) {
                Packet(w.WRITE_PT_HM_START_BLIND(std::int16_t(s), std::int16_t(s % 2), 100000));
                Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t(s), 6, 0, 200, 0));
                if (auto* seat = qobject_cast<PlayerCtrl*>(game->SeatItem(s))) seat->SetBoss(true);
            }
            d->RunFor(3.5);
            d->SettleLayout();
            const QList<QRectF> frame = SeatParts(d->Find("MainMenu")) + SeatParts(d->Find("ChatCtrl"));
            std::vector<QList<QRectF>> parts;
            for (int s = 0; s < seats; ++s) {
                parts.push_back(ReadParts(game->SeatItem(s)));
                EXPECT_GE(parts.back().size(), 5) << where << " seat " << s << ": box, balloon, label, marks";
            }
            for (int i = 0; i < seats; ++i) {
                const std::string seat = where + ": seat " + std::to_string(i);
                for (int j = i + 1; j < seats; ++j)
                    ExpectNoneMeet(parts[i], parts[j], seat + " and " + std::to_string(j));
                QList<QRectF> labels;
                for (const char* name : {"Bet", "BetMoney", "Boss", "Blind"})
                    if (auto* part = game->SeatItem(i)->findChild<QQuickItem*>(QString::fromLatin1(name));
                        part && part->isVisible())
                        labels.append(part->mapRectToScene(part->boundingRect()));
                for (int j = 0; j < seats; ++j)
                    if (j != i)
                        ExpectNoneMeet(labels, ChipSpots(j),
                                       seat + "'s balloon, label or marks over the stacks of " + std::to_string(j));
                // Its own balloon and marks leave its own bet in sight.
                const QList<QRectF> own = SeatChips(i);
                // Its bets lie apart from every other seat's: one heap never
                // holds two seats' chips.
                for (int j = i + 1; j < seats; ++j)
                    ExpectNoneMeet(own, SeatChips(j), seat + "'s chips on the chips of " + std::to_string(j));
                EXPECT_FALSE(own.isEmpty()) << seat << ": the blind and the call lie on the felt";
                QList<QRectF> overOwn;
                for (const char* name : {"Bet", "Boss", "Blind"})
                    if (auto* part = game->SeatItem(i)->findChild<QQuickItem*>(QString::fromLatin1(name));
                        part && part->isVisible())
                        overOwn.append(part->mapRectToScene(part->boundingRect()));
                ExpectNoneMeet(overOwn, own, seat + "'s balloon or marks over its own bet");
                // The player's balloon leaves its marks in sight.
                if (auto* balloon = game->SeatItem(i)->findChild<QQuickItem*>("Bet");
                    i == Slot().mainSlot && balloon && balloon->isVisible())
                    ExpectNoneMeet({balloon->mapRectToScene(balloon->boundingRect())}, overOwn.mid(1),
                                   seat + "'s balloon over its own marks");
                // The player's bet and balloon leave the away switch's place
                // free: it shows whenever the player is in the hand.
                if (auto* away = game->SeatItem(i)->findChild<QQuickItem*>("TogglePresent");
                    away && i == Slot().mainSlot)
                    ExpectNoneMeet({away->mapRectToScene(away->boundingRect())}, labels + own,
                                   seat + "'s bet over its away switch");
                ExpectNoneMeet(parts[i], frame, seat + " under the menu strip or the chat line");
            }
            // Each seat's bets lie within three faces of its own face, at every
            // screen size, and its bet label beside them; its marks leave the
            // face, its ring and its flag in sight.
            for (int i = 0; i < seats; ++i) {
                QQuickItem* seat = game->SeatItem(i);
                QQuickItem* face = seat->findChild<QQuickItem*>("Avata");
                ASSERT_TRUE(face);
                const QRectF f = face->mapRectToScene(face->boundingRect());
                QRectF spots;
                for (const QRectF& r : ChipSpots(i)) spots = spots.isNull() ? r : spots | r;
                const QPointF gap = spots.center() - f.center();
                EXPECT_LE(std::hypot(gap.x(), gap.y()), 3 * f.width()) << where << ": the bets of seat " << i;
                QQuickItem* label = seat->findChild<QQuickItem*>("BetMoney");
                ASSERT_TRUE(label && label->isVisible());
                const QRectF l = label->mapRectToScene(label->boundingRect());
                EXPECT_LE(Gap(l, spots), f.width() / 3)
                    << where << ": the bet label of seat " << i << " away from its stacks' patch";
                // And within a face of the chips that are down, wherever in
                // the patch they lie.
                QRectF down;
                for (const QRectF& r : SeatChips(i)) down = down.isNull() ? r : down | r;
                EXPECT_LE(Gap(l, down), f.width())
                    << where << ": the bet label of seat " << i << " away from its chips";
                const double ring =
                    f.width() / 2 * seat->property("ringSize").toDouble() / seat->property("avatarSize").toDouble();
                QQuickItem* flag = seat->findChild<QQuickItem*>("Flag");
                for (const char* name : {"Boss", "Blind"}) {
                    auto* mark = seat->findChild<QQuickItem*>(QString::fromLatin1(name));
                    ASSERT_TRUE(mark && mark->isVisible());
                    // The blind mark's coloured rim reaches past its picture.
                    const QRectF m = mark->mapRectToScene(mark->childrenRect() | mark->boundingRect());
                    EXPECT_GE(Gap(m, QRectF(f.center(), QSizeF())), ring)
                        << where << ": seat " << i << "'s " << name << " on its ring" << RectText(m);
                    if (flag && flag->isVisible())
                        ExpectNoneMeet({m}, {flag->mapRectToScene(flag->boundingRect())},
                                       where + ": seat " + std::to_string(i) + "'s " + name + " on its flag");
                }
            }
            d->Screenshot(QStringLiteral("table_marks_%1_%2x%3").arg(seats).arg(size.width()).arg(size.height()));
            d.reset();
        }
    }
}

// The player's turn in each betting layout, its raise part open: the menu and
// the bet stacks leave every seat clear.
TEST_F(TableViewTest, TheBettingMenuAndTheBetStacksCoverNoSeat) {
    using Type = BettingPanel::BettingType;
    const std::pair<Type, const char*> types[] = {{Type::Base, "base"}, {Type::Point, "point"}, {Type::High1, "high1"}};
    for (auto [type, typeName] : types) {
        // The layout of the default profile on the phone sizes too.
        QList<QSize> sizes{QSize(1920, 1080), QSize(1280, 720), QSize(720, 1280)};
        if (type == Type::Base) sizes += {QSize(900, 504), QSize(450, 800)};
        for (QSize size : sizes) {
            for (int seats : {9, 6, 3}) {
                const std::string where = QStringLiteral("%1 %2 seats %3x%4")
                                              .arg(typeName)
                                              .arg(seats)
                                              .arg(size.width())
                                              .arg(size.height())
                                              .toStdString();
                SCOPED_TRACE(where);
                BettingPanel::profileBetType = type;
                Open(seats, HoldemType::Normal, size);
                // The player has called: its bet label shows while the menu is up.
                PlayToTheTurn(seats, 2, true);
                BettingPanel* betting = OfferTheTurn(type == Type::Base);
                ASSERT_TRUE(betting);
                ASSERT_TRUE(betting->Action()) << "the player's turn";
                ExpectClear(seats, where);
                d->Screenshot(QStringLiteral("table_menu_%1_%2_%3x%4")
                                  .arg(typeName)
                                  .arg(seats)
                                  .arg(size.width())
                                  .arg(size.height()));
                d.reset();
            }
        }
    }
    BettingPanel::profileBetType = Type::Base;
}

// On a phone the touch menu, held sideways or upright, its raise part open,
// leaves every seat clear, the player's bet label included.
TEST_F(TableViewTest, ThePhonesTouchMenuCoversNoSeat) {
    MyInfo::Instance().isMobile = true;
    for (QSize size : {QSize(900, 504), QSize(450, 800)}) {
        for (int seats : {9, 6, 3}) {
            const std::string where =
                QStringLiteral("touch %1 seats %2x%3").arg(seats).arg(size.width()).arg(size.height()).toStdString();
            SCOPED_TRACE(where);
            Open(seats, HoldemType::Normal, size);
            PlayToTheTurn(seats, 2, true);
            BettingPanel* betting = OfferTheTurn(true);
            ASSERT_TRUE(betting);
            ASSERT_TRUE(betting->Action()) << "the player's turn";
            ASSERT_TRUE(d->Find("PhoneElement")) << "the touch menu";
            ExpectClear(seats, where);
            d->Screenshot(QStringLiteral("table_menu_touch_%1_%2x%3").arg(seats).arg(size.width()).arg(size.height()));
            d.reset();
        }
    }
}

}  // namespace
}  // namespace cardroom::test
