// The few scene and alert calls of the network layer, behind one seam so that
// the layer stands without the scene manager and tests can watch them.
#pragma once

#include <QString>
#include <functional>

namespace cardroom {

class Component;

struct NetShell {
    // Opens the alert box with `text`.
    std::function<void(const QString& text)> alert;
    // Switches to screen `off` (0 start, 1 lobby, 2 table), with the fade when
    // `fade`; `owner` runs the switch as its routine.
    std::function<void(Component* owner, int off, bool fade)> changeScene;

    static NetShell& Instance();
    // Back to the defaults, which only log (tests).
    static void Reset();
};

}  // namespace cardroom
