#include "shell/screen/ScreenHost.h"

#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace cardroom {

QWindow* MainWindow() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (qobject_cast<QQuickWindow*>(w)) return w;
    return nullptr;
}

namespace {

ScreenHost Defaults() {
    ScreenHost h;
    h.isMobile = [] { return ShellHooks::Instance().isMobile(); };
    h.isBrowser = [] { return ShellHooks::Instance().platform() == u"browser"; };
    h.orientation = [] { return ProjectInfo::Instance().orientation; };
    h.appName = [] { return ProjectInfo::Instance().appName; };
    h.screenSize = [] {
        const auto& s = ProjectInfo::Instance().screenSize;
        return QSizeF(s.first, s.second);
    };
    h.setScreenSize = [](QSizeF s) { ProjectInfo::Instance().screenSize = {float(s.width()), float(s.height())}; };
    h.readSetting = [](const QString& key) -> std::optional<QString> {
        Settings& settings = Settings::Instance();
        if (!settings.Has(key)) return std::nullopt;
        return settings.GetString(key);
    };
    h.writeSetting = [](const QString& key, const QString& value) { Settings::Instance().SetString(key, value); };
    h.displaySize = [] { return Device::ScreenSizeOf(MainWindow()); };
    h.setWindowSize = [](QSize size, bool full) {
        QWindow* w = MainWindow();
        if (!w) return;
        // The level is also the size that leaving full screen returns to.
        if (!full) Device::SetFullScreen(w, false);
        w->resize(size);
        if (full) Device::SetFullScreen(w, true);
    };
    h.isFullScreen = [] { return Device::IsFullScreen(MainWindow()); };
    // A phone shows the one window full screen and the scenes inside follow
    // its size; the level's size is what the canvases are fitted to there.
    h.setScreenResolution = [](QSize) {
        if (QWindow* w = MainWindow()) Device::SetFullScreen(w, true);
    };
    h.setScreenOrientation = [](Orientation o) {
        Device::Instance().SetOrientation(o == Orientation::Potrait ? ScreenOrientation::Portrait
                                                                    : ScreenOrientation::Landscape);
    };
    h.keepScreenAwake = [] { Device::Instance().SetKeepAwake(true); };
    return h;
}

}  // namespace

ScreenHost& ScreenHost::Instance() {
    static ScreenHost host = Defaults();
    return host;
}

void ScreenHost::Reset() {
    Instance() = Defaults();
}

}  // namespace cardroom
