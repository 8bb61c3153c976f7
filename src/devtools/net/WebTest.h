// An empty test screen: a debug label and a connect button that does nothing.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class WebTest : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* debugText MEMBER debugText)
public:
    using Component::Component;

    QPointer<QQuickItem> debugText;

    Q_INVOKABLE void PressConnect() {}
};

}  // namespace cardroom
