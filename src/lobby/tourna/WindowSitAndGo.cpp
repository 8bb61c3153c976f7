/*
 * Shows the Sit&Go rooms, orders them by players and takes the player from a press on a row to the
 * table scene. Opening builds the rows once and requests the list; the reply comes back through
 * ReadPacketUpdate, which hands it to OnRoomList. A press checks the balance and asks for
 * confirmation, Join sends the request and notes the room in gameSlot, and OnJoinResult either
 * enters the table or shows the reason for refusal. A row's index in roomObjs is its room number
 * throughout, whatever its position on screen.
 */
#include "lobby/tourna/WindowSitAndGo.h"

#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "lobby/tourna/TournaRecords.h"
#include "protocol/protocol.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/SceneMgr.h"
#include "shell/scene/ShellHooks.h"
#include "shell/windows/PanelTween.h"

namespace cardroom {

void WindowSitAndGo::WindowOpen(int off) {
    gameSlot = Channels::Instance().gameSlot(off);
    if (QQuickItem* panel = FirstChild(this)) {
        panel->setVisible(true);
        if (PanelTween* tween = PanelTween::Of(panel)) tween->On();
    }
    // The rows must exist before the reply comes, since OnRoomList fills only those in roomObjs.
    if (!create) CreateRoom();
    Channels::Instance().send(QString::fromStdString(PacketWriter(PT_REQ_ROOMINFO).Finish()), off);
    open = true;
    emit openChanged();
}

void WindowSitAndGo::WindowClose() {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(false);
    open = false;
    emit openChanged();
    if (windowCloseCallback) windowCloseCallback();
}

void WindowSitAndGo::CreateRoom() {
    // Set before anything can fail, so the rows are built at most once. If creation stops halfway,
    // roomObjs is shorter than kRows, which is why other methods test its size.
    create = true;
    if (!root) return;
    for (int i = 0; i < kRows; ++i) {
        auto* row = Instantiate<ScrollItemSetPack>(itemPref, root);
        if (!row) return;
        row->setScale(1);
        // PressRoomIn reads the room number back from this name, so it must stay the plain index.
        row->setObjectName(QString::number(i));
        row->setVisible(false);
        row->splitChar = QStringLiteral(",");
        row->Create();
        if (ScrollItemSet* set = row->GetItem(kJoinButton)) {
            QPointer<ScrollItemSetPack> go = row;
            if (QQuickItem* b = set->GetButton()) OnClicked(b, this, [this, go] { PressRoomIn(go); });
        }
        roomObjs.append(row);
    }
}

void WindowSitAndGo::LateUpdate() {
    if (!open || !scrollbar) return;
    const double wheel = Input::Instance().Wheel();
    if (wheel == 0) return;
    // The bar's position grows downwards, so turning the wheel towards the user scrolls down.
    const double size = scrollbar->property("size").toDouble();
    // The bar can move only over the part its handle doesn't cover: size 0.4 gives a top limit of
    // 0.6. A missing or zero size counts as 1, which pins the position to 0.
    const double top = std::max(0.0, 1.0 - (size > 0 ? size : 1.0));
    const double position = scrollbar->property("position").toDouble() + (wheel < 0 ? kWheelStep : -kWheelStep);
    scrollbar->setProperty("position", std::clamp(position, 0.0, top));
}

void WindowSitAndGo::ReadPacketUpdate(const QString& data, int packetIndex) {
    // Packets for a closed window or another channel are dropped.
    if (!open || packetIndex != index) return;
    const std::string text = data.toStdString();
    const auto packet = JsonObject::Parse(text);
    if (!packet) return;
    switch (wire::ToPacketNumber(packet->Number("protocol").value_or(0))) {
        case PT_SEND_ROOMINFO:
            OnRoomList(QString::fromStdString(packet->Text("data").value_or("")));
            break;
        case PT_JOIN_ROOM_RESULT:
            // A reply without a result is ignored; reading it as 0 would mean a successful join.
            if (const auto result = packet->Number("result")) OnJoinResult(wire::Truncate32(*result));
            break;
        default:
            break;
    }
}

void WindowSitAndGo::OnRoomList(const QString& data) {
    // Every row starts hidden and SetString shows the active ones again, so rooms absent from the
    // new list disappear.
    for (const auto& row : roomObjs)
        if (row) row->setVisible(false);
    const QStringList records = tourna::ClosedRecords(data, u'^');
    QList<int> players;
    for (int i = 0; i < records.size() && i < roomObjs.size(); ++i) {
        // The 0 keeps players in step with roomObjs; leaving it out would shift the counts of all
        // later rows.
        if (!records[i].contains(u',') || !roomObjs[i]) {
            players.append(0);
            continue;
        }
        roomObjs[i]->SetString(records[i]);
        SetString(i, records[i]);
        // A row that isn't visible counts as empty, so an inactive room can't rise above rooms
        // with players.
        players.append(roomObjs[i]->isVisible() ? roomObjs[i]->GetNumber(0) : 0);
    }
    for (int i = int(players.size()); i < roomObjs.size(); ++i) players.append(0);
    // Rows with players first, the fullest on top; the others keep their order below.
    QList<QQuickItem*> ordered;
    for (int i : tourna::SitGoDisplayOrder(players))
        if (roomObjs[i]) ordered.append(roomObjs[i]);
    if (!root || ordered.isEmpty()) return;
    // Only the order of the child items changes, not roomObjs. The first row moves to the front
    // unless it is there already, as an item can't be stacked before itself, and each other row
    // then goes behind its predecessor.
    const QList<QQuickItem*> kids = root->childItems();
    if (kids.first() != ordered[0]) ordered[0]->stackBefore(kids.first());
    for (int k = 1; k < ordered.size(); ++k) ordered[k]->stackAfter(ordered[k - 1]);
}

void WindowSitAndGo::SetString(int off, const QString& data) {
    if (off < 0 || off >= roomObjs.size() || !roomObjs[off]) return;
    ScrollItemSetPack* row = roomObjs[off];
    const auto r = tourna::ParseSitGoRecord(data);
    if (!r || !r->active) {
        // Only unreadable records are logged; an inactive room is an ordinary case and stays
        // hidden silently.
        if (!r) qCInfo(lcTourna) << "Sit&Go record" << off << "skipped: short or not numeric";
        return;
    }
    row->setVisible(true);
    if (ScrollItemSet* seats = row->GetItem(0)) seats->SetChildOnCounter(r->players);
    if (ScrollItemSet* title = row->GetItem(kTitleText)) title->SetText(QStringLiteral("SIT&GO %1").arg(off + 1));
    if (ScrollItemSet* seats = row->GetItem(1)) seats->SetText(QStringLiteral("%1인").arg(r->seats));
    // Kept for Join, which copies the seat count into gameSlot.
    sitCount[off] = r->seats;
    if (ScrollItemSet* prize = row->GetItem(6)) prize->SetText(r->prizeText);
    for (int k = 0; k < 3; ++k)
        if (ScrollItemSet* amount = row->GetItem(2 + k))
            amount->SetText(ShellHooks::Instance().moneyString(r->amounts[k]));
}

void WindowSitAndGo::PressRoomIn(ScrollItemSetPack* go) {
    if (!go) return;
    bool ok = false;
    const int n = go->objectName().toInt(&ok);
    // Also protects the arrays enterMoney and sitCount, which are indexed with n here and in Join.
    if (!ok || n < 0 || n >= kRows) return;
    // Without a slot the balance counts as 0.
    const double money = gameSlot ? gameSlot->money : 0;
    if (money < enterMoney[n]) {
        Alert(QStringLiteral("보유금이 적어 입장하실 수 없습니다."));
        return;
    }
    // The answer to the dialog can come after the window is gone, hence the weak pointer.
    QPointer<WindowSitAndGo> self = this;
    Confirm(QStringLiteral("싯앤고에 참여 하겠습니까?\n게임 시작 후에 입장금이 차감됩니다.\n"), QStringLiteral("확인"),
            [self, n] {
                if (self) self->Join(n);
            });
}

void WindowSitAndGo::Join(int n) {
    Channels::Instance().send(QString::fromStdString(PacketWriter(PT_JOIN_ROOM).Int("room_num", n).Finish()), index);
    // The request is sent even without a slot. With one, the room data is written right away,
    // before the server has accepted the join.
    if (!gameSlot) return;
    gameSlot->roomNum = n;
    gameSlot->sitCount = sitCount[n];
    gameSlot->holdemType = HoldemType::Normal;
}

void WindowSitAndGo::OnJoinResult(int result) {
    // Zero and above is the seat number the server gave. Negative values are refusals, and those
    // without a case below show no message.
    if (result >= 0) {
        if (gameSlot) {
            gameSlot->slot = result;
            gameSlot->preSlot = -1;
        }
        FadeOut();
        return;
    }
    switch (result) {
        case -1:
            Alert(QStringLiteral("입장이 불가 합니다."));
            break;
        case -2:
            Alert(QStringLiteral("머니가 부족합니다."));
            break;
        case -3:
            Alert(QStringLiteral("이 방은 이미 게임 중입니다."));
            break;
        default:
            break;
    }
}

void WindowSitAndGo::FadeOut() {
    // Must come before changeScene, since this window may not survive that call.
    if (gameSlot) {
        gameSlot->sitAndGo = 1;
        gameSlot->holdemType = HoldemType::Normal;
    }
    // The change unloads the lobby and this window with it: it runs on the scene manager.
    Channels::Instance().changeScene(SceneMgr::kTable, true);
}

}  // namespace cardroom
