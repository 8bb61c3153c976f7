// The Bullet objects behind PhysicsWorld and RigidBody; included by their
// .cpp files only, so no other part of the program sees Bullet.
#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>
#include <QQuaternion>
#include <memory>
#include <vector>

namespace cardroom {

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::unique_ptr<btStaticPlaneShape> groundShape;
    std::unique_ptr<btRigidBody> ground;
    std::vector<RigidBody*> bodies;  // creation order keeps stepping deterministic
};

struct RigidBody::Impl {
    std::unique_ptr<btBoxShape> shape;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    btTransform written;  // the pose last given to the node
};

inline btVector3 ToBt(QVector3D v) {
    return {v.x(), v.y(), v.z()};
}
inline QVector3D FromBt(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline btQuaternion ToBt(const QQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.scalar()};
}
inline QQuaternion FromBt(const btQuaternion& q) {
    return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}

}  // namespace cardroom
