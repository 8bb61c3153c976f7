// The real poker table screen: seats round the felt at 3, 6 and 9 seats,
// wide and upright, with two and four cards, long nicks and large amounts.
#include "PokerFixture.h"

#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/PlayerCtrl.h"
#include "protocol/WriteJSONPackets.h"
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

}  // namespace
}  // namespace cardroom::test
