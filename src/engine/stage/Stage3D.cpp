/*
 * Draws a tree of 3D nodes with flat Qt Quick pictures. Changes set dirty_, and LateUpdate then
 * runs Layout, which turns nodes into pieces (a screen matrix and a picture key) and sorts them by
 * layer and depth. The pieces become StagePiece items with textures or, in painted mode, a list
 * that one render node draws with QPainter. Adopt and Forget keep order_, views_ and the nodes'
 * stage_ pointers in step, and both must run on the GUI side before the next layout.
 */
#include "engine/stage/Stage3D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <limits>

Q_LOGGING_CATEGORY(lcStage, "cardroom.stage")

namespace cardroom {

namespace {

// Pieces are square items of this many units; their transform scales them.
constexpr qreal kPieceSize = 100;

class PieceTransform : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= m_; }
    void Set(const QMatrix4x4& m) {
        // A matrix that is nearly the same is dropped, so a layout does not repaint pieces that
        // stayed put.
        if (qFuzzyCompare(m, m_)) return;
        m_ = m;
        update();
    }

private:
    QMatrix4x4 m_;
};

QString PathOf(const QUrl& url) {
    if (url.isLocalFile()) return url.toLocalFile();
    // QImage reads resources by a colon path: qrc:/a/b.png becomes :/a/b.png.
    if (url.scheme() == QLatin1String("qrc")) return u':' + url.path();
    return url.toString();
}

// A chip's side slice: the edge strip's row `row` (0 top .. 1 bottom)
// wrapped twice round a disc, a little darker than the face so the band
// reads as a side.
QImage RimImage(const QImage& strip, qreal row, int size) {
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    if (strip.isNull()) return out;
    const QImage src = strip.convertToFormat(QImage::Format_ARGB32);
    const int sy = std::clamp(int(row * src.height()), 0, src.height() - 1);
    const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    const qreal c = size / 2.0;
    for (int y = 0; y < size; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < size; ++x) {
            const qreal dx = x + 0.5 - c, dy = y + 0.5 - c;
            const qreal r = std::hypot(dx, dy);
            // At size 96 the radius is 48: a pixel centre 47.5 from the middle is half covered,
            // one within 47 fully.
            const qreal cover = std::clamp(c - r, 0.0, 1.0);  // soft outer edge
            if (cover <= 0) continue;
            // The angle becomes 0 to 1 round the disc, and doubling it runs through the strip
            // twice. Straight below the centre turn is 0.75, doubled 1.5, and the remainder 0.5
            // picks the middle column.
            const qreal turn = std::atan2(dy, dx) / (2 * M_PI) + 0.5;
            const int sx = std::clamp(int(std::fmod(turn * 2, 1.0) * src.width()), 0, src.width() - 1);
            const QRgb p = line[sx];
            const qreal a = qAlpha(p) / 255.0 * cover;
            // The output is premultiplied, so alpha goes into the colours as well: an opaque,
            // fully covered red of 255 is stored as 198.
            const qreal shade = 0.78 * a;
            dst[x] = qRgba(int(qRed(p) * shade), int(qGreen(p) * shade), int(qBlue(p) * shade), int(255 * a));
        }
    }
    return out;
}

// A piece's picture by texture key: "img:PATH", or "rim:ROW:PATH" for a
// chip's side slice of the edge strip at PATH.
QImage LoadPicture(const QString& key) {
    if (key.startsWith(u"img:")) return QImage(key.mid(4));
    if (key.startsWith(u"rim:")) {
        // The search starts after "rim:", so it finds the colon that ends the row, and colons
        // inside the path stay in the path. In "rim:0.250:/a.png" the row is 0.250 and the path
        // /a.png.
        const qsizetype colon = key.indexOf(u':', 4);
        return RimImage(QImage(key.mid(colon + 1)), key.mid(4, colon - 4).toDouble(), 96);
    }
    return {};
}

// All pieces in one pass of the software backend's painter.
class StagePaintNode : public QSGRenderNode {
public:
    struct Entry {
        QTransform transform;
        QImage image;
    };
    explicit StagePaintNode(QQuickWindow* window) : window_(window) {}
    void render(const RenderState* state) override {
        auto* p = static_cast<QPainter*>(
            window_->rendererInterface()->getResource(window_, QSGRendererInterface::PainterResource));
        if (!p) return;
        p->save();
        // The renderer repaints only its dirty region and leaves the clipping to
        // this node: painting beyond it would cover the items above that it keeps.
        // The region is in window coordinates; the pieces set their own transforms below.
        p->resetTransform();
        if (const QRegion* clip = state ? state->clipRegion() : nullptr) p->setClipRegion(*clip, Qt::IntersectClip);
        const QTransform base = matrix()->toTransform();
        p->setOpacity(inheritedOpacity());
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF square(0, 0, kPieceSize, kPieceSize);
        for (const Entry& e : entries) {
            // QTransform applies the left factor first: the piece goes into stage coordinates,
            // then the stage into the window.
            p->setTransform(e.transform * base);
            p->drawImage(square, e.image);
        }
        p->restore();
    }
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    std::vector<Entry> entries;
    QRectF bounds;

private:
    QQuickWindow* window_;
};

}  // namespace

// One flat item of the stage: a texture in its square, laid in 3D by its transform.
class StagePiece : public QQuickItem {
public:
    // The transform is a child of the item and goes with it. Without ItemHasContents Qt would not
    // call updatePaintNode.
    explicit StagePiece(Stage3D* stage) : QQuickItem(stage), stage_(stage), transform_(new PieceTransform(this)) {
        setFlag(ItemHasContents);
        setSize({kPieceSize, kPieceSize});
        transform_->appendToItem(this);
    }
    void SetMatrix(const QMatrix4x4& m) { transform_->Set(m); }
    // This just notes the key; the texture is fetched when Qt asks for the paint node, since
    // textures are made on the render side.
    void SetTexture(const QString& key) {
        if (key == key_) return;
        key_ = key;
        update();
    }
    const QString& TextureKey() const { return key_; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        QSGTexture* tex = key_.isEmpty() ? nullptr : stage_->Texture(key_);
        // An image node cannot draw without a texture, so a missing picture removes the node.
        if (!tex) {
            delete old;
            return nullptr;
        }
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setFiltering(QSGTexture::Linear);
        }
        // The node does not take ownership of the texture. The stage's cache keeps it, and pieces
        // with the same key share it.
        node->setTexture(tex);
        node->setRect(boundingRect());
        return node;
    }

private:
    Stage3D* stage_;
    PieceTransform* transform_;
    QString key_;
};

Stage3D::Stage3D(QQuickItem* parent) : Component(parent) {
    setFlag(ItemHasContents);
}

// An explicit setting wins, then the graphics API the window really uses. Without a window the
// configured backend name has to do.
bool Stage3D::painted() const {
    if (painted_) return *painted_;
    if (QQuickWindow* w = window(); w && w->rendererInterface())
        return w->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

void Stage3D::setPainted(bool p) {
    if (painted_ == p) return;
    painted_ = p;
    dirty_ = true;
    emit paintedChanged();
}

// Qt calls this while the GUI thread is blocked, so paintList_ can be copied without a lock.
// Rendering then reads the node's own copy, which a later Layout does not touch.
QSGNode* Stage3D::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!painted()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<StagePaintNode*>(old);
    if (!node) node = new StagePaintNode(window());
    node->entries.clear();
    node->entries.reserve(paintList_.size());
    for (const Painted& p : paintList_) node->entries.push_back({p.transform, p.image});
    node->bounds = boundingRect();
    // The list is invisible to the scene graph, so the node has to be marked or the old picture
    // would stay.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

const QImage& Stage3D::Image(const QString& key) {
    auto it = images_.find(key);
    if (it == images_.end()) {
        it = images_.insert(key, LoadPicture(key).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        if (it->isNull()) qCWarning(lcStage).noquote() << "No picture for" << key;  // looked for once
    }
    return *it;
}

Stage3D::~Stage3D() {
    // Child nodes are deleted later, by ~QObject, when the stage's own members are gone. Clearing
    // stage_ keeps their destructors from calling Forget on it.
    for (Node3D* n : order_) n->stage_ = nullptr;
    DropTextures();
}

// Camera changes only mark the stage, so several in one frame cost a single layout.
#define CARDROOM_CAMERA_SETTER(Name, member, Type) \
    void Stage3D::Name(Type v) {                   \
        if (member == v) return;                   \
        member = v;                                \
        dirty_ = true;                             \
        emit cameraChanged();                      \
    }
CARDROOM_CAMERA_SETTER(setCameraPosition, cameraPos_, QVector3D)
CARDROOM_CAMERA_SETTER(setCameraTarget, cameraTarget_, QVector3D)
CARDROOM_CAMERA_SETTER(setCameraEulerAngles, cameraEuler_, QVector3D)
CARDROOM_CAMERA_SETTER(setAimAtTarget, aimAtTarget_, bool)
CARDROOM_CAMERA_SETTER(setFieldOfView, fov_, qreal)
CARDROOM_CAMERA_SETTER(setNearPlane, near_, qreal)
CARDROOM_CAMERA_SETTER(setFarPlane, far_, qreal)
CARDROOM_CAMERA_SETTER(setChipRims, rims_, int)
#undef CARDROOM_CAMERA_SETTER

void Stage3D::setPhysics(PhysicsWorld* w) {
    if (w == physics_) return;
    physics_ = w;
    // Bodies without a world get another try now that the stage can lend one; those already bound
    // keep theirs.
    for (Node3D* n : order_)
        if (auto* body = n->findChild<RigidBody*>(QString(), Qt::FindDirectChildrenOnly); body && !body->world())
            body->Bind();
    emit physicsChanged();
}

void Stage3D::Awake() {
    for (Node3D* n : findChildren<Node3D*>(Qt::FindDirectChildrenOnly)) Adopt(n);
}

void Stage3D::addNode(Node3D* node) {
    if (!node || node->stage_ == this) return;
    if (!node->parentNode()) node->setParent(this);
    Adopt(node);
}

void Stage3D::Adopt(Node3D* node) {
    // A node already on this stage is skipped together with its subtree, so adopting it twice adds
    // no second entry.
    if (node->stage_ == this) return;
    if (node->stage_) node->stage_->Forget(node);
    node->stage_ = this;
    // The position in order_ settles ties when depths are equal, so an earlier node is drawn below
    // a later one.
    order_.push_back(node);
    views_.insert(node, {});
    dirty_ = true;
    if (auto* body = node->findChild<RigidBody*>(QString(), Qt::FindDirectChildrenOnly); body && !body->world())
        body->Bind();
    for (Node3D* c : node->childNodes()) Adopt(c);
}

void Stage3D::Forget(Node3D* node) {
    if (node->stage_ != this) return;
    node->stage_ = nullptr;
    if (auto it = views_.find(node); it != views_.end()) {
        for (StagePiece* p : it->items) delete p;
        views_.erase(it);
    }
    order_.erase(std::remove(order_.begin(), order_.end(), node), order_.end());
    dirty_ = true;
    // This also runs from ~Node3D, when the children still exist, so their stage pointers and
    // pieces are cleared too.
    for (Node3D* c : node->childNodes()) Forget(c);
}

Node3D* Stage3D::Instantiate(QQmlComponent* tmpl, Node3D* parent, const QVariantMap& properties) {
    if (!tmpl) {
        qCWarning(lcStage) << "Instantiate: no template";
        return nullptr;
    }
    QQmlContext* ctx = tmpl->creationContext();
    if (!ctx) ctx = qmlContext(this);
    // Creation is split in two so that properties and parent are in place before completion
    // handlers run.
    QObject* obj = tmpl->beginCreate(ctx);
    auto* node = qobject_cast<Node3D*>(obj);
    if (!node) {
        qCWarning(lcStage).noquote() << "Instantiate: the template makes no Node3D:" << tmpl->errorString();
        if (obj) {
            // A begun creation has to be completed before the object is deleted, even when it is
            // of the wrong type.
            tmpl->completeCreate();
            delete obj;
        }
        return nullptr;
    }
    for (auto it = properties.begin(); it != properties.end(); ++it)
        if (!node->setProperty(it.key().toUtf8().constData(), it.value()))
            qCWarning(lcStage) << "Instantiate: no property" << it.key();
    // A parent on another stage, or on none, is ignored and the node becomes top-level here.
    if (parent && parent->stage_ == this) {
        node->setParentNode(parent);
    } else {
        node->setParent(this);
        Adopt(node);
    }
    // During adoption a body from the template is still incomplete, so its Bind does nothing.
    // Completion calls it again, with the final properties and parent.
    tmpl->completeCreate();
    return node;
}

QMatrix4x4 Stage3D::ViewMatrix() const {
    QMatrix4x4 camera;
    if (aimAtTarget_) {
        const QVector3D fwd = (cameraTarget_ - cameraPos_).normalized();
        QVector3D up(0, 1, 0);
        if (QVector3D::crossProduct(up, fwd).lengthSquared() < 1e-8f) up = {0, 0, 1};  // looking straight down
        // With up (0,1,0) and a view along (0,0,1) this gives (1,0,0), so x runs to the right and
        // depth grows along +z.
        const QVector3D right = QVector3D::crossProduct(up, fwd).normalized();
        const QVector3D up2 = QVector3D::crossProduct(fwd, right);
        camera.setColumn(0, right.toVector4D());
        camera.setColumn(1, up2.toVector4D());
        camera.setColumn(2, fwd.toVector4D());
        camera.setColumn(3, QVector4D(cameraPos_, 1));
    } else {
        camera.translate(cameraPos_);
        camera.rotate(QQuaternion::fromEulerAngles(cameraEuler_));
    }
    // The matrix so far places the camera in the world; its inverse takes world points into camera
    // space.
    return camera.inverted();
}

// Camera space to item coordinates, as a homography of (x, y, w): the z row
// is zero, so the scene graph never clips a piece by depth.
QMatrix4x4 Stage3D::Projection() const {
    // Half the height over the tangent of half the field of view: 600 high at 60 degrees gives
    // about 519.6. The last row copies depth into w, so a point 1 to the right at depth 10 lands
    // about 52 pixels right of the centre; -f flips y, as item coordinates grow downwards.
    const float f = float(height() / 2 / std::tan(qDegreesToRadians(fov_) / 2));
    const float cx = float(width() / 2), cy = float(height() / 2);
    return QMatrix4x4(f, 0, cx, 0,   //
                      0, -f, cy, 0,  //
                      0, 0, 0, 0,    //
                      0, 0, 1, 0);
}

QPointF Stage3D::project(QVector3D world) const {
    const QVector3D v = ViewMatrix().map(world);
    // Points at or behind the near plane have no usable position. Callers get NaN and must test
    // for it before using the result.
    if (v.z() <= near_) return {qQNaN(), qQNaN()};
    const qreal f = height() / 2 / std::tan(qDegreesToRadians(fov_) / 2);
    return {width() / 2 + f * v.x() / v.z(), height() / 2 - f * v.y() / v.z()};
}

QPointF Stage3D::projectToViewport(QVector3D world) const {
    const QPointF p = project(world);
    if (width() <= 0 || height() <= 0) return {qQNaN(), qQNaN()};
    return {p.x() / width(), p.y() / height()};
}

void Stage3D::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Component::geometryChange(newGeometry, oldGeometry);
    // The projection depends on width and height, so moving the item needs no new layout.
    if (newGeometry.size() != oldGeometry.size()) dirty_ = true;
}

void Stage3D::LateUpdate() {
    if (dirty_) Layout();
}

namespace {}  // namespace

struct Stage3D::Sorted {
    int layer;
    float depth;
    std::size_t seq;
    View* view;
};

namespace {

// Item square to the node's local space: u along `ux`, v along `vy`, from `origin`.
QMatrix4x4 PieceToLocal(QVector3D ux, QVector3D vy, QVector3D origin) {
    QMatrix4x4 m;
    // Dividing by the piece size lets the item's far corner (100, 100) land at origin + ux + vy.
    // The z column may be zero because item points have no z.
    m.setColumn(0, (ux / float(kPieceSize)).toVector4D());
    m.setColumn(1, (vy / float(kPieceSize)).toVector4D());
    m.setColumn(2, QVector4D(0, 0, 0, 0));
    m.setColumn(3, QVector4D(origin, 1));
    return m;
}

// The piece's homography, or the parallelogram that fits its four projected
// corners when that is within a fraction of a pixel: the software renderer
// draws an affine picture many times faster than a projective one, and small
// pieces (chips, distant cards) never show the difference.
QMatrix4x4 ScreenMatrix(const QMatrix4x4& h) {
    constexpr float s = float(kPieceSize);
    const QVector3D p00 = h.map(QVector3D(0, 0, 0)), p10 = h.map(QVector3D(s, 0, 0));
    const QVector3D p01 = h.map(QVector3D(0, s, 0)), p11 = h.map(QVector3D(s, s, 0));
    // Zero for a parallelogram, so its length tells how strongly perspective bends the piece, in
    // pixels.
    const QVector3D skew = p11 - p10 - p01 + p00;
    if (skew.length() > 1.f) return h;
    // Opposite edges are averaged and the centre is kept, which puts each corner off by a quarter
    // of the skew. Corners (0,0), (10,0), (0,10), (10.8,10) have a skew of 0.8, and the last one
    // is drawn at 10.6 instead of 10.8.
    const QVector3D u = (p10 - p00 + p11 - p01) / (2 * s), v = (p01 - p00 + p11 - p10) / (2 * s);
    const QVector3D origin = (p00 + p10 + p01 + p11) / 4 - (u + v) * (s / 2);
    return QMatrix4x4(u.x(), v.x(), 0, origin.x(),  //
                      u.y(), v.y(), 0, origin.y(),  //
                      0, 0, 0, 0,                   //
                      0, 0, 0, 1);
}

}  // namespace

void Stage3D::Layout() {
    ++layouts_;
    // Cleared before the work starts, so a change made during the layout asks for another one.
    dirty_ = false;
    const QMatrix4x4 view = ViewMatrix();
    const QMatrix4x4 viewProj = Projection() * view;
    std::vector<Sorted> sorted;
    sorted.reserve(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Node3D* node = order_[i];
        // Adopt has already made this entry, so the lookup inserts nothing and the View pointers
        // collected below stay valid. Nodes must not be added or removed inside this loop.
        View& v = views_[node];
        LayoutNode(node, v, viewProj, view);
        // A node that was just hidden has no pieces but may still own items; it stays in the list
        // so that they get deleted.
        if (v.pieces.empty() && v.items.empty()) continue;
        // One depth for the whole node keeps the discs of a chip together in their own order.
        const float depth = view.map(node->worldPosition()).z();
        sorted.push_back({node->layer(), depth, i, &v});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth > b.depth;  // far first
    });
    if (painted()) {
        paintList_.clear();
        for (const Sorted& s : sorted) {
            // Items left from a time when the stage was not painted would show on top of the
            // painted picture.
            for (StagePiece* p : s.view->items) delete p;
            s.view->items.clear();
            for (const Piece& p : s.view->pieces)
                if (p.visible) paintList_.push_back({p.matrix.toTransform(), Image(p.picture)});
        }
        update();
        return;
    }
    // Pieces stack below any overlay items of the stage (z >= 0).
    std::size_t total = 0;
    for (const Sorted& s : sorted) total += s.view->pieces.size();
    // Three pieces get z -3, -2 and -1, the nearest of the top layer last.
    qreal z = -qreal(total);
    for (const Sorted& s : sorted) ApplyToItems(*s.view, z);
    // After a switch away from painting, the update lets updatePaintNode delete the old paint
    // node.
    if (!paintList_.empty()) {
        paintList_.clear();
        update();
    }
}

void Stage3D::ApplyToItems(View& v, qreal& z) {
    // Items are reused by index; a change in the number of pieces adds or deletes at the end.
    while (v.items.size() > v.pieces.size()) {
        delete v.items.back();
        v.items.pop_back();
    }
    while (v.items.size() < v.pieces.size()) v.items.push_back(new StagePiece(this));
    for (std::size_t i = 0; i < v.pieces.size(); ++i) {
        StagePiece* item = v.items[i];
        const Piece& p = v.pieces[i];
        item->setVisible(p.visible);
        if (p.visible) {
            item->SetMatrix(p.matrix);
            item->SetTexture(p.picture);
        }
        if (item->z() != z) item->setZ(z);
        // A hidden piece uses up its z as well, which keeps the count in line with the total in
        // Layout.
        z += 1;
    }
}

void Stage3D::LayoutNode(Node3D* node, View& v, const QMatrix4x4& viewProj, const QMatrix4x4& view3) {
    const bool shown = node->ShownInTree();
    std::size_t want = 0;
    if (shown && node->shape() == Node3D::Shape::Picture) want = 1;
    // A chip takes one disc for each rim slice plus one for the face; a negative rim count means
    // the face alone.
    if (shown && node->shape() == Node3D::Shape::Chip) want = std::size_t(std::max(rims_, 0)) + 1;
    v.pieces.resize(want);
    if (!want) return;

    const QMatrix4x4 world = node->WorldMatrix();
    const QMatrix4x4 modelView = view3 * world;
    const QMatrix4x4 mvp = viewProj * world;
    const QVector3D centre = modelView.map(QVector3D());
    // The far limit looks at the node's centre, while the near limit below tests the corners,
    // because a corner behind the camera would turn the projection inside out.
    const bool beyondFar = centre.z() > far_;
    // A piece shows only when all of its corners lie in front of the near plane.
    auto place = [&](Piece& piece, const QMatrix4x4& local, const QString& key) {
        bool inFront = !beyondFar;
        for (QPointF c :
             {QPointF(0, 0), QPointF(kPieceSize, 0), QPointF(0, kPieceSize), QPointF(kPieceSize, kPieceSize)})
            inFront = inFront && modelView.map(local.map(QVector3D(float(c.x()), float(c.y()), 0))).z() > near_;
        piece.visible = inFront;
        // Matrix and picture keep their old values here, so readers must check visible first.
        if (!inFront) return;
        piece.matrix = ScreenMatrix(mvp * local);
        piece.picture = key;
    };

    if (node->shape() == Node3D::Shape::Picture) {
        const float w = float(node->size().width()), h = float(node->size().height());
        const QVector3D normal = modelView.mapVector(QVector3D(0, 0, -1));
        // The camera sits at the origin of this space, so a negative product means the front faces
        // it: at depth 10, untilted, (0,0,-1) times (0,0,10) is -10.
        const bool frontSeen = QVector3D::dotProduct(normal, centre) < 0;
        // Without a back picture the front is shown from behind too, and then reads mirrored.
        const bool showBack = !frontSeen && !node->back().isEmpty();
        // Seen from behind, the back picture is mirrored so that it reads the right way round.
        const float m = showBack ? -1.f : 1.f;
        // The item's y runs down, so v points to -y from the top left corner. A 2 x 3 picture
        // starts at (-1, 1.5); mirrored, it starts at (1, 1.5) and runs left.
        const QMatrix4x4 local = PieceToLocal({m * w, 0, 0}, {0, -h, 0}, {-m * w / 2, h / 2, 0});
        place(v.pieces[0], local, QStringLiteral("img:") + PathOf(showBack ? node->back() : node->front()));
        return;
    }

    // A chip: discs from the far face to the near one; the near face shows
    // the face picture, the discs below it the edge.
    const float r = float(node->radius()), t = float(node->thickness());
    const QVector3D axis = modelView.mapVector(QVector3D(0, 1, 0));
    const bool topSeen = QVector3D::dotProduct(axis, centre) < 0;
    const int rims = int(want) - 1;
    const QString edge = PathOf(node->edge().isEmpty() ? node->front() : node->edge());
    for (int i = 0; i <= rims; ++i) {
        // With 4 rims and thickness 0.25 seen from above, the discs lie at -0.125, -0.0625, 0,
        // 0.0625 and 0.125, and the last carries the face. Seen from below the order turns round
        // and the face lies at -0.125.
        const int k = topSeen ? i : rims - i;  // disc k sits at height -t/2 + k·t/rims
        const float y = rims ? -t / 2 + t * float(k) / float(rims) : t / 2;
        const bool face = i == rims;
        const float m = topSeen ? 1.f : -1.f;
        const QMatrix4x4 local = PieceToLocal({m * 2 * r, 0, 0}, {0, 0, -2 * r}, {-m * r, y, r});
        // Seen from above with 4 rims, the lowest disc takes row 0.875 of the strip and the one
        // under the face 0.125. Three decimals in the key let chips with the same edge and rim
        // count share cached pictures.
        const qreal row = rims ? (rims - k - 0.5) / rims : 0.5;
        const QString key = face ? QStringLiteral("img:") + PathOf(node->front())
                                 : QStringLiteral("rim:%1:").arg(row, 0, 'f', 3) + edge;
        place(v.pieces[std::size_t(i)], local, key);
    }
}

QList<QQuickItem*> Stage3D::Pieces() const {
    QList<QQuickItem*> out;
    for (const View& v : views_)
        for (StagePiece* p : v.items)
            if (p->isVisible()) out.append(p);
    // views_ is not in drawing order, so the z values from the last layout restore it, back to
    // front.
    std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return out;
}

QQuickItem* Stage3D::PieceOf(const Node3D* node, int index) const {
    // For a chip, index 0 is the disc farthest from the camera. Painted mode has no items, so the
    // answer there is null.
    auto it = views_.find(node);
    if (it == views_.end() || index < 0 || std::size_t(index) >= it->items.size()) return nullptr;
    return it->items[std::size_t(index)];
}

QSGTexture* Stage3D::Texture(const QString& key) {
    // A cached null also counts as found, so a missing picture is neither loaded nor logged again
    // until the textures are dropped.
    if (auto it = textures_.constFind(key); it != textures_.constEnd()) return *it;
    const QImage image = LoadPicture(key);
    QSGTexture* tex = nullptr;
    if (image.isNull())
        qCWarning(lcStage).noquote() << "No picture for" << key;
    else
        tex = window()->createTextureFromImage(image);
    textures_.insert(key, tex);  // a missing picture is looked for once
    return tex;
}

void Stage3D::releaseResources() {
    DropTextures();
    Component::releaseResources();
}

// Textures belong to the render thread; they go once the pieces' nodes have.
void Stage3D::DropTextures() {
    if (textures_.isEmpty()) return;
    QList<QSGTexture*> list = textures_.values();
    // The cache is emptied before the deletion is queued, so a later request loads afresh and does
    // not get a texture that is about to go.
    textures_.clear();
    list.removeAll(nullptr);
    // The job holds its own copy of the list, so it can run after the stage is gone. Without a
    // window there is no render thread to hand it to, and the textures are deleted at once.
    if (QQuickWindow* w = window())
        w->scheduleRenderJob(QRunnable::create([list] { qDeleteAll(list); }), QQuickWindow::AfterSwapStage);
    else
        qDeleteAll(list);
}

}  // namespace cardroom
