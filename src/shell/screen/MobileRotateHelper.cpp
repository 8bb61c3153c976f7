#include "shell/screen/MobileRotateHelper.h"

namespace cardroom {

bool MobileRotateHelper::action = false;
bool MobileRotateHelper::autoFull = false;

void MobileRotateHelper::Update(double dt) {
    if (!action) return;
    timer += dt;
    if (timer < 1) return;
    timer = 0;
    const QList<QQuickItem*> children = childItems();
    if (!children.isEmpty()) children.first()->setVisible(orientation == Orientation::Landscape);
}

}  // namespace cardroom
