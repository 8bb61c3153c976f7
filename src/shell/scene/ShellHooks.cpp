#include "shell/scene/ShellHooks.h"

#include "platform/Browser.h"
#include "platform/Device.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

static ShellHooks Defaults() {
    ShellHooks h;
    h.platform = [] { return Device::KindName(Device::Instance().Kind()); };
    h.isMobile = [] { return MyInfo::Instance().isMobile; };
    h.soundOn = [] { return MyInfo::envInfo().sound != 0; };
    h.moneyString = [](double money) { return MyInfo::GetMoneyString(money); };
    h.openUrl = [](const QUrl& url) { return Browser::Open(url); };
    return h;
}

ShellHooks& ShellHooks::Instance() {
    static ShellHooks hooks = Defaults();
    return hooks;
}

void ShellHooks::Reset() {
    Instance() = Defaults();
}

QString GroupedMoneyString(double money) {
    return MyInfo::GetMoneyString(money, false);
}

}  // namespace cardroom
