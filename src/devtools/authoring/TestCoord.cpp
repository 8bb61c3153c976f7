/*
 * On each Update that finds Q down, projects the sphere to viewport fractions, scales them to the
 * canvas and centres the rectangle there.
 */
#include "devtools/authoring/TestCoord.h"

#include "devtools/authoring/SceneWalk.h"
#include "engine/Input.h"
#include "engine/stage/Stage3D.h"

#include <cmath>

namespace cardroom {

void TestCoord::Update(double) {
    if (Input::Instance().KeyDown(Qt::Key_Q)) Place();
}

bool TestCoord::Place() {
    if (!rect2D || !sphere || !canvas || !sphere->stage()) return false;
    const QPointF v = sphere->stage()->projectToViewport(sphere->worldPosition());
    if (std::isnan(v.x()) || std::isnan(v.y())) return false;
    // The projection is a fraction of the viewport: 0.5, 0.25 on an 800 by 600 canvas gives 400,
    // 150.
    const QPointF onCanvas(v.x() * canvas->width(), v.y() * canvas->height());
    QQuickItem* parent = rect2D->parentItem();
    // An item's position is relative to its parent, so the canvas point is first mapped into the
    // parent's coordinates.
    const QPointF centre = parent ? canvas->mapToItem(parent, onCanvas) : onCanvas;
    rect2D->setPosition(centre - QPointF(rect2D->width() / 2, rect2D->height() / 2));
    authoring::Report(QStringLiteral("TestCoord: viewport %1, %2 -> %3, %4")
                          .arg(v.x(), 0, 'f', 3)
                          .arg(v.y(), 0, 'f', 3)
                          .arg(rect2D->x(), 0, 'f', 1)
                          .arg(rect2D->y(), 0, 'f', 1));
    return true;
}

}  // namespace cardroom
