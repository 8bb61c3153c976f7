/*
 * Runs a tournament table's break panel from server packets. An announcement starts a one-second
 * countdown with the panel still hidden; WindowOpen shows it later, and an end packet closes it
 * after a short message. `startTime` ties these steps together: it is true from the announcement
 * until EndBreak has finished, and WindowOpen does nothing without it.
 */
#include "poker/overlay/HmTourBreakTime.h"

#include "engine/ItemPath.h"
#include "poker/TableChannel.h"
#include "protocol/Protocol.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"

namespace cardroom {

namespace {
enum BreakFlag { kAnnounce = 0, kEnd = 1, kShowPlain = 2 };
}

void HmTourBreakTime::Create(int index_) {
    index = index_;
    gameSlot = TableGameSlot(index);
}

void HmTourBreakTime::SetPanel(bool shown) {
    if (QQuickItem* p = FirstChild(this)) p->setVisible(shown);
}

void HmTourBreakTime::SetBreakTimeOn(bool v) {
    if (breakTimeOn == v) return;
    breakTimeOn = v;
    emit breakTimeOnChanged();
}

// Puts back what other steps changed: EndBreak overwrites the caption, and a plain-panel packet
// hides the time.
void HmTourBreakTime::WindowOpen() {
    if (!startTime) return;
    if (reStartText) SetText(reStartText, QStringLiteral("BREAK TIME"));
    for (QQuickItem* t : {minText.data(), secText.data(), dotText.data()})
        if (t) t->setVisible(true);
    if (dotText) SetText(dotText, QStringLiteral(":"));
    SetPanel(true);
}

// Borrows a minute when the seconds run out: 4:00 becomes 3:59. At 0:00 it stays there, while the
// timer runs on until EndBreak cancels it.
void HmTourBreakTime::SubTime() {
    if (min == 0 && sec == 0) return;
    if (--sec < 0) {
        sec = 59;
        --min;
    }
    if (minText) SetText(minText, QStringLiteral("0") + QString::number(min));
    if (secText) SetText(secText, sec < 10 ? QStringLiteral("0") + QString::number(sec) : QString::number(sec));
}

Routine HmTourBreakTime::EndBreak() {
    if (reStartText) SetText(reStartText, QStringLiteral("게임이 시작 됩니다."));
    co_await Seconds{kEndSeconds};
    SetPanel(false);
    if (ticker) FrameClock::Instance().CancelTimer(ticker);
    ticker = 0;
    startTime = false;
    SetBreakTimeOn(false);
}

void HmTourBreakTime::ReadPacketUpdate(const QString& data, int packetIndex) {
    if (packetIndex != index || !gameSlot || !gameSlot->tournaMent) return;
    const auto json = JsonObject::Parse(data.toStdString());
    if (!json || Protocol(int(json->Number("protocol").value_or(0))) != Protocol::PT_HM_TOUR_BREAK_TIME) return;
    const auto p = readPacket.READ_PT_HM_TOUR_BREAK_TIME(*json);
    switch (p.flag) {
        case kAnnounce:
            // A repeated announcement must not restart the count or add a second timer.
            if (startTime) return;
            // Every break counts down from the start, not from where the last one stopped.
            min = kStartMin;
            sec = kStartSec;
            if (ending) StopRoutine(ending);
            // Steps at once so that the texts are filled before the first timer tick: they read 04
            // and 58.
            SubTime();
            ticker = Every(1, [this] { SubTime(); });
            startTime = true;
            SetBreakTimeOn(true);
            SetPanel(false);
            break;
        case kEnd:
            if (ending) StopRoutine(ending);
            ending = StartRoutine(EndBreak());
            break;
        case kShowPlain:
            for (QQuickItem* t : {minText.data(), secText.data(), dotText.data()})
                if (t) t->setVisible(false);
            SetPanel(true);
            break;
        default:
            break;
    }
}

}  // namespace cardroom
