/*
 * Passes the table's calls on to the tournament and Sit&Go panels, which are found by child name.
 * Plain panels are only shown, hidden or given a text; the break, ranking and re-buy-in panels are
 * objects of their own, fetched in Awake and bound to a channel in Create. A ranking asked for
 * before Create waits in `pendingRanking`.
 */
#include "poker/overlay/LnBlindUp.h"

#include "poker/overlay/HmTourBreakTime.h"
#include "poker/overlay/HmTourReBuyin.h"
#include "poker/overlay/HmTourRealTimeRanking.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

#include <utility>

namespace cardroom {

void LnBlindUp::Awake() {
    breakTime = Require<HmTourBreakTime>(u"TournaBreakTime");
    realTimeRanking = Require<HmTourRealTimeRanking>(u"TournaRealtimeRanking");
    rebuyin = Require<HmTourReBuyin>(u"TournaRebuyin");
    // Lists the paths that the methods below look up; the results are not kept, as those methods
    // search by name each time.
    for (QStringView name :
         {u"Tournablindup", u"TournaWait", u"WaitFinish", u"WaitFinish/Text", u"ExitRanking", u"Winner", u"Winner/Text",
          u"Ready", u"WinnerSitAndGo", u"WinnerSitAndGo/Text", u"ExitSitAndGo"})
        Require(name);
}

void LnBlindUp::Create(int index_) {
    index = index_;
    if (breakTime) breakTime->Create(index);
    if (realTimeRanking) realTimeRanking->Create(index);
    if (rebuyin) rebuyin->Create(index);
    created = true;
    // The receivers are bound by now, so the ranking sends on this channel. The stored value is
    // emptied before the call, so a second Create does not open it again.
    if (pendingRanking) OpenRealTimeRanking(*std::exchange(pendingRanking, std::nullopt));
}

void LnBlindUp::Show(QStringView name, bool shown) {
    if (QQuickItem* item = Child(name)) item->setVisible(shown);
}

void LnBlindUp::SetChildText(QStringView path, const QString& t) {
    if (QQuickItem* item = Child(path)) SetText(item, t);
}

void LnBlindUp::BlindUp() {
    QQuickItem* notice = Child(u"Tournablindup");
    // The notice's own visibility keeps a second call from starting another timer.
    if (!notice || notice->isVisible()) return;
    notice->setVisible(true);
    StartRoutine(BlindUpStep());
}

Routine LnBlindUp::BlindUpStep() {
    co_await Seconds{kBlindUpSeconds};
    TournablindupClose();
}

void LnBlindUp::TournablindupClose() {
    Show(u"Tournablindup", false);
}

void LnBlindUp::TournaWaitOpen() {
    Show(u"TournaWait", true);
}

void LnBlindUp::TournaWaitClose() {
    Show(u"TournaWait", false);
}

void LnBlindUp::TournaWaitFinishOpen() {
    Show(u"WaitFinish", true);
}

void LnBlindUp::TournaWaitFinishClose() {
    Show(u"WaitFinish", false);
}

void LnBlindUp::TournaWaitFinishText(const QString& t) {
    SetChildText(u"WaitFinish/Text", t);
}

void LnBlindUp::TournaLoseOpen() {
    Show(u"ExitRanking", true);
}

void LnBlindUp::TournaWinnerOpen(const QString& t) {
    Show(u"Winner", true);
    SetChildText(u"Winner/Text", t);
}

void LnBlindUp::TournaReadyOpen(int) {
    Show(u"Ready", true);
}

Routine LnBlindUp::SitAndGoWinnerOpen(double reward) {
    Show(u"WinnerSitAndGo", true);
    SetChildText(u"WinnerSitAndGo/Text", QStringLiteral("PRICE ") + MyInfo::GetMoneyString(reward));
    // Nothing follows the wait; it only delays a caller that awaits this routine.
    co_await Seconds{kSitAndGoWinnerSeconds};
}

void LnBlindUp::SitAndGoLoserOpen() {
    Show(u"ExitSitAndGo", true);
}

void LnBlindUp::BreakTimeOpen() {
    if (breakTime) breakTime->WindowOpen();
}

void LnBlindUp::OpenRealTimeRanking(int seq) {
    // The menu opens the ranking as the table starts, before the table binds
    // the overlay: it then opens on the table's own channel once bound.
    if (!created) {
        // A later request replaces an earlier one; 0 is kept as well, since the optional marks
        // presence, not value.
        pendingRanking = seq;
        return;
    }
    if (realTimeRanking) realTimeRanking->WindowOpen(seq);
}

void LnBlindUp::OpenRebuyin() {
    if (rebuyin) rebuyin->WindowOpen();
}

}  // namespace cardroom
