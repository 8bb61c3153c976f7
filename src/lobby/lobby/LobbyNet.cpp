/*
 * Supplies the lobby's default network and scene functions and keeps them in one shared object.
 * The defaults that need a manager look it up on each call, so the set can be built before the
 * managers exist and does nothing harmful to a caller while they are absent.
 */
#include "lobby/lobby/LobbyNet.h"

#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"

#include <QCoreApplication>

namespace cardroom {

namespace {

WebSocketClient* Client(int off) {
    return WebSocketClientMgr::Instance ? WebSocketClientMgr::Instance->GetWebClient(off) : nullptr;
}

// The bare co_return makes this a coroutine with no work, so reconnectTourna has a Routine to
// return without a manager.
Routine NoRoutine() {
    co_return;
}

LobbyNet Defaults() {
    LobbyNet n;
    n.send = [](const QString& data, int off) {
        if (WebSocketClientMgr::Instance) WebSocketClientMgr::Instance->Send(data, off);
    };
    n.gameSlot = [](int off) -> GameSlot* {
        WebSocketClient* c = Client(off);
        return c ? c->GetGameSlot() : nullptr;
    };
    n.gameSlots = [] {
        // A missing client still takes a place: clients A, none, C give three entries, so index 2
        // stays channel 2.
        QList<GameSlot*> out;
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            for (WebSocketClient* c : std::as_const(mgr->clients)) out.append(c ? c->GetGameSlot() : nullptr);
        return out;
    };
    n.connected = [](int off) {
        WebSocketClient* c = Client(off);
        return c && c->Connected.load();
    };
    n.reconnectTourna = []() -> Routine {
        if (!WebSocketClientMgr::Instance) return NoRoutine();
        return WebSocketClientMgr::Instance->ConnectTournaChanel(-1);
    };
    n.makeURL = [](const QString& page) { return WWWLocated::MakeURL(page); };
    n.changeScene = [](int off, bool fade) {
        if (SceneMgr* mgr = SceneMgr::Instance) mgr->StartRoutine(mgr->ChangeScene(off, fade));
    };
    n.quit = [] { QCoreApplication::quit(); };
    return n;
}

}  // namespace

LobbyNet& LobbyNet::Instance() {
    static LobbyNet net = Defaults();
    return net;
}

void LobbyNet::Reset() {
    // Assigns into the same object, so references taken from Instance() stay valid.
    Instance() = Defaults();
}

}  // namespace cardroom
