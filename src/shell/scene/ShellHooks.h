// Seams between these screens and the rest of the client: the running
// platform, the user's mobile flag and sound switch, the money text and the
// system browser. The defaults read MyInfo, the platform kind that start-up
// set from the profile and the platform's browser; tests replace any of them.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace cardroom {

struct ShellHooks {
    // "desktop", "android", "ios" or "browser", as in the build profile.
    std::function<QString()> platform;
    // The signed-in user plays on a phone.
    std::function<bool()> isMobile;
    // The player's sound switch.
    std::function<bool()> soundOn;
    // The one money text of an amount.
    std::function<QString(double)> moneyString;
    // Opens an address in the system browser; only http and https reach it.
    // False when it was refused or no browser took it.
    std::function<bool(const QUrl&)> openUrl;

    static ShellHooks& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

// Digit grouping with "," and "-" before a negative amount: "1,234,567".
QString GroupedMoneyString(double money);

}  // namespace cardroom
