// The Go-Stop table's packet dispatcher. In network play the game server
// decides every step; the table animates what it is told, keeps the seats'
// display, opens the decision dialogs and sends the local player's choices
// and acknowledgements. In the direct game the local engine plays the
// server's part through the loopback queue and one user answers for both
// seats. Seats in packets are server seats, turned into screen positions
// before a seat view is touched.
//
// Scene: "Layout" (KTablePostions), "MainMenu", "ButtonCpuGame", a local
// "GameSlot" for the direct game, and the card template `kCardPref`.
#pragma once

#include "gostop/table/SceneCurrent.h"
#include "poker/menu/MainMenu.h"
#include "protocol/JsonObject.h"
#ifndef Q_MOC_RUN
#include "protocol/KMatgoReadProtocols.h"
#endif
#ifndef Q_MOC_RUN
#include "protocol/KMatgoWriteProtocols.h"
#endif
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KTablePostions.h"
#include "protocol/ReadJSONPackets.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/net/WebSocketPacket.h"
#include "shell/state/GameSlot.h"

#include <QPointer>
#include <QQmlComponent>
#include <array>

namespace cardroom {

class KCardCtrl;

class KTableCtrl : public cardroom::WebSocketPacket, public SceneCurrent<KTableCtrl> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* kCardPref MEMBER kCardPref)
public:
    static constexpr double kDealStep = 0.3;
    static constexpr int kDeckAtDeal = 29;
    static constexpr int kGameTypeGostop = 4;

    using WebSocketPacket::WebSocketPacket;

    QPointer<QQmlComponent> kCardPref;
    std::array<QPointer<KPlayerCtrl>, 2> players;
    QPointer<GameSlot> gameSlot;
    QPointer<MainMenu> mainMenu;
    QPointer<QQuickItem> cpuGameButton;
#ifndef Q_MOC_RUN
    KMatgoReadProtocols readPacket;
#endif
#ifndef Q_MOC_RUN
    KMatgoWriteProtocols writeProtocol;
#endif
    ReadJSONPackets readPacketA;
    WriteJSONPackets writePacketA;
    QPointer<KTablePostions> layout;

    void Awake() override;
    void Start() override;
    void OnShown() override;
    void OnHidden() override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    Routine CreateDone();
    Routine GiveCards(int first, QString cards, QString floor);
    Routine ArrangeToFloor();
    KCardCtrl* CreateCard(int num);
    // Cards of the deal made ahead, out of sight; nullptr when none is left.
    KCardCtrl* TakeSpare(QQuickItem* parent);
    void SendActionDone(int slot);
    void GameReset();
    Q_INVOKABLE void RoomOut();
    Q_INVOKABLE void PressCpuGameStart();

    // The seat view at the screen position of server seat `slot`, or nullptr.
    KPlayerCtrl* Seat(int slot) const;
    int ScreenPos(int slot) const;
    // No deal running, no card object in the air, no banner up.
    bool IsAtRest() const;

private:
    // Makes spare cards until the deal's count is ready, `perFrame` at most.
    void MakeSpares(int perFrame);
    QPointer<QQuickItem> spareRoot_;  // hidden: the spares neither show nor run
    QList<QPointer<KCardCtrl>> spares_;

    bool IsDirect() const;
    void ShowLocalPlayers();
    bool IsMine(int slot) const;
    void OnReadAnsPlayers(const JsonObject& json);
    void OnAddPlayer(const JsonObject& json);
    void OnDeletePlayer(const JsonObject& json);
    void OnChat(const JsonObject& json);
    void OnCpuGame(const JsonObject& json);
    void OnFirstSelect(const JsonObject& json);
    void OnFirstSelectDone(const JsonObject& json);
    void OnGiveCards(const JsonObject& json);
    void OnSetCardMark(const JsonObject& json);
    void OnSelectMyPae(const JsonObject& json);
    void OnHitFloor(const JsonObject& json);
    void OnBombAddCard(const JsonObject& json);
    void OnDecToPlayer(const JsonObject& json);
    void OnEatPae(const JsonObject& json);
    void OnFloorEvent(const JsonObject& json);
    void OnEventMsg(const JsonObject& json);
    void OnSelectMsg(const JsonObject& json);
    void OnGukjinMove(const JsonObject& json);
    void OnScoreInfo(const JsonObject& json);
    void OnFinalScore(const JsonObject& json);
    void OnUserMoney(const JsonObject& json);

    QPointer<GameSlot> localSlot_;
    int cardCounter_ = 0;
    RoutineId deal_ = 0;
    bool joined_ = false;
};

}  // namespace cardroom
