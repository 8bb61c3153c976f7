/*
 * Shows one panel as either a notice or a question and runs the callback that fits the answer.
 * Alert and Confirm find the box through Instance, open it and then store the callback; both kinds
 * of opening go through Open, which first clears what an earlier question left behind. PressOK and
 * PressClose take the callbacks out before running one, and compare `opens_` around the call to
 * learn whether it opened another box. SetPanelShown alone shows or hides the panel, and moves the
 * key focus with it.
 */
#include "shell/scene/GAlertBox.h"

#include "shell/packs/AssetDir.h"
#include "shell/packs/ClipPlayer.h"
#include "shell/scene/ItemLook.h"

#include <QQuickWindow>

namespace cardroom {

QPointer<GAlertBox>& GAlertBox::Stored() {
    static QPointer<GAlertBox> stored;
    return stored;
}

GAlertBox* GAlertBox::Instance() {
    return Stored().data();
}

GAlertBox::GAlertBox(QQuickItem* parent) : Component(parent) {}
GAlertBox::~GAlertBox() = default;

void GAlertBox::Awake() {
    // The stored QPointer empties itself when its box is deleted, which lets the next box to wake
    // take the place.
    if (!Stored()) Stored() = this;
    if (!Panel()) ReportMissing(u"<panel>", "QQuickItem");
}

QStringList GAlertBox::WindowClipEntries() const {
    QStringList out;
    for (const QUrl& u : windowClip) out.append(u.toString());
    return out;
}

void GAlertBox::SetWindowClip(const QStringList& entries) {
    windowClip.clear();
    for (const QString& e : entries) windowClip.append(ResolveAsset(e));
}

QQuickItem* GAlertBox::Panel() const {
    const auto kids = childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

bool GAlertBox::IsOpened() const {
    QQuickItem* p = Panel();
    return p && p->isVisible();
}

void GAlertBox::SetPanelShown(bool on) {
    if (QQuickItem* p = Panel()) {
        p->setVisible(on);
        // An open box takes the keys: nothing typed reaches the field behind
        // it, and that field has them back when the box closes.
        if (on) {
            QQuickItem* had = window() ? window()->activeFocusItem() : nullptr;
            // Focus already inside the panel is not remembered: when a box opens over an open one,
            // the field from before the first stays the one to return to.
            if (had && had != p && !p->isAncestorOf(had)) focusBefore_ = had;
            p->forceActiveFocus();
        } else if (p->hasActiveFocus() || p->isAncestorOf(window() ? window()->activeFocusItem() : nullptr)) {
            p->setFocus(false);
            if (focusBefore_ && focusBefore_->isVisible()) focusBefore_->forceActiveFocus();
            focusBefore_ = nullptr;
        }
    }
    emit stateChanged();
}

void GAlertBox::PlayClip(int index) {
    if (index < windowClip.size()) cardroom::PlayClip(windowClip[index]);
}

void GAlertBox::Open(const QString& str) {
    if (unanswered_) {
        callFunc = nullptr;
        confirmCloseFunc = nullptr;
        unanswered_ = false;
    } else if (confirm) {
        // An answered question's close callback stays with that question.
        confirmCloseFunc = nullptr;
    }
    ++opens_;
    SetPanelShown(true);
    SetText(contText, str);
}

void GAlertBox::WindowAlertOpen(const QString& str) {
    // Open comes before `confirm` is changed, because it reads there what kind the previous box
    // was.
    Open(str);
    for (QQuickItem* b : std::as_const(buttons))
        if (b) b->setVisible(false);
    if (!buttons.isEmpty() && buttons[0]) buttons[0]->setVisible(true);
    confirm = false;
    // Open has signalled already, but with the previous `confirm`; this second signal lets
    // bindings see the new one.
    emit stateChanged();
    PlayClip(0);
}

void GAlertBox::WindowConfirmOpen(const QString& str, const QString& oktext) {
    Open(str);
    for (QQuickItem* b : std::as_const(buttons))
        if (b) b->setVisible(true);
    if (!buttons.isEmpty() && buttons[0]) buttons[0]->setVisible(false);
    confirm = true;
    unanswered_ = true;
    SetOkButtonText(oktext, 1);
    emit stateChanged();
    PlayClip(0);
}

// The caption goes to the button's own text, or to its first child when the button has none.
void GAlertBox::SetOkButtonText(const QString& t, int idx) {
    if (idx < 0 || idx >= buttons.size() || !buttons[idx]) return;
    QQuickItem* b = buttons[idx];
    if (HasText(b)) {
        SetText(b, t);
    } else if (const auto kids = b->childItems(); !kids.isEmpty()) {
        SetText(kids.first(), t);
    }
}

void GAlertBox::PressOK() {
    unanswered_ = false;
    // Taken before running: the callback may open the next box and set its own.
    CallFunc fn = std::exchange(callFunc, nullptr);
    // Visibility could not tell, as the panel is still shown while the callback runs. If the count
    // goes from 3 to 4, the callback opened a box and the panel stays.
    const int opens = opens_;
    if (fn) fn();
    if (opens_ == opens) SetPanelShown(false);
}

void GAlertBox::PressClose() {
    unanswered_ = false;
    CallFunc fn = confirm ? std::exchange(confirmCloseFunc, nullptr) : std::exchange(callFunc, nullptr);
    // The callback not chosen is dropped too, and before `fn` runs, so that whatever `fn` sets for
    // a next box survives.
    callFunc = nullptr;
    confirmCloseFunc = nullptr;
    const int opens = opens_;
    if (fn) fn();
    if (opens_ != opens) return;  // the callback opened the next box
    SetPanelShown(false);
    PlayClip(1);
}

// Hides the box without answering it: no callback runs, and after a question `unanswered_` stays
// set, so the next Open drops its callbacks.
void GAlertBox::WindowClose() {
    SetPanelShown(false);
    PlayClip(1);
}

void GAlertBox::Log(const QString& t) {
    if (debugText) SetText(debugText, Text(debugText) + t + QLatin1Char('\n'));
}

void Alert(const QString& text, GAlertBox::CallFunc onOk) {
    GAlertBox* box = GAlertBox::Instance();
    if (!box) return;
    box->WindowAlertOpen(text);
    // Assigned after opening, since Open may clear the callbacks. An empty `onOk` is stored as
    // well and replaces one left from an earlier box.
    box->callFunc = std::move(onOk);
}

void Confirm(const QString& text, const QString& okText, GAlertBox::CallFunc onOk) {
    GAlertBox* box = GAlertBox::Instance();
    if (!box) return;
    box->WindowConfirmOpen(text, okText);
    box->callFunc = std::move(onOk);
}

}  // namespace cardroom
