// What the two room lists share: 80 rows made once from the row template
// under `root`, the room answer that fills and orders them, and the room
// press up to the server's pre-join answer. Row r is room roomStart + r.
#pragma once

#include "lobby/rooms/RoomRecord.h"
// moc cannot read the packet rows; it needs nothing from them.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif
#include "shell/windows/WindowBase.h"

#include <QPointer>
#include <QQmlComponent>

namespace cardroom {

class GameSlot;

class RoomListWindow : public cardroom::WindowBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQmlComponent* itemPref MEMBER itemPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQuickItem* scrollbar MEMBER scrollbar)
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)
public:
    static constexpr int kRows = 80;
    static constexpr int kRoomStart = 200;

    using WindowBase::WindowBase;

    QPointer<QQmlComponent> itemPref;
    QPointer<QQuickItem> root;
    QPointer<QQuickItem> scrollbar;
    QPointer<GameSlot> gameSlot;
    bool create = false;
    int index = 0;
    int roomStart = kRoomStart;
    bool open = false;
    bool press = false;
    bool press2 = false;
    bool ime = false;
    int selectRoomNum = 0;
    QList<QPointer<QQuickItem>> rows;

    bool IsOpen() const { return open; }
    void WindowOpen(int index) override;
    Q_INVOKABLE void WindowClose() override;
    void ReadPacketUpdate(const QString& data, int packetIndex) override;

    // The row objects, top first, as they stand under `root`.
    QList<QQuickItem*> RowOrder() const;

signals:
    void openChanged();

protected:
    virtual int GameType() const = 0;
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // Fills row r from its piece; returns what the ordering reads of it.
    virtual RoomOrderKey FillRow(int r, const QString& piece) = 0;
    virtual void OnMoney(double money) { Q_UNUSED(money); }
    virtual void PrepareRow(QQuickItem* row) { Q_UNUSED(row); }

    // The money check and, when it passes, the pre-join check for selectRoomNum.
    void CheckMoneyAndAsk();
    void Send(const std::string& text) const;
    WriteJSONPackets writePackets;
    ReadJSONPackets readPacket;

private:
    void MakeRows();
    void OnRoomAnswer(const S_PT_ROOM_INFO_ANS4& p);
    void OnPreJoin(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& p);
};

}  // namespace cardroom
