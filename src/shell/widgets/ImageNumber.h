// A number drawn with the digit pictures of the pack "Number": the child
// "Root" holds the places, named "1", "2", ... from the right, with their own
// comma pictures at 4, 8, 12, ... A money text with unit words (the public
// edition) has no pictures for them, so the digits are grouped plainly.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class ImageNumber : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    void Awake() override { root_ = Require<QQuickItem>(u"Root"); }
    Q_INVOKABLE void SetNumber(double num);

private:
    QPointer<QQuickItem> root_;
};

}  // namespace cardroom
