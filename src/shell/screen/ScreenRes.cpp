#include "shell/screen/ScreenRes.h"

#include "shell/screen/ScreenHost.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace cardroom {

namespace {

// Widths that the phone levels 0..3 cap a landscape screen at.
constexpr std::array<int, 4> kMobileWidthCap{1280, 1440, 1600, 1920};
constexpr std::array<const char*, 4> kMobileNames{"해상도최하", "해상도중", "해상도중상", "해상도최상"};

const std::vector<std::pair<float, float>> kMobileLevels{{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}};
const std::vector<std::pair<float, float>> kPortraitLevels{{336, 600},  {403, 720},  {528, 940},
                                                           {607, 1080}, {720, 1280}, {896, 1600}};
const std::vector<std::pair<float, float>> kLandscapeLevels{{900, 504},   {1280, 720},  {1440, 810},
                                                            {1920, 1080}, {2560, 1440}, {3840, 2160}};

bool Portrait() {
    return ScreenHost::Instance().orientation() == Orientation::Potrait;
}

}  // namespace

ScreenRes& ScreenRes::Instance() {
    static ScreenRes* instance = new ScreenRes;
    return *instance;
}

QString ScreenRes::StoreKey() {
    return ScreenHost::Instance().appName() + QStringLiteral("_screen");
}

void ScreenRes::CreateResolution() {
    if (!resolution.empty()) return;
    if (ScreenHost::Instance().isMobile())
        resolution = kMobileLevels;
    else
        resolution = Portrait() ? kPortraitLevels : kLandscapeLevels;
}

bool ScreenRes::Load() {
    ScreenHost& host = ScreenHost::Instance();
    // A value that is not "<level>^<flag>" with a level of this list is
    // treated as absent: only a damaged file holds one.
    if (const std::optional<QString> stored = host.readSetting(StoreKey())) {
        const QStringList fields = stored->split(u'^');
        bool ok = false;
        const int lev = fields.size() == 2 ? fields[0].toInt(&ok) : -1;
        if (ok && IsLevel(lev)) {
            current = lev;
            fullScreen = fields[1] == u"1";
            if (host.isMobile()) {
                host.setScreenOrientation(Portrait() ? Orientation::Potrait : Orientation::Landscape);
                host.keepScreenAwake();
                SetMobileResolution(current);
            } else {
                SetWindowResolution(current);
            }
            // The player's choice holds; the display decides only when there is none.
            return false;
        }
    }
    ApplyAutomaticLevel();
    return false;
}

void ScreenRes::ApplyAutomaticLevel() {
    ScreenHost& host = ScreenHost::Instance();
    const QSize display = host.displaySize();
    if (host.isMobile()) {
        const int m = std::max(display.width(), display.height());
        SetMobileResolution(m >= 1600 ? 2 : m >= 1440 ? 1 : 0);
    } else if (Portrait()) {
        const int h = display.height();
        SetWindowResolution(h < 1280 ? 2 : h < 1600 ? 3 : 4);
    } else {
        SetWindowResolution(display.width() >= 1920 ? 3 : 1);
    }
}

void ScreenRes::Save() const {
    ScreenHost::Instance().writeSetting(StoreKey(), QStringLiteral("%1^%2").arg(current).arg(fullScreen ? 1 : 0));
}

QSize ScreenRes::MobileSize(QSize screen, int lev) {
    if (lev < 0 || lev >= int(kMobileWidthCap.size()) || screen.width() <= 0) return screen;
    const int w = std::min(screen.width(), kMobileWidthCap[lev]);
    return {w, int(double(w) * screen.height() / screen.width())};
}

void ScreenRes::SetMobileResolution(int lev) {
    ScreenHost& host = ScreenHost::Instance();
    // The display's own resolution, not the size a level set before: levels
    // do not stack.
    const QSize screen = host.displaySize();
    host.setScreenOrientation(Portrait() ? Orientation::Potrait : Orientation::Landscape);
    current = lev;
    if (Portrait())
        host.setScreenResolution(screen);
    else
        host.setScreenResolution(MobileSize(screen, lev));
}

void ScreenRes::SetWindowResolution(int lev) {
    if (!IsLevel(lev)) return;
    const auto [w, h] = resolution[lev];
    ScreenHost::Instance().setWindowSize(QSize(int(w), int(h)), fullScreen);
    current = lev;
}

std::pair<float, float> ScreenRes::GetCurrentResolution() const {
    return IsLevel(current) ? resolution[current] : std::pair<float, float>{0, 0};
}

QString ScreenRes::LevelName(int lev) const {
    if (!IsLevel(lev)) return {};
    const auto [w, h] = resolution[lev];
    if (w < 0) {
        const int named = int(-w) - 1;
        return named < int(kMobileNames.size()) ? QString::fromUtf8(kMobileNames[named]) : QString();
    }
    return QStringLiteral("%1 X %2").arg(int(w)).arg(int(h));
}

}  // namespace cardroom
