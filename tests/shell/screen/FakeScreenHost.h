// A screen host that records what the screen code asks of the device, with
// the display, profile and stored settings a test chooses.
#pragma once

#include "shell/screen/ScreenHost.h"
#include "shell/screen/ScreenRes.h"

#include <QHash>
#include <QList>

namespace cardroom::test {

// Building one installs callbacks in the shared ScreenHost that read and write these fields, so a
// test may change a field later and the next call sees it. Destroying it resets both singletons,
// so only one should live at a time, and it must outlive whatever still calls the host.
struct FakeScreenHost {
    bool mobile = false;
    bool browser = false;
    Orientation orientation = Orientation::Landscape;
    QSize display{1920, 1080};
    QSizeF screenSize;
    QHash<QString, QString> settings;

    // What was applied, in order.
    QList<std::pair<QSize, bool>> windowSizes;
    QList<QSize> screenResolutions;
    // Both input and record: a test may preset it, and setWindowSize overwrites it with the mode
    // last asked for.
    bool fullScreenNow = false;
    bool awake = false;

    FakeScreenHost() {
        ScreenRes::Instance().ResetForTest();
        ScreenHost& h = ScreenHost::Instance();
        h.isMobile = [this] { return mobile; };
        h.isBrowser = [this] { return browser; };
        h.orientation = [this] { return orientation; };
        h.appName = [] { return QStringLiteral("cardroom"); };
        h.screenSize = [this] { return screenSize; };
        h.setScreenSize = [this](QSizeF s) { screenSize = s; };
        h.readSetting = [this](const QString& key) -> std::optional<QString> {
            // Keeps an absent key apart from a stored empty text, which value() alone would return
            // alike.
            if (!settings.contains(key)) return std::nullopt;
            return settings.value(key);
        };
        h.writeSetting = [this](const QString& key, const QString& value) { settings.insert(key, value); };
        h.displaySize = [this] { return display; };
        h.setWindowSize = [this](QSize s, bool full) {
            windowSizes.append({s, full});
            fullScreenNow = full;
        };
        h.isFullScreen = [this] { return fullScreenNow; };
        h.setScreenResolution = [this](QSize s) { screenResolutions.append(s); };
        h.setScreenOrientation = [](Orientation) {};
        h.keepScreenAwake = [this] { awake = true; };
    }
    ~FakeScreenHost() {
        ScreenHost::Reset();
        ScreenRes::Instance().ResetForTest();
    }
    // The callbacks hold this object's address, so a copy would record nothing, yet its destructor
    // would reset the shared host early.
    FakeScreenHost(const FakeScreenHost&) = delete;
    FakeScreenHost& operator=(const FakeScreenHost&) = delete;
};

}  // namespace cardroom::test
