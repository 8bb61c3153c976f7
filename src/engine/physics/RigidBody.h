// A box body that moves its node: a child of a Node3D. While free, the body
// places the node; while kinematic (frozen), the node places the body. With
// its collider off a free body falls through everything and a frozen one
// leaves the world.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVector3D>
#include <memory>

namespace cardroom {

class Node3D;
class PhysicsWorld;

class RigidBody : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(cardroom::PhysicsWorld* world READ world WRITE setWorld NOTIFY worldChanged)
    Q_PROPERTY(QVector3D size READ size WRITE setSize NOTIFY settingsChanged)
    Q_PROPERTY(qreal mass READ mass WRITE setMass NOTIFY settingsChanged)
    Q_PROPERTY(qreal friction READ friction WRITE setFriction NOTIFY settingsChanged)
    Q_PROPERTY(qreal restitution READ restitution WRITE setRestitution NOTIFY settingsChanged)
    Q_PROPERTY(bool kinematic READ kinematic WRITE setKinematic NOTIFY kinematicChanged)
    Q_PROPERTY(bool colliderEnabled READ colliderEnabled WRITE setColliderEnabled NOTIFY colliderEnabledChanged)
    Q_PROPERTY(QVector3D velocity READ velocity WRITE setVelocity)
public:
    explicit RigidBody(QObject* parent = nullptr);
    ~RigidBody() override;

    // A body for `node` in `world`, from C++ (a template declares one in QML).
    static RigidBody* Attach(Node3D* node, PhysicsWorld* world, QVector3D size = {}, qreal mass = 1);

    Node3D* node() const { return node_; }
    PhysicsWorld* world() const { return world_; }
    void setWorld(PhysicsWorld* w);
    // The box's full size in the node's units; zero takes a chip's disc
    // (2 radius, thickness, 2 radius). The node's world scale applies.
    QVector3D size() const { return size_; }
    void setSize(QVector3D s);
    qreal mass() const { return mass_; }
    void setMass(qreal m);
    qreal friction() const { return friction_; }
    void setFriction(qreal f);
    qreal restitution() const { return restitution_; }
    void setRestitution(qreal r);
    bool kinematic() const { return kinematic_; }
    void setKinematic(bool k);
    bool colliderEnabled() const { return collider_; }
    void setColliderEnabled(bool c);
    QVector3D velocity() const;
    void setVelocity(QVector3D v);
    // Free, in the world and not asleep.
    bool IsAwake() const;

    void classBegin() override { complete_ = false; }
    void componentComplete() override;

signals:
    void worldChanged();
    void settingsChanged();
    void kinematicChanged();
    void colliderEnabledChanged();

private:
    friend class PhysicsWorld;
    friend class Node3D;
    friend class Stage3D;
    struct Impl;
    void Bind();
    void Rebuild();
    bool FollowNode();  // whether the body moved
    void Rest();
    void PlaceNode();

    std::unique_ptr<Impl> d_;
    Node3D* node_ = nullptr;
    QPointer<PhysicsWorld> world_;
    QVector3D size_;
    qreal mass_ = 1;
    qreal friction_ = 0.8;
    qreal restitution_ = 0.05;
    bool kinematic_ = false;
    bool collider_ = true;
    bool complete_ = true;
};

}  // namespace cardroom
