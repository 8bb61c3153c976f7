/*
 * Ties one Bullet box to one node. Bind waits until node, world and QML completion are there, then
 * Rebuild creates the box; later setting changes run Rebuild on the existing one. The kinematic
 * flag decides which way poses flow: FollowNode copies the node's pose into Bullet, PlaceNode
 * copies Bullet's pose to the node. Both record it in d_->written, against which PlaceNode
 * measures movement.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/BulletParts.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"

namespace cardroom {

RigidBody::RigidBody(QObject* parent)
    : QObject(parent), d_(std::make_unique<Impl>()), node_(qobject_cast<Node3D*>(parent)) {}

// A dying node clears node_ before its children go, so the second test does not touch a node that
// is half destroyed.
RigidBody::~RigidBody() {
    if (world_) world_->Remove(this);
    if (node_ && node_->body_ == this) node_->body_ = nullptr;
}

// The node owns the new body. The fields are set directly because no Bullet body exists yet;
// complete_ starts true outside QML, so Bind can go ahead at once.
RigidBody* RigidBody::Attach(Node3D* node, PhysicsWorld* world, QVector3D size, qreal mass) {
    auto* body = new RigidBody(node);
    body->size_ = size;
    body->mass_ = mass;
    body->world_ = world;
    body->Bind();
    return body;
}

void RigidBody::componentComplete() {
    complete_ = true;
    Bind();
}

// Joins the world once the body knows its node and world (the node's stage
// lends its world to a body that names none).
void RigidBody::Bind() {
    if (!node_) node_ = qobject_cast<Node3D*>(parent());  // QML parents it after construction
    // Returning early is normal: Bind is tried again on completion, on a world change, and when a
    // stage adopts the node or gets its physics.
    if (!complete_ || !node_) return;
    if (!world_ && node_->stage()) world_ = node_->stage()->physics();
    if (!world_) return;
    node_->body_ = this;
    world_->Add(this);
    Rebuild();
}

void RigidBody::setWorld(PhysicsWorld* w) {
    if (w == world_) return;
    // Remove needs the Bullet body to take it out of the old world, so the reset comes after it.
    if (world_) world_->Remove(this);
    d_->body.reset();
    world_ = w;
    Bind();
    emit worldChanged();
}

// Before the Bullet body exists a setter just stores its value, and the Rebuild in Bind picks it
// up.
#define CARDROOM_BODY_SETTER(Name, member, Type, Signal) \
    void RigidBody::Name(Type v) {                       \
        if (member == v) return;                         \
        member = v;                                      \
        if (d_->body) Rebuild();                         \
        emit Signal();                                   \
    }
CARDROOM_BODY_SETTER(setSize, size_, QVector3D, settingsChanged)
CARDROOM_BODY_SETTER(setMass, mass_, qreal, settingsChanged)
CARDROOM_BODY_SETTER(setFriction, friction_, qreal, settingsChanged)
CARDROOM_BODY_SETTER(setRestitution, restitution_, qreal, settingsChanged)
CARDROOM_BODY_SETTER(setKinematic, kinematic_, bool, kinematicChanged)
CARDROOM_BODY_SETTER(setColliderEnabled, collider_, bool, colliderEnabledChanged)
#undef CARDROOM_BODY_SETTER

void RigidBody::Rebuild() {
    if (!world_ || !node_) return;
    btDiscreteDynamicsWorld& w = world_->d_->world;
    // Bullet files a body by its static and kinematic flags when it is added, so the body leaves
    // first and is added again with the new ones.
    if (d_->inWorld) w.removeRigidBody(d_->body.get());
    d_->inWorld = false;

    const QMatrix4x4 m = node_->WorldMatrix();
    // The length of a matrix column is the world scale along that axis, parents included.
    const QVector3D worldScale(m.column(0).toVector3D().length(), m.column(1).toVector3D().length(),
                               m.column(2).toVector3D().length());
    QVector3D full = size_;
    if (full.isNull()) full = QVector3D(2 * node_->radius(), node_->thickness(), 2 * node_->radius());
    // Bullet wants half extents: a chip of radius 0.5 and thickness 0.25 at scale 1 is 1 x 0.25 x
    // 1 in full and gives 0.5, 0.125, 0.5. The old shape is freed here, so an existing body must
    // get the new one before it rejoins the world.
    d_->shape = std::make_unique<btBoxShape>(ToBt(full * worldScale / 2));

    // Mass 0 tells Bullet that forces do not move the body.
    const btScalar bodyMass = kinematic_ ? btScalar(0) : btScalar(mass_);
    btVector3 inertia(0, 0, 0);
    if (bodyMass > 0) d_->shape->calculateLocalInertia(bodyMass, inertia);
    const btVector3 velocity = d_->body ? d_->body->getLinearVelocity() : btVector3(0, 0, 0);
    if (!d_->body) {
        btRigidBody::btRigidBodyConstructionInfo info(bodyMass, nullptr, d_->shape.get(), inertia);
        d_->body = std::make_unique<btRigidBody>(info);
    } else {
        d_->body->setCollisionShape(d_->shape.get());
        d_->body->setMassProps(bodyMass, inertia);
        d_->body->updateInertiaTensor();
    }
    btRigidBody& b = *d_->body;
    b.setFriction(btScalar(friction_));
    b.setRestitution(btScalar(restitution_));
    b.setDamping(btScalar(0.4), btScalar(0.6));  // air drag keeps a dropped pile together
    int flags =
        b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!collider_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    // The pose must be set before the body joins the world; a new Bullet body starts at the
    // origin.
    FollowNode();
    if (kinematic_) {
        b.setLinearVelocity({0, 0, 0});
        b.setAngularVelocity({0, 0, 0});
        // Asleep while still: an awake frozen body would keep waking the chips on it.
        b.forceActivationState(ISLAND_SLEEPING);
    } else {
        b.setLinearVelocity(velocity);
        b.forceActivationState(ACTIVE_TAG);
        b.setDeactivationTime(0);
    }
    // A frozen body without collider touches nothing: it leaves the world.
    if (!kinematic_ || collider_) {
        w.addRigidBody(&b);
        d_->inWorld = true;
    }
}

bool RigidBody::FollowNode() {
    if (!d_->body || !node_) return false;
    btTransform t;
    t.setOrigin(ToBt(node_->worldPosition()));
    t.setRotation(ToBt(node_->WorldRotation()));
    // Moving a parent node does not notify the bodies below it, so Advance asks again before
    // stepping. An unchanged frozen body answers false and is put to rest.
    if (kinematic_ && t == d_->body->getWorldTransform()) return false;
    d_->body->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms.
    // Setting both makes the move a jump without speed.
    d_->body->setInterpolationWorldTransform(t);
    d_->written = t;
    d_->body->activate(true);
    return true;
}

void RigidBody::Rest() {
    if (d_->body && kinematic_) d_->body->forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::PlaceNode() {
    if (!d_->body || !d_->body->isActive()) return;
    const btTransform& t = d_->body->getWorldTransform();
    // A shift below a millionth of a unit counts as still. d_->written keeps the older pose then,
    // so slow creep adds up until it is passed on.
    const bool still = (t.getOrigin() - d_->written.getOrigin()).length2() < btScalar(1e-12) &&
                       t.getRotation().dot(d_->written.getRotation()) > btScalar(1 - 1e-9);
    if (still) return;
    d_->written = t;
    node_->SetPoseFromBody(FromBt(t.getOrigin()), FromBt(t.getRotation()));
}

QVector3D RigidBody::velocity() const {
    return d_->body ? FromBt(d_->body->getLinearVelocity()) : QVector3D();
}

void RigidBody::setVelocity(QVector3D v) {
    // A velocity given before the Bullet body exists is not kept.
    if (!d_->body) return;
    d_->body->setLinearVelocity(ToBt(v));
    if (!kinematic_) d_->body->activate(true);
}

bool RigidBody::IsAwake() const {
    return d_->body && d_->inWorld && !kinematic_ && d_->body->isActive();
}

}  // namespace cardroom
