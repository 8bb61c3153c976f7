#include "shell/windows/WindowBase.h"

namespace cardroom {

void WindowBase::OpenButtonChildVisible(bool v) {
    if (auto* check = qobject_cast<QQuickItem*>(FindByPath(openButtonLink, u"Check"))) check->setVisible(v);
}

}  // namespace cardroom
