/*
 * Parses each text it is handed into a JSON object, appends it with its channel number, and
 * answers queries by scanning that list. A text that is no JSON object is kept too, as an empty
 * object whose protocol reads as 0.
 */
#include "support/PacketLog.h"

#include <QtQml/qqml.h>
#include <QJsonDocument>
#include <algorithm>

namespace cardroom::test {

namespace {

bool Is(const PacketLog::Entry& e, int id, int channel) {
    return e.channel == channel && e.packet.value(QLatin1String("protocol")).toInt() == id;
}

}  // namespace

void PacketLog::Register() {
    // The static local runs the registration on the first call only, so fixtures may each call
    // this.
    static const bool registered = [] {
        qmlRegisterType<PacketLog>("Cardroom.Test", 1, 0, "PacketLog");
        return true;
    }();
    Q_UNUSED(registered);
}

PacketLog* PacketLog::Attach(QQuickItem* parent) {
    // The QML engine completes the items it creates itself; one made with new must be completed by
    // hand.
    auto* log = new PacketLog(parent);
    log->componentComplete();
    return log;
}

void PacketLog::ReadPacketUpdate(const QString& data, int packetIndex) {
    entries_.append({packetIndex, QJsonDocument::fromJson(data.toUtf8()).object()});
}

QList<QJsonObject> PacketLog::All(int id, int channel) const {
    QList<QJsonObject> out;
    for (const Entry& e : entries_)
        if (Is(e, id, channel)) out.append(e.packet);
    return out;
}

QJsonObject PacketLog::Newest(int id, int channel) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (Is(*it, id, channel)) return it->packet;
    return {};
}

int PacketLog::Count(int id, int channel) const {
    return int(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return Is(e, id, channel); }));
}

}  // namespace cardroom::test
