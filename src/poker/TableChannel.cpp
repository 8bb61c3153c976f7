/*
 * Routes the table's state lookups, sends and error lines through one process-wide set of
 * replaceable functions. The free functions read that set at each call, so a replacement takes
 * effect at once, and an empty function makes its call do nothing or return nullptr.
 */
#include "poker/TableChannel.h"

#include "shell/log/GameLog.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"

#include <QDebug>
#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcTable, "table")

static TableChannel Defaults() {
    TableChannel c;
    c.gameSlot = [](int index) -> GameSlot* {
        // Looked up at each call, not captured, so the defaults work whether or not a manager
        // exists yet.
        auto* mgr = WebSocketClientMgr::Instance.data();
        WebSocketClient* client = mgr ? mgr->GetWebClient(index) : nullptr;
        return client ? client->GetGameSlot() : nullptr;
    };
    c.send = [](int index, const QString& text) {
        if (auto* mgr = WebSocketClientMgr::Instance.data())
            mgr->Send(text, index);
        else
            qCInfo(lcTable) << "Send dropped: no channel" << index;
    };
    c.writeLog = [](const QString& message) { GameLog::WriteLog(message); };
    return c;
}

TableChannel& TableChannel::Instance() {
    static TableChannel channel = Defaults();
    return channel;
}

void TableChannel::Reset() {
    // Assigns into the one object, so references obtained earlier from Instance() stay valid and
    // see the defaults.
    Instance() = Defaults();
}

GameSlot* TableGameSlot(int index) {
    auto& c = TableChannel::Instance();
    return c.gameSlot ? c.gameSlot(index) : nullptr;
}

void TableSend(int index, const QString& text) {
    if (auto& c = TableChannel::Instance(); c.send) c.send(index, text);
}

void TableWriteLog(const QString& message) {
    if (auto& c = TableChannel::Instance(); c.writeLog) c.writeLog(message);
}

}  // namespace cardroom
