/*
 * Turns the application's window events into input state that can be polled during a frame. An
 * event filter updates held state, which lasts until a release, and per-frame state, which gathers
 * until the frame clock calls EndFrame() near the end of its step. Nothing is recorded before
 * Attach() has succeeded.
 */
#include "engine/Input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace cardroom {

Input& Input::Instance() {
    static Input* input = new Input;
    return *input;
}

void Input::Attach() {
    // Without an application object this does nothing and leaves the flag unset, so a later call
    // can still succeed.
    if (attached_ || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->installEventFilter(this);
    attached_ = true;
}

void Input::EndFrame() {
    down_.clear();
    up_.clear();
    typed_.clear();
    buttonsDown_ = {};
    buttonsUp_ = {};
    wheel_ = 0;
}

// The pointer position survives, and the dropped keys never report KeyUp.
void Input::Clear() {
    held_.clear();
    buttons_ = {};
    EndFrame();
}

bool Input::eventFilter(QObject* watched, QEvent* event) {
    // Events reach the window first and then its items: count them once, at the window.
    if (!qobject_cast<QWindow*>(watched)) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (!e->isAutoRepeat()) {
                held_.insert(e->key());
                down_.insert(e->key());
            }
            // Outside the auto-repeat check, so a held key goes on typing while KeyDown fires
            // once.
            typed_ += e->text();
            break;
        }
        case QEvent::KeyRelease: {
            auto* e = static_cast<QKeyEvent*>(event);
            if (!e->isAutoRepeat()) {
                held_.remove(e->key());
                up_.insert(e->key());
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            buttons_ |= e->button();
            buttonsDown_ |= e->button();
            pointer_ = e->scenePosition();
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            buttons_ &= ~e->button();
            buttonsUp_ |= e->button();
            pointer_ = e->scenePosition();
            break;
        }
        case QEvent::MouseMove:
            pointer_ = static_cast<QMouseEvent*>(event)->scenePosition();
            break;
        case QEvent::Wheel:
            // Adds up within a frame: deltas of 120 and 60 give 1.5.
            wheel_ += static_cast<QWheelEvent*>(event)->angleDelta().y() / 120.0;
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            // Releases may now go elsewhere, which would leave keys held.
            Clear();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace cardroom
