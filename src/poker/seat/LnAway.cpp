/*
 * Follows an away switch, reports its changes to the server and counts towards leaving.
 * OnValueChanged sends the new state; AddCount advances the count and its text, and IsAwayOut
 * tells when the limit is reached with the switch still on. Turning the switch off clears the
 * count.
 */
#include "poker/seat/LnAway.h"

#include "shell/net/Channels.h"
#include "shell/state/GameSlot.h"

#include <cstdint>

namespace cardroom {

void LnAway::SetAwayToggle(QQuickItem* toggle) {
    if (toggle == awayToggle) return;
    // The old switch must not go on triggering OnValueChanged.
    if (toggled_) disconnect(toggled_);
    awayToggle = toggle;
    // Only a change by the player: OnAway sets the switch itself and then
    // runs the change action once.
    if (toggle && toggle->metaObject()->indexOfSignal("toggled()") >= 0)
        toggled_ = connect(toggle, SIGNAL(toggled()), this, SLOT(OnValueChanged()));
    emit awayToggleChanged();
}

void LnAway::SetText(const QString& t) {
    if (t == text_) return;
    text_ = t;
    emit textChanged();
}

bool LnAway::IsOn() const {
    return awayToggle && awayToggle->property("checked").toBool();
}

void LnAway::Create(int idx) {
    gameSlot = Channels::Instance().gameSlot(idx);
    index = idx;
}

void LnAway::GameReset() {
    count = 0;
    SetText(QString());
    ON = false;
    // SetText signals only a changed text; this signal goes out even when the text was already
    // empty.
    emit textChanged();
}

void LnAway::AddCount() {
    // The text is set before the count grows: after a reset the first call shows kAwayHands, the
    // next one less.
    UpdateUI();
    ++count;
    emit textChanged();
}

void LnAway::UpdateUI() {
    SetText(QStringLiteral("%1판후에 나갑니다.").arg(kAwayHands - count));
}

bool LnAway::IsAwayOut() const {
    return count > kAwayHands - 1 && IsOn();
}

void LnAway::OnValueChanged() {
    const bool on = IsOn();
    if (!on) {
        count = 0;
        GameReset();
    }
    ON = on;
    // A tournament table sends this packet in addition to the general one below.
    if (gameSlot && gameSlot->tournaMent)
        Channels::Instance().send(QString::fromStdString(writePacket.WRITE_PT_HM_TOUR_USER_ABSENT(
                                      std::int16_t(on), std::int16_t(gameSlot->holdemType))),
                                  index);
    const int slot = gameSlot ? gameSlot->slot : -1;
    Channels::Instance().send(
        QString::fromStdString(writePacket.WRITE_PT_HM_GAME_AWAY(std::int16_t(slot), std::int16_t(on))), index);
}

void LnAway::OnAway() {
    if (awayToggle) awayToggle->setProperty("checked", true);
    OnValueChanged();
    ON = true;
}

}  // namespace cardroom
