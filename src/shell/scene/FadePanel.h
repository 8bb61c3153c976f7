// The cover between screens: its first child, shown and faded in over one
// second before a screen change, faded out and hidden by the arriving screen.
// A fade begun while another runs takes over the cover from it.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class FadePanel : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

    // Shows the cover and raises its opacity from 0 towards 1 over one second.
    Routine FadeIn();
    // Lowers the cover's opacity from 1 towards 0 over one second, then hides it.
    Routine FadeOut();

    QQuickItem* Cover() const;

private:
    int fades_ = 0;
};

}  // namespace cardroom
