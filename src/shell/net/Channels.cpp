/*
 * Fills a table of replaceable functions with defaults that forward to the connection manager, web
 * root, scene manager, application and error log. The managers are looked up at each call rather
 * than when the table is built, so the table may exist before them. Where a manager is absent, a
 * default logs the request or returns an empty result.
 */
#include "shell/net/Channels.h"

#include "shell/log/GameLog.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace cardroom {

namespace {

Q_LOGGING_CATEGORY(lcChannels, "channels")

WebSocketClient* Client(int off) {
    WebSocketClientMgr* mgr = WebSocketClientMgr::Instance;
    return mgr ? mgr->GetWebClient(off) : nullptr;
}

// Finishes without suspending, so a caller can await the reconnection even when there is no
// manager.
Routine NoRoutine() {
    co_return;
}

Channels Defaults() {
    Channels c;
    c.send = [](const QString& data, int off) {
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            mgr->Send(data, off);
        else
            qCInfo(lcChannels) << "Send dropped: no channel" << off;
    };
    c.gameSlot = [](int off) -> GameSlot* {
        WebSocketClient* client = Client(off);
        return client ? client->GetGameSlot() : nullptr;
    };
    // A missing client or slot adds a null entry instead of being skipped, which keeps list
    // positions equal to channel numbers; callers must check each entry.
    c.gameSlots = [] {
        QList<GameSlot*> out;
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            for (WebSocketClient* client : std::as_const(mgr->clients))
                out.append(client ? client->GetGameSlot() : nullptr);
        return out;
    };
    c.connected = [](int off) {
        WebSocketClient* client = Client(off);
        return client && client->Connected.load();
    };
    c.reconnectTourna = []() -> Routine {
        if (!WebSocketClientMgr::Instance) return NoRoutine();
        return WebSocketClientMgr::Instance->ConnectTournaChanel(-1);
    };
    c.makeURL = [](const QString& page) { return WWWLocated::MakeURL(page); };
    // The scene manager runs the switch itself: it outlives the screens.
    c.changeScene = [](int off, bool fade) {
        if (SceneMgr* mgr = SceneMgr::Instance)
            mgr->StartRoutine(mgr->ChangeScene(off, fade));
        else
            qCWarning(lcChannels) << "No scene manager to change to screen" << off;
    };
    c.quit = [] { QCoreApplication::quit(); };
    c.writeLog = [](const QString& message) { GameLog::WriteLog(message); };
    return c;
}

}  // namespace

Channels& Channels::Instance() {
    static Channels channels = Defaults();
    return channels;
}

// Assigns into the existing object, so references from Instance() stay valid while all replaced
// functions return to their defaults.
void Channels::Reset() {
    Instance() = Defaults();
}

}  // namespace cardroom
