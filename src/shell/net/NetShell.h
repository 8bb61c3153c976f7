// The scene and alert calls of the network layer, in one place: by default
// the alert box and the scene manager; tests may watch them instead.
#pragma once

#include <QString>
#include <functional>

namespace cardroom {

struct NetShell {
    // Opens the alert box with `text`.
    std::function<void(const QString& text)> alert;
    // Switches to screen `off` (0 start, 1 lobby, 2 table), after the fade
    // when `fade`.
    std::function<void(int off, bool fade)> changeScene;

    static NetShell& Instance();
    // Back to the alert box and the scene manager (tests).
    static void Reset();
};

}  // namespace cardroom
