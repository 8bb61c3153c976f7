/*
 * Waits in a routine, then deletes the parent item through the event loop.
 */
#include "shell/anim/AutoDestroy.h"

namespace cardroom {

Routine AutoDestroy::DestroyLater() {
    co_await Seconds{liftTime};
    if (QQuickItem* object = parentItem()) object->deleteLater();
}

}  // namespace cardroom
