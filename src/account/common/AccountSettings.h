// What the account dialogs take from the run profile and the shell: the
// web root, the secrets agreed with the operator's site, the advert units
// and the main channel's table state. The application fills it at start;
// tests fill it themselves. Main thread only.
#pragma once

#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct AccountSettings {
    static AccountSettings& Instance();

    QString webRoot;     // ends with "/"
    QString adminCode;   // the admin access code; never logged
    QString hashPrefix;  // the prefix of the purchase-crediting hash; never logged
    // Advert units: the operator's (Android), the iOS ones and the service's
    // test units, which replace the others when set.
    QString rewardedUnit, rewardedUnitIos, rewardedTestUnit;
    QString interstitialUnit, interstitialUnitIos, interstitialTestUnit;
    // The store and the adverts are simulated (local profile only).
    bool simulatedServices = false;
    // The main channel's table state; until the shell's channels hold it,
    // whoever owns it installs this.
    std::function<GameSlot*()> mainGameSlot;
};

// The address of one of the operator's pages: the web root followed by `page`.
QString MakeURL(const QString& page);
// Channel 0's GameSlot, or nullptr when there is none.
GameSlot* MainGameSlot();

}  // namespace cardroom
