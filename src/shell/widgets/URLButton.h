// A button (the parent item) that opens `goURL` in the system browser;
// only http and https addresses are opened.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class URLButton : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl goURL MEMBER goURL)
public:
    using Component::Component;
    QUrl goURL;
    void Awake() override;
    Q_INVOKABLE void PressGo();
};

}  // namespace cardroom
