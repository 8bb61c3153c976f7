// Where the poker table's pieces lie on the felt: the point of the felt that
// the camera shows at a screen point, the seat layouts' named bet spots, and
// the tight cluster of a seat's five bet stacks round its spot.
#pragma once

#include <QPointF>
#include <QVector3D>
#include <array>

class QQuickItem;

namespace cardroom {

class Stage3D;

namespace felt {

// Stacks in one seat's cluster.
inline constexpr int kStacks = 5;
// Distance between neighbouring stacks of a cluster, in world units.
inline constexpr float kStackSpread = 1.6f;
// The seat layouts name their bet spots for a screen whose long side is 1280
// pixels at the seats' own size.
inline constexpr double kLayoutLongSide = 1280;

// The point of the felt (y = 0) that `stage` shows at `p` (stage coordinates).
QVector3D OnTable(const Stage3D& stage, QPointF p);

// How far a layout's named spots close in on their seats when `layer` (where
// the seats are drawn) shows them at more than the layout's own size: at most 1.
double SpotContraction(const QQuickItem& layer, const QQuickItem& layout);

// The spot that `place` names in fractions of its layout (`named`), in the
// layout's units, closed in on the place by `contraction`.
QPointF NamedSpot(const QQuickItem& place, QPointF named, double contraction);

// The width of a chip of the table's chip model at scale 1, in world units.
inline constexpr float kChipWidth = 1.5f;
// The thickness of a chip of the table's chip model at scale 1, in world units.
inline constexpr float kChipThickness = 0.22f;
// Room a stack needs beyond its chips' width: a dropped chip lands up to
// this much off its stack's line, and one landing on a neighbour topples it.
inline constexpr float kStackRoom = 0.3f;

// How a seat lays out its stacks.
struct ClusterLook {
    // The second stack lies on the right, or on the left when `leftward` (a
    // seat on the right of the table keeps its second bet towards the middle,
    // away from its own marks).
    bool leftward = false;
    // The width a chip is drawn at, in world units.
    float chipWidth = 0;
    // Four stacks in a square and the fifth on top, for a seat with no room
    // for three side by side.
    bool square = false;
    // A square's back row lies down the screen (a seat below the middle
    // keeps its later bets away from the board), else up it.
    bool backDown = false;
};

// The world anchors of a seat's five stacks round the felt point under the
// screen point `spot`, laid square to the screen, so that a layout can keep
// the small patch clear of the board and the names: a row of three, the
// first in the middle and one each side, and two behind; or a square spaced
// at the chips' drawn width, so that stacks of chips drawn large (upright)
// neither land on each other nor reach a neighbour's name.
std::array<QVector3D, kStacks> ChipCluster(const Stage3D& stage, QPointF spot, ClusterLook look = {});

}  // namespace felt
}  // namespace cardroom
