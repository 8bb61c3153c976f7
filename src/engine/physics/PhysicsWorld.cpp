/*
 * Turns uneven frame times into fixed Bullet steps and carries poses between bodies and nodes.
 * While running_ is set, a frame-clock tick calls Advance, which banks the time in accum_, lets
 * frozen bodies take their nodes' poses, spends whole steps, then has free bodies place their
 * nodes. The body list holds plain pointers: a RigidBody enters through Add and must leave through
 * Remove before it dies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/FrameClock.h"
#include "engine/physics/BulletParts.h"
#include "engine/stage/Node3D.h"

#include <algorithm>

namespace cardroom {

PhysicsWorld::PhysicsWorld(QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {
    // A chip that has barely moved for this long sleeps, and its node stops
    // being repainted.
    gDeactivationTime = btScalar(0.4);
    Apply();
    FrameClock::Instance().OnFrame(this, [this](double dt) {
        if (running_) Advance(dt);
    });
}

// Bodies may outlive the world, so their Bullet parts are taken out and freed while the Bullet
// world still exists, and the cleared world_ keeps ~RigidBody from calling Remove later.
PhysicsWorld::~PhysicsWorld() {
    for (RigidBody* b : d_->bodies) {
        if (b->d_->inWorld) d_->world.removeRigidBody(b->d_->body.get());
        b->d_->inWorld = false;
        b->d_->body.reset();
        b->world_ = nullptr;
    }
    if (d_->ground) d_->world.removeRigidBody(d_->ground.get());
}

void PhysicsWorld::Apply() {
    d_->world.setGravity(ToBt(gravity_));
    // The old ground must leave before its shape is replaced below, since it still points at that
    // shape.
    if (d_->ground) d_->world.removeRigidBody(d_->ground.get());
    d_->groundShape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), btScalar(groundHeight_));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, d_->groundShape.get());
    info.m_friction = btScalar(groundFriction_);
    info.m_restitution = btScalar(0.1);
    d_->ground = std::make_unique<btRigidBody>(info);
    d_->world.addRigidBody(d_->ground.get());
}

void PhysicsWorld::setGravity(QVector3D g) {
    if (g == gravity_) return;
    gravity_ = g;
    Apply();
    emit settingsChanged();
}

void PhysicsWorld::setGroundHeight(qreal y) {
    if (y == groundHeight_) return;
    groundHeight_ = y;
    Apply();
    emit settingsChanged();
}

void PhysicsWorld::setGroundFriction(qreal f) {
    if (f == groundFriction_) return;
    groundFriction_ = f;
    Apply();
    emit settingsChanged();
}

void PhysicsWorld::setRate(int stepsPerSecond) {
    // Advance divides by the rate, so zero and negative values become 1.
    stepsPerSecond = std::max(stepsPerSecond, 1);
    if (stepsPerSecond == rate_) return;
    rate_ = stepsPerSecond;
    emit settingsChanged();
}

void PhysicsWorld::setRunning(bool r) {
    if (r == running_) return;
    running_ = r;
    accum_ = 0;
    emit settingsChanged();
}

int PhysicsWorld::BodyCount() const {
    return int(d_->bodies.size());
}

int PhysicsWorld::AwakeCount() const {
    return int(std::count_if(d_->bodies.begin(), d_->bodies.end(), [](RigidBody* b) { return b->IsAwake(); }));
}

void PhysicsWorld::Add(RigidBody* body) {
    if (std::find(d_->bodies.begin(), d_->bodies.end(), body) == d_->bodies.end()) d_->bodies.push_back(body);
}

void PhysicsWorld::Remove(RigidBody* body) {
    if (body->d_->inWorld) d_->world.removeRigidBody(body->d_->body.get());
    body->d_->inWorld = false;
    d_->bodies.erase(std::remove(d_->bodies.begin(), d_->bodies.end(), body), d_->bodies.end());
}

// At 240 steps a second a 20 ms frame holds 4.8 steps: four run and about 3.3 ms stay in accum_
// for the next frame.
void PhysicsWorld::Advance(double seconds) {
    const double step = 1.0 / rate_;
    const int maxSteps = std::max(1, rate_ / 4);
    accum_ += seconds;
    if (accum_ < step) return;
    if (AwakeCount() == 0) {
        accum_ = 0;  // nothing to move: no step, and no backlog for later
        return;
    }
    // Frozen bodies stand where their nodes are, parents' moves included. One
    // that moved wakes what it touches for these steps; a still one sleeps, or
    // it would keep the chips lying on it awake.
    std::vector<RigidBody*> resting;
    for (RigidBody* b : d_->bodies)
        if (b->kinematic_ && b->d_->inWorld && !b->FollowNode()) resting.push_back(b);
    for (RigidBody* b : resting) b->Rest();
    int n = 0;
    while (accum_ >= step && n < maxSteps) {
        accum_ -= step;
        // With zero substeps Bullet takes one step of exactly this length and does no time keeping
        // of its own.
        d_->world.stepSimulation(btScalar(step), 0, btScalar(step));
        ++n;
    }
    steps_ += n;
    // A one-second frame at 240 runs 60 steps and drops the other 0.75 s, so a stall cannot
    // snowball into later frames.
    if (n == maxSteps) accum_ = 0;
    for (RigidBody* b : d_->bodies)
        if (!b->kinematic_ && b->d_->inWorld) b->PlaceNode();
}

}  // namespace cardroom
