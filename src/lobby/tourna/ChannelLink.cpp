/*
 * Supplies the default calls behind ChannelLink, which forward to the connection manager and the
 * web root, and keeps them in one shared object.
 */
#include "lobby/tourna/ChannelLink.h"

#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

namespace {
ChannelLink Defaults() {
    // Each call looks the manager up when it runs, so a manager that appears late or goes away is
    // handled: sending does nothing, connected gives false and gameSlot gives nullptr.
    ChannelLink link;
    link.send = [](const QString& data, int off) {
        if (auto* mgr = WebSocketClientMgr::Instance.data()) mgr->Send(data, off);
    };
    link.connected = [](int off) {
        auto* mgr = WebSocketClientMgr::Instance.data();
        WebSocketClient* client = mgr ? mgr->GetWebClient(off) : nullptr;
        return client && client->Connected.load();
    };
    link.gameSlot = [](int off) -> GameSlot* {
        auto* mgr = WebSocketClientMgr::Instance.data();
        WebSocketClient* client = mgr ? mgr->GetWebClient(off) : nullptr;
        return client ? client->GetGameSlot() : nullptr;
    };
    link.makeURL = [](const QString& page) { return WWWLocated::MakeURL(page); };
    return link;
}
}  // namespace

ChannelLink& ChannelLink::Instance() {
    static ChannelLink link = Defaults();
    return link;
}

void ChannelLink::Reset() {
    // Assigns into the same object, so references taken from Instance() stay valid.
    Instance() = Defaults();
}

}  // namespace cardroom
