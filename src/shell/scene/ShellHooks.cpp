#include "shell/scene/ShellHooks.h"

#include "shell/state/MyInfo.h"

#include <QDesktopServices>
#include <cmath>

namespace cardroom {

static ShellHooks Defaults() {
    ShellHooks h;
    h.platform = [] { return QStringLiteral("desktop"); };
    h.isMobile = [] { return MyInfo::Instance().isMobile; };
    h.soundOn = [] { return MyInfo::envInfo().sound != 0; };
    h.moneyString = [](double money) { return MyInfo::GetMoneyString(money); };
    h.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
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
    const double rounded = std::round(money);
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return rounded < 0 ? QLatin1Char('-') + digits : digits;
}

}  // namespace cardroom
