// The few calls into the process state and the platform, kept in one place.
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/screen/ScreenHost.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void ScreenHost::UseAppState() {
    ScreenHost& h = Instance();
    h.isMobile = [] { return MyInfo::Instance().isMobile; };
    h.isBrowser = [] { return Device::Instance().Kind() == PlatformKind::Browser; };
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
    h.isFullScreen = [] { return Device::IsFullScreen(MainWindow()); };
    h.setScreenOrientation = [](Orientation o) {
        Device::Instance().SetOrientation(o == Orientation::Potrait ? ScreenOrientation::Portrait
                                                                    : ScreenOrientation::Landscape);
    };
    h.keepScreenAwake = [] { Device::Instance().SetKeepAwake(true); };
}

}  // namespace cardroom
