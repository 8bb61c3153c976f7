// The tournament's live ranking beside the table: 20 rows and the player's
// own row, and the status lines (room line from 714, ranking line from 983).
// The list and the ranking line are asked for together every 8 s, on each
// hand reset and hand end and when the player's chips change. Only at
// tournament tables, on the table's channel, while opened.
//
// Scene: the panel (the list) is the first child; rows from `itemPref` with
// the children "RankText", "UserNameText", "MoneyText" (so has `myRanking`);
// `toggleButton` is a checkable button that shows the list while checked.
#pragma once

#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"

#include <QQmlComponent>

namespace cardroom {

class GameSlot;

class HmTourRealTimeRanking : public cardroom::WebSocketPacket {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQuickItem* myRanking MEMBER myRanking)
    Q_PROPERTY(QQuickItem* toggleButton MEMBER toggleButton)
    Q_PROPERTY(QQuickItem* tournaInfo MEMBER tournaInfo)
public:
    static constexpr int kRows = 20;
    static constexpr double kInfoSeconds = 8;
    static constexpr double kUpdateGuardSeconds = 2;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root, myRanking, toggleButton, tournaInfo;
    int tournaSeq = 0;
    int index = 0;
    QPointer<GameSlot> gameSlot;
    QList<QPointer<QQuickItem>> listObj;
    bool press = false;
    bool pending = false;  // a refresh asked for within the guard time
    bool visible = false;

    void Awake() override;
    void Create(int index);
    void WindowOpen(int seq);
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressRanking();
    Q_INVOKABLE void UpdateToggle();
    void PressUpdate();
    void SendTourInfo();
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    // Fills the rows from a 711 "data" text.
    void SetRanking(const QString& data);

private:
    void SendRankingRequest();
    // Asks for the list and the ranking line at once.
    void Refresh();
    void SetPanel(bool shown);
    Routine ReleasePress();

    TimerId infoTimer = 0;
    ReadJSONPackets readPacket;
    WriteJSONPackets writePackets;
};

}  // namespace cardroom
