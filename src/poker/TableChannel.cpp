#include "poker/TableChannel.h"

#include <QDebug>
#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcTable, "table")

static TableChannel Defaults() {
    TableChannel c;
    c.gameSlot = [](int) -> GameSlot* { return nullptr; };
    c.send = [](int index, const QString&) { qCInfo(lcTable) << "Send dropped: no channel" << index; };
    c.writeLog = [](const QString& message) { qCInfo(lcTable).noquote() << "GameLog:" << message; };
    return c;
}

TableChannel& TableChannel::Instance() {
    static TableChannel channel = Defaults();
    return channel;
}

void TableChannel::Reset() {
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
