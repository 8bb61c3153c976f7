#include "account/common/AccountSettings.h"

#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"

namespace cardroom {

AccountSettings& AccountSettings::Instance() {
    static AccountSettings settings;
    return settings;
}

QString MakeURL(const QString& page) {
    return WWWLocated::MakeURL(page);
}

GameSlot* MainGameSlot() {
    if (const auto& fn = AccountSettings::Instance().mainGameSlot) return fn();
    WebSocketClientMgr* channels = WebSocketClientMgr::Instance;
    WebSocketClient* main = channels ? channels->GetWebClient(0) : nullptr;
    return main ? main->GetGameSlot() : nullptr;
}

}  // namespace cardroom
