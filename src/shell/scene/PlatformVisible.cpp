/*
 * Both checks run once, at start, and only ever hide: on a platform that does not match, the
 * object keeps the visibility it had.
 */
#include "shell/scene/PlatformVisible.h"

#include "shell/scene/ShellHooks.h"

namespace cardroom {

void PlatformVisible::Start() {
    if (parentItem() && ShellHooks::Instance().platform() == platform) parentItem()->setVisible(false);
}

void ObjectOffPlatform::Start() {
    if (!parentItem()) return;
    const auto& hooks = ShellHooks::Instance();
    if (offPlatform.contains(hooks.platform()) || (mobileOff && hooks.isMobile())) parentItem()->setVisible(false);
}

}  // namespace cardroom
