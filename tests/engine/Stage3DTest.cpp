/*
 * Checks how a Stage3D turns Node3D objects into a picture: projection, the placing, order and
 * hiding of pieces, repainting, transforms and templates. The fixture's Load puts a snippet of
 * nodes into a common stage and steps one frame, since pieces are laid out by frames; tests that
 * move a node step or grab again before they look at the result. One-colour picture files let a
 * grabbed pixel tell which picture was drawn. The last test builds a whole table from asset files,
 * lets physics settle its chips and compares colours at projected points.
 */
#include "engine/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/stage/Node3D.h"
#include "engine/stage/Stage3D.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>

// Pulls in the statically linked plugin behind "import Cardroom.Engine"; nothing else here names
// it, so the linker could drop it and the import would fail. It stands outside the namespaces
// because it declares a function that is defined at global scope.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)

namespace cardroom {
namespace {

// A 200×100 stage whose camera stands 10 in front of the origin and sees 90° high;
// its pieces are items, so that their geometry can be read.
const QByteArray kStage = R"(
import QtQuick
import Cardroom.Engine
Item {
    Stage3D {
        objectName: "Stage"
        painted: false
        width: 200; height: 100
        cameraPosition: Qt.vector3d(0, 0, -10)
        cameraTarget: Qt.vector3d(0, 0, 0)
        fieldOfView: 90
        %1
    }
}
)";

class Stage3DTest : public ::testing::Test {
protected:
    // The nodes replace the %1 in kStage. The default size equals the stage's own 200 by 100, so a
    // stage coordinate is also a pixel of a grabbed picture.
    void Load(const QString& nodes, QSize size = {200, 100}) {
        ASSERT_TRUE(driver.LoadSource(QString::fromUtf8(kStage).arg(nodes).toUtf8(), size));
        stage = qobject_cast<Stage3D*>(driver.Find("Stage"));
        ASSERT_TRUE(stage);
        driver.Step();
    }
    // Searches all descendants, so nested nodes are found as well; null if no node has the name.
    Node3D* NodeNamed(const QString& name) const { return stage->findChild<Node3D*>(name); }
    // A one-colour picture of `size` pixels, as a file URL.
    QString Picture(const QString& name, QColor colour, QSize size = {20, 28}) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = dir.filePath(name + ".png");
        image.save(path);
        return QUrl::fromLocalFile(path).toString();
    }

    // Declared before the driver and so destroyed after it: the picture files last as long as the
    // scene that shows them.
    QTemporaryDir dir;
    test::SceneDriver driver;
    // Belongs to the loaded scene, not to the fixture.
    Stage3D* stage = nullptr;
};

// With a 90° view, the half height seen at distance 10 is 10 units, which fill 50 pixels: 5 pixels
// per unit. So (1, 0, 0) lands at 100 + 5 = 105. At z 10 the distance is 20 and the scale 2.5, so
// an offset of 2 again gives 5 pixels.
TEST_F(Stage3DTest, ProjectsThroughTheCamera) {
    Load("");
    struct Case {
        QVector3D world;
        QPointF expected;
    } cases[] = {
        {{0, 0, 0}, {100, 50}},    // on the camera's axis: the centre
        {{0, 0, 30}, {100, 50}},   // further along the axis, still the centre
        {{1, 0, 0}, {105, 50}},    // x is to the right
        {{0, 1, 0}, {100, 45}},    // y is up, item y down
        {{2, -2, 10}, {105, 55}},  // twice as far, half the offset
    };
    for (const Case& c : cases) {
        const QPointF p = stage->project(c.world);
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-3) << c.world.x() << "," << c.world.y() << "," << c.world.z();
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-3) << c.world.x() << "," << c.world.y() << "," << c.world.z();
    }
    // A point without a projection is reported as NaN, which compares equal to nothing, so callers
    // have to test with isnan. The camera's own position counts as such a point.
    EXPECT_TRUE(std::isnan(stage->project({0, 0, -10.1f}).x())) << "behind the camera";
    EXPECT_TRUE(std::isnan(stage->project({0, 0, -10}).x())) << "at the camera";
    // The viewport form gives fractions of the stage: pixel (105, 45) of 200 by 100 is (0.525,
    // 0.45).
    const QPointF v = stage->projectToViewport({1, 1, 0});
    EXPECT_NEAR(v.x(), 0.525, 1e-4);
    EXPECT_NEAR(v.y(), 0.45, 1e-4);

    // Turned by Euler angles instead of aimed: looking down from above.
    stage->setAimAtTarget(false);
    stage->setCameraPosition({0, 10, 0});
    // With aiming off the angles alone decide the view. A pitch of 90 turns it from along +z to
    // straight down, so the origin, 10 below the camera, is at the centre again.
    stage->setCameraEulerAngles({90, 0, 0});
    const QPointF below = stage->project({0, 0, 0});
    EXPECT_NEAR(below.x(), 100, 1e-3);
    EXPECT_NEAR(below.y(), 50, 1e-3);
    EXPECT_LT(stage->project({0, 0, 1}).y(), 50) << "+z is up the screen when looking down";
}

// The piece's corners land exactly where the quad's 3D corners project,
// whatever the node's parent, rotation and scale.
TEST_F(Stage3DTest, PieceCornersLieOnTheProjectedQuad) {
    Load(QStringLiteral(R"(
        Node3D {
            position: Qt.vector3d(1, -0.5, 2)
            eulerAngles: Qt.vector3d(0, 30, 0)
            scale: Qt.vector3d(2, 2, 2)
            Node3D {
                objectName: "Card"
                shape: Node3D.Picture
                front: "%1"
                size: Qt.size(1, 1.4)
                position: Qt.vector3d(0.5, 0, 0)
                eulerAngles: Qt.vector3d(-40, 10, 5)
            }
        })")
             .arg(Picture("red", Qt::red)));
    Node3D* card = NodeNamed("Card");
    QQuickItem* piece = stage->PieceOf(card);
    ASSERT_TRUE(piece && piece->isVisible());
    const QMatrix4x4 world = card->WorldMatrix();
    // The two arrays pair up by index. Item y grows downward and local y upward, so the item's top
    // edge at 0 belongs to +0.7, half of the card's height of 1.4.
    const QPointF item[] = {{0, 0}, {piece->width(), 0}, {0, piece->height()}, {piece->width(), piece->height()}};
    const QVector3D local[] = {{-0.5f, 0.7f, 0}, {0.5f, 0.7f, 0}, {-0.5f, -0.7f, 0}, {0.5f, -0.7f, 0}};
    for (int i = 0; i < 4; ++i) {
        const QPointF got = piece->mapToItem(stage, item[i]);
        const QPointF want = stage->project(world.map(local[i]));
        EXPECT_NEAR(got.x(), want.x(), 0.01) << "corner " << i;
        EXPECT_NEAR(got.y(), want.y(), 0.01) << "corner " << i;
    }
}

TEST_F(Stage3DTest, FarPiecesDrawFirstAndLayersOverrideDepth) {
    const QString red = Picture("red", Qt::red), blue = Picture("blue", Qt::blue);
    Load(QStringLiteral(R"(
        Node3D { objectName: "A"; shape: Node3D.Picture; front: "%1"; position: Qt.vector3d(0, 0, 0) }
        Node3D { objectName: "B"; shape: Node3D.Picture; front: "%2"; position: Qt.vector3d(0.2, 0, 3) }
        Node3D { objectName: "Felt"; shape: Node3D.Picture; front: "%2"; layer: -1; position: Qt.vector3d(0, 0, -5) }
    )")
             .arg(red, blue));
    // Seen from z -10, A is 10 away, B 13 and the felt 5. By depth alone the felt would be drawn
    // last, over both cards.
    Node3D *a = NodeNamed("A"), *b = NodeNamed("B"), *felt = NodeNamed("Felt");
    auto z = [&](Node3D* n) { return stage->PieceOf(n)->z(); };
    EXPECT_LT(z(b), z(a)) << "B is further away";
    EXPECT_LT(z(felt), z(b)) << "the felt's layer lies below, though it is nearest";
    // Children of the stage have z 0 by default, so negative values keep the pieces under ordinary
    // items placed in it.
    EXPECT_LT(z(a), 0) << "pieces stay below the stage's overlay items";

    b->setPosition({0.2f, 0, -3});  // now B is nearer than A
    // The new order comes with the next frame's layout: B is now 7 away against A's 10, while the
    // felt must stay lowest.
    driver.Step();
    EXPECT_GT(z(b), z(a));
    EXPECT_LT(z(felt), z(a));
}

TEST_F(Stage3DTest, HidesWhatIsBehindTheCameraOrNotShown) {
    const QString red = Picture("red", Qt::red);
    Load(QStringLiteral(R"(
        Node3D { objectName: "Behind"; shape: Node3D.Picture; front: "%1"; position: Qt.vector3d(0, 0, -12) }
        Node3D { objectName: "Across"; shape: Node3D.Picture; front: "%1"; size: Qt.size(1, 1)
                 position: Qt.vector3d(0, 0, -10); eulerAngles: Qt.vector3d(0, 90, 0) }
        Node3D { objectName: "Parent"; shown: false
                 Node3D { objectName: "Child"; shape: Node3D.Picture; front: "%1" } }
        Node3D { objectName: "Front"; shape: Node3D.Picture; front: "%1" }
    )")
             .arg(red));
    // There are two ways of not being drawn. A node that is shown but cannot be projected keeps
    // its piece, made invisible; one hidden through its parent has no piece, and PieceOf returns
    // null.
    EXPECT_FALSE(stage->PieceOf(NodeNamed("Behind"))->isVisible());
    // Turned by 90°, the quad of width 1 reaches from z -10.5 to -9.5, so two of its corners lie
    // behind the camera. The whole piece is hidden, not cut at the camera plane.
    EXPECT_FALSE(stage->PieceOf(NodeNamed("Across"))->isVisible()) << "a quad through the camera plane";
    EXPECT_EQ(stage->PieceOf(NodeNamed("Child")), nullptr) << "a hidden parent hides its children";
    EXPECT_TRUE(stage->PieceOf(NodeNamed("Front"))->isVisible());

    // The child's own flag was never cleared, so showing the parent is enough to give it a piece
    // in the next frame.
    NodeNamed("Parent")->setShown(true);
    NodeNamed("Behind")->setPosition({0, 0, 1});
    driver.Step();
    EXPECT_TRUE(stage->PieceOf(NodeNamed("Child"))->isVisible());
    EXPECT_TRUE(stage->PieceOf(NodeNamed("Behind"))->isVisible());
}

// Laid flat with the conventions of the table: (-90, a, 0) shows the back
// from above, (90, a, 0) the face; the camera looks down on the table.
TEST_F(Stage3DTest, AFlippedCardShowsItsBack) {
    // The face has red 200 and blue 20, the back the reverse, so a single channel tells which side
    // was drawn.
    const QString face = Picture("face", QColor(200, 20, 20)), back = Picture("back", QColor(20, 20, 200));
    Load(QStringLiteral(R"(
        Node3D { objectName: "Card"; shape: Node3D.Picture; front: "%1"; back: "%2"
                 size: Qt.size(4, 5); eulerAngles: Qt.vector3d(-90, 30, 0) }
    )")
             .arg(face, back));
    stage->setCameraPosition({0, 8, -6});
    Node3D* card = NodeNamed("Card");
    // Computed once, with the card at the origin. The poses below turn the card about that point,
    // so this pixel stays on it.
    const QPoint centre = stage->mapToScene(stage->project(card->worldPosition())).toPoint();
    auto centreColour = [&] { return QColor(driver.Grab().pixel(centre)); };
    // As items, and in one painter pass.
    for (bool painted : {false, true}) {
        stage->setPainted(painted);
        card->setEulerAngles({-90, 30, 0});
        EXPECT_EQ(centreColour().blue(), 200) << "back up; painted " << painted;
        card->setEulerAngles({90, 30, 0});
        EXPECT_EQ(centreColour().red(), 200) << "face up; painted " << painted;
        // A pitch of -270 is the same turn as 90, so the face must be chosen from the resulting
        // pose and not from the range of the angle.
        card->setEulerAngles({-270, -90, 90});
        EXPECT_EQ(centreColour().red(), 200) << "the turned-up pose of a dealt card; painted " << painted;
        // The view direction is (0, -0.8, 0.6) and the card lies at (0, 0, -1) from the camera,
        // which puts its centre 0.6 behind the camera plane. Some corners are still in front, yet
        // nothing may be drawn.
        card->setPosition({0, 8, -7});  // behind the camera
        const QColor none = centreColour();
        EXPECT_TRUE(none.red() != 200 && none.blue() != 200) << "drawn from behind the camera; painted " << painted;
        // Back to the origin, so that the second pass starts from the same place.
        card->setPosition({});
    }
    // The loop ended in painted mode, so the items made in its first pass must have been removed.
    EXPECT_TRUE(stage->Pieces().isEmpty()) << "no items while painted";
}

// The software backend repaints only what changed; the stage, painted in one
// pass, must keep to that region or it covers what lies above it elsewhere.
TEST_F(Stage3DTest, APaintedStageRepaintsOnlyTheChangedRegion) {
    // At 5 pixels per unit the 60 by 30 quad is 300 by 150 pixels, more than the stage, so any
    // pixel not covered by a rectangle should be red.
    const QString red = Picture("red", Qt::red);
    ASSERT_TRUE(driver.LoadSource(QStringLiteral(R"(
import QtQuick
import Cardroom.Engine
Item {
    Stage3D {
        objectName: "Stage"
        width: 200; height: 100
        cameraPosition: Qt.vector3d(0, 0, -10)
        cameraTarget: Qt.vector3d(0, 0, 0)
        fieldOfView: 90
        Node3D { shape: Node3D.Picture; front: "%1"; size: Qt.size(60, 30) }
    }
    Rectangle { x: 10; y: 10; width: 20; height: 20; color: "blue" }
    Rectangle { objectName: "Notice"; x: 150; y: 60; width: 20; height: 20; color: "lime" }
}
)")
                                      .arg(red)
                                      .toUtf8(),
                                  {200, 100}));
    // This source leaves painted unset, so painting is what the stage does by default here.
    ASSERT_TRUE(qobject_cast<Stage3D*>(driver.Find("Stage"))->painted());
    // The first grab paints the whole window; only after it can the second one be a partial
    // repaint.
    EXPECT_EQ(QColor(driver.Grab().pixel(20, 20)), QColor(Qt::blue));
    // Only the notice's square, x 150 to 170 and y 60 to 80, changes. Red at (20, 20) afterwards
    // would mean that the stage painted outside it, over the blue rectangle, which is not drawn
    // again.
    driver.Find("Notice")->setVisible(false);
    const QImage after = driver.Grab();
    EXPECT_EQ(QColor(after.pixel(160, 70)), QColor(Qt::red)) << "the stage shows where the notice was";
    EXPECT_EQ(QColor(after.pixel(20, 20)), QColor(Qt::blue)) << "the item above the stage stays on top";
}

TEST_F(Stage3DTest, WorldTransformsFollowTheParentChain) {
    Load(QStringLiteral(R"(
        Node3D {
            objectName: "Root"
            position: Qt.vector3d(10, 0, 0)
            eulerAngles: Qt.vector3d(0, 90, 0)
            Node3D { objectName: "Anchor"; position: Qt.vector3d(0, 1, 2) }
        })"));
    Node3D* anchor = NodeNamed("Anchor");
    EXPECT_EQ(FindByPath(stage, u"Root/Anchor"), anchor) << "nodes are found by path like items";
    // Turning 90° about y takes +z to +x.
    const QVector3D w = anchor->worldPosition();
    // The anchor's local z of 2 becomes +2 in x, added to the root's 10; its y of 1 is unaffected
    // by the turn.
    EXPECT_NEAR(w.x(), 12, 1e-4);
    EXPECT_NEAR(w.y(), 1, 1e-4);
    EXPECT_NEAR(w.z(), 0, 1e-4);
    // The setter has to undo the parent's transform: the world origin is -10 in x from the root,
    // which is -10 along the root's local z.
    anchor->setWorldPosition({0, 0, 0});
    EXPECT_NEAR(anchor->position().z(), -10, 1e-4);
    EXPECT_NEAR(anchor->worldPosition().length(), 0, 1e-4);

    // A flat card (-90, a, 0) faces down: its front normal (local -z) points to -y.
    Node3D flat;
    // This node has no parent or stage, so its world matrix comes from its own angles. The 40°
    // turn is about the vertical axis and leaves the y of the normal at -1.
    flat.setEulerAngles({-90, 40, 0});
    // mapVector leaves out the translation, as a direction requires.
    const QVector3D n = flat.WorldMatrix().mapVector({0, 0, -1});
    EXPECT_NEAR(n.y(), -1, 1e-4);
}

TEST_F(Stage3DTest, TemplatesMakeNodesUnderARootAndGoWithIt) {
    Load(QStringLiteral(R"(
        Node3D { objectName: "Root"; position: Qt.vector3d(0, 0, 5) }
        property Component chip: Component { Node3D { shape: Node3D.Chip; front: "%1" } }
    )")
             .arg(Picture("chip", Qt::green, {32, 32})));
    Node3D* root = NodeNamed("Root");
    // The property is declared in the QML source, so C++ can reach it only by name through the
    // meta-object.
    auto* tmpl = qvariant_cast<QQmlComponent*>(stage->property("chip"));
    ASSERT_TRUE(tmpl);
    // The position is relative to the root: the chip's own z is 0, and the 5 checked below comes
    // from its parent.
    Node3D* chip = stage->Instantiate(tmpl, root, {{"position", QVector3D(0, 2, 0)}});
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->parentNode(), root);
    EXPECT_NEAR(chip->worldPosition().z(), 5, 1e-4);
    driver.Step();
    const int pieces = int(stage->Pieces().size());
    EXPECT_EQ(pieces, stage->chipRims() + 1) << "a chip draws its face and its rims";

    // QPointer turns null when its object is destroyed, so the test can see that deleting the root
    // took the chip along without touching freed memory.
    QPointer<Node3D> gone = chip;
    delete root;
    driver.Step();
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(stage->Pieces().isEmpty());

    // A null template gives a null node. Warnings raised so far are then taken from the driver.
    EXPECT_EQ(stage->Instantiate(nullptr, nullptr), nullptr);
    driver.TakeWarnings();
}

TEST_F(Stage3DTest, AStillFrameLaysOutNothing) {
    Load(QStringLiteral(R"(Node3D { objectName: "Card"; shape: Node3D.Picture; front: "%1" })")
             .arg(Picture("red", Qt::red)));
    // Load has already stepped a frame, so the first layout is included in this count. Ten still
    // frames add nothing, and ten frames after one move add exactly one.
    const int before = stage->LayoutCount();
    driver.Step(10);
    EXPECT_EQ(stage->LayoutCount(), before);
    NodeNamed("Card")->setPosition({0, 1, 0});
    driver.Step(10);
    EXPECT_EQ(stage->LayoutCount(), before + 1);
}

}  // namespace
}  // namespace cardroom

namespace cardroom {
namespace {

// A small table from the built pictures: the felt, cards lying face up and
// one back up, and chip stacks dropped under physics and frozen.
const char* kTable = R"(
import QtQuick
import Cardroom.Engine
Rectangle {
    color: "#0f1a17"
    PhysicsWorld { id: physics }
    Stage3D {
        objectName: "Stage"
        anchors.fill: parent
        physics: physics
        cameraPosition: Qt.vector3d(0, 26, -27)
        cameraTarget: Qt.vector3d(0, 0, -2.5)
        fieldOfView: 40
        property Component chip: Component {
            Node3D {
                shape: Node3D.Chip; radius: 0.75; thickness: 0.22
                RigidBody {}
            }
        }
        Node3D {
            objectName: "Felt"; layer: -1
            shape: Node3D.Picture; front: "ASSETS/Felt/0_green.png"; size: Qt.size(48, 27)
            eulerAngles: Qt.vector3d(90, 0, 0)
        }
    }
}
)";

TEST(Stage3DSceneTest, ATableInPerspective) {
    const QString assets = qEnvironmentVariable("CARDROOM_ASSET_DIR");
    // Without the built pictures the test is skipped, not failed. The felt's file is the only one
    // probed.
    if (!QFile::exists(assets + "/Felt/0_green.png")) GTEST_SKIP() << "pictures not built";
    const QUrl base = QUrl::fromLocalFile(assets);
    test::SceneDriver d;
    // The folder goes in as an encoded URL, so spaces or other special characters in its path
    // cannot break the QML string.
    ASSERT_TRUE(d.LoadSource(QByteArray(kTable).replace("ASSETS", base.toEncoded())));
    auto* stage = qobject_cast<Stage3D*>(d.Find("Stage"));
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->painted()) << "the software backend paints the pieces in one pass";
    auto picture = [&](const QString& rel) { return QUrl(base.toString() + "/" + rel); };

    // The board: four cards face up in a row, the fifth still face down.
    for (int i = 0; i < 5; ++i) {
        auto* card = new Node3D(stage);
        card->setShape(Node3D::Shape::Picture);
        card->setSize({2.4, 3.36});
        // Gives pictures 00, 11, 22, 33 and 44; the number is padded to two digits to match the
        // file names.
        card->setFront(picture(QStringLiteral("Cards1/%1.png").arg(i * 11 % 52, 2, 10, QChar('0'))));
        card->setBack(picture("CardBack/0.png"));
        // The row runs from x -6.4 to 6.4 and is centred on 0. A spacing of 3.2 leaves 0.8 between
        // cards 2.4 wide.
        card->setPosition({-6.4f + 3.2f * float(i), 0.01f, 0});
        card->setEulerAngles({i < 4 ? 90.f : -90.f, 0, 0});
        // The constructor's parent owns the card; addNode then enters it into the stage, once its
        // properties are set.
        stage->addNode(card);
    }
    // Two seats' hole cards, thrown at an angle, one of them turned over.
    const struct {
        QVector3D at;
        float turn;
        bool up;
    } holes[] = {{{-1.3f, 0.01f, -7.5f}, -12, true},
                 {{1.3f, 0.02f, -7.3f}, 9, true},
                 {{-13, 0.01f, 4}, 25, false},
                 {{-11.2f, 0.02f, 4.6f}, 40, false}};
    for (const auto& h : holes) {
        auto* card = new Node3D(stage);
        card->setShape(Node3D::Shape::Picture);
        card->setSize({2.4, 3.36});
        card->setFront(picture("Cards1/12.png"));
        card->setBack(picture("CardBack/0.png"));
        card->setPosition(h.at);
        card->setEulerAngles({h.up ? 90.f : -90.f, h.turn, 0});
        stage->addNode(card);
    }

    // Chip stacks, dropped as bets drop them.
    auto* tmpl = qvariant_cast<QQmlComponent*>(stage->property("chip"));
    ASSERT_TRUE(tmpl);
    const QString faces[] = {"0_1", "1_10", "2_100", "3_1K", "4_10K", "5_100K"};
    const struct {
        QVector3D at;
        int count;
        int face;
    } stacks[] = {{{-4, 0, -4.5f}, 6, 2},  {{4.5f, 0, -4}, 10, 3}, {{-9, 0, 1}, 4, 1},
                  {{9.5f, 0, 1.5f}, 8, 4}, {{0, 0, 4.5f}, 10, 5},  {{-1.6f, 0, 4.2f}, 3, 0}};
    // Seeded so that the jitter, and with it the way the stacks settle, repeats from run to run.
    Random::Instance().Seed(5);
    std::vector<Node3D*> chips;
    for (const auto& s : stacks) {
        auto* root = new Node3D(stage);
        root->setPosition(s.at);
        stage->addNode(root);
        for (int i = 0; i < s.count; ++i) {
            // Every third chip takes the next face, wrapping at six: in the stack of face 5, chip
            // 2 gets (5 + 1) % 6 = 0.
            const int face = (s.face + (i % 3 == 2 ? 1 : 0)) % 6;
            // Relative to the stack's root. Chips 0.22 thick start 0.8 apart in height, so they
            // fall separately and do not overlap at the start.
            const QVector3D local(Random::Instance().Range(-0.4f, 0.4f), 2 + 0.8f * float(i),
                                  Random::Instance().Range(-0.4f, 0.4f));
            Node3D* chip = stage->Instantiate(tmpl, root,
                                              {{"position", local},
                                               {"front", picture("Chips/" + faces[face] + ".png")},
                                               {"edge", picture("ChipEdge/" + faces[face] + ".png")}});
            ASSERT_TRUE(chip && chip->body()) << "the template's body joins the stage's world";
            chips.push_back(chip);
        }
    }
    auto* physics = stage->physics();
    // The chips need to be at rest before they are frozen and the picture is taken; the wait gives
    // up after 4 seconds.
    ASSERT_TRUE(d.RunUntil([&] { return physics->AwakeCount() == 0; }, 4));
    for (Node3D* c : chips) {
        c->body()->setKinematic(true);
        c->body()->setColliderEnabled(false);
        // A chip lying on the felt has its centre at half its thickness, 0.11, so a lower one has
        // sunk in.
        EXPECT_GT(c->worldPosition().y(), 0.1f);
    }
    const QImage shot = d.Grab();
    d.Screenshot("stage3d-table");

    // The felt lies in the middle, the table's rim is nearer the bottom edge,
    // and a chip's top shows where the top chip of its stack projects.
    auto colourAt = [&](QVector3D world) {
        // Goes from world to stage to scene coordinates and uses the result as a pixel index,
        // which holds while the grab has one pixel per scene unit.
        return QColor(shot.pixel(stage->mapToScene(stage->project(world)).toPoint()));
    };
    // A spot clear of cards and chips: the nearest stacks stand at x -4, z -4.5 and at x -9, z 1.
    const QColor felt = colourAt({-8, 0, -4});
    EXPECT_GT(felt.green(), felt.red() + 30);
    // The felt picture is 27 deep and centred, so its near edge is at z -13.5 and this point lies
    // 1 unit inside it.
    const QColor rim = colourAt({0, 0, -12.5f});
    EXPECT_GT(rim.red(), rim.green()) << "the brown rim lies nearer the camera";
    // The last chip of the last stack started highest in that stack, so it should have come to
    // rest on top. Summing the red and green differences tells its picture from the felt without
    // fixing an exact colour.
    const QColor chipTop = colourAt(chips.back()->worldPosition());
    EXPECT_GT(std::abs(chipTop.green() - felt.green()) + std::abs(chipTop.red() - felt.red()), 40);
    d.ExpectNoWarnings();
}

}  // namespace
}  // namespace cardroom
