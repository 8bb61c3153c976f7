// The seam between screen fitting and Korean input on one side and the
// device, the window, the build facts and the stored settings on the other.
// The defaults read and write the process state (ShellHooks, ProjectInfo),
// the platform's Settings and the main window; tests install fakes.
#pragma once

#include "shell/state/MyInfo.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

class QWindow;

namespace cardroom {

struct ScreenHost {
    // The user plays on a phone (ShellHooks.isMobile).
    std::function<bool()> isMobile;
    // The client runs in a browser page.
    std::function<bool()> isBrowser;
    // The build profile's orientation (ProjectInfo.orientation).
    std::function<Orientation()> orientation;
    // Prefix of application-scoped stored keys (ProjectInfo.appName).
    std::function<QString()> appName;
    // ProjectInfo.screenSize: the screen the canvases are fitted to.
    std::function<QSizeF()> screenSize;
    std::function<void(QSizeF)> setScreenSize;

    // Stored settings; nothing when the key is absent.
    std::function<std::optional<QString>(const QString&)> readSetting;
    std::function<void(const QString&, const QString&)> writeSetting;

    // Pixel size of the display that holds the main window; on a phone its
    // native resolution. Empty without a display.
    std::function<QSize()> displaySize;
    // The desktop window: its size and whether it covers the display.
    std::function<void(QSize, bool)> setWindowSize;
    std::function<bool()> isFullScreen;
    // The phone: the size the client renders at, full screen.
    std::function<void(QSize)> setScreenResolution;
    std::function<void(Orientation)> setScreenOrientation;
    std::function<void()> keepScreenAwake;

    static ScreenHost& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

// The window the client shows its scenes in: the first top-level Qt Quick
// window, or nullptr.
QWindow* MainWindow();

}  // namespace cardroom
