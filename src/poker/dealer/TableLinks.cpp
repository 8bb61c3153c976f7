/*
 * Thin adapters through which the dealer's side reaches the seat, betting panel, overlay, chat and
 * removal dialog. A call passes to the bound object; where the object is checked and absent,
 * commands do nothing and queries return false, zero, null or an empty string. PlayerSeat also
 * plays the part of the seat's away control, forwarding those calls to the LnAway the seat holds.
 * JoinTableSwitches stands apart and connects a dealer-wide switch.
 */
#include "poker/dealer/TableLinks.h"

#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingPanel.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/dealer/DealerCtrl.h"
#include "poker/manager/OutUserDlg.h"
#include "poker/overlay/HmTourBreakTime.h"
#include "poker/overlay/HmTourReBuyin.h"
#include "poker/overlay/HmTourRealTimeRanking.h"
#include "poker/overlay/LnBlindUp.h"
#include "poker/seat/LnAway.h"
#include "poker/seat/PlayerCtrl.h"
#include "poker/side/ChatCtrl.h"

namespace cardroom {

// --- the seat

bool PlayerSeat::IsReady() const {
    return seat_ && seat_->IsReady();
}
void PlayerSeat::SetReady(bool ready) {
    if (seat_) seat_->SetReady(ready);
}
void PlayerSeat::OnAwayToggle() {
    if (seat_) seat_->OnAwayToggle();
}
void PlayerSeat::SetBoss(bool boss) {
    if (seat_) seat_->SetBoss(boss);
}
void PlayerSeat::PutChip(double money) {
    if (seat_) seat_->PutChip(money);
}
// Returns a reference into the seat itself, so it has no empty answer: a seat must be bound before
// the call, and changes made through the reference act on that seat's cards.
SeatCards& PlayerSeat::Cards() {
    return seat_->cards;
}
// Without a seat the sum is 0, the same answer as for a seat with no chips, so callers can add up
// seats without a check.
double PlayerSeat::GetTotalChipMoney() const {
    return seat_ ? seat_->GetTotalChipMoney() : 0;
}
double PlayerSeat::LastChipMoney() const {
    return seat_ ? seat_->LastChipMoney() : 0;
}
void PlayerSeat::ChipsToDealer(int stage) {
    if (seat_) seat_->ChipsToDealer(stage);
}

// Writes the seat's fields directly. The current and the original index start out equal, and the
// slot pointer is stored without taking ownership.
void PlayerSeat::SetPosition(int index, GameSlot* slot) {
    if (!seat_) return;
    seat_->index = index;
    seat_->originIndex = index;
    seat_->gameSlot = slot;
}
void PlayerSeat::CreatePlayer(QQmlComponent* cardpref, int packetindex) {
    if (seat_) seat_->CreatePlayer(cardpref, packetindex);
}
void PlayerSeat::DestroyPlayer() {
    if (seat_) seat_->DestroyPlayer();
}
void PlayerSeat::AddPlayer(const QString& username, int avata, double money, int nation, bool first) {
    if (seat_) seat_->AddPlayer(username, avata, money, nation, first);
}
void PlayerSeat::DeletePlayer() {
    if (seat_) seat_->DeletePlayer();
}
QString PlayerSeat::GetUserName() const {
    return seat_ ? seat_->GetUserName() : QString();
}
void PlayerSeat::SetMoney(double m) {
    if (seat_) seat_->SetMoney(m);
}
// This overload passes no amount and leaves it to the seat to show the money it already holds.
void PlayerSeat::SetMoney() {
    if (seat_) seat_->SetMoney();
}
// Only stores the outcome on the seat; nothing is shown by this call. IsWin reads the win flag
// back.
void PlayerSeat::SetResult(double money, double earnMoney, bool win) {
    if (!seat_) return;
    seat_->money = money;
    seat_->earnMoney = earnMoney;
    seat_->win = win;
}
bool PlayerSeat::IsWin() const {
    return seat_ && seat_->win;
}
BaTimer* PlayerSeat::GetTimer() const {
    return seat_ ? seat_->GetTimer() : nullptr;
}
bool PlayerSeat::GetDie() const {
    return seat_ && seat_->GetDie();
}
void PlayerSeat::SitVisible(bool v) {
    if (seat_) seat_->SitVisible(v);
}
void PlayerSeat::SitReserved(const QString& name) {
    if (seat_) seat_->SitReserved(name);
}
void PlayerSeat::ResetSitReserved() {
    if (seat_) seat_->ResetSitReserved();
}
void PlayerSeat::SetSitAway(bool v) {
    if (seat_) seat_->SetSitAway(v);
}
// Picks the GameReset overload without an argument, which resets only the away control. The
// overload taking initdie resets the seat.
void PlayerSeat::ResetAway() {
    GameReset();
}
void PlayerSeat::SetChatText(const QString& str) {
    if (seat_) seat_->SetChatText(str);
}
void PlayerSeat::GameReset(bool initdie) {
    if (seat_) seat_->GameReset(initdie);
}
void PlayerSeat::RoundReset() {
    if (seat_) seat_->RoundReset();
}
void PlayerSeat::SetSequence(bool f) {
    if (seat_) seat_->SetSequence(f);
}
// Passes back the text the seat returns, or an empty string when there is no seat.
QString PlayerSeat::SetBaloon(int attr, int allin, double chipmoney) {
    return seat_ ? seat_->SetBaloon(attr, allin, chipmoney) : QString();
}
void PlayerSeat::SetBlind(bool a, int attr, double money) {
    if (seat_) seat_->SetBlind(a, attr, money);
}
void PlayerSeat::SetPreTrace(const QString& trace) {
    if (seat_) seat_->SetPreTrace(trace);
}
void PlayerSeat::SetTrace() {
    if (seat_) seat_->SetTrace();
}
void PlayerSeat::SetWinner() {
    if (seat_) seat_->SetWinner();
}
void PlayerSeat::EarnMoneyOutput() {
    if (seat_) seat_->EarnMoneyOutput();
}
void PlayerSeat::StartFxEffect(int what, const QString& userid, double money) {
    if (seat_) seat_->StartFxEffect(what, userid, money);
}
void PlayerSeat::SetRoundEvent(int pan, int money) {
    if (seat_) seat_->SetRoundEvent(pan, money);
}
void PlayerSeat::SetCardNum(int off, int cn) {
    if (seat_) seat_->SetCardNum(off, cn);
}
void PlayerSeat::ReadCards() {
    if (seat_) seat_->ReadCards();
}
void PlayerSeat::CardOpen() {
    if (seat_) seat_->CardOpen();
}
void PlayerSeat::CardOpenForce() {
    if (seat_) seat_->CardOpenForce();
}
void PlayerSeat::DieAction() {
    if (seat_) seat_->DieAction();
}
void PlayerSeat::SetTraceCards(const QList<int>& card) {
    if (seat_) seat_->SetTraceCards(card);
}

// Gives the seat as a plain item, for callers that need its place on the screen rather than its
// game state.
QQuickItem* PlayerSeat::SeatItem() {
    return seat_;
}
// Constness makes this a separate function from the GetTimer above; both return the same timer.
BaTimer* PlayerSeat::GetTimer() {
    return seat_ ? seat_->GetTimer() : nullptr;
}
QString PlayerSeat::GetCardNum2String() const {
    return seat_ ? seat_->GetCardNum2String() : QString();
}
// The cast gives null when the seat has no such button or holds an object of another type, so
// callers need to test the result.
LnPreFoldButton* PlayerSeat::GetPreFoldButton() {
    return seat_ ? qobject_cast<LnPreFoldButton*>(seat_->GetPreFoldButton()) : nullptr;
}
// Returns this adapter rather than the LnAway, since PlayerSeat itself implements BettingAway. It
// does so only while the seat has an away control, so a null result tells the caller that there is
// none.
BettingAway* PlayerSeat::GetAwayCtrl() {
    return seat_ && seat_->GetAwayCtrl() ? this : nullptr;
}

// Starts the away control, not the seat; CreatePlayer does that. Like the away methods below, it
// asks the seat for the control on every call, so no stale pointer is kept.
void PlayerSeat::Create(int index) {
    if (LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr) away->Create(index);
}
void PlayerSeat::GameReset() {
    if (LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr) away->GameReset();
}
void PlayerSeat::AddCount() {
    if (LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr) away->AddCount();
}
// A seat without an away control counts as not away.
bool PlayerSeat::IsOn() const {
    LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr;
    return away && away->IsOn();
}
bool PlayerSeat::IsAwayOut() const {
    LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr;
    return away && away->IsAwayOut();
}
void PlayerSeat::OnAway() {
    if (LnAway* away = seat_ ? seat_->GetAwayCtrl() : nullptr) away->OnAway();
}

// --- the betting menu

void BettingLink::Create(int index, DealerSeat* player) {
    if (panel_) panel_->Create(index, dynamic_cast<BettingSeat*>(player));
}
void BettingLink::SetPreFold(bool v) {
    if (panel_) panel_->SetPreFold(v);
}
void BettingLink::CardOpenButton() {
    if (panel_) panel_->CardOpenButton();
}
void BettingLink::UpdateBlind(int sb) {
    if (panel_) panel_->UpdateBlind(sb);
}
// Without a panel no action is pending, so the answer is false.
bool BettingLink::Action() const {
    return panel_ && panel_->Action();
}

// --- the overlay

void OverlayLink::Create(int index) {
    if (overlay_) overlay_->Create(index);
}
void OverlayLink::BlindUp() {
    if (overlay_) overlay_->BlindUp();
}
void OverlayLink::TournaWaitOpen() {
    if (overlay_) overlay_->TournaWaitOpen();
}
void OverlayLink::TournaWaitClose() {
    if (overlay_) overlay_->TournaWaitClose();
}
void OverlayLink::TournaWaitFinishOpen() {
    if (overlay_) overlay_->TournaWaitFinishOpen();
}
void OverlayLink::TournaWaitFinishClose() {
    if (overlay_) overlay_->TournaWaitFinishClose();
}
void OverlayLink::TournaWaitFinishText(const QString& t) {
    if (overlay_) overlay_->TournaWaitFinishText(t);
}
void OverlayLink::TournaWinnerOpen(const QString& t) {
    if (overlay_) overlay_->TournaWinnerOpen(t);
}
// The coroutine holds its own guarded pointer, so the started call does not depend on the link's
// member afterwards. The caller resumes when the overlay's routine ends, or without a wait when
// there is no overlay.
Routine OverlayLink::SitAndGoWinnerOpen(double reward) {
    if (QPointer<LnBlindUp> o = overlay_) co_await o->SitAndGoWinnerOpen(reward);
}
void OverlayLink::SitAndGoLoserOpen() {
    if (overlay_) overlay_->SitAndGoLoserOpen();
}
void OverlayLink::BreakTimeOpen() {
    // Both the overlay and its break window may be absent; either case leaves the screen
    // unchanged.
    if (HmTourBreakTime* b = overlay_ ? overlay_->GetBreakTime() : nullptr) b->WindowOpen();
}

// --- chat and the removal dialog

void ChatLink::Create(int index) {
    if (chat_) chat_->Create(index);
}
// Reads the flag shared by the whole ChatCtrl class, so the answer does not depend on whether a
// chat is bound to this link.
bool ChatLink::ChatOn() const {
    return ChatCtrl::chat;
}

// Hands over the link's seat list along with the channel index, so the list has to be filled
// before this call.
void OutUserLink::Create(int index) {
    if (dialog_) dialog_->Create(seats_, index);
}

// The function reads LnAway::ON each time the dealer calls it, so later changes of the switch are
// seen. It captures nothing, and joining twice just assigns the same function again.
void JoinTableSwitches() {
    DealerCtrl::awayOn = [] { return LnAway::ON; };
}

}  // namespace cardroom
