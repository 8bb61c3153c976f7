/*
 * Glides a node along a straight line as a frame-by-frame coroutine; StartMove registers it with
 * the frame clock under this object, so the destructor can stop it.
 */
#include "poker/chips/LnTween.h"

#include "engine/FrameClock.h"
#include "engine/stage/Node3D.h"

#include <QPointer>
#include <algorithm>

namespace cardroom {

LnTween::LnTween(QObject* parent) : QObject(parent) {}

LnTween::~LnTween() {
    FrameClock::Instance().StopRoutinesOf(this);
}

LnTween* LnTween::Attach(Node3D* node) {
    return new LnTween(node);
}

void LnTween::StartMove(QVector3D epos, bool autodestroy) {
    FrameClock::Instance().Start(this, Move(epos, autodestroy));
}

Routine LnTween::Move(QVector3D epos, bool autodestroy) {
    QPointer<Node3D> node = qobject_cast<Node3D*>(parent());
    End = false;
    emit endChanged();
    if (!node) co_return;
    const QVector3D start = node->worldPosition();
    double t = 0;
    while (true) {
        // Twice the frame time makes t reach 1 after half a second: frames of 0.1 s give 0.2, 0.4
        // up to 1.0, and std::min holds an overshoot at epos.
        t += 2 * FrameClock::Instance().DeltaTime();
        if (!node) co_return;
        node->setWorldPosition(start + (epos - start) * float(std::min(t, 1.0)));
        if (t >= 1) break;
        co_await NextFrame{};
    }
    End = true;
    emit endChanged();
    // Destroying the node destroys this mover, and so this routine: last.
    if (autodestroy) delete node.data();
}

}  // namespace cardroom
