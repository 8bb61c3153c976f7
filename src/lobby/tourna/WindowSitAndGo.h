// The lobby's Sit&Go tab: up to ten single-table tournaments from the game
// server, and the join that seats the player and opens the table. Its
// packets are small texts built and read by hand, numbered by SitGoProtocol.
#pragma once

#include "shell/state/GameSlot.h"
#include "shell/widgets/ScrollItemSetPack.h"
#include "shell/windows/WindowBase.h"

#include <array>

namespace cardroom {

class WindowSitAndGo : public cardroom::WindowBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QObject* scrollbar MEMBER scrollbar)
    Q_PROPERTY(bool opened READ IsOpen NOTIFY openChanged)
public:
    enum SitGoProtocol : int {
        PT_ENTER_LOBBY = 1100,
        PT_LEAVE_LOBBY = 1101,
        PT_REQ_ROOMINFO = 1102,
        PT_SEND_ROOMINFO = 1103,
        PT_JOIN_ROOM = 1104,
        PT_JOIN_ROOM_RESULT = 1105,
        PT_JOIN_ROOM_DONE = 1107,
    };
    static constexpr int kRows = 10;
    static constexpr double kWheelStep = 0.05;
    // Row elements that are no list fields.
    static constexpr int kTitleText = 20;
    static constexpr int kJoinButton = 21;

    using WindowBase::WindowBase;

    int index = 0;
    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root;
    QPointer<QObject> scrollbar;  // its `position` runs from 0 (top)
    QList<QPointer<ScrollItemSetPack>> roomObjs;
    QPointer<GameSlot> gameSlot;
    std::array<int, kRows> enterMoney{};
    std::array<int, kRows> sitCount{};
    bool open = false;
    bool create = false;

    bool IsOpen() const { return open; }

    void LateUpdate() override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;
    void WindowOpen(int index) override;
    void WindowOpen() override { WindowOpen(0); }
    Q_INVOKABLE void WindowClose() override;

    void CreateRoom();
    void SetString(int off, const QString& data);
    void PressRoomIn(ScrollItemSetPack* go);
    void FadeOut();

signals:
    void openChanged();

private:
    void OnRoomList(const QString& data);
    void OnJoinResult(int result);
    void Join(int n);
};

}  // namespace cardroom
