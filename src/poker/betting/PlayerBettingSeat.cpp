/*
 * Passes the betting menu's questions and commands on to the seat view and its away switch. Both
 * are held through `QPointer`, so once either object is destroyed its queries answer false, empty
 * or nullptr and its commands do nothing.
 */
#include "poker/betting/PlayerBettingSeat.h"

#include "poker/betting/LnPreFoldButton.h"

namespace cardroom {

void LnAwayBetting::Create(int index) {
    if (away_) away_->Create(index);
}

void LnAwayBetting::GameReset() {
    if (away_) away_->GameReset();
}

void LnAwayBetting::AddCount() {
    if (away_) away_->AddCount();
}

bool LnAwayBetting::IsOn() const {
    return away_ && away_->IsOn();
}

bool LnAwayBetting::IsAwayOut() const {
    return away_ && away_->IsAwayOut();
}

void LnAwayBetting::OnAway() {
    if (away_) away_->OnAway();
}

PlayerBettingSeat::PlayerBettingSeat(PlayerCtrl* seat) : seat_(seat) {
    // The away switch is looked up once, here; with no seat or no switch, `away_` stays empty for
    // this object's whole life.
    if (LnAway* away = seat ? seat->GetAwayCtrl() : nullptr) away_.emplace(away);
}

QQuickItem* PlayerBettingSeat::SeatItem() {
    return seat_;
}

BaTimer* PlayerBettingSeat::GetTimer() {
    return seat_ ? seat_->GetTimer() : nullptr;
}

bool PlayerBettingSeat::GetDie() const {
    return seat_ && seat_->GetDie();
}

QString PlayerBettingSeat::GetCardNum2String() const {
    return seat_ ? seat_->GetCardNum2String() : QString();
}

LnPreFoldButton* PlayerBettingSeat::GetPreFoldButton() {
    return seat_ ? qobject_cast<LnPreFoldButton*>(seat_->GetPreFoldButton()) : nullptr;
}

BettingAway* PlayerBettingSeat::GetAwayCtrl() {
    return away_ ? &*away_ : nullptr;
}

}  // namespace cardroom
