/*
 * Shows a timed re-buy-in offer and turns the player's choice into packets. WindowOpen starts the
 * countdown; PressGo sends the request, and the answer either sends the player back into the room
 * through GoOpen or shows an alert and leaves after a delay. Letting the time run out ends in
 * PressOut, just like declining. The slot's `tournaMent` flag carries the outcome: GoOpen sets it
 * and PressOut clears it.
 */
#include "poker/overlay/HmTourReBuyin.h"

#include "engine/ItemPath.h"
#include "poker/TableChannel.h"
#include "protocol/Protocol.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"

#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcRebuyin, "rebuyin")

namespace {
// Values of the answer's `slot` field; a value not listed here gets the general refusal text.
enum RebuyinAnswer { kTooLate = -2, kNoMoney = -1, kAccepted = 1 };
}

void HmTourReBuyin::Create(int index_) {
    index = index_;
    gameSlot = TableGameSlot(index);
}

void HmTourReBuyin::SetPanel(bool shown) {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(shown);
}

bool HmTourReBuyin::IsOpen() const {
    QQuickItem* p = FirstChild(this);
    return p && p->isVisible();
}

void HmTourReBuyin::StopCountdown() {
    if (timeCoro) StopRoutine(timeCoro);
    timeCoro = 0;
}

void HmTourReBuyin::WindowOpen() {
    if (!gameSlot) return;
    SetPanel(true);
    if (panelRoot) panelRoot->setVisible(true);
    gameSlot->reBuyInEnable = false;
    // The offer counts as used, taken or not.
    gameSlot->reBuyInCounter += 1;
    check = true;
    press = false;
    // A leave still waiting from an earlier refusal would close this new offer.
    if (outLater) StopRoutine(outLater);
    StopCountdown();
    timeCoro = StartRoutine(Countdown());
}

Routine HmTourReBuyin::Countdown() {
    QQuickItem* time = panelRoot ? qobject_cast<QQuickItem*>(FindByPath(panelRoot, u"Text/TextTime")) : nullptr;
    // Counts from 5 to 0 inclusive, six steps of one second each.
    for (int s = kCountdown; s >= 0; --s) {
        if (time) SetText(time, QString::number(s) + QStringLiteral("초"));
        co_await Seconds{1};
    }
    // Cleared first, so that StopCountdown inside PressOut does not stop the routine that is
    // running it.
    timeCoro = 0;
    PressOut();
}

void HmTourReBuyin::Update(double) {
    if (!IsOpen() || !remainCounter || !gameSlot) return;
    // WindowOpen has already counted this offer: with the counter at 1, 3 - 1 shows 2.
    SetText(remainCounter, QStringLiteral("남은횟수 %1회").arg(kMaxReBuyIns - gameSlot->reBuyInCounter));
}

// `press` lets one request out per offer. The countdown runs on until an answer stops it.
void HmTourReBuyin::PressGo() {
    if (press) return;
    press = true;
    SetPanel(false);
    TableSend(index, QString::fromStdString(writePackets.WRITE_PT_HM_TOUR_REBUYIN_REQ(0, "", 0)));
    qCInfo(lcRebuyin) << "Rebuyin_REQ:0";
}

void HmTourReBuyin::GoOpen() {
    SetPanel(false);
    if (gameSlot) gameSlot->tournaMent = true;
    TableSend(index, QString::fromStdString(writePackets.WRITE_PT_HM_TOUR_ROOM_IN(0, 0, 0)));
}

void HmTourReBuyin::PressOut() {
    StopCountdown();
    SetPanel(false);
    if (gameSlot) gameSlot->tournaMent = false;
}

Routine HmTourReBuyin::OutLater() {
    co_await Seconds{kRefusalSeconds};
    outLater = 0;
    PressOut();
}

void HmTourReBuyin::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index || !gameSlot) return;
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json) return;
    switch (Protocol(int(json->Number("protocol").value_or(0)))) {
        case Protocol::PT_HM_TOUR_REBUYIN_ANS: {
            const auto p = readPacket.READ_PT_HM_TOUR_REBUYIN_ANS(*json);
            StopCountdown();
            if (p.slot == kAccepted) return GoOpen();
            const QString text = p.slot == kTooLate ? QStringLiteral("리바인 마감시간이 지났습니다.")
                                 : p.slot == kNoMoney ? QStringLiteral("보유금이 부족하여 리바인 할수 없습니다.")
                                                      : QStringLiteral("리바인 신청할 수 없습니다.");
            if (GAlertBox* box = GAlertBox::Instance()) box->WindowAlertOpen(text);
            if (outLater) StopRoutine(outLater);
            outLater = StartRoutine(OutLater());
            break;
        }
        case Protocol::PT_HM_TOUR_REBUYIN_REQ:
            // Only marks a re-buy-in as possible; WindowOpen clears the mark when the offer is
            // shown.
            gameSlot->reBuyInEnable = true;
            break;
        default:
            break;
    }
}

}  // namespace cardroom
