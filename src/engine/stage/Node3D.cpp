/*
 * Keeps a tree of transforms on top of QObject parentage and reports changes to the stage and the
 * attached body. Setters return early on an equal value; otherwise they store it, mark the stage
 * dirty and emit, and those that move the node also pull its body along. World poses are worked
 * out by walking up the parents on each call, so nothing is cached that could go stale. Poses
 * coming from the body pass through SetPoseFromBody, whose flag stops them from being sent back.
 */
#include "engine/stage/Node3D.h"

#include "engine/physics/RigidBody.h"
#include "engine/stage/Stage3D.h"

namespace cardroom {

Node3D::Node3D(QObject* parent) : QObject(parent) {}

// This runs before QObject deletes the children, so the body and the child nodes can still be
// reached and detached here.
Node3D::~Node3D() {
    if (body_) body_->node_ = nullptr;
    if (stage_) stage_->Forget(this);
}

void Node3D::Changed() {
    if (stage_) stage_->MarkDirty();
}

// Anyone but the body moved the node: the body jumps along.
void Node3D::Moved() {
    Changed();
    if (body_ && !fromBody_) body_->FollowNode();
}

void Node3D::setPosition(QVector3D p) {
    if (p == position_) return;
    position_ = p;
    Moved();
    emit positionChanged();
}

void Node3D::setEulerAngles(QVector3D degrees) {
    if (degrees == euler_) return;
    // The degrees are kept as given: 370 stays 370, where reading it back from the quaternion
    // would give about 10.
    euler_ = degrees;
    rotation_ = QQuaternion::fromEulerAngles(degrees);
    Moved();
    emit rotationChanged();
}

void Node3D::setRotation(const QQuaternion& q) {
    const QQuaternion n = q.normalized();
    if (qFuzzyCompare(n, rotation_)) return;
    rotation_ = n;
    euler_ = n.toEulerAngles();
    Moved();
    emit rotationChanged();
}

void Node3D::setScale(QVector3D s) {
    if (s == scale_) return;
    scale_ = s;
    Moved();
    emit scaleChanged();
}

void Node3D::setParentNode(Node3D* p) {
    // Null goes on even when there is no parent node, as the QObject parent may still be something
    // else.
    if (p == parentNode() && p) return;
    for (Node3D* up = p; up; up = up->parentNode())
        if (up == this) return;  // a node cannot hang under itself
    Stage3D* oldStage = stage_;
    // A node taken off its parent stays on its stage, as a top-level node.
    setParent(p ? static_cast<QObject*>(p) : static_cast<QObject*>(oldStage));
    // Within one stage the node keeps its place in the stage's order. Otherwise Forget and Adopt
    // take the whole subtree across.
    if (p && p->stage_ != oldStage) {
        if (oldStage) oldStage->Forget(this);
        if (p->stage_) p->stage_->Adopt(this);
    }
    // The local transform is kept, so the node may jump in the world, and its body has to follow.
    Moved();
    emit parentNodeChanged();
}

void Node3D::setShown(bool s) {
    if (s == shown_) return;
    shown_ = s;
    Changed();
    emit shownChanged();
}

bool Node3D::ShownInTree() const {
    for (const Node3D* n = this; n; n = n->parentNode())
        if (!n->shown_) return false;
    return true;
}

#define CARDROOM_LOOK_SETTER(Name, member, Type) \
    void Node3D::Name(Type v) {                  \
        if (member == v) return;                 \
        member = v;                              \
        Changed();                               \
        emit looksChanged();                     \
    }
CARDROOM_LOOK_SETTER(setShape, shape_, Shape)
CARDROOM_LOOK_SETTER(setFront, front_, const QUrl&)
CARDROOM_LOOK_SETTER(setBack, back_, const QUrl&)
CARDROOM_LOOK_SETTER(setEdge, edge_, const QUrl&)
CARDROOM_LOOK_SETTER(setSize, size_, QSizeF)
CARDROOM_LOOK_SETTER(setRadius, radius_, qreal)
CARDROOM_LOOK_SETTER(setThickness, thickness_, qreal)
CARDROOM_LOOK_SETTER(setLayer, layer_, int)
#undef CARDROOM_LOOK_SETTER

QMatrix4x4 Node3D::LocalMatrix() const {
    QMatrix4x4 m;
    // Each call multiplies on the right, so a point is scaled first, then turned, then moved.
    m.translate(position_);
    m.rotate(rotation_);
    m.scale(scale_);
    return m;
}

QMatrix4x4 Node3D::WorldMatrix() const {
    const Node3D* p = parentNode();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

QQuaternion Node3D::WorldRotation() const {
    const Node3D* p = parentNode();
    return p ? p->WorldRotation() * rotation_ : rotation_;
}

QVector3D Node3D::worldPosition() const {
    const Node3D* p = parentNode();
    return p ? p->WorldMatrix().map(position_) : position_;
}

void Node3D::setWorldPosition(QVector3D p) {
    const Node3D* up = parentNode();
    setPosition(up ? up->WorldMatrix().inverted().map(p) : p);
}

void Node3D::SetWorldPose(QVector3D p, const QQuaternion& q) {
    const Node3D* up = parentNode();
    if (!up) {
        setPosition(p);
        setRotation(q);
        return;
    }
    setPosition(up->WorldMatrix().inverted().map(p));
    // World rotation is parent times local, so the parent's inverse goes on the left: under a
    // parent turned 90 degrees about y, a wanted 120 becomes a local 30.
    setRotation(up->WorldRotation().inverted() * q);
}

void Node3D::SetPoseFromBody(QVector3D p, const QQuaternion& q) {
    fromBody_ = true;
    SetWorldPose(p, q);
    fromBody_ = false;
}

QQmlListProperty<QObject> Node3D::data() {
    return {this, nullptr, &Node3D::AppendData, &Node3D::DataCount, &Node3D::DataAt, nullptr};
}

void Node3D::AppendData(QQmlListProperty<QObject>* list, QObject* o) {
    auto* self = static_cast<Node3D*>(list->object);
    // Nodes need setParentNode to reach the stage. Other objects, such as a RigidBody, just become
    // children, and Bind finds the node through parent().
    if (auto* n = qobject_cast<Node3D*>(o))
        n->setParentNode(self);
    else
        o->setParent(self);
}

qsizetype Node3D::DataCount(QQmlListProperty<QObject>* list) {
    return list->object->children().size();
}

QObject* Node3D::DataAt(QQmlListProperty<QObject>* list, qsizetype i) {
    return list->object->children().value(i);
}

}  // namespace cardroom
