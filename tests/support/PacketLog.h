// What the channels hand to the screen, kept for end-to-end tests.
#pragma once

#include "shell/net/WebSocketPacket.h"

#include <QJsonObject>
#include <QList>

namespace cardroom::test {

// Every text the channels hand out in the per-frame dispatch, read as JSON,
// with the number of its channel: what a table would have read. Either
// `PacketLog {}` in a scene that imports Cardroom.Test (after Register()), or
// Attach() to an item of a loaded scene.
class PacketLog : public WebSocketPacket {
    Q_OBJECT
public:
    using WebSocketPacket::WebSocketPacket;

    // The QML type `PacketLog` of module Cardroom.Test; once is enough, more is harmless.
    static void Register();
    // A new log under `parent`, receiving from the next dispatch on.
    static PacketLog* Attach(QQuickItem* parent);

    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    struct Entry {
        int channel;
        QJsonObject packet;
    };
    const QList<Entry>& Entries() const { return entries_; }
    // The packets `id` read on `channel`, oldest first.
    QList<QJsonObject> All(int id, int channel = 0) const;
    // The newest of them; empty when none came, so that a check fails rather than the run.
    QJsonObject Newest(int id, int channel = 0) const;
    int Count(int id, int channel = 0) const;

private:
    QList<Entry> entries_;
};

}  // namespace cardroom::test
