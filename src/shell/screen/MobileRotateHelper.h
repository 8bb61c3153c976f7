// The browser build on a phone: once started, every second the first child
// (a "turn your phone" hint) is shown for a landscape build and hidden for a
// portrait one.
#pragma once

#include "engine/Component.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

class MobileRotateHelper : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cardroom::MobileRotateHelper::Orientation orientation MEMBER orientation)
public:
    // As the build profile names them; the scene sets one.
    enum class Orientation {
        Landscape = int(cardroom::Orientation::Landscape),
        Potrait = int(cardroom::Orientation::Potrait)
    };
    Q_ENUM(Orientation)

    using Component::Component;

    Orientation orientation = Orientation::Landscape;
    double timer = 0;

    // Process-wide switches. These hide the frame clock's per-component
    // RunStart, which takes no part here.
    static bool action;
    static bool autoFull;
    static void RunStart() { action = true; }
    static void RunFullScreenAuto() { autoFull = true; }

    void Update(double dt) override;
};

}  // namespace cardroom
