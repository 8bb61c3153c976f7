// The base of the lobby's web dialogs; the panel is the first child.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class DialogBase : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    // Shows the panel; a PanelTween on it slides it in.
    Q_INVOKABLE virtual void WindowOpen();
    // Slides the panel out and hides it when it has a PanelTween, else hides it at once.
    Q_INVOKABLE virtual void WindowClose();
    bool IsOpen() const;

protected:
    QQuickItem* Panel() const;
};

}  // namespace cardroom
