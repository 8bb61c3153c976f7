// Puts a WebGLKorInputField on every text field of the screen, so that on a
// phone and in the browser it is edited through the on-screen keyboard.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class InputToGLInput : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    // Fields with "_" in their name are left alone, as are fields that
    // already have one. The field keeps its echo mode, lines and length
    // limit; its caret becomes 3 pixels wide.
    Q_INVOKABLE void Convert();
};

}  // namespace cardroom
