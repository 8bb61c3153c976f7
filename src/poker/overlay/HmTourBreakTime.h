// The tournament break: announced by 707 flag 0 and shown from the next hand
// reset with a countdown from 4:59; flag 1 ends it, flag 2 shows the panel
// without the time. Only at tournament tables, on the table's channel.
#pragma once

#include "protocol/ReadJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

namespace cardroom {

class GameSlot;

class HmTourBreakTime : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* minText MEMBER minText)
    Q_PROPERTY(QQuickItem* secText MEMBER secText)
    Q_PROPERTY(QQuickItem* dotText MEMBER dotText)
    Q_PROPERTY(QQuickItem* reStartText MEMBER reStartText)
    Q_PROPERTY(bool breakTimeOn READ BreakTimeOn NOTIFY breakTimeOnChanged)
public:
    static constexpr int kStartMin = 4;
    static constexpr int kStartSec = 59;
    static constexpr double kEndSeconds = 2;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> minText, secText, dotText, reStartText;
    int min = kStartMin;
    int sec = kStartSec;
    int index = 0;
    bool startTime = false;
    QPointer<GameSlot> gameSlot;

    void Create(int index);
    // Each hand reset: shows the panel while a break is counting.
    void WindowOpen();
    // The one-second tick.
    void SubTime();
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    bool BreakTimeOn() const { return breakTimeOn; }

signals:
    void breakTimeOnChanged();

private:
    void SetBreakTimeOn(bool v);
    void SetPanel(bool shown);
    Routine EndBreak();

    bool breakTimeOn = false;
    TimerId ticker = 0;
    RoutineId ending = 0;
    ReadJSONPackets readPacket;
};

}  // namespace cardroom
