/*
 * Runs the add-chips window from the opening request to the amount sent. WindowOpen asks for the
 * player's money, ReadPacketUpdate passes the answer to ReadMoney, which sets the range, and the
 * slider, the wheel and the min and max buttons then move within it until PressOK sends Amount.
 * The flag press marks a window waiting for or showing an answer, while the shared enableWork
 * outlives the window and blocks a second request until a game reset.
 */
#include "poker/side/AddChips.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "poker/TableChannel.h"
#include "protocol/Protocol.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
void Alert(const QString& text) {
    if (GAlertBox* box = GAlertBox::Instance()) box->WindowAlertOpen(text);
}
}  // namespace

void AddChips::Start() {
    // A new table screen starts with no request outstanding.
    enableWork = false;
}

// Only the first child is hidden, so the component itself stays in the scene and goes on receiving
// packets and updates.
void AddChips::SetPanel(bool shown) {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(shown);
}

void AddChips::SetOpen(bool v) {
    if (open == v) return;
    open = v;
    emit openChanged();
}

double AddChips::SliderValue() const {
    return sliderCtrl ? sliderCtrl->property("value").toDouble() : 0;
}

void AddChips::SetSlider(double value) {
    if (sliderCtrl) sliderCtrl->setProperty("value", value);
}

std::int64_t AddChips::Amount() const {
    return AddChipsAmount(SliderValue(), range, gameSlot ? gameSlot->sBlind : 0);
}

void AddChips::WindowOpen(int index_) {
    index = index_;
    gameSlot = TableGameSlot(index);
    if (!gameSlot || !gameSlot->ready) {
        // Each refusal closes first, so a window left open from an earlier call does not stay
        // behind the alert.
        PressClose();
        return Alert(QStringLiteral("게임 중에만 사용할 수 있습니다."));
    }
    if (enableWork) {
        PressClose();
        return Alert(QStringLiteral("이미 신청했습니다."));
    }
    if (sitReserved) {
        PressClose();
        return Alert(QStringLiteral("자리이동 중 머니 추가 불가."));
    }
    TableSend(index, QString::fromStdString(writePackets.WRITE_PT_USER_ADD_ROOM_MONEY_REQ(0, 0, 0)));
    enableWork = false;
    press = true;
    // Until the money answer arrives, the range is 0 to 0 and the slider stands at 0, which
    // PressOK treats as nothing to send.
    range = {};
    SetSlider(0);
    if (betText) SetText(betText, QString());
    SetPanel(true);
    SetOpen(true);
}

// Needs a non-null gameSlot, which ReadPacketUpdate checks before calling. A refusal closes the
// window before any limit reaches the slider.
void AddChips::ReadMoney(double money, double save) {
    range = AddChipsLimits(money, save, gameSlot->minValue, gameSlot->maxValue, gameSlot->sBlind);
    switch (range.refusal) {
        case AddChipsRefusal::BelowMinimum:
            PressClose();
            return Alert(QStringLiteral("보유 머니가 최소 바이인 금액보다 낮습니다."));
        case AddChipsRefusal::AboveMaximum:
            PressClose();
            return Alert(QStringLiteral("보유 머니가 최대 바이인 금액보다 높습니다."));
        case AddChipsRefusal::None:
            break;
    }
    if (vText.size() > 0 && vText[0]) SetText(vText[0], MyInfo::GetMoneyString(double(range.lower)));
    if (vText.size() > 1 && vText[1]) SetText(vText[1], MyInfo::GetMoneyString(double(range.upper)));
    if (sliderCtrl) {
        sliderCtrl->setProperty("from", double(range.lower));
        sliderCtrl->setProperty("to", double(range.upper));
    }
    // The value is set after both ends, since a slider that keeps its value within them would
    // clamp it against the previous range.
    SetSlider(double(range.lower));
    if (moneyText) SetText(moneyText, MyInfo::GetMoneyString(money));
    PressSlider();
}

// Shows the rounded Amount rather than the raw slider position, so the text matches what OK sends.
void AddChips::PressSlider() {
    if (betText) SetText(betText, MyInfo::GetMoneyString(double(Amount())));
}

void AddChips::PressMin() {
    SetSlider(double(range.lower));
    PressSlider();
}

void AddChips::PressMax() {
    SetSlider(double(range.upper));
    PressSlider();
}

void AddChips::PressOK() {
    if (SliderValue() == 0) return;
    if (enableWork) return Alert(QStringLiteral("이미 신청했습니다."));
    SetPanel(false);
    TableSend(index, QString::fromStdString(writePackets.WRITE_PT_USER_ADD_ROOM_MONEY(double(Amount()))));
    // Set after sending and left alone by PressClose, so reopening the window or pressing a seat's
    // reserve button is refused while the request is out.
    enableWork = true;
    PressClose();
    Alert(QStringLiteral("머니 추가를 신청했습니다.\n바이인 최대 금액 까지만 추가됩니다."));
}

void AddChips::PressClose() {
    SetPanel(false);
    press = false;
    SetOpen(false);
}

void AddChips::Update(double) {
    if (!open) return;
    if (okButton) okButton->setEnabled(SliderValue() != 0);
    const double wheel = Input::Instance().Wheel();
    if (wheel == 0 || !gameSlot) return;
    // Setting the slider from code is followed by PressSlider so that the bet text keeps up.
    SetSlider(double(AddChipsWheel(SliderValue(), wheel > 0, range, gameSlot->sBlind)));
    PressSlider();
}

void AddChips::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index) return;
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json) return;
    switch (Protocol(int(json->Number("protocol").value_or(0)))) {
        case Protocol::PT_DB_USER_READ_MONEY: {
            // An answer that comes after the window was closed is dropped, so it cannot raise an
            // alert or move the limits.
            if (!press || !gameSlot) return;
            const auto p = readPacket.READ_PT_DB_USER_READ_MONEY(*json);
            ReadMoney(p.money, p.save);
            break;
        }
        case Protocol::PT_HM_RACEMENU_ACTIVE_RESULT:
            // The window lies over the betting menu: the player's turn closes
            // it, so the menu is in reach before the clock runs out.
            if (open && gameSlot && readPacket.READ_PT_HM_RACEMENU_ACTIVE_RESULT(*json).slot == gameSlot->slot)
                PressClose();
            break;
        // A new hand ends both the pending request and the pending seat move, which lets
        // WindowOpen succeed again.
        case Protocol::PT_GAME_RESET:
            SetPanel(false);
            enableWork = false;
            press = false;
            sitReserved = false;
            SetOpen(false);
            break;
        default:
            break;
    }
}

}  // namespace cardroom
