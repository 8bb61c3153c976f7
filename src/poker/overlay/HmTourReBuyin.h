// The re-buy-in offer of a tournament: the in-room menu opens it on 718;
// the player has six seconds to take it (718 sent, 719 answers) or leaves
// the tournament. Three offers at most per stay (the menu counts).
//
// Scene: the panel is the first child; `panelRoot` holds "Text/TextTime".
#pragma once

#include "poker/menu/MenuRoles.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

namespace cardroom {

class GameSlot;

class HmTourReBuyin : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panelRoot MEMBER panelRoot)
    Q_PROPERTY(QQuickItem* remainCounter MEMBER remainCounter)
public:
    static constexpr int kCountdown = 5;
    static constexpr double kRefusalSeconds = 3;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQuickItem> panelRoot, remainCounter;
    int index = 0;
    QPointer<GameSlot> gameSlot;
    bool check = false;
    bool press = false;
    RoutineId timeCoro = 0;

    void Create(int index);
    void WindowOpen();
    Q_INVOKABLE void PressGo();
    Q_INVOKABLE void PressOut();
    void Update(double dt) override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    bool IsOpen() const;

private:
    void GoOpen();
    void SetPanel(bool shown);
    void StopCountdown();
    Routine Countdown();
    Routine OutLater();

    RoutineId outLater = 0;
    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom
