/*
 * Holds the one AccountSettings object, made on the first Instance call, and writes moved money
 * into slot 0 before asking the lobby to show it, so that the refresh follows the new figure.
 */
#include "account/common/AccountSettings.h"

#include "engine/Component.h"
#include "lobby/lobby/LobbyMain.h"
#include "shell/net/Channels.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

AccountSettings& AccountSettings::Instance() {
    static AccountSettings settings;
    return settings;
}

namespace {
void ShowInLobby() {
    if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) lobby->ShowMoney();
}
}  // namespace

void MoneyMoved(double money) {
    // saveMoney keeps its value in this overload.
    if (GameSlot* slot = Channels::Instance().gameSlot(0)) slot->money = money;
    ShowInLobby();
}

void MoneyMoved(double money, double saveMoney) {
    if (GameSlot* slot = Channels::Instance().gameSlot(0)) {
        slot->money = money;
        slot->saveMoney = saveMoney;
    }
    ShowInLobby();
}

}  // namespace cardroom
