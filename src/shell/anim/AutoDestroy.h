// Destroys its object (the parent item) `liftTime` seconds after it starts.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class AutoDestroy : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double liftTime MEMBER liftTime)
public:
    using Component::Component;
    double liftTime = 0;
    void Start() override { StartRoutine(DestroyLater()); }

private:
    Routine DestroyLater();
};

}  // namespace cardroom
