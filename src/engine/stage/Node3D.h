// One node of the 3D table: a transform under an optional parent node, and
// optionally something to draw (a flat picture or a chip).
//
// Frame: y up, x right, z away from a camera that looks along +z. Euler
// angles are degrees, applied about z first, then x, then y (R = Ry·Rx·Rz),
// so (-90, a, 0) lays a picture flat, back up, turned by a about y, and
// (90, a, 0) lays it face up.
//
// A picture lies in the node's local xy plane, centred, `size` world units
// wide and high; its front faces local -z. A chip is a disc of `radius` and
// `thickness` about the local y axis: the face picture on top and bottom,
// the edge picture wrapped round its side.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuaternion>
#include <QSizeF>
#include <QUrl>
#include <QVector3D>

namespace cardroom {

class Stage3D;
class RigidBody;

class Node3D : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(QVector3D eulerAngles READ eulerAngles WRITE setEulerAngles NOTIFY rotationChanged)
    Q_PROPERTY(QVector3D scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(Node3D* parentNode READ parentNode WRITE setParentNode NOTIFY parentNodeChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(Shape shape READ shape WRITE setShape NOTIFY looksChanged)
    Q_PROPERTY(QUrl front READ front WRITE setFront NOTIFY looksChanged)
    Q_PROPERTY(QUrl back READ back WRITE setBack NOTIFY looksChanged)
    Q_PROPERTY(QUrl edge READ edge WRITE setEdge NOTIFY looksChanged)
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY looksChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY looksChanged)
    Q_PROPERTY(qreal thickness READ thickness WRITE setThickness NOTIFY looksChanged)
    Q_PROPERTY(int layer READ layer WRITE setLayer NOTIFY looksChanged)
    Q_PROPERTY(QQmlListProperty<QObject> data READ data)
    Q_CLASSINFO("DefaultProperty", "data")
public:
    enum class Shape { Empty, Picture, Chip };
    Q_ENUM(Shape)

    explicit Node3D(QObject* parent = nullptr);
    ~Node3D() override;

    QVector3D position() const { return position_; }
    void setPosition(QVector3D p);
    QVector3D eulerAngles() const { return euler_; }
    void setEulerAngles(QVector3D degrees);
    QQuaternion rotation() const { return rotation_; }
    void setRotation(const QQuaternion& q);
    QVector3D scale() const { return scale_; }
    void setScale(QVector3D s);

    // The parent node is the QObject parent: destroying a node destroys the
    // nodes under it.
    Node3D* parentNode() const { return qobject_cast<Node3D*>(parent()); }
    void setParentNode(Node3D* p);
    QList<Node3D*> childNodes() const { return findChildren<Node3D*>(Qt::FindDirectChildrenOnly); }

    bool shown() const { return shown_; }
    void setShown(bool s);
    // Shown, and every parent node shown.
    bool ShownInTree() const;

    Shape shape() const { return shape_; }
    void setShape(Shape s);
    QUrl front() const { return front_; }
    void setFront(const QUrl& u);
    QUrl back() const { return back_; }
    void setBack(const QUrl& u);
    QUrl edge() const { return edge_; }
    void setEdge(const QUrl& u);
    QSizeF size() const { return size_; }
    void setSize(QSizeF s);
    qreal radius() const { return radius_; }
    void setRadius(qreal r);
    qreal thickness() const { return thickness_; }
    void setThickness(qreal t);
    // Layers draw in ascending order, whatever the depth: the felt lies below.
    int layer() const { return layer_; }
    void setLayer(int l);

    QMatrix4x4 LocalMatrix() const;
    QMatrix4x4 WorldMatrix() const;
    QQuaternion WorldRotation() const;
    Q_INVOKABLE QVector3D worldPosition() const;
    Q_INVOKABLE void setWorldPosition(QVector3D p);
    // Sets the local transform so that the node lands at this world pose.
    void SetWorldPose(QVector3D p, const QQuaternion& q);

    Stage3D* stage() const { return stage_; }
    RigidBody* body() const { return body_; }

    QQmlListProperty<QObject> data();

signals:
    void positionChanged();
    void rotationChanged();
    void scaleChanged();
    void parentNodeChanged();
    void shownChanged();
    void looksChanged();

private:
    friend class Stage3D;
    friend class RigidBody;
    void Changed();
    void Moved();
    void SetPoseFromBody(QVector3D p, const QQuaternion& q);
    static void AppendData(QQmlListProperty<QObject>* list, QObject* o);
    static qsizetype DataCount(QQmlListProperty<QObject>* list);
    static QObject* DataAt(QQmlListProperty<QObject>* list, qsizetype i);

    QVector3D position_;
    QVector3D euler_;
    QQuaternion rotation_;
    QVector3D scale_{1, 1, 1};
    bool shown_ = true;
    Shape shape_ = Shape::Empty;
    QUrl front_, back_, edge_;
    QSizeF size_{1, 1};
    qreal radius_ = 0.5;
    qreal thickness_ = 0.25;
    int layer_ = 0;
    Stage3D* stage_ = nullptr;  // cleared by the stage when it goes
    RigidBody* body_ = nullptr;
    bool fromBody_ = false;
};

}  // namespace cardroom
