#include "shell/windows/DialogBase.h"

#include "shell/windows/PanelTween.h"

namespace cardroom {

QQuickItem* DialogBase::Panel() const {
    const auto kids = childItems();
    return kids.isEmpty() ? nullptr : kids.first();
}

bool DialogBase::IsOpen() const {
    return Panel() && Panel()->isVisible();
}

void DialogBase::WindowOpen() {
    if (QQuickItem* p = Panel()) p->setVisible(true);
}

void DialogBase::WindowClose() {
    QQuickItem* p = Panel();
    if (!p) return;
    if (PanelTween* tween = PanelTween::Of(p))
        tween->CloseWindow(p);
    else
        p->setVisible(false);
}

}  // namespace cardroom
