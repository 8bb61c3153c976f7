// The felt's geometry on the table's own two cameras: screen points back onto
// the felt, the bet clusters round their spots, the named spots closing in.
#include "PokerFixture.h"

#include "engine/stage/Stage3D.h"
#include "poker/dealer/FeltGeometry.h"
#include "support/SceneDriver.h"

#include <QLineF>
#include <cmath>

namespace cardroom::test {
namespace {

// The table's wide and upright cameras, on a stage of the screen's size.
const char* kStage = R"(
import QtQuick
import Cardroom.Engine
Item {
    Stage3D {
        objectName: "Stage"
        painted: false
        anchors.fill: parent
        cameraPosition: %1
        cameraTarget: %2
        fieldOfView: 40
    }
    Item {
        objectName: "Layer"
        anchors.fill: parent
        Item {
            objectName: "Layout"
            width: %3; height: %4
            scale: %5
            transformOrigin: Item.TopLeft
            Item { objectName: "Place"; x: 100; y: 200 }
        }
    }
}
)";

// A screen size with the camera that goes with it. Position and target are kept as QML
// expressions, since they are pasted into the scene's text as they stand.
struct Camera {
    QSize size;
    const char* position;
    const char* target;
};
const Camera kCameras[] = {
    {{1280, 720}, "Qt.vector3d(0, 26, -27)", "Qt.vector3d(0, 0, -2.5)"},
    {{720, 1280}, "Qt.vector3d(0, 62, -24)", "Qt.vector3d(0, 0, -2)"},
};

class FeltGeometryTest : public PokerTest {
protected:
    // Builds a fresh scene for one camera. The layout's size and scale matter only to the test of
    // the named spots; the others keep the defaults.
    void Load(const Camera& c, QSizeF layout = {1280, 720}, double scale = 1) {
        d = std::make_unique<SceneDriver>();
        // Each arg call fills the lowest numbered places still open, so the order here must follow
        // %1 to %5 in the scene's text.
        const QString qml = QString::fromLatin1(kStage)
                                .arg(QLatin1String(c.position), QLatin1String(c.target))
                                .arg(layout.width())
                                .arg(layout.height())
                                .arg(scale);
        ASSERT_TRUE(d->LoadSource(qml.toUtf8(), c.size));
        stage = qobject_cast<Stage3D*>(d->Find("Stage"));
        ASSERT_TRUE(stage);
        // The tests project points straight after Load without running any time, so the stage is
        // laid out here.
        stage->Layout();
    }
    std::unique_ptr<SceneDriver> d;
    // Points into the scene that d owns, so it is good only until the next Load replaces d.
    Stage3D* stage = nullptr;
};

// Checks OnTable as the inverse of the stage's projection: a screen point goes down to the felt
// and back, and must land within a tenth of a pixel. Nine points are tried for each camera, such
// as (128, 108) on the wide screen.
TEST_F(FeltGeometryTest, AScreenPointComesBackToTheFeltPointTheCameraShowsThere) {
    for (const Camera& c : kCameras) {
        Load(c);
        for (double fx : {0.1, 0.5, 0.9})
            for (double fy : {0.15, 0.5, 0.9}) {
                const QPointF p(fx * c.size.width(), fy * c.size.height());
                const QVector3D at = felt::OnTable(*stage, p);
                EXPECT_EQ(at.y(), 0) << "on the felt";
                const QPointF back = stage->project(at);
                EXPECT_LT(QLineF(back, p).length(), 0.1) << c.size.width() << "x" << c.size.height() << " at " << fx
                                                         << "," << fy << ": " << back.x() << "," << back.y();
            }
    }
}

TEST_F(FeltGeometryTest, AClusterCentresOnItsSpotSquareToTheScreen) {
    for (const Camera& c : kCameras) {
        Load(c);
        const QPointF spot(0.3 * c.size.width(), 0.7 * c.size.height());
        const auto cluster = felt::ChipCluster(*stage, spot);
        EXPECT_LT(QLineF(stage->project(cluster[0]), spot).length(), 0.1) << "the first stack on the spot";
        // One stack each side on the spot's screen row, a spread away; two behind it.
        for (const QVector3D& at : cluster) EXPECT_EQ(at.y(), 0);
        // This distance is measured on the felt, in the stage's units, while the checks below
        // compare pixels on the screen.
        for (int k : {1, 2}) EXPECT_NEAR((cluster[k] - cluster[0]).length(), felt::kStackSpread, 1e-3) << k;
        EXPECT_NEAR(stage->project(cluster[1]).y(), spot.y(), 0.5);
        EXPECT_NEAR(stage->project(cluster[2]).y(), spot.y(), 0.5);
        EXPECT_GT(stage->project(cluster[1]).x(), spot.x());
        EXPECT_LT(stage->project(cluster[2]).x(), spot.x());
        // Screen y grows downwards, so a smaller y lies higher on the screen, which is further
        // from the camera.
        for (int k : {3, 4}) EXPECT_LT(stage->project(cluster[k]).y(), spot.y()) << "stack " << k << " behind";
        // Leftward, the same cluster with its sides swapped.
        const auto mirrored = felt::ChipCluster(*stage, spot, {.leftward = true});
        // Only the sides swap: the first stack must stay exactly where it was, while stack 1 goes
        // to the left and stack 2 to the right.
        EXPECT_EQ(mirrored[0], cluster[0]);
        EXPECT_LT(stage->project(mirrored[1]).x(), spot.x());
        EXPECT_GT(stage->project(mirrored[2]).x(), spot.x());
    }
}

TEST_F(FeltGeometryTest, NamedSpotsCloseInOnTheirPlaceOnScreensLargerThanTheLayouts) {
    struct Case {
        QSizeF layout;
        double scale;  // of the layout on the screen
        double contraction;
    };
    // The expected factor is 1280 over the layout's width as drawn, at most 1. Both 1280 at 1.5
    // and 1920 at 1 are drawn 1920 wide, giving 2/3; 640 would give 2 and is held at 1.
    const Case cases[] = {
        {{1280, 720}, 1, 1},         // the layout's own size
        {{1280, 720}, 1.5, 2. / 3},  // drawn larger than the seats
        {{1920, 1080}, 1, 2. / 3},   // a larger layout at the seats' own size
        {{640, 360}, 1, 1},          // never spreads out
    };
    for (const Case& c : cases) {
        Load(kCameras[0], c.layout, c.scale);
        QQuickItem* layer = d->Find("Layer");
        QQuickItem* layout = d->Find("Layout");
        QQuickItem* place = d->Find("Place");
        ASSERT_TRUE(layer && layout && place);
        const double k = felt::SpotContraction(*layer, *layout);
        EXPECT_NEAR(k, c.contraction, 1e-9) << c.layout.width() << " at " << c.scale;
        const QPointF spot = felt::NamedSpot(*place, {0.5, 0.5}, k);
        const QPointF named(0.5 * c.layout.width(), 0.5 * c.layout.height());
        // The spot's distance from its place must shrink by k. In the second case the place (100,
        // 200) and the named point (640, 360) lie about 563 apart, so the spot must lie about 375
        // away.
        EXPECT_NEAR(QLineF(place->position(), spot).length(), QLineF(place->position(), named).length() * k, 1e-6);
    }
}

}  // namespace
}  // namespace cardroom::test
