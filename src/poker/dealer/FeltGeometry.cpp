/*
 * Converts between screen points and places on the felt when bets are laid out. SpotContraction
 * and NamedSpot work in a layout's flat units, while OnTable inverts the stage's projection
 * numerically and ChipCluster calls it three times to find felt directions that match the
 * screen's. Nothing is stored, so a result holds only for the camera and item sizes at the time of
 * the call.
 */
#include "poker/dealer/FeltGeometry.h"

#include "engine/stage/Stage3D.h"

#include <QLineF>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace cardroom::felt {

namespace {
// A cluster's stacks in stack spreads across and up the screen.
constexpr QPointF kCluster[kStacks] = {{0, 0}, {1, 0}, {-1, 0}, {0.5, 0.87}, {-0.5, 0.87}};
// The square cluster, across towards the second stack and back, centred on
// its spot.
constexpr QPointF kSquare[kStacks] = {{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0, 0}};
}  // namespace

QVector3D OnTable(const Stage3D& stage, QPointF p) {
    // The camera maps the felt's plane onto the screen by a homography:
    // Newton's steps with a measured Jacobian land in a few iterations.
    QVector3D at;
    constexpr float h = 0.01f;
    for (int step = 0; step < 16; ++step) {
        const QPointF here = stage.project(at);
        const QPointF f = here - p;
        // The error is measured on the screen, not on the felt. If 16 steps do not reach this
        // limit, the last estimate is returned.
        if (std::abs(f.x()) + std::abs(f.y()) < 0.05) break;
        const QPointF fx = (stage.project(at + QVector3D(h, 0, 0)) - here) / h;
        const QPointF fz = (stage.project(at + QVector3D(0, 0, h)) - here) / h;
        const double det = fx.x() * fz.y() - fz.x() * fx.y();
        // Near zero, moves along x and z shift the picture in the same direction and the step has
        // no single solution.
        if (std::abs(det) < 1e-9) break;
        const double dx = (-f.x() * fz.y() + fz.x() * f.y()) / det;
        const double dz = (-fx.x() * f.y() + f.x() * fx.y()) / det;
        // Limiting a step to 20 units per axis keeps a poor slope from throwing the point far
        // away; y stays 0.
        at += QVector3D(float(std::clamp(dx, -20.0, 20.0)), 0, float(std::clamp(dz, -20.0, 20.0)));
    }
    return at;
}

double SpotContraction(const QQuickItem& layer, const QQuickItem& layout) {
    const double longSide = std::max(layout.width(), layout.height());
    const double unit = QLineF(layer.mapToItem(&layout, QPointF()), layer.mapToItem(&layout, QPointF(1, 0))).length();
    if (longSide <= 0 || unit <= 0) return 1;
    // With layer and layout units equal and a long side of 2560, this gives 1280 / 2560 = 0.5; at
    // 1280 or less it stays 1.
    return std::min(1.0, unit * kLayoutLongSide / longSide);
}

QPointF NamedSpot(const QQuickItem& place, QPointF named, double contraction) {
    const QQuickItem* layout = place.parentItem();
    const QPointF at(place.x(), place.y());
    if (!layout) return at;
    const QPointF spot(named.x() * layout->width(), named.y() * layout->height());
    // For a place at x = 200, a named x of 500 and a contraction of 0.5, the result is 350.
    return at + (spot - at) * contraction;
}

std::array<QVector3D, kStacks> ChipCluster(const Stage3D& stage, QPointF spot, ClusterLook look) {
    const QVector3D base = OnTable(stage, spot);
    // Screen y grows downwards, so subtracting 10 probes up the screen.
    QVector3D across = OnTable(stage, spot + QPointF(10, 0)) - base, up = OnTable(stage, spot - QPointF(0, 10)) - base;
    across = across.lengthSquared() > 1e-8f ? across.normalized() : QVector3D(1, 0, 0);
    up = up.lengthSquared() > 1e-8f ? up.normalized() : QVector3D(0, 0, 1);
    if (look.leftward) across = -across;
    const float spacing = look.chipWidth + kStackRoom;
    const bool square = look.chipWidth > kStackSpread;
    if (square && look.backDown) up = -up;
    std::array<QVector3D, kStacks> out;
    for (int k = 0; k < kStacks; ++k) {
        // In the square, chips 2 wide give a spacing of 2.3, which puts the stacks 1.15 to each
        // side of the spot.
        const QPointF at = square ? kSquare[k] * spacing : kCluster[k] * kStackSpread;
        out[k] = base + across * float(at.x()) + up * float(at.y());
    }
    return out;
}

}  // namespace cardroom::felt
