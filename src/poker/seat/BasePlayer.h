// The base of a table seat, poker or Go-Stop, so that the in-room menu can
// mark the seats of either table through one array type. The base draws
// nothing: each seat shows its own marks.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class BasePlayer : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

    // Shows or hides the seat's away mark.
    virtual void SetSitAway(bool v);
    // Shows or hides the seat's leave-reserved mark.
    virtual void SetExitMark(bool exit);
};

}  // namespace cardroom
