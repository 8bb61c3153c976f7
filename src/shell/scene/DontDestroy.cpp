/*
 * Start looks for a double by object name among the keep root's direct children, so an object
 * without a name is kept unchecked.
 */
#include "shell/scene/DontDestroy.h"

#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcKeep, "cardroom.scene")

namespace cardroom {

void DontDestroy::Start() {
    QQuickItem* object = parentItem();
    SceneMgr* mgr = SceneMgr::Instance;
    if (!object || !mgr) {
        qCWarning(lcKeep) << "DontDestroy without a scene manager";
        return;
    }
    QQuickItem* keep = mgr->KeepRoot();
    if (object->parentItem() == keep) return;
    if (!object->objectName().isEmpty()) {
        if (QQuickItem* kept = DirectChild(keep, object->objectName()); kept && kept != object) {
            object->setVisible(false);
            // Deleted later, because this component sits under the object and its Start is still
            // running.
            object->deleteLater();
            return;
        }
    }
    // Both parents move: the QObject parent decides who deletes the object, the parent item where
    // it is drawn.
    object->setParent(keep);
    object->setParentItem(keep);
}

}  // namespace cardroom
