/*
 * Changes the parent picture's look on a press and puts the saved look back on release. Awake
 * settles where the presses come from, and Start records the colour and opacity that both pointer
 * handlers work from.
 */
#include "shell/packs/KeyImageListener.h"

#include "shell/scene/ItemLook.h"

#include <QMouseEvent>

namespace cardroom {

KeyImageListener::KeyImageListener(QQuickItem* parent) : Component(parent) {}

void KeyImageListener::Awake() {
    // The search begins at the picture itself, so a picture that is a button serves as its own.
    QQuickItem* button = Picture();
    while (button && !IsButton(button)) button = button->parentItem();
    if (button) {
        OnPressAndRelease(
            button, this, [this] { PointerDown(); }, [this] { PointerUp(); });
    } else if (Picture()) {
        // No button around: take the pointer over the picture.
        setAcceptedMouseButtons(Qt::LeftButton);
        // The listener receives the pointer only within its own bounds, so it follows the
        // picture's size. The signals report later changes; setSize below covers the size it has
        // now.
        connect(Picture(), &QQuickItem::widthChanged, this, [this] { setWidth(Picture()->width()); });
        connect(Picture(), &QQuickItem::heightChanged, this, [this] { setHeight(Picture()->height()); });
        setSize(Picture()->size());
    }
}

// PointerUp returns to the look read here, not to one the picture was given in between.
void KeyImageListener::Start() {
    const auto c = Color(Picture());
    hasColor_ = c.has_value();
    saveCol = c.value_or(QColor(Qt::white));
    // A colour of 1.0, 0.5, 0 with alpha 1.0 becomes 0.8, 0.4, 0 with alpha 0.8.
    pressCol = QColor::fromRgbF(saveCol.redF() * 0.8f, saveCol.greenF() * 0.8f, saveCol.blueF() * 0.8f,
                                saveCol.alphaF() * 0.8f);
    if (Picture()) saveOpacity_ = Picture()->opacity();
}

void KeyImageListener::PointerDown() {
    if (!Picture()) return;
    if (hasColor_)
        SetColor(Picture(), pressCol);
    else
        Picture()->setOpacity(saveOpacity_ * 0.8);
}

void KeyImageListener::PointerUp() {
    if (!Picture()) return;
    if (hasColor_)
        SetColor(Picture(), saveCol);
    else
        Picture()->setOpacity(saveOpacity_);
}

void KeyImageListener::mousePressEvent(QMouseEvent* e) {
    PointerDown();
    e->accept();
}

void KeyImageListener::mouseReleaseEvent(QMouseEvent* e) {
    PointerUp();
    e->accept();
}

// The grab can be lost without a release event, which would leave the picture dark. Running
// PointerUp twice only sets the same look again.
void KeyImageListener::mouseUngrabEvent() {
    PointerUp();
}

}  // namespace cardroom
