/*
 * Links a key to its parent button: label text passes through to the button, and its click is
 * re-emitted as the key's own signal.
 */
#include "shell/input/WebKey.h"

namespace cardroom {

void WebKey::Awake() {
    QQuickItem* button = Button();
    // The signal is looked up by name at run time, since the parent is known only as a QQuickItem.
    if (!button || button->metaObject()->indexOfSignal("clicked()") < 0) {
        ReportMissing(u"<button>", "a parent with clicked()");
        return;
    }
    connect(button, SIGNAL(clicked()), this, SLOT(OnClicked()));
}

QString WebKey::Label() const {
    return Button() ? Button()->property("text").toString() : QString();
}

void WebKey::SetLabel(const QString& text) {
    if (Button()) Button()->setProperty("text", text);
}

void WebKey::SetTint(QColor c) {
    if (c == tint_) return;
    tint_ = c;
    emit tintChanged();
}

}  // namespace cardroom
