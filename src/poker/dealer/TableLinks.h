// The poker table's pieces joined to what their neighbours call on them: a
// seat view as the dealer's and the betting menu's seat, the betting menu,
// the overlay, the chat line and the removal dialog as the dealer's. The
// table start-up makes one link per piece and keeps it as long as the piece.
#pragma once

#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingPanel.h"
#include "poker/betting/BettingSeat.h"
#include "poker/dealer/DealerLinks.h"
#include "poker/manager/OutUserDlg.h"
#include "poker/overlay/HmTourBreakTime.h"
#include "poker/overlay/HmTourReBuyin.h"
#include "poker/overlay/HmTourRealTimeRanking.h"
#include "poker/overlay/LnBlindUp.h"
#include "poker/seat/PlayerCtrl.h"
#include "poker/side/ChatCtrl.h"

#include <QPointer>

namespace cardroom {

// One object stands for the seat under three interfaces, so the dealer and the betting menu reach
// the same view and no seat state is kept in two places: seat_ is the only member. Its address can
// differ from base to base, so pass it on by ordinary conversion between the types and never
// through a void pointer.
class PlayerSeat : public DealerSeat, public BettingSeat, public BettingAway {
public:
    explicit PlayerSeat(PlayerCtrl* seat) : seat_(seat) {}
    // Gives null once the view has been destroyed, since seat_ is a QPointer that clears itself.
    PlayerCtrl* Seat() const { return seat_; }

    // DealSeat
    bool IsReady() const override;
    void SetReady(bool ready) override;
    void OnAwayToggle() override;
    void SetBoss(bool boss) override;
    void PutChip(double money) override;
    SeatCards& Cards() override;
    double GetTotalChipMoney() const override;
    double LastChipMoney() const override;
    void ChipsToDealer(int stage) override;

    // DealerSeat
    void SetPosition(int index, GameSlot* slot) override;
    void CreatePlayer(QQmlComponent* cardpref, int packetindex) override;
    void DestroyPlayer() override;
    void AddPlayer(const QString& username, int avata, double money, int nation, bool first) override;
    void DeletePlayer() override;
    QString GetUserName() const override;
    void SetMoney(double m) override;
    void SetMoney() override;
    void SetResult(double money, double earnMoney, bool win) override;
    bool IsWin() const override;
    BaTimer* GetTimer() const override;
    bool GetDie() const override;
    void SitVisible(bool v) override;
    void SitReserved(const QString& name) override;
    void ResetSitReserved() override;
    void SetSitAway(bool v) override;
    void ResetAway() override;
    void SetChatText(const QString& str) override;
    void GameReset(bool initdie) override;
    void RoundReset() override;
    void SetSequence(bool f) override;
    QString SetBaloon(int attr, int allin, double chipmoney) override;
    void SetBlind(bool a, int attr, double money) override;
    void SetPreTrace(const QString& trace) override;
    void SetTrace() override;
    void SetWinner() override;
    void EarnMoneyOutput() override;
    void StartFxEffect(int what, const QString& userid, double money) override;
    void SetRoundEvent(int pan, int money) override;
    void SetCardNum(int off, int cn) override;
    void ReadCards() override;
    void CardOpen() override;
    void CardOpenForce() override;
    void DieAction() override;
    void SetTraceCards(const QList<int>& card) override;

    // BettingSeat
    QQuickItem* SeatItem() override;
    // This overload differs from the dealer's GetTimer only in being non-const, and each one
    // overrides a different base. A call on a PlayerSeat picks between them by the constness of
    // the object, so keep the two in step.
    BaTimer* GetTimer() override;
    QString GetCardNum2String() const override;
    LnPreFoldButton* GetPreFoldButton() override;
    BettingAway* GetAwayCtrl() override;

    // BettingAway: the seat's own away switch
    void Create(int index) override;
    // Not the same as GameReset(bool) above: without an argument the call resets the away switch,
    // with one it is the dealer's reset of the seat.
    void GameReset() override;
    void AddCount() override;
    bool IsOn() const override;
    bool IsAwayOut() const override;
    void OnAway() override;

private:
    // The seat view lives as long as this link: the table start-up makes and destroys both.
    QPointer<PlayerCtrl> seat_;
};

// Lets the dealer drive the betting menu through DealerBetting without knowing the panel's class.
// The link holds only a guarded pointer, so destroying it leaves the panel alone.
class BettingLink : public DealerBetting {
public:
    explicit BettingLink(BettingPanel* panel) : panel_(panel) {}
    // The seat comes in as a DealerSeat, but the menu works with BettingSeat. Only an object that
    // has both bases, as PlayerSeat does, can serve here.
    void Create(int index, DealerSeat* player) override;
    void SetPreFold(bool v) override;
    void CardOpenButton() override;
    void UpdateBlind(int sb) override;
    bool Action() const override;

private:
    QPointer<BettingPanel> panel_;
};

// Gives the dealer one interface for the blind, waiting, winner, loser and break displays, all
// reached from a single LnBlindUp pointer.
class OverlayLink : public DealerOverlay {
public:
    explicit OverlayLink(LnBlindUp* overlay) : overlay_(overlay) {}
    void Create(int index) override;
    void BlindUp() override;
    void TournaWaitOpen() override;
    void TournaWaitClose() override;
    void TournaWaitFinishOpen() override;
    void TournaWaitFinishClose() override;
    void TournaWaitFinishText(const QString& t) override;
    void TournaWinnerOpen(const QString& t) override;
    // Returns a Routine where the other calls return nothing. That is the coroutine type
    // MainMenu::TournaExitStep also uses, so the winner display can stretch over several frames.
    Routine SitAndGoWinnerOpen(double reward) override;
    void SitAndGoLoserOpen() override;
    void BreakTimeOpen() override;

private:
    QPointer<LnBlindUp> overlay_;
};

// Narrows the chat line to the two things the dealer needs of it: binding it to a table index and
// asking whether chat is on.
class ChatLink : public DealerChat {
public:
    explicit ChatLink(ChatCtrl* chat) : chat_(chat) {}
    void Create(int index) override;
    bool ChatOn() const override;

private:
    QPointer<ChatCtrl> chat_;
};

// The dealer's Create passes only an index, while OutUserDlg::Create wants the seats as well. The
// link therefore has to be given the seats when it is made.
class OutUserLink : public DealerOperatorTools {
public:
    OutUserLink(OutUserDlg* dialog, QList<BasePlayer*> seats) : dialog_(dialog), seats_(std::move(seats)) {}
    void Create(int index) override;

private:
    QPointer<OutUserDlg> dialog_;
    // Bare pointers: unlike dialog_ they do not turn null when a seat is destroyed, so the seats
    // must live as long as the list is used. The order matters too, because OutUserDlg matches
    // seats to buttons by position.
    QList<BasePlayer*> seats_;
};

// The dealer answers each deal with the player's away switch.
void JoinTableSwitches();

}  // namespace cardroom
