/*
 * Turns room records into the cells of the Go-Stop list and carries a press on a row through to
 * the buy-in check. FillRow stores the parsed record of a row as well as drawing it, and
 * PressEnterToBuyin later reads that stored record, not the cells. The press copies the room's
 * limits into gameSlot, raises the ime flag and sends a money request; OnMoney lowers the flag and
 * goes on to the check. gameSlot and the two flags press and ime are what link these steps.
 */
#include "lobby/rooms/WindowMatgo.h"

#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRooms)

namespace cardroom {

// The row may be the pack itself or hold it somewhere below. An index outside the list yields
// nullptr, because value() then returns an empty pointer.
ScrollItemSetPack* WindowMatgo::Pack(int r) const {
    QQuickItem* row = rows.value(r);
    if (!row) return nullptr;
    if (auto* p = qobject_cast<ScrollItemSetPack*>(row)) return p;
    return row->findChild<ScrollItemSetPack*>();
}

void WindowMatgo::OnOpen() {
    if (windowBackPanel) windowBackPanel->setVisible(true);
}

void WindowMatgo::OnClose() {
    if (windowBackPanel) windowBackPanel->setVisible(false);
}

void WindowMatgo::PrepareRow(QQuickItem* row) {
    ScrollItemSetPack* pack = qobject_cast<ScrollItemSetPack*>(row);
    if (!pack) pack = row->findChild<ScrollItemSetPack*>();
    if (!pack) return;
    pack->Create();
    if (ScrollItemSet* enter = pack->GetItem(kEnterCell)) {
        if (QQuickItem* button = enter->GetButton()) {
            // The handler holds weak pointers, so a click that arrives after the row or window is
            // destroyed does nothing.
            QPointer<WindowMatgo> self(this);
            QPointer<QQuickItem> go(row);
            OnClicked(button, this, [self, go] {
                if (self && go) self->PressEnterToBuyin(go);
            });
        }
    }
}

RoomOrderKey WindowMatgo::FillRow(int r, const QString& piece) {
    ScrollItemSetPack* pack = Pack(r);
    QQuickItem* row = rows.value(r);
    // Stored before the checks below, so a piece that can't be parsed also wipes the row's earlier
    // record, and a press on that row is then refused.
    records[r] = MatgoRoom::Parse(piece);
    if (!pack || !row || !records[r]) return {};
    const MatgoRoom& room = *records[r];
    pack->SetString(piece);
    if (room.active == 0) return {};
    row->setVisible(true);
    auto money = [](double v) { return MyInfo::GetMoneyString(v); };
    if (ScrollItemSet* title = pack->GetItem(0)) title->SetText(QStringLiteral("맞고 %1").arg(r + 1));
    if (ScrollItemSet* limits = pack->GetItem(2))
        limits->SetText(QStringLiteral("<color=#FEF2B6>Min</color> %1 <color=#FEF2B6>Max</color> %2")
                            .arg(money(room.minMoney), money(room.maxMoney)));
    if (ScrollItemSet* stake = pack->GetItem(3)) stake->SetText(QStringLiteral("%1원").arg(money(room.stake)));
    if (ScrollItemSet* seated = pack->GetItem(7)) {
        seated->SetChildOnCounter(room.users);
        qCDebug(lcRooms) << "room" << r << "seated money" << room.money;
        // The head count and the money list come separately, so both are tested before an amount
        // is read.
        if (room.users >= 1 && !room.money.isEmpty())
            if (QQuickItem* t = seated->GetFindChild(QStringLiteral("1/Textm"))) SetText(t, money(room.money[0]));
        if (room.users >= 2 && room.money.size() >= 2)
            if (QQuickItem* t = seated->GetFindChild(QStringLiteral("2/Textm"))) SetText(t, money(room.money[1]));
    }
    return {room.users, room.stake, room.active == 1};
}

void WindowMatgo::PressEnterToBuyin(QQuickItem* go) {
    // Ignores a second press while one is under way. The refusals below lower the flag again;
    // after a sent request it is still raised when this method returns.
    if (press || !go) return;
    press = true;
    bool ok = false;
    const int r = go->objectName().toInt(&ok);
    if (!ok || r < 0 || r >= kRows) {
        press = false;
        return;
    }
    selectRoomNum = roomStart + r;
    const auto& room = records.value(r);
    if (!room || room->active == 0 || !room->locked.isEmpty() || !gameSlot) {
        press = false;
        return;
    }
    // The limits must be in the slot before the request goes out, since the check starts from
    // OnMoney.
    gameSlot->minValue = room->minMoney;
    gameSlot->maxValue = room->maxMoney;
    gameSlot->sBlind = room->stake;
    gameSlot->roomNum = selectRoomNum;
    gameSlot->holdemType = HoldemType::Matgo;
    ime = true;
    Send(writePackets.WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
}

void WindowMatgo::OnMoney(double money) {
    if (!gameSlot) return;
    gameSlot->money = money;
    // Money that no press asked for only updates the balance.
    if (!ime) return;
    ime = false;
    gameSlot->holdemType = HoldemType::Matgo;
    CheckMoneyAndAsk();
}

}  // namespace cardroom
