/*
 * Connects one layout's controls to the actions its owner supplies and switches its parts between
 * check, call and raise. Items missing from a layout are skipped, so the owner can make the same
 * calls on each layout. Buttons get their actions through Bind, while the slider keeps one stored
 * action behind a single connection.
 */
#include "poker/betting/BettingElement.h"

#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <algorithm>

namespace cardroom {

namespace {
void Show(QQuickItem* item, bool v) {
    if (item) item->setVisible(v);
}
void Enable(QQuickItem* item, bool v) {
    if (item) item->setEnabled(v);
}
}  // namespace

void BettingElement::Bind(QQuickItem* button, Call call) {
    if (!button) return;
    // The holder owns the relay of the click: deleting it drops the action.
    if (QPointer<QObject> old = bindings_.take(button)) delete old.data();
    // A child of this element, so bindings still in place end with it.
    auto* holder = new QObject(this);
    bindings_.insert(button, holder);
    if (call) OnClicked(button, holder, std::move(call));
}

void BettingElement::SetSliderChanger(Call call) {
    sliderCall_ = std::move(call);
    // Later calls only swap sliderCall_; a second connection would run the action twice per move.
    // If connecting fails the flag stays false and the next call tries again.
    if (slider && !sliderConnected_) {
        // "moved" comes from the player only: the menu's own moves call nothing.
        sliderConnected_ = bool(connect(slider, SIGNAL(moved()), this, SLOT(OnSliderMoved())));
    }
}

void BettingElement::OnSliderMoved() {
    if (sliderCall_) sliderCall_();
}

double BettingElement::SliderValue() const {
    return slider ? slider->property("value").toDouble() : 0;
}

void BettingElement::SetSliderValue(double v) {
    if (slider) slider->setProperty("value", std::clamp(v, 0.0, 1.0));
}

void BettingElement::ActiveCheck() {
    Show(checkButton, true);
    Show(callButton, false);
}

void BettingElement::ActiveCall(double m) {
    Show(callButton, true);
    if (callMoney) SetText(callMoney, MyInfo::GetMoneyString(m));
    Show(checkButton, false);
}

void BettingElement::ActiveRaise(double m) {
    if (raiseMoney) SetText(raiseMoney, MyInfo::GetMoneyString(m));
    Enable(raiseOpenButton ? raiseOpenButton.data() : raiseButton.data(), true);
}

void BettingElement::InactiveRaise() {
    Enable(raiseOpenButton ? raiseOpenButton.data() : raiseButton.data(), false);
}

void BettingElement::InitRaiseOpen() {
    // Without an open button the raise button must stay visible, since nothing could bring it
    // back.
    if (!raiseOpenButton) return;
    Show(raiseOpenButton, true);
    Show(raiseButton, false);
    Show(raiseBack, false);
}

void BettingElement::PressRaiseOpen() {
    if (!raiseOpenButton) return;
    Show(raiseOpenButton, false);
    Show(raiseButton, true);
    Show(raiseBack, true);
}

}  // namespace cardroom
