// The dealer on a small table scene: the real start-up (GameCtrl), the real
// dealer, board, deal and pot chips on the 3D stage, and seats, betting
// menu, overlay and chat that record what the dealer asks of them. Server
// packets are written with the codec's own writers (or by hand where the
// wire holds what no writer writes) and offered as the channel would.
#pragma once

#include "PokerFixture.h"
#include "poker/betting/BettingSeat.h"
#include "poker/cards/SeatCards.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/dealer/GameCtrl.h"
#include "poker/seat/BasePlayer.h"
#include "protocol/WriteJSONPackets.h"
#include "support/SceneDriver.h"

#include <memory>

namespace cardroom::test {

// Every call the dealer makes on a fake piece, in order: "I5 AddPlayer 테스터".
struct CallLog {
    static QStringList& Calls();
};

class FakeSeat : public BasePlayer, public DealerSeat, public BettingSeat {
    Q_OBJECT
public:
    using BasePlayer::BasePlayer;

    // DealSeat
    bool IsReady() const override { return ready; }
    void SetReady(bool r) override { ready = r; }
    void OnAwayToggle() override { Log("OnAwayToggle"); }
    void SetBoss(bool b) override { boss = b; }
    void PutChip(double money) override;
    SeatCards& Cards() override { return cards; }
    double GetTotalChipMoney() const override { return bet; }
    double LastChipMoney() const override { return lastBet; }
    void ChipsToDealer(int stage) override;

    // DealerSeat
    void SetPosition(int index, GameSlot* slot) override;
    void CreatePlayer(QQmlComponent*, int packetindex) override {
        Log(QStringLiteral("CreatePlayer %1").arg(packetindex));
    }
    void DestroyPlayer() override { Log("DestroyPlayer"); }
    void AddPlayer(const QString& username, int avata, double money, int nation, bool first) override;
    void DeletePlayer() override;
    QString GetUserName() const override { return name; }
    void SetMoney(double m) override;
    void SetMoney() override { Log("SetMoney"); }
    void SetResult(double money, double earnMoney, bool win) override;
    bool IsWin() const override { return win; }
    BaTimer* GetTimer() const override;
    bool GetDie() const override { return cards.die; }
    // BettingSeat: the menu takes the player's seat as it is; no switches.
    QQuickItem* SeatItem() override { return this; }
    QString GetCardNum2String() const override { return cards.GetCardNum2String(); }
    LnPreFoldButton* GetPreFoldButton() const override { return nullptr; }
    BettingAway* GetAwayCtrl() const override { return nullptr; }
    void SitVisible(bool v) override { Log(QStringLiteral("SitVisible %1").arg(v)); }
    void SitReserved(const QString& n) override { Log("SitReserved " + n); }
    void ResetSitReserved() override { Log("ResetSitReserved"); }
    void SetSitAway(bool v) override { Log(QStringLiteral("SetSitAway %1").arg(v)); }
    void ResetAway() override { Log("ResetAway"); }
    void SetChatText(const QString& str) override { Log("SetChatText " + str); }
    void GameReset(bool initdie) override;
    void RoundReset() override { Log("RoundReset"); }
    void SetSequence(bool f) override { turn = f; }
    QString SetBaloon(int attr, int allin, double chipmoney) override;
    void SetBlind(bool a, int attr, double money) override;
    void SetPreTrace(const QString& t) override { trace = t; }
    void SetTrace() override { Log("SetTrace " + trace); }
    void SetWinner() override { Log("SetWinner"); }
    void EarnMoneyOutput() override { Log(QStringLiteral("EarnMoneyOutput %1").arg(earn)); }
    void StartFxEffect(int what, const QString& userid, double money) override;
    void SetRoundEvent(int pan, double money) override {
        Log(QStringLiteral("SetRoundEvent %1 %2").arg(pan).arg(qint64(money)));
    }
    void SetCardNum(int off, int cn) override { cards.SetCardNum(off, cn); }
    void ReadCards() override { Log("ReadCards"); }
    void CardOpen() override;
    void CardOpenForce() override;
    void DieAction() override;
    void SetTraceCards(const QList<int>& card) override;

    // The seat's place and what it shows.
    int index = -1;
    QPointer<GameSlot> slot;
    SeatCards cards;
    bool ready = false;
    bool boss = false;
    bool turn = false;
    bool win = false;
    QString name;
    QString trace;
    double money = 0;
    double earn = 0;
    double bet = 0;
    double lastBet = 0;
    QString Cards2() const;  // the first two codes: "5,17"

private:
    void Log(const QString& what);
};

class FakeBetting : public QObject, public DealerBetting {
    Q_OBJECT
public:
    void Create(int index, BettingSeat* player) override;
    void SetPreFold(bool v) override { preFold = v; }
    void CardOpenButton() override { CallLog::Calls().append("menu CardOpenButton"); }
    void UpdateBlind(int sb) override { CallLog::Calls().append(QStringLiteral("menu UpdateBlind %1").arg(sb)); }
    bool Action() const override { return action; }
    bool preFold = false;
    bool action = false;
};

class FakeTableOverlay : public QObject, public DealerOverlay {
    Q_OBJECT
public:
    void Create(int index) override { Log(QStringLiteral("Create %1").arg(index)); }
    void BlindUp() override { Log("BlindUp"); }
    void TournaWaitOpen() override { Log("TournaWaitOpen"); }
    void TournaWaitClose() override { Log("TournaWaitClose"); }
    void TournaWaitFinishOpen() override { Log("TournaWaitFinishOpen"); }
    void TournaWaitFinishClose() override { Log("TournaWaitFinishClose"); }
    void TournaWaitFinishText(const QString& t) override { Log("TournaWaitFinishText " + t); }
    void TournaWinnerOpen(const QString& t) override { Log("TournaWinnerOpen " + t); }
    Routine SitAndGoWinnerOpen(double reward) override;
    void SitAndGoLoserOpen() override { Log("SitAndGoLoserOpen"); }
    void BreakTimeOpen() override { Log("BreakTimeOpen"); }

private:
    static void Log(const QString& what) { CallLog::Calls().append("overlay " + what); }
};

class FakeChat : public QObject, public DealerChat {
    Q_OBJECT
public:
    void Create(int index) override { CallLog::Calls().append(QStringLiteral("chat Create %1").arg(index)); }
    bool ChatOn() const override { return on; }
    bool on = true;
};

class DealerTest : public PokerTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    struct Table {
        int seats = 9;
        int me = 4;  // the player's server seat
        HoldemType kind = HoldemType::Normal;
        bool tournament = false;
        int sitAndGo = 0;
    };
    // Loads the scene, lets the start-up run to the end of its join and
    // clears what was sent and called on the way.
    void Open(Table t);
    void Open() { Open(Table{}); }
    // One packet from the server on the table's channel.
    void Packet(const std::string& text, int channel = 0);
    void Packet(const char* text, int channel = 0) { Packet(std::string(text), channel); }
    // Steps frame time.
    void Run(double seconds);

    FakeSeat* SeatAt(int screen) const;
    FakeSeat* SeatOfServer(int server) const;
    QStringList Calls(const QString& prefix) const;
    std::string Deal(std::initializer_list<int> seats, int card1, int card2, const std::string& dealer = "") const;

    std::unique_ptr<SceneDriver> d;
    QPointer<GameCtrl> game;
    QPointer<DealerCtrl> dealer;
    QPointer<FakeBetting> betting;
    QPointer<FakeTableOverlay> overlay;
    QPointer<FakeChat> chat;
    WriteJSONPackets w;
    int quits = 0;
};

}  // namespace cardroom::test
