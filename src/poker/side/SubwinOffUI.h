// Hides its item in the desktop sub-window client when `off` is set.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class SubwinOffUI : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool off MEMBER off)
public:
    using Component::Component;
    bool off = false;
    void Awake() override;
};

}  // namespace cardroom
