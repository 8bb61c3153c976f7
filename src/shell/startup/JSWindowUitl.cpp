/*
 * Answers questions about the hosting page from the client's own window. Each operation checks for
 * the browser build first and then goes through HostWindow, which prefers the window that was set
 * and falls back to the first top-level one.
 */
#include "shell/startup/JSWindowUitl.h"

#include "platform/Device.h"
#include "shell/startup/ProjectSetting.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace cardroom {

namespace {

// A QPointer, so a destroyed host window reads as null and HostWindow falls back again.
QPointer<QWindow>& Host() {
    static QPointer<QWindow> host;
    return host;
}

}  // namespace

bool JSWindowUitl::InBrowser() {
    return Device::Instance().Kind() == PlatformKind::Browser;
}

void JSWindowUitl::SetHostWindow(QWindow* window) {
    Host() = window;
}

QWindow* JSWindowUitl::HostWindow() {
    if (Host()) return Host();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : windows.first();
}

bool JSWindowUitl::IsMobileWeb() {
    return InBrowser() && ProjectSetting::Instance && ProjectSetting::Instance->testMobile;
}

int JSWindowUitl::CheckingOrientation() {
    if (!InBrowser()) return 0;
    int w = 0, h = 0;
    GetScreenSize(w, h);
    // Portrait needs a strictly greater height. A square window, or a missing one measured as 0 by
    // 0, counts as landscape.
    return h > w ? 1 : 0;
}

void JSWindowUitl::RunGoFullScreen() {
    if (InBrowser()) Device::SetFullScreen(HostWindow(), true);
}

bool JSWindowUitl::IsFullScreenMode() {
    return InBrowser() && Device::IsFullScreen(HostWindow());
}

void JSWindowUitl::WindowClose(const QString& back) {
    Q_UNUSED(back);  // the page's own history; a window has none
    if (!InBrowser()) return;
    if (QWindow* w = HostWindow()) w->close();
}

void JSWindowUitl::GetScreenSize(int& width, int& height) {
    // Cleared first, so the early returns below leave the caller with 0 by 0.
    width = 0;
    height = 0;
    if (!InBrowser()) return;
    const QWindow* w = HostWindow();
    if (!w) return;
    // Qt gives window sizes in device-independent pixels: 1280 by 720 at a ratio of 1.5 is
    // reported as 1920 by 1080.
    const qreal ratio = w->devicePixelRatio();
    width = int(w->width() * ratio);
    height = int(w->height() * ratio);
}

bool JSWindowUitl::GetSystemIOS() {
    return false;
}

}  // namespace cardroom
