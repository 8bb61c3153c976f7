// The slide of a window's panel (its parent item): in from `target` away
// from the rest position whenever the panel is shown, out towards it on
// CloseWindow, which hides the window at the end. A slide lasts
// 1 / timeScale seconds after `wait`; timeScale 0 means 1.5 in and 2 out.
// Closing during the slide-in turns the panel back from where it is.
#pragma once

#include "engine/Component.h"

#include <QPointF>

namespace cardroom {

class PanelTween : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF target MEMBER target)
    Q_PROPERTY(double wait MEMBER wait)
    Q_PROPERTY(double timeScale MEMBER timeScale)
public:
    static constexpr double kInSpeed = 1.5;
    static constexpr double kOutSpeed = 2.0;

    using Component::Component;
    QPointF target;
    double wait = 0;
    double timeScale = 0;
    QPointF startPos;
    QPointF originPos;

    // The tween on `panel`, or nullptr.
    static PanelTween* Of(const QQuickItem* panel);

    void Awake() override;
    void OnShown() override { On(); }
    void OnHidden() override { StopAllRoutines(); }
    // Slides in again, also when the panel is already shown.
    Q_INVOKABLE void On();
    Q_INVOKABLE void CloseWindow(QQuickItem* window);

private:
    QQuickItem* Panel() const { return parentItem(); }
    void Place(QPointF p);
    Routine SlideIn();
    Routine SlideOut(QPointer<QQuickItem> window, double from);
};

}  // namespace cardroom
