#include "shell/windows/PanelTween.h"

#include <algorithm>

namespace cardroom {

PanelTween* PanelTween::Of(const QQuickItem* panel) {
    if (!panel) return nullptr;
    for (QQuickItem* c : panel->childItems())
        if (auto* t = qobject_cast<PanelTween*>(c)) return t;
    return nullptr;
}

void PanelTween::Awake() {
    if (Panel()) originPos = Panel()->position();
}

void PanelTween::Place(QPointF p) {
    if (Panel()) Panel()->setPosition(p);
}

void PanelTween::On() {
    StopAllRoutines();
    startPos = originPos;
    Place(startPos);
    StartRoutine(SlideIn());
}

Routine PanelTween::SlideIn() {
    Place(startPos + target);
    co_await Seconds{wait};
    const double speed = timeScale == 0 ? kInSpeed : timeScale;
    double t = 0;
    for (;;) {
        t += FrameClock::Instance().DeltaTime() * speed;
        if (t >= 1) {
            Place(startPos);
            co_return;
        }
        Place(startPos + target * (1 - std::clamp(t, 0.0, 1.0)));
        co_await NextFrame{};
    }
}

void PanelTween::CloseWindow(QQuickItem* window) {
    if (!window || !window->isVisible()) return;
    // How far out the panel already is (0 at rest), so that a close during
    // the slide-in turns back without a jump.
    double from = 0;
    if (Panel()) {
        const double len2 = QPointF::dotProduct(target, target);
        if (len2 > 0) from = std::clamp(QPointF::dotProduct(Panel()->position() - startPos, target) / len2, 0.0, 1.0);
    }
    StopAllRoutines();
    StartRoutine(SlideOut(window, from));
}

Routine PanelTween::SlideOut(QPointer<QQuickItem> window, double from) {
    co_await Seconds{wait};
    const double speed = timeScale == 0 ? kOutSpeed : timeScale;
    double t = from;
    for (;;) {
        t += FrameClock::Instance().DeltaTime() * speed;
        if (t >= 1) {
            if (window) window->setVisible(false);
            co_return;
        }
        Place(startPos + target * std::clamp(t, 0.0, 1.0));
        co_await NextFrame{};
    }
}

}  // namespace cardroom
