// Keeps its object (the parent item) alive across screen loads: on start it
// moves the object under the scene manager's keep root. When a screen that
// holds such an object is loaded again, the kept object of the same name
// stays and the newcomer is removed, so process-wide objects never double.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class DontDestroy : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    void Start() override;
};

}  // namespace cardroom
