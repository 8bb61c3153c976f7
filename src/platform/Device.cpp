/*
 * Answers questions about the platform kind, device id, screens and full-screen state. The kind
 * lives in one shared object that is configured once, while the id is read from and written to the
 * caller's settings. Screen sizes all pass through one helper that turns Qt's logical sizes into
 * pixels.
 */
#include "platform/Device.h"

#include "platform/Log.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QUuid>
#include <QWindow>
#include <algorithm>

namespace cardroom {

const QString Device::kDeviceIdKey = QStringLiteral("platform_device_id");

Device& Device::Instance() {
    static Device device;
    return device;
}

void Device::Configure(PlatformKind kind) {
    static bool configured = false;
    // Repeating the same kind is harmless; a different one is logged and the first stays in force.
    if (configured && Instance().kind_ != kind) {
        qCWarning(lcDevice) << "platform kind already set to" << KindName(Instance().kind_);
        return;
    }
    configured = true;
    Instance().kind_ = kind;
}

QString Device::KindName(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Desktop:
            return QStringLiteral("desktop");
        case PlatformKind::Android:
            return QStringLiteral("android");
        case PlatformKind::Ios:
            return QStringLiteral("ios");
        case PlatformKind::Browser:
            return QStringLiteral("browser");
    }
    return {};
}

bool Device::KindFromName(const QString& name, PlatformKind* kind) {
    // Searching through KindName keeps both directions in step. The match is case-sensitive, and
    // an unknown name leaves the caller's value untouched.
    for (auto k : {PlatformKind::Desktop, PlatformKind::Android, PlatformKind::Ios, PlatformKind::Browser}) {
        if (KindName(k) == name) {
            *kind = k;
            return true;
        }
    }
    return false;
}

QString Device::UniqueId(Settings& settings) {
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    const QString stored = settings.GetString(kDeviceIdKey);
    if (form.match(stored).hasMatch()) return stored;
    // Id128 gives 32 hexadecimal digits without braces or dashes, the form checked above, so the
    // next call finds this id acceptable and returns it.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    settings.SetString(kDeviceIdKey, id);
    return id;
}

QString Device::ApplicationVersion() {
    return QStringLiteral(CARDROOM_VERSION);
}

static QSize PixelSize(const QScreen* screen) {
    if (!screen) return {};
    // A logical 1280x720 screen at ratio 1.5 gives 1920x1080.
    return (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
}

QSize Device::ScreenSize() {
    return PixelSize(QGuiApplication::primaryScreen());
}

QSize Device::ScreenSizeOf(const QWindow* window) {
    return PixelSize(window && window->screen() ? window->screen() : QGuiApplication::primaryScreen());
}

QList<QSize> Device::AvailableResolutions() {
    QList<QSize> sizes;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QSize size = PixelSize(s);
        if (!size.isEmpty() && !sizes.contains(size)) sizes.append(size);
    }
    // Ordered by area; the product is taken in 64 bits so that large sizes cannot overflow an int.
    std::sort(sizes.begin(), sizes.end(),
              [](QSize a, QSize b) { return qint64(a.width()) * a.height() > qint64(b.width()) * b.height(); });
    return sizes;
}

// Switching off acts only on a full-screen window, so a maximized one keeps its state.
void Device::SetFullScreen(QWindow* window, bool on) {
    if (!window) return;
    if (on)
        window->showFullScreen();
    else if (window->windowStates() & Qt::WindowFullScreen)
        window->showNormal();
}

bool Device::IsFullScreen(const QWindow* window) {
    return window && (window->windowStates() & Qt::WindowFullScreen);
}

}  // namespace cardroom
