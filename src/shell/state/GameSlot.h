// The table state of one channel, beside the channel's socket client, and
// the mapping between the server's seat numbers and the screen positions at
// which the seats are drawn (the local player always at `mainSlot`).
#pragma once

#include "engine/Component.h"

#include <QPointer>
#include <QVector3D>
#include <functional>

class QQuickItem;

namespace cardroom {

class PlayerChipRoot;  // the poker table fills these when it starts
class BaChipPack;

enum class HoldemType {
    Normal = 0,
    Omaha = 1,
    Baduki = 2,
    Suda = 3,
    Matgo = 4,
    Poker = 5,
    Baccarat = 6,
    Blackjack = 7,
    ShortDeck = 8,
    JGBGame = 11,
    HJGame = 12,
};

class GameSlot : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GameSlot(QQuickItem* parent = nullptr);

    int sitCount = 9;
    int slot = -1;
    int preSlot = -1;  // server seat + 10 from a poker join answer; -1 when none
    bool ready = false;
    bool tournaMent = false;
    int tournaSeq = 0;
    int sitAndGo = 0;
    int cardRound = 0;
    int timerOutFold = 0;
    int cardTot = 0;
    int mainSlot = 4;
    HoldemType holdemType = HoldemType::Normal;
    double money = 0;
    double saveMoney = 0;
    int reBuyInCounter = 0;
    bool reBuyInEnable = true;
    int sBlind = 100;
    int enti = 0;
    int minValue = 0;
    int maxValue = 0;
    int enterMoney = 0;
    int gameSpeed = 0;
    int roomNum = 0;
    int directRoomNum = -1;
    QPointer<QQuickItem> _3dRoot;
    QPointer<QQuickItem> decPos;
    PlayerChipRoot* playerChipRoot = nullptr;
    PlayerChipRoot* dealerChipRoot = nullptr;
    BaChipPack* chipPack = nullptr;
    QPointer<QQuickItem> canvas;
    // The main camera: a 3D point to viewport coordinates in 0..1. The 3D
    // table sets it when it starts.
    std::function<QPointF(QVector3D)> project;

    void Start() override;

    void Init();
    void GameReset();
    bool IsMainSlot(int index) const { return ready && index == mainSlot; }

    int GetRealSlot(int gameslot) const;
    int GetConvertSlot(int index) const;
    int GetRealSlot2(int gameslot) const;
    int GetReal3Slot(int gameslot) const;
    int GetRealSlot6(int gameslot) const;
    int GetRealSlot7(int gameslot) const;
    int GetRealSlot9(int gameslot) const;
    int GetConvertSlot3(int index) const;
    int GetConvertSlot6(int idx) const;
    int GetConvertSlot7(int index) const;
    int GetConvertSlot9(int idx) const;

    void SetWorldToScreen(QQuickItem* tr, QVector3D pos) const;

    QString GetHoldemType2String() const { return GetHoldemType2String(int(holdemType)); }
    QString GetGameSpeed2String() const { return GetGameSpeed2String(gameSpeed); }
    QString GetEnti2String() const { return GetEnti2String(enti); }
    static QString GetHoldemType2String(int type);
    static QString GetGameSpeed2String(int type);
    static QString GetEnti2String(int type);
};

}  // namespace cardroom
