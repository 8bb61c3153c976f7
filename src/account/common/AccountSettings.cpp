#include "account/common/AccountSettings.h"

#include "engine/Component.h"
#include "lobby/lobby/LobbyMain.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

AccountSettings& AccountSettings::Instance() {
    static AccountSettings settings;
    return settings;
}

QString MakeURL(const QString& page) {
    return WWWLocated::MakeURL(page);
}

namespace {
void ShowInLobby() {
    if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) lobby->ShowMoney();
}
}  // namespace

void MoneyMoved(double money) {
    if (GameSlot* slot = MainGameSlot()) slot->money = money;
    ShowInLobby();
}

void MoneyMoved(double money, double saveMoney) {
    if (GameSlot* slot = MainGameSlot()) {
        slot->money = money;
        slot->saveMoney = saveMoney;
    }
    ShowInLobby();
}

GameSlot* MainGameSlot() {
    if (const auto& fn = AccountSettings::Instance().mainGameSlot) return fn();
    WebSocketClientMgr* channels = WebSocketClientMgr::Instance;
    WebSocketClient* main = channels ? channels->GetWebClient(0) : nullptr;
    return main ? main->GetGameSlot() : nullptr;
}

}  // namespace cardroom
