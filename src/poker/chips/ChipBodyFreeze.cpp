/*
 * Waits `tm` seconds in a routine, then makes the body of the parent node kinematic; a parent that
 * is not a Node3D or has no body by then is left alone.
 */
#include "poker/chips/ChipBodyFreeze.h"

#include "engine/FrameClock.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"

namespace cardroom {

ChipBodyFreeze::ChipBodyFreeze(QObject* parent) : QObject(parent) {}

ChipBodyFreeze::~ChipBodyFreeze() {
    FrameClock::Instance().StopRoutinesOf(this);
}

void ChipBodyFreeze::StepFreeze() {
    FrameClock::Instance().Start(this, Freeze());
}

Routine ChipBodyFreeze::Freeze() {
    co_await Seconds{tm};
    if (auto* node = qobject_cast<Node3D*>(parent()); node && node->body()) node->body()->setKinematic(true);
}

}  // namespace cardroom
