// Facts about the device and the application, and the few screen switches.
// The platform kind comes from the run profile, so one build carries every
// platform's behaviour and tests pick the kind they need.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QWindow;

namespace cardroom {

class Settings;

enum class PlatformKind { Desktop, Android, Ios, Browser };

enum class ScreenOrientation { Landscape, Portrait };

class Device {
public:
    // The key under which the device id is kept.
    static const QString kDeviceIdKey;

    // The process-wide device; Configure() sets its kind once, from the profile.
    static Device& Instance();
    static void Configure(PlatformKind kind);

    explicit Device(PlatformKind kind = PlatformKind::Desktop) : kind_(kind) {}

    PlatformKind Kind() const { return kind_; }
    bool IsMobile() const { return kind_ == PlatformKind::Android || kind_ == PlatformKind::Ios; }
    // "desktop", "android", "ios", "browser": the profile's names.
    static QString KindName(PlatformKind kind);
    static bool KindFromName(const QString& name, PlatformKind* kind);

    // A random id made on first use and kept in `settings`; a stored value
    // that is not such an id is replaced.
    static QString UniqueId(Settings& settings);
    static QString ApplicationVersion();

    // Pixel sizes of the primary screen, of the screen holding `window`, and
    // of every attached screen (distinct, largest first). Empty without a screen.
    static QSize ScreenSize();
    static QSize ScreenSizeOf(const QWindow* window);
    static QList<QSize> AvailableResolutions();

    static void SetFullScreen(QWindow* window, bool on);
    static bool IsFullScreen(const QWindow* window);

    // Where the client cannot turn the screen or keep it lit (the desktop and
    // the browser), the wish is only recorded.
    void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    ScreenOrientation Orientation() const { return orientation_; }
    void SetKeepAwake(bool on) { keepAwake_ = on; }
    bool KeepAwake() const { return keepAwake_; }

private:
    PlatformKind kind_;
    ScreenOrientation orientation_ = ScreenOrientation::Landscape;
    bool keepAwake_ = false;
};

}  // namespace cardroom
