/*
 * Runs a room list from opening to the hand-over to the buy-in window. Opening resets the
 * channel's seat state and asks the server for the rooms; the answer is cut into pieces, handed to
 * the subclass through FillRow and used to restack the rows. A subclass then sets selectRoomNum
 * and calls CheckMoneyAndAsk, whose answer comes back through ReadPacketUpdate to OnPreJoin.
 * `index` picks the channel for both sending and receiving, so it is set before anything else.
 */
#include "lobby/rooms/RoomListWindow.h"

#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyPacket.h"
#include "lobby/rooms/WindowBuyin.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

// Defined once here; WindowBuyin.cpp only declares it, so both windows log under the same
// category.
Q_LOGGING_CATEGORY(lcRooms, "cardroom.rooms")

namespace cardroom {

void RoomListWindow::WindowOpen(int off) {
    index = off;
    gameSlot = Channels::Instance().gameSlot(index);
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(true);
    if (gameSlot) {
        gameSlot->slot = -1;
        gameSlot->preSlot = -1;
        gameSlot->ready = false;
    }
    press = false;
    press2 = false;
    ime = false;
    if (!create) MakeRows();
    open = true;
    emit openChanged();
    OnOpen();
    Send(writePackets.WRITE_PT_ROOM_INFO_REQ(std::int16_t(GameType())));
}

// openChanged is emitted only on a real change, while OnClose and the callback run on each call,
// even when the list was already closed.
void RoomListWindow::WindowClose() {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(false);
    OnClose();
    const bool was = open;
    open = false;
    if (was) emit openChanged();
    if (windowCloseCallback) windowCloseCallback();
}

// Without a template or a root, `create` stays false: room answers are ignored and the next
// opening tries again.
void RoomListWindow::MakeRows() {
    if (!itemPref || !root) return;
    for (int r = 0; r < kRows; ++r) {
        QQuickItem* row = Instantiate(itemPref, root);
        if (!row) return;
        row->setScale(1);
        row->setObjectName(QString::number(r));
        row->setVisible(false);
        PrepareRow(row);
        rows.append(row);
    }
    create = true;
}

QList<QQuickItem*> RoomListWindow::RowOrder() const {
    QList<QQuickItem*> out;
    if (!root) return out;
    for (QQuickItem* c : root->childItems())
        for (const auto& row : rows)
            if (row == c) out.append(c);
    return out;
}

void RoomListWindow::Send(const std::string& text) const {
    Channels::Instance().send(FromStd(text), index);
}

void RoomListWindow::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index || !open) return;
    const auto in = ReadPacket(data);
    if (!in) return;
    switch (Protocol(in->id)) {
        case Protocol::PT_ROOM_INFO_ANS4:
            OnRoomAnswer(readPacket.READ_PT_ROOM_INFO_ANS4(in->packet));
            break;
        case Protocol::PT_DB_USER_READ_MONEY:
            OnMoney(readPacket.READ_PT_DB_USER_READ_MONEY(in->packet).money);
            break;
        case Protocol::PT_PRE_ROOM_JOIN_CHECK_RESULT:
            OnPreJoin(readPacket.READ_PT_PRE_ROOM_JOIN_CHECK_RESULT(in->packet));
            break;
        default:
            break;  // 57, the room's players, is not shown here
    }
}

void RoomListWindow::OnRoomAnswer(const S_PT_ROOM_INFO_ANS4& p) {
    if (!create) return;
    const QStringList pieces = RoomPieces(FromStd(p.data), kRows);
    // Hiding comes first, so a row whose piece is missing or has no comma stays hidden and keeps
    // an empty key.
    for (const auto& row : rows)
        if (row) row->setVisible(false);
    QList<RoomOrderKey> keys(kRows);
    for (int r = 0; r < kRows && r < rows.size(); ++r) {
        const QString piece = pieces.value(r);
        if (piece.contains(QLatin1Char(','))) keys[r] = FillRow(r, piece);
    }

    QList<int> order;
    for (QQuickItem* row : RowOrder()) order.append(rows.indexOf(row));
    const QList<int> next = OrderRooms(order, keys);
    // Restack from the bottom: each row goes before the one placed after it.
    for (int i = int(next.size()) - 2; i >= 0; --i) {
        // With next = {2, 0, 1}, row 0 goes before row 1, then row 2 before row 0. Working upwards
        // means b already stands in its final place.
        QQuickItem* a = rows.value(next[i]);
        QQuickItem* b = rows.value(next[i + 1]);
        if (a && b) a->stackBefore(b);
    }
}

// `press` stays set while the server is asked and is released on the early returns. Money equal to
// the minimum passes. directRoomNum makes the buy-in window's OK enter this room instead of asking
// for a match.
void RoomListWindow::CheckMoneyAndAsk() {
    if (!gameSlot) {
        press = false;
        return;
    }
    if (gameSlot->money < gameSlot->minValue) {
        Alert(QStringLiteral("금액 부족으로 입장할 수 없습니다."));
        press = false;
        return;
    }
    gameSlot->directRoomNum = selectRoomNum;
    Send(
        writePackets.WRITE_PT_PRE_ROOM_JOIN_CHECK(std::int16_t(selectRoomNum), ToStd(MyInfo::Instance().userID), 0, 0));
}

void RoomListWindow::OnPreJoin(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& p) {
    qCInfo(lcRooms).noquote() << QStringLiteral("PRE_ROOM_CHECK:%1,%2").arg(p.roomindex).arg(p.result);
    if (p.result == 1) {
        // The buy-in window reads the slot filled by the room press, so it needs the same channel
        // index.
        if (WindowBuyin* buyin = Component::FindFirst<WindowBuyin>()) buyin->WindowOpen(index);
        WindowClose();
    } else if (const char* refusal = PreJoinRefusal(p.result, PreJoinAsker::List)) {
        Alert(QString::fromUtf8(refusal));
        press = false;
    }
}

}  // namespace cardroom
