/*
 * Puts an event filter on a text field and turns a click or tap on it into opening the keyboard
 * dialog. Awake moves the filter to the current field, eventFilter consumes the pointer events,
 * and Select passes the field and its properties to the dialog. The filtered item is remembered
 * apart from the chosen one, so the old filter can still be removed after the field changes.
 */
#include "shell/input/WebGLKorInputField.h"

#include "shell/input/GLInputDlg.h"
#include "shell/input/GLKorInput.h"
#include "shell/screen/ScreenHost.h"

#include <QEvent>

namespace cardroom {

WebGLKorInputField::WebGLKorInputField(QQuickItem* parent) : Component(parent) {}

WebGLKorInputField::~WebGLKorInputField() {
    if (filtered_) filtered_->removeEventFilter(this);
}

bool WebGLKorInputField::TakesSelection() {
    const ScreenHost& host = ScreenHost::Instance();
    return host.isMobile() || host.isBrowser();
}

// Before activation the field is only stored; afterwards the filter has to move to the new field
// at once.
void WebGLKorInputField::SetField(QQuickItem* field) {
    field_ = field;
    if (IsActive() || filtered_) Awake();
}

void WebGLKorInputField::Awake() {
    if (filtered_) filtered_->removeEventFilter(this);
    filtered_ = Field();
    if (filtered_) filtered_->installEventFilter(this);
}

void WebGLKorInputField::Select() {
    GLInputDlg* dlg = GLInputDlg::Instance();
    QQuickItem* field = Field();
    if (!dlg || !field || dlg->IsOpen()) return;
    // A property the field lacks reads as false or 0, so either kind of field can be asked. Echo
    // mode 2 is TextInput.Password.
    const bool secret = field->property("password").toBool() || field->property("echoMode").toInt() == 2;
    const bool multi = field->inherits("QQuickTextEdit");
    dlg->inputField = field;
    dlg->WindowOpen(secret ? int(InputContentType::Password) : int(InputContentType::Standard),
                    multi ? int(InputLineType::MultiLineNewline) : int(InputLineType::SingleLine), enterSubmit,
                    startKor);
}

bool WebGLKorInputField::eventFilter(QObject* watched, QEvent* event) {
    // Without a keyboard dialog on the screen the field edits as it would anyway.
    if (watched != filtered_ || !TakesSelection() || !isEnabled() || !GLInputDlg::Instance()) return false;
    // The press is consumed too, so the field does not begin its own editing before the release
    // opens the dialog.
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            return true;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            Select();
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            return true;
        default:
            return false;
    }
}

}  // namespace cardroom
