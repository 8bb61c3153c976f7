// A check of the camera projection: each press of Q places `rect2D` over
// where `sphere` appears on `canvas`.
#pragma once

#include "engine/Component.h"
#include "engine/stage/Node3D.h"

namespace cardroom {

class TestCoord : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* rect2D MEMBER rect2D)
    Q_PROPERTY(cardroom::Node3D* sphere MEMBER sphere)
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas)
public:
    using Component::Component;
    QPointer<QQuickItem> rect2D;
    QPointer<Node3D> sphere;
    QPointer<QQuickItem> canvas;

    void Update(double dt) override;
    // Centres `rect2D` over the sphere's projection; false when it cannot.
    Q_INVOKABLE bool Place();
};

}  // namespace cardroom
