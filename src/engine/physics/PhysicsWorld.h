// The rigid-body world of the 3D table: gravity, the felt as a ground
// plane, and box bodies that move their nodes. It steps at a fixed rate
// (240 a second) from the frame clock's frame time, so the same frames give
// the same motion, and a frame in which no body is awake steps nothing and
// moves no node.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVector3D>
#include <memory>

namespace cardroom {

class RigidBody;

class PhysicsWorld : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D gravity READ gravity WRITE setGravity NOTIFY settingsChanged)
    Q_PROPERTY(qreal groundHeight READ groundHeight WRITE setGroundHeight NOTIFY settingsChanged)
    Q_PROPERTY(qreal groundFriction READ groundFriction WRITE setGroundFriction NOTIFY settingsChanged)
    Q_PROPERTY(int rate READ rate WRITE setRate NOTIFY settingsChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY settingsChanged)
public:
    explicit PhysicsWorld(QObject* parent = nullptr);
    ~PhysicsWorld() override;

    QVector3D gravity() const { return gravity_; }
    void setGravity(QVector3D g);
    qreal groundHeight() const { return groundHeight_; }
    void setGroundHeight(qreal y);
    qreal groundFriction() const { return groundFriction_; }
    void setGroundFriction(qreal f);
    // Fixed steps a second; a long frame runs at most a quarter second of them.
    int rate() const { return rate_; }
    void setRate(int stepsPerSecond);
    // While running, every frame of the frame clock advances the world.
    bool running() const { return running_; }
    void setRunning(bool r);

    // Advances `seconds` of time in fixed steps; what each frame calls.
    void Advance(double seconds);
    // Bodies awake and free to move.
    int AwakeCount() const;
    int BodyCount() const;
    // Fixed steps run since creation.
    long long StepCount() const { return steps_; }

signals:
    void settingsChanged();

private:
    friend class RigidBody;
    struct Impl;
    void Add(RigidBody* body);
    void Remove(RigidBody* body);
    void Apply();

    std::unique_ptr<Impl> d_;
    QVector3D gravity_{0, -40, 0};
    qreal groundHeight_ = 0;
    qreal groundFriction_ = 0.8;
    int rate_ = 240;
    bool running_ = true;
    double accum_ = 0;
    long long steps_ = 0;
};

}  // namespace cardroom
