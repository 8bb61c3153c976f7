// Keyboard, pointer and wheel state, sampled per frame from the events that
// reach the application. "Down" and "Up" hold for the one frame in which the
// change happened.
#pragma once

#include <QObject>
#include <QPointF>
#include <QSet>

namespace cardroom {

class Input : public QObject {
    Q_OBJECT
public:
    static Input& Instance();

    // Installs the event filter on the application; the app and tests call it once.
    void Attach();

    bool Key(int key) const { return held_.contains(key); }
    bool KeyDown(int key) const { return down_.contains(key); }
    bool KeyUp(int key) const { return up_.contains(key); }
    // The text typed this frame (letters, digits, punctuation), in order.
    const QString& TypedText() const { return typed_; }

    bool Button(Qt::MouseButton b) const { return buttons_ & b; }
    bool ButtonDown(Qt::MouseButton b) const { return buttonsDown_ & b; }
    bool ButtonUp(Qt::MouseButton b) const { return buttonsUp_ & b; }
    QPointF PointerPosition() const { return pointer_; }
    // Wheel steps this frame: one notch is 1.0, positive away from the user.
    double Wheel() const { return wheel_; }

    // Called by the frame clock when a frame ends.
    void EndFrame();
    // Forgets every held key and button (focus lost).
    void Clear();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Input() = default;
    QSet<int> held_, down_, up_;
    QString typed_;
    Qt::MouseButtons buttons_, buttonsDown_, buttonsUp_;
    QPointF pointer_;
    double wheel_ = 0;
    bool attached_ = false;
};

}  // namespace cardroom
