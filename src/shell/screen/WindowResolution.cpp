/*
 * Steps through the levels of ScreenRes on a copy of its own and applies one only on OK.
 * WindowOpen takes the level in use into `current` and writes its label; PressLeft and PressRight
 * move that copy, wrapping at the ends. PressOK hands it to ScreenRes and stores the choice, while
 * WindowClose alone changes no setting.
 */
#include "shell/screen/WindowResolution.h"

#include "shell/screen/ScreenHost.h"
#include "shell/screen/ScreenRes.h"

namespace cardroom {

bool WindowResolution::OnPhone() {
    return ScreenHost::Instance().isMobile();
}

void WindowResolution::Start() {
    if (ScreenHost::Instance().isBrowser()) setVisible(false);
}

void WindowResolution::WindowOpen() {
    if (window) window->setVisible(true);
    SetCurrent(FindCurrentResolution());
    // Written apart from SetCurrent, which does nothing when the level is unchanged; the label has
    // to be filled in even then.
    SetResolution(current);
    if (fullScreen) fullScreen->setProperty("checked", ScreenHost::Instance().isFullScreen());
}

void WindowResolution::WindowClose() {
    if (window) window->setVisible(false);
}

int WindowResolution::FindCurrentResolution() const {
    return ScreenRes::Instance().current;
}

void WindowResolution::SetResolution(int n) {
    if (resolutionText) resolutionText->setProperty("text", ScreenRes::Instance().LevelName(n));
}

// Indexes `resolution` without a range check, so `lev` must be a valid level. The callers ensure
// it by returning on an empty list and wrapping within the count.
bool WindowResolution::TooTall(int lev) const {
    ScreenHost& host = ScreenHost::Instance();
    if (host.isMobile()) return false;
    return ScreenRes::Instance().resolution[lev].second > host.displaySize().height();
}

void WindowResolution::SetCurrent(int lev) {
    if (lev == current) return;
    current = lev;
    emit currentChanged();
}

void WindowResolution::PressLeft() {
    const int count = int(ScreenRes::Instance().resolution.size());
    if (count == 0) return;
    // With three levels, a step left from 0 gives 2, and from 2 gives 1.
    const int lev = current > 0 ? current - 1 : count - 1;
    if (TooTall(lev)) return;
    SetCurrent(lev);
    SetResolution(lev);
}

void WindowResolution::PressRight() {
    const int count = int(ScreenRes::Instance().resolution.size());
    if (count == 0) return;
    const int lev = current + 1 < count ? current + 1 : 0;
    if (TooTall(lev)) {
        // A step that wrapped to the first level stays there.
        if (lev == 0) SetCurrent(0);
        return;
    }
    SetCurrent(lev);
    SetResolution(lev);
}

void WindowResolution::PressOK() {
    ScreenRes& res = ScreenRes::Instance();
    if (!res.IsLevel(current)) {
        WindowClose();
        return;
    }
    // Set before Save, which stores the flag together with the level. Without a toggle it becomes
    // false.
    res.fullScreen = fullScreen && fullScreen->property("checked").toBool();
    if (ScreenHost::Instance().isMobile())
        res.SetMobileResolution(current);
    else
        res.SetWindowResolution(current);
    WindowClose();
    res.Save();
}

}  // namespace cardroom
