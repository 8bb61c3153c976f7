// The 3D table: plain Qt Quick items projected through one camera.
//
// Each node that draws something gets one flat item per piece (a picture,
// or a chip's face and rims); each frame in which a node or the camera moved,
// the stage gives every piece the projective transform that lays its
// rectangle on the 3D quad, and stacks the pieces by depth (painter's order).
// It draws the same with the software backend as with a GPU, and a frame in
// which nothing moved touches no item.
#pragma once

#include "engine/Component.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/stage/Node3D.h"

#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QQmlListProperty>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

class QSGTexture;

namespace cardroom {

class StagePiece;

class Stage3D : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D cameraPosition READ cameraPosition WRITE setCameraPosition NOTIFY cameraChanged)
    Q_PROPERTY(QVector3D cameraTarget READ cameraTarget WRITE setCameraTarget NOTIFY cameraChanged)
    Q_PROPERTY(QVector3D cameraEulerAngles READ cameraEulerAngles WRITE setCameraEulerAngles NOTIFY cameraChanged)
    Q_PROPERTY(bool aimAtTarget READ aimAtTarget WRITE setAimAtTarget NOTIFY cameraChanged)
    Q_PROPERTY(qreal fieldOfView READ fieldOfView WRITE setFieldOfView NOTIFY cameraChanged)
    Q_PROPERTY(qreal nearPlane READ nearPlane WRITE setNearPlane NOTIFY cameraChanged)
    Q_PROPERTY(qreal farPlane READ farPlane WRITE setFarPlane NOTIFY cameraChanged)
    Q_PROPERTY(int chipRims READ chipRims WRITE setChipRims NOTIFY cameraChanged)
    Q_PROPERTY(cardroom::PhysicsWorld* physics READ physics WRITE setPhysics NOTIFY physicsChanged)
    Q_PROPERTY(bool painted READ painted WRITE setPainted NOTIFY paintedChanged)
public:
    explicit Stage3D(QQuickItem* parent = nullptr);
    ~Stage3D() override;

    // The camera: at `cameraPosition`, looking at `cameraTarget` (y up) while
    // `aimAtTarget`, else turned by `cameraEulerAngles` (same order as nodes).
    // `fieldOfView` is vertical, in degrees.
    QVector3D cameraPosition() const { return cameraPos_; }
    void setCameraPosition(QVector3D p);
    QVector3D cameraTarget() const { return cameraTarget_; }
    void setCameraTarget(QVector3D p);
    QVector3D cameraEulerAngles() const { return cameraEuler_; }
    void setCameraEulerAngles(QVector3D e);
    bool aimAtTarget() const { return aimAtTarget_; }
    void setAimAtTarget(bool a);
    qreal fieldOfView() const { return fov_; }
    void setFieldOfView(qreal f);
    qreal nearPlane() const { return near_; }
    void setNearPlane(qreal n);
    qreal farPlane() const { return far_; }
    void setFarPlane(qreal f);
    // Discs drawn below a chip's face to make its side band.
    int chipRims() const { return rims_; }
    void setChipRims(int n);
    // The physics world of this table's bodies, when it has one.
    PhysicsWorld* physics() const { return physics_; }
    void setPhysics(PhysicsWorld* w);

    // Pieces drawn in one painter pass of the stage's own node instead of as
    // items: many times faster with the software backend, whose per-item
    // bookkeeping costs more than the drawing. By default on there only.
    bool painted() const;
    void setPainted(bool p);

    // World to camera space: x right, y up, z the distance in front.
    QMatrix4x4 ViewMatrix() const;
    // A world point in this item's coordinates; NaN when it lies behind the
    // camera's near plane.
    Q_INVOKABLE QPointF project(QVector3D world) const;
    // The same in 0..1 of the item's width and height (y down).
    Q_INVOKABLE QPointF projectToViewport(QVector3D world) const;

    // A new node from a template, under `parent` (or top-level), with
    // `properties` set before it completes. nullptr, logged, on failure.
    Node3D* Instantiate(QQmlComponent* tmpl, Node3D* parent, const QVariantMap& properties = {});
    Q_INVOKABLE Node3D* instantiate(QQmlComponent* tmpl, Node3D* parent, const QVariantMap& properties = {}) {
        return Instantiate(tmpl, parent, properties);
    }
    // Adds a top-level node (and the nodes under it) to the stage.
    Q_INVOKABLE void addNode(Node3D* node);

    // The drawn piece items, back to front (none while painted); for tests and tools.
    QList<QQuickItem*> Pieces() const;
    QQuickItem* PieceOf(const Node3D* node, int index = 0) const;
    // Relayouts done since creation; a frame with nothing moved adds none.
    int LayoutCount() const { return layouts_; }
    // Lays out now instead of at the end of the frame.
    void Layout();

    // Nodes call these; nothing else does.
    void MarkDirty() { dirty_ = true; }
    void Adopt(Node3D* node);
    void Forget(Node3D* node);
    QSGTexture* Texture(const QString& key);

signals:
    void cameraChanged();
    void physicsChanged();
    void paintedChanged();

protected:
    void Awake() override;
    void LateUpdate() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void releaseResources() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Piece {
        QMatrix4x4 matrix;  // the piece's square to item coordinates
        QString picture;    // texture key
        bool visible = false;
    };
    struct View {
        std::vector<Piece> pieces;       // back to front within the node
        std::vector<StagePiece*> items;  // one per piece unless painted
    };
    struct Sorted;
    struct Painted {
        QTransform transform;
        QImage image;
    };
    QMatrix4x4 Projection() const;
    void LayoutNode(Node3D* node, View& view, const QMatrix4x4& viewProj, const QMatrix4x4& view3);
    void DropTextures();
    void ApplyToItems(View& view, qreal& z);
    const QImage& Image(const QString& key);

    QVector3D cameraPos_{0, 20, -25};
    QVector3D cameraTarget_{0, 0, 0};
    QVector3D cameraEuler_;
    bool aimAtTarget_ = true;
    qreal fov_ = 40;
    qreal near_ = 0.3;
    qreal far_ = 1000;
    int rims_ = 1;
    QPointer<PhysicsWorld> physics_;
    QHash<const Node3D*, View> views_;
    std::vector<Node3D*> order_;  // adoption order, for stable sorting
    QHash<QString, QSGTexture*> textures_;
    QHash<QString, QImage> images_;
    std::vector<Painted> paintList_;
    std::optional<bool> painted_;
    bool dirty_ = true;
    int layouts_ = 0;
};

}  // namespace cardroom
