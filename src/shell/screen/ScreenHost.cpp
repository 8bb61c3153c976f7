#include "shell/screen/ScreenHost.h"

#include <QGuiApplication>
#include <QHash>
#include <QQuickWindow>
#include <QScreen>

namespace cardroom {

QWindow* MainWindow() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (qobject_cast<QQuickWindow*>(w)) return w;
    return nullptr;
}

namespace {

QScreen* DisplayOfMainWindow() {
    QWindow* w = MainWindow();
    if (w && w->screen()) return w->screen();
    return QGuiApplication::primaryScreen();
}

ScreenHost Defaults() {
    // State that start-up has not wired yet lives here for the run.
    struct Local {
        QSizeF screenSize;
        QHash<QString, QString> settings;
    };
    auto local = std::make_shared<Local>();

    ScreenHost h;
    h.isMobile = [] { return false; };
    h.isBrowser = [] { return false; };
    h.orientation = [] { return Orientation::Landscape; };
    h.appName = [] { return QStringLiteral("cardroom"); };
    h.screenSize = [local] { return local->screenSize; };
    h.setScreenSize = [local](QSizeF s) { local->screenSize = s; };
    h.readSetting = [local](const QString& key) -> std::optional<QString> {
        auto it = local->settings.constFind(key);
        if (it == local->settings.constEnd()) return std::nullopt;
        return *it;
    };
    h.writeSetting = [local](const QString& key, const QString& value) { local->settings.insert(key, value); };
    h.displaySize = [] {
        QScreen* s = DisplayOfMainWindow();
        return s ? s->size() * s->devicePixelRatio() : QSize();
    };
    h.setWindowSize = [](QSize size, bool full) {
        QWindow* w = MainWindow();
        if (!w) return;
        if (full) {
            w->showFullScreen();
        } else {
            if (w->windowState() & Qt::WindowFullScreen) w->showNormal();
            w->resize(size);
        }
    };
    h.isFullScreen = [] {
        QWindow* w = MainWindow();
        return w && (w->windowState() & Qt::WindowFullScreen);
    };
    // A phone shows the one window full screen; the scenes inside follow its
    // size, so the level only bounds what the canvases are fitted to.
    h.setScreenResolution = [](QSize) {
        if (QWindow* w = MainWindow()) w->showFullScreen();
    };
    h.setScreenOrientation = [](Orientation o) {
        if (QWindow* w = MainWindow())
            w->reportContentOrientationChange(o == Orientation::Potrait ? Qt::PortraitOrientation
                                                                        : Qt::LandscapeOrientation);
    };
    h.keepScreenAwake = [] {};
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
