// The resolution chooser: left and right through the levels of ScreenRes, a
// full-screen toggle, OK. `window` is the panel shown and hidden,
// `resolutionText` the level's label (its `text`), `fullScreen` the toggle
// (its `checked`).
#pragma once

#include "engine/Component.h"

namespace cardroom {

class WindowResolution : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* window MEMBER window)
    Q_PROPERTY(QQuickItem* resolutionText MEMBER resolutionText)
    Q_PROPERTY(QQuickItem* fullScreen MEMBER fullScreen)
    Q_PROPERTY(int current READ Current NOTIFY currentChanged)
    // A phone is always full screen: the toggle is not offered there.
    Q_PROPERTY(bool onPhone READ OnPhone CONSTANT)
public:
    using Component::Component;

    QPointer<QQuickItem> window;
    QPointer<QQuickItem> resolutionText;
    QPointer<QQuickItem> fullScreen;
    int current = 0;

    int Current() const { return current; }
    static bool OnPhone();

    void Start() override;
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressLeft();
    Q_INVOKABLE void PressRight();
    Q_INVOKABLE void PressOK();
    void SetResolution(int n);
    int FindCurrentResolution() const;

signals:
    void currentChanged();

private:
    // On the desktop, a level taller than the display cannot be chosen.
    bool TooTall(int lev) const;
    void SetCurrent(int lev);
};

}  // namespace cardroom
