#include "account/common/AccountSettings.h"

namespace cardroom {

AccountSettings& AccountSettings::Instance() {
    static AccountSettings settings;
    return settings;
}

QString MakeURL(const QString& page) {
    return AccountSettings::Instance().webRoot + page;
}

GameSlot* MainGameSlot() {
    const auto& fn = AccountSettings::Instance().mainGameSlot;
    return fn ? fn() : nullptr;
}

}  // namespace cardroom
