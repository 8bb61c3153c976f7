/*
 * Shows the table's questions one at a time and sends back one answer for each. Open makes a panel
 * the current `root`, records its type in `active` and starts the clock, or holds it until the
 * table is at rest. A press, or Update when the time is up, goes through Answer or
 * PressSelectRematch, which close the question before they send. The waiting panels and the shake
 * display are tracked apart from `root`, so they can be up beside a question.
 */
#include "gostop/dialogs/KMessageBox.h"

#include "gostop/dialogs/CardFaces.h"
#include "gostop/effects/KSoundMgr.h"
#include "gostop/rules/MatgoCard.h"
#include "gostop/table/TableViews.h"
#include "poker/timer/BaTimer.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>
#include <QMetaEnum>

Q_LOGGING_CATEGORY(lcMessageBox, "gostop.dialogs")

namespace cardroom {

namespace {

QString TypeName(int type) {
    // valueToKey gives null for a number the enum lacks; the log then shows the bare number.
    const char* key = QMetaEnum::fromType<KMessageBox::DlgBox>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

void ShowCard(QQuickItem* panel, const QString& path, int cardnum) {
    if (!panel) return;
    if (QObject* card = FindByPath(panel, path)) SetPicture(card, CardFaceUrl(cardnum));
}
}  // namespace

KMessageBox::~KMessageBox() = default;

void KMessageBox::Awake() {
    timer = Require<BaTimer>(u"Timer");
    if (timer) timer->SetTotalTime(kAnswerSeconds);
    panels_.chongtong = Require(u"ChongTong/Panel");
    panels_.selectPae = Require(u"SelectPae/Panel");
    panels_.selectGukjin = Require(u"SelectGukjin/Panel");
    panels_.selectGoStop = Require(u"SelectGoStop/Panel");
    panels_.selectShake = Require(u"SelectShake/Panel");
    panels_.shakeDone = Require(u"ShakeDone/Panel");
    panels_.rematch = Require(u"SelectRematch/Panel");
    panels_.selectOut = Require(u"SelectOut/Panel");
    panels_.waiting = {Require(u"ChongTongWaiting/Panel"), Require(u"SelectPaeWaiting/Panel"),
                       Require(u"SelectGukjinWaiting/Panel"), Require(u"SelectGoStopWaiting/Panel"),
                       Require(u"SelectShakeWaiting/Panel")};
    // Everything starts hidden, whatever the scene file left visible; the null checks let a scene
    // without some of the panels still run.
    for (QQuickItem* p : {panels_.chongtong, panels_.selectPae, panels_.selectGukjin, panels_.selectGoStop,
                          panels_.selectShake, panels_.shakeDone, panels_.rematch, panels_.selectOut})
        if (p) p->setVisible(false);
    for (QQuickItem* p : panels_.waiting)
        if (p) p->setVisible(false);
}

void KMessageBox::SetActive(DlgBox type) {
    if (active == type) return;
    active = type;
    emit activeChanged();
}

bool KMessageBox::Open(QQuickItem* panel, DlgBox type, bool clock) {
    // With no panel nothing changes: a question already open stays, and so does its clock.
    if (!panel) return false;
    // A new question replaces the one still open.
    if (root && root != panel) root->setVisible(false);
    // The old question's clock must not run on into the new one, where its end would answer a
    // question just asked. A question opened without `clock` is left with no time limit.
    if (timer) timer->StopTimer();
    clockPending_ = false;
    root = panel;
    root->setVisible(true);
    SetActive(type);
    if (clock) StartClock();
    return true;
}

// Called by Open and then again by Update for as long as the start is pending, so the clock begins
// on the first update that finds the table at rest.
void KMessageBox::StartClock() {
    // A question asked while cards still fly or a banner is up gets its whole
    // time once the player can read it and act.
    clockPending_ = !GostopTableAtRest();
    if (!clockPending_ && timer) timer->StartTimer();
}

void KMessageBox::WindowOpenSelect(int type, const QString& data) {
    qCInfo(lcMessageBox).noquote() << "WindowOpenSelect:" << TypeName(type) + QLatin1Char(' ') + data;
    switch (DlgBox(type)) {
        case DlgBox::Chongtong: {
            bool ok = false;
            const int month = data.trimmed().toInt(&ok);
            // Months count from 0 and have four cards in a row: month 2 shows cards 8 to 11, and
            // month 11 ends at 47.
            if (!ok || month < 0 || month > 11) {
                qCInfo(lcMessageBox) << "Chongtong: month out of range" << data;
                return;
            }
            for (int i = 0; i < 4; ++i)
                ShowCard(panels_.chongtong, QStringLiteral("Cards/%1").arg(i + 1), 4 * month + i);
            Open(panels_.chongtong, DlgBox::Chongtong, true);
            break;
        }
        case DlgBox::SelectPae: {
            const auto cards = ParseCards(data, 3);
            // Bad data returns before Open, so the question on screen and its clock go on
            // untouched and no sound plays.
            if (!cards) {
                qCInfo(lcMessageBox) << "SelectPae: bad cards" << data;
                return;
            }
            ShowCard(panels_.selectPae, QStringLiteral("Cards/1"), (*cards)[0]);
            ShowCard(panels_.selectPae, QStringLiteral("Cards/2"), (*cards)[1]);
            ShowCard(panels_.selectPae, QStringLiteral("My"), (*cards)[2]);
            Open(panels_.selectPae, DlgBox::SelectPae, true);
            break;
        }
        case DlgBox::SelectGukjin:
            ShowCard(panels_.selectGukjin, QStringLiteral("Gukjin"), Matgo::kGukjinCard);
            Open(panels_.selectGukjin, DlgBox::SelectGukjin, true);
            break;
        case DlgBox::SelectGoStop:
            if (panels_.selectGoStop)
                if (QObject* count = FindByPath(panels_.selectGoStop, u"TextCount"))
                    SetText(count, data.trimmed() + QStringLiteral("점"));
            Open(panels_.selectGoStop, DlgBox::SelectGoStop, true);
            break;
        case DlgBox::SelectShake: {
            const auto cards = ParseCards(data, 3);
            if (!cards) {
                qCInfo(lcMessageBox) << "SelectShake: bad cards" << data;
                return;
            }
            for (int i = 0; i < 3; ++i)
                ShowCard(panels_.selectShake, QStringLiteral("Cards/%1").arg(i + 1), (*cards)[i]);
            Open(panels_.selectShake, DlgBox::SelectShake, true);
            break;
        }
        case DlgBox::ShakeDone: {
            const auto cards = ParseCards(data, 3);
            if (!cards) {
                qCInfo(lcMessageBox) << "ShakeDone: bad cards" << data;
                return;
            }
            // A second shake stops the first one's routine; otherwise the earlier wait would end
            // first and hide the panel too soon for the new cards.
            if (shakeRoutine_) StopRoutine(shakeRoutine_);
            shakeRoutine_ = StartRoutine(ShakeDoneStep(*cards));
            break;
        }
        case DlgBox::Rematch:
            WindowOpenRematch();
            break;
        case DlgBox::SelectOut:
            Open(panels_.selectOut, DlgBox::SelectOut, false);
            break;
        case DlgBox::GAlert:
            if (GAlertBox* alert = GAlertBox::Instance()) alert->WindowAlertOpen(data);
            break;
        default:
            break;
    }
    // Reached by every type that did not return on bad data, including numbers that no case
    // handles.
    WithSound([](KSoundMgr& s) { s.SoundOutput2(0); });
}

Routine KMessageBox::ShakeDoneStep(QList<int> cards) {
    // A guarded pointer, because the panel may be destroyed during the wait below.
    QPointer<QQuickItem> panel = panels_.shakeDone;
    if (!panel) co_return;
    for (int i = 0; i < 3; ++i) ShowCard(panel, QStringLiteral("Cards/%1").arg(i + 1), cards[i]);
    panel->setVisible(true);
    WithSound([](KSoundMgr& s) { s.OutputShake(); });
    co_await Seconds{kShakeShownSeconds};
    // Only the shake goes: a question that opened meanwhile stays open.
    if (panel) panel->setVisible(false);
    shakeRoutine_ = 0;
}

void KMessageBox::WindowOpenWaiting(int cmd) {
    int index = -1;
    // Two ranges share the five panels: 3 and 8 both give index 2. Any other number keeps the
    // index at -1 and shows the last waiting panel again, if there was one.
    if (cmd >= 1 && cmd <= 5) index = cmd - 1;
    if (cmd >= 6 && cmd <= 10) index = cmd - 6;
    if (index >= 0) {
        if (waitingRoot && waitingRoot != panels_.waiting[index]) waitingRoot->setVisible(false);
        waitingRoot = panels_.waiting[index];
    }
    if (waitingRoot) waitingRoot->setVisible(true);
    WithSound([](KSoundMgr& s) { s.SoundOutput2(0); });
}

void KMessageBox::WindowCloseWaiting() {
    if (waitingRoot) waitingRoot->setVisible(false);
}

void KMessageBox::WindowOpenRematch() {
    Open(panels_.rematch, DlgBox::Rematch, true);
}

// Setting `active` to None is what makes a late press do nothing, since each answer first compares
// its type with it. `root` keeps pointing at the hidden panel until the next Open.
void KMessageBox::WindowClose() {
    clockPending_ = false;
    if (timer) timer->StopTimer();
    if (root) root->setVisible(false);
    SetActive(DlgBox::None);
}

void KMessageBox::Update(double) {
    if (clockPending_ && active != DlgBox::None) StartClock();
    if (!timer || !timer->IsDone()) return;
    // Out of time, the question is answered for the player. These numbers are already the ones
    // sent, counted from 1, so 2 equals a press with `w` 1.
    switch (active) {
        case DlgBox::Chongtong:
            Answer(active, 2);
            break;
        case DlgBox::SelectPae:
            Answer(active, 1);
            break;
        case DlgBox::SelectGukjin:
            Answer(active, 1);
            break;
        case DlgBox::SelectGoStop:
            Answer(active, 2);
            break;
        case DlgBox::SelectShake:
            Answer(active, 1);
            break;
        case DlgBox::Rematch:
            // PressSelectRematch adds 1, so the message carries kRematchTimeOut itself.
            PressSelectRematch(kRematchTimeOut - 1);
            break;
        default:
            // No timed answer exists for this state, so the clock is stopped rather than found
            // done at each update.
            timer->StopTimer();
            break;
    }
}

// The component's own game slot goes first; without one the seat comes from the shared link, which
// gives -1 when it has no table state.
int KMessageBox::Seat() const {
    return gameSlot ? gameSlot->slot : GostopSeat();
}

void KMessageBox::Answer(DlgBox type, int select) {
    if (active != type) return;
    // Closing comes first, so a question opened as a result of the send is not hidden again.
    // `type` is a copy and keeps its value when `active` is reset.
    WindowClose();
    GostopSend(QString::fromStdString(writeProtocol.WRITE_PT_MATGO_SELECT_MSG_RET(Seat(), int(type), select)));
}

void KMessageBox::PressChongTongOK(int w) {
    // The buttons count from 0 and the answer from 1, here and in the presses below.
    Answer(DlgBox::Chongtong, w + 1);
}
void KMessageBox::PressSelectPae(int idx) {
    Answer(DlgBox::SelectPae, idx + 1);
}
void KMessageBox::PressSelectGukjin(int w) {
    Answer(DlgBox::SelectGukjin, w + 1);
}
void KMessageBox::PressSelectShake(int w) {
    Answer(DlgBox::SelectShake, w + 1);
}
void KMessageBox::PressSelectGoStop(int w) {
    Answer(DlgBox::SelectGoStop, w + 1);
}
void KMessageBox::PressSelectSelectOut(int w) {
    Answer(DlgBox::SelectOut, w + 1);
}

// A rematch is answered with the game-finish message instead of the select one, so it repeats
// Answer's check and its order of close, then send.
void KMessageBox::PressSelectRematch(int w) {
    if (active != DlgBox::Rematch) return;
    WindowClose();
    GostopSend(QString::fromStdString(writeProtocol.WRITE_PT_MATGO_GAME_FINISH(Seat(), w + 1)));
}

}  // namespace cardroom
