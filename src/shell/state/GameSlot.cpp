#include "shell/state/GameSlot.h"

#include "shell/state/MyInfo.h"

#include <QQuickItem>

namespace cardroom {

namespace {

// The remainder in 0..n-1.
int Mod(int a, int n) {
    return ((a % n) + n) % n;
}

bool IsSeat(int s, int n) {
    return s >= 0 && s < n;
}

}  // namespace

GameSlot::GameSlot(QQuickItem* parent) : Component(parent) {}

void GameSlot::Start() {
    timerOutFold = 0;
}

void GameSlot::Init() {
    cardTot = holdemType == HoldemType::Omaha || holdemType == HoldemType::ShortDeck ? 4 : 2;
    switch (sitCount) {
        case 2:
            mainSlot = 0;
            break;
        case 3:
            mainSlot = 1;
            break;
        case 6:
            mainSlot = 3;
            break;
        case 9:
            mainSlot = 4;
            break;
        default:
            break;
    }
}

void GameSlot::GameReset() {
    ready = false;
    tournaMent = false;
    sitCount = 9;
    slot = -1;
    tournaSeq = 0;
    sitAndGo = 0;
    cardRound = 0;
    timerOutFold = 0;
    money = 0;
    saveMoney = 0;
    reBuyInCounter = 0;
    preSlot = -1;
    reBuyInEnable = true;
    mainSlot = 4;
    holdemType = HoldemType::Normal;
    directRoomNum = -1;
}

int GameSlot::GetRealSlot(int gameslot) const {
    switch (sitCount) {
        case 2:
            return GetRealSlot2(gameslot);
        case 3:
            return GetReal3Slot(gameslot);
        case 6:
            return GetRealSlot6(gameslot);
        case 9:
            return GetRealSlot9(gameslot);
        default:
            return 0;
    }
}

int GameSlot::GetConvertSlot(int index) const {
    switch (sitCount) {
        case 2:
            if (slot == 1 && (index == 0 || index == 1)) return 1 - index;
            return index;
        case 3:
            return GetConvertSlot3(index);
        case 6:
            return GetConvertSlot6(index);
        case 9:
            return GetConvertSlot9(index);
        default:
            return 0;
    }
}

int GameSlot::GetRealSlot2(int g) const {
    if (slot == -1) return g;
    if (!IsSeat(slot, 2) || !IsSeat(g, 2)) return 0;
    return Mod(g - slot, 2);
}

int GameSlot::GetReal3Slot(int g) const {
    if (slot == -1) return g;
    if (!IsSeat(slot, 3) || !IsSeat(g, 3)) return 1;
    return Mod(g - slot + 1, 3);
}

int GameSlot::GetRealSlot6(int g) const {
    if (slot == -1) return g;
    if (!IsSeat(slot, 6) || !IsSeat(g, 6)) return g;
    return Mod(g - slot + 3, 6);
}

int GameSlot::GetRealSlot7(int g) const {
    if (!IsSeat(slot, 7) || !IsSeat(g, 7)) return g;
    return Mod(g - slot + 3, 7);
}

int GameSlot::GetRealSlot9(int g) const {
    if (slot == -1) return g;
    const int d = g - slot;
    if (d >= -10 && d <= 10) return Mod(d + 4, 9);
    return d + 4;
}

int GameSlot::GetConvertSlot3(int p) const {
    if (!IsSeat(slot, 3) || !IsSeat(p, 3)) return 0;
    return Mod(p + slot - 1, 3);
}

int GameSlot::GetConvertSlot6(int p) const {
    if (!IsSeat(slot, 6) || !IsSeat(p, 6)) return 0;
    return Mod(p + slot - 3, 6);
}

int GameSlot::GetConvertSlot7(int p) const {
    if (!IsSeat(slot, 7) || !IsSeat(p, 7)) return p;
    return Mod(p + slot - 3, 7);
}

int GameSlot::GetConvertSlot9(int p) const {
    if (!IsSeat(slot, 9) || !IsSeat(p, 9)) return 0;
    return Mod(p + slot - 4, 9);
}

void GameSlot::SetWorldToScreen(QQuickItem* tr, QVector3D pos) const {
    if (!tr || !canvas || !project) return;
    const QPointF v = project(pos);
    const double w = canvas->width(), h = canvas->height();
    // The item's centre goes over the point; `project` gives y downwards.
    tr->setX(v.x() * w - tr->width() * 0.5);
    tr->setY(v.y() * h - tr->height() * 0.5);
}

QString GameSlot::GetHoldemType2String(int type) {
    switch (type) {
        case 0:
            return QStringLiteral("Holdem");
        case 1:
            return QStringLiteral("Omaha");
        case 2:
            return QStringLiteral("SixPlus");
        default:
            return QString();
    }
}

QString GameSlot::GetGameSpeed2String(int type) {
    switch (type) {
        case 0:
            return QStringLiteral("느림");
        case 1:
            return QStringLiteral("보통");
        case 2:
            return QStringLiteral("빠름");
        default:
            return QString();
    }
}

QString GameSlot::GetEnti2String(int type) {
    if (type == 0) return QString();
    return QStringLiteral("-") + MyInfo::GetMoneyString(type);
}

}  // namespace cardroom
