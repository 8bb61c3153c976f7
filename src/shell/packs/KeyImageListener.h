// Darkens its picture (the parent item) while it is pressed: each colour
// channel, opacity included, times 0.8. A picture without a colour of its
// own is dimmed through its opacity. The press is the enclosing button's
// when there is one, else the listener takes the pointer itself.
#pragma once

#include "engine/Component.h"

#include <QColor>

namespace cardroom {

class KeyImageListener : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit KeyImageListener(QQuickItem* parent = nullptr);
    QColor saveCol;
    QColor pressCol;

    void Awake() override;
    void Start() override;
    void PointerDown();
    void PointerUp();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseUngrabEvent() override;

private:
    QQuickItem* Picture() const { return parentItem(); }
    bool hasColor_ = false;
    double saveOpacity_ = 1;
};

}  // namespace cardroom
