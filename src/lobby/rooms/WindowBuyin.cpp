/*
 * Takes the player from choosing a stake to sitting at a table. WindowOpen sets the slider's range
 * from the channel's slot, and slider, buttons and wheel all end in ShowStake, which holds the
 * stake to be sent. PressOK starts a chain of requests in which each answer triggers the next: an
 * optional match, the pre-join check, then the join. `press` blocks a second OK during the chain,
 * and `step` records how far it has come.
 */
#include "lobby/rooms/WindowBuyin.h"

#include "engine/ItemPath.h"
#include "lobby/lobby/LobbyPacket.h"
#include "lobby/rooms/RoomRecord.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRooms)

namespace cardroom {

namespace {

QString Money(double v) {
    return MyInfo::GetMoneyString(v);
}

void Show(QQuickItem* text, const QString& t) {
    if (text) SetText(text, t);
}

// The game kind beside the stake. The room list offers short-deck rooms too,
// which the slot's own captions leave blank.
QString KindCaption(HoldemType kind) {
    // Caught before the slot's caption function, which has no text for this kind.
    if (kind == HoldemType::ShortDeck) return QStringLiteral("ShortDeck");
    return GameSlot::GetHoldemType2String(int(kind));
}

}  // namespace

double WindowBuyin::SliderValue() const {
    return sliderCtrl ? sliderCtrl->property("value").toDouble() : 0;
}
double WindowBuyin::SliderMin() const {
    return sliderCtrl ? sliderCtrl->property("from").toDouble() : 0;
}
double WindowBuyin::SliderMax() const {
    return sliderCtrl ? sliderCtrl->property("to").toDouble() : 0;
}
// The upper bound is raised to the lower one where needed, because std::clamp requires an ordered
// range. Passing 0 with a positive minimum therefore selects the minimum.
void WindowBuyin::SetSlider(double value) {
    if (!sliderCtrl) return;
    // The slider keeps the value within its range.
    sliderCtrl->setProperty("value", std::clamp(value, SliderMin(), std::max(SliderMin(), SliderMax())));
}

void WindowBuyin::Send(const std::string& text) const {
    Channels::Instance().send(FromStd(text), index);
}

void WindowBuyin::WindowOpen(int off) {
    // A window already set up ignores another opening until PressClose clears `done`.
    if (done) return;
    index = off;
    gameSlot = Channels::Instance().gameSlot(index);
    if (!gameSlot) return;
    press = false;
    step = 0;
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(true);

    const double lo = gameSlot->minValue;
    // The player cannot stake more than he holds: with a minimum of 2000, a maximum of 10000 and
    // money of 7000, the slider runs from 2000 to 7000.
    const double hi = std::min<double>(gameSlot->money, gameSlot->maxValue);
    if (sliderCtrl) {
        sliderCtrl->setProperty("from", lo);
        sliderCtrl->setProperty("to", std::max(lo, hi));
    }
    // Set only after the range, because PressSlider does nothing before it: slider changes caused
    // by the new bounds give no stake.
    done = true;
    SetSlider(0);
    // Called directly because the slider may already stand at the minimum, and then no change
    // would report the stake.
    PressSlider();
    Show(vText.value(0), Money(SliderMin()));
    Show(vText.value(1), Money(SliderMax()));
    Show(moneyText, Money(gameSlot->money));

    Show(infoText.value(0), KindCaption(gameSlot->holdemType));
    if (IsPerPoint()) {
        // Go-Stop: the stake a point; its room press keeps the speed and
        // ante of the last poker room, which are not this room's.
        Show(infoText.value(1), QString());
        Show(infoText.value(2), Money(gameSlot->sBlind));
        Show(infoText.value(3), QString());
    } else {
        Show(infoText.value(1), gameSlot->GetGameSpeed2String());
        Show(infoText.value(2), QStringLiteral("%1/%2").arg(Money(gameSlot->sBlind), Money(2.0 * gameSlot->sBlind)));
        Show(infoText.value(3), gameSlot->GetEnti2String());
    }
    open = true;
    emit openedChanged();
}

bool WindowBuyin::IsPerPoint() const {
    return gameSlot && gameSlot->holdemType == HoldemType::Matgo;
}

void WindowBuyin::ShowStake(int stake) {
    enterMoney = stake;
    Show(betText, Money(stake));
}

void WindowBuyin::PressSlider() {
    if (!done || !gameSlot) return;
    ShowStake(BuyinStake(int(SliderValue()), int(SliderMin()), int(SliderMax()), gameSlot->sBlind));
}

void WindowBuyin::PressMin() {
    SetSlider(SliderMin());
    ShowStake(int(SliderMin()));
}

void WindowBuyin::PressMax() {
    SetSlider(SliderMax());
    ShowStake(int(SliderMax()));
}

void WindowBuyin::WheelNotches(int notches) {
    if (!open || !gameSlot || notches == 0) return;
    // With a blind of 100 and a maximum of 7050, one notch up from 7000 gives 7200, clamped to
    // 7050; PressSlider then keeps 7050, since a value at the maximum is not rounded.
    SetSlider(BuyinWheelStep(int(SliderValue()), notches, int(SliderMin()), int(SliderMax()), gameSlot->sBlind));
    PressSlider();
}

void WindowBuyin::PressOK() {
    if (press || !gameSlot) return;
    press = true;
    step = 1;
    if (gameSlot->directRoomNum < 0) {
        Send(writePackets.WRITE_PT_REQ_ROOM_MATCH(0, 0, std::int16_t(gameSlot->holdemType), -1));
        qCInfo(lcRooms) << "PressOK:ROOMMATCHREQ";
    } else {
        DirectEnter(gameSlot->directRoomNum);
        // The room number serves one OK only. After a refusal, the next OK finds -1 and asks for a
        // match.
        gameSlot->directRoomNum = -1;
    }
}

// Sends only the check; the join itself follows in OnPreJoin. Both a chosen room and a matched one
// pass through here.
void WindowBuyin::DirectEnter(int roomnum) {
    qCInfo(lcRooms).noquote() << QStringLiteral("Direct Enter:%1").arg(roomnum);
    Send(writePackets.WRITE_PT_PRE_ROOM_JOIN_CHECK(std::int16_t(roomnum), ToStd(MyInfo::Instance().userID), 0, 0));
}

// Clearing `done` allows the next opening. A failed join also closes through here and so runs
// cancelCallBack, while a successful one changes the scene without it.
void WindowBuyin::PressClose() {
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(false);
    press = false;
    done = false;
    const bool was = open;
    open = false;
    if (was) emit openedChanged();
    if (cancelCallBack) cancelCallBack();
}

void WindowBuyin::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (!open || packetIndex != index) return;
    const auto in = ReadPacket(data);
    if (!in) return;
    switch (Protocol(in->id)) {
        case Protocol::PT_ANS_ROOM_MATCH:
            OnMatch(readPacket.READ_PT_ANS_ROOM_MATCH(in->packet));
            break;
        case Protocol::PT_PRE_ROOM_JOIN_CHECK_RESULT:
            OnPreJoin(readPacket.READ_PT_PRE_ROOM_JOIN_CHECK_RESULT(in->packet));
            break;
        case Protocol::PT_ANS_ROOM_JOIN:
            OnJoin(readPacket.READ_PT_ANS_ROOM_JOIN(in->packet));
            break;
        default:
            break;
    }
}

void WindowBuyin::OnMatch(const S_PT_ANS_ROOM_MATCH& p) {
    // Moving to step 2 below makes a repeated match answer fall out here, so one OK enters one
    // matched room.
    if (step != 1) return;
    if (p.roomindex < 0) {
        Channels::Instance().changeScene(1, true);
        return;
    }
    step = 2;
    DirectEnter(p.roomindex);
    qCInfo(lcRooms).noquote() << QStringLiteral("PT_ANS_ROOM_MATCH:%1").arg(p.roomindex);
}

void WindowBuyin::OnPreJoin(const S_PT_PRE_ROOM_JOIN_CHECK_RESULT& p) {
    // The answer that made a list open this window is not one of ours.
    if (!press) return;
    qCInfo(lcRooms).noquote()
        << QStringLiteral("PRE_ROOM_JOIN_CHECK_REUSULT:%1,%2,%3").arg(p.roomindex).arg(p.result).arg(p.roomdiv);
    // Room index 0 ends the attempt without an alert and frees OK again.
    if (p.roomindex == 0) {
        press = false;
        return;
    }
    if (p.result == 1) {
        // Stored before the join is sent, because OnJoin takes the table money from the slot and
        // not from this window.
        gameSlot->enterMoney = enterMoney;
        qCInfo(lcRooms).noquote() << QStringLiteral("EnterMoney:%1").arg(enterMoney);
        step = 3;
        Send(writePackets.WRITE_PT_REQ_ROOM_JOIN(0, p.roomindex, 0, "", double(enterMoney)));
    } else if (const char* refusal = PreJoinRefusal(p.result, PreJoinAsker::Buyin)) {
        Alert(QString::fromUtf8(refusal));
        press = false;
    }
}

void WindowBuyin::OnJoin(const S_PT_ANS_ROOM_JOIN& p) {
    qCInfo(lcRooms).noquote() << QStringLiteral("ANS_ROOM_JOIN:%1,%2,%3").arg(p.result).arg(p.roomindex).arg(p.roomdiv);
    if (p.result == 1) {
        step = 4;
        // For seat 3, a poker room gets preSlot 13 and leaves `slot` alone; a Matgo room gets slot
        // 3 and preSlot -1 below.
        gameSlot->preSlot = p.slot + 10;
        // From here the slot's money is the stake brought to the table: 7000 held with 3000 staked
        // leaves 3000.
        gameSlot->money = gameSlot->enterMoney;
        gameSlot->roomNum = p.roomindex;
        gameSlot->directRoomNum = -1;
        if (gameSlot->holdemType == HoldemType::Matgo) {
            gameSlot->slot = p.slot;
            gameSlot->preSlot = -1;
        }
        // Comes last, so that the slot is fully written before the scene changes.
        Channels::Instance().changeScene(2, true);
        return;
    }
    gameSlot->directRoomNum = -1;
    Alert(QStringLiteral("방입장에 실패했습니다."));
    PressClose();
    Channels::Instance().changeScene(1, true);
}

}  // namespace cardroom
