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

    void Open(int seats, HoldemType kind, QSize size) {
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = seats;
        s.holdemType = kind;
        s.slot = seats / 2;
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

    // Every seat taken, a hand dealt and the board out to the turn.
    void PlayToTheTurn(int seats, int cards) {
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
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t((me + 3) % seats), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t((me + 3) % seats), 4, 0, 9876543210.0, 0));
        Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(1, 9, 22, 35));
        d->RunFor(1);
        Packet(w.WRITE_PT_HM_EVENT_CARD_RESULT(2, 48, 0, 0));
        Packet(w.WRITE_PT_HM_POT_MONEY(98765432100.0));
        Packet(w.WRITE_PT_HM_SEQUENCE(std::int16_t((me + 1) % seats), 0));
        Packet(w.WRITE_PT_HM_RACEMENU_RESULT_DONE(std::int16_t((me + 1) % seats), 6, 0, 1500000, 0));
        d->RunFor(3);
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

    // The seats lie apart, and the betting menu's parts and the bet stacks clear of them.
    void ExpectClear(int seats, const std::string& where) {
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

TEST_F(TableViewTest, TablesOfThreeSixAndNineSeatsWideAndUpright) {
    struct Case {
        int seats;
        HoldemType kind;
        QSize size;
        const char* shot;
    };
    const Case cases[] = {
        {9, HoldemType::Normal, {1280, 720}, "table_9_wide"},
        {6, HoldemType::Normal, {1280, 720}, "table_6_wide"},
        {3, HoldemType::Omaha, {1280, 720}, "table_3_wide_omaha"},
        {9, HoldemType::Normal, {720, 1280}, "table_9_upright"},
        {6, HoldemType::Omaha, {720, 1280}, "table_6_upright_omaha"},
        {3, HoldemType::Normal, {720, 1280}, "table_3_upright"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Open(c.seats, c.kind, c.size);
        ASSERT_EQ(game->SeatCount(), c.seats);
        PlayToTheTurn(c.seats, c.kind == HoldemType::Omaha ? 4 : 2);
        auto* mine = qobject_cast<PlayerCtrl*>(game->SeatItem(Slot().mainSlot));
        ASSERT_TRUE(mine);
        EXPECT_EQ(mine->GetUserName(), MyInfo::Instance().userNick);
        EXPECT_TRUE(mine->cards.open) << "the own hand lies face up";
        EXPECT_EQ(dealer->PotText(), MyInfo::GetMoneyString(double(float(98765432100.0)))) << "the wire carries floats";
        EXPECT_TRUE(QFileInfo(d->Screenshot(c.shot)).exists());
        d.reset();
    }
}

// The player's turn in each betting layout, its raise part open: the menu and
// the bet stacks leave every seat clear.
TEST_F(TableViewTest, TheBettingMenuAndTheBetStacksCoverNoSeat) {
    using Type = BettingPanel::BettingType;
    const std::pair<Type, const char*> types[] = {{Type::Base, "base"}, {Type::Point, "point"}, {Type::High1, "high1"}};
    for (auto [type, typeName] : types) {
        for (QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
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
                PlayToTheTurn(seats, 2);
                const auto me = std::int16_t(Slot().slot);
                auto* betting = qobject_cast<BettingPanel*>(d->Find("BettingPanel"));
                ASSERT_TRUE(betting);
                Packet(w.WRITE_PT_HM_SEQUENCE(me, 0));
                betting->ReadPacketUpdate(
                    QString::fromStdString(w.WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(
                        me, 0, 0, 1, 0, 1500000, 3000000, 98765432100.0, 123456789012.0, 0, 1500000, 1, 0)),
                    0);
                if (type == Type::Base) betting->PressRaiseOpen();
                d->RunFor(0.5);
                ASSERT_TRUE(betting->Action()) << "the player's turn";
                ExpectClear(seats, where);
                if (seats == 9)
                    d->Screenshot(QStringLiteral("table_menu_%1_%2")
                                      .arg(typeName)
                                      .arg(size.width() > size.height() ? "wide" : "upright"));
                d.reset();
            }
        }
    }
    BettingPanel::profileBetType = Type::Base;
}

}  // namespace
}  // namespace cardroom::test
