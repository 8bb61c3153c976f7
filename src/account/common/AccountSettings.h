// What the account dialogs take from the run profile: the secrets agreed
// with the operator's site and the advert units. The application fills it
// at start; tests fill it themselves. Main thread only.
#pragma once

#include <QString>

namespace cardroom {

struct AccountSettings {
    static AccountSettings& Instance();

    QString adminCode;   // the admin access code; never logged
    QString hashPrefix;  // the prefix of the purchase-crediting hash; never logged
    // Advert units: the operator's (Android), the iOS ones and the service's
    // test units, which replace the others when set.
    QString rewardedUnit, rewardedUnitIos, rewardedTestUnit;
    QString interstitialUnit, interstitialUnitIos, interstitialTestUnit;
    // The store and the adverts are simulated (local profile only).
    bool simulatedServices = false;
};

// A page moved the user's money: the main channel's GameSlot takes the
// page's figure and the lobby header shows it at once, instead of the old
// money until the next return to the lobby.
void MoneyMoved(double money);
void MoneyMoved(double money, double saveMoney);

}  // namespace cardroom
