// The seat's reservation button, its marks, chat balloon, history link and voice.
#include "poker/cards/CardSprites.h"
#include "poker/seat/LnAway.h"
#include "poker/seat/PlayerCtrl.h"
#include "poker/side/AddChips.h"
#include "poker/side/ChatCtrl.h"
#include "shell/net/Channels.h"
#include "shell/packs/AvatarSex.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ShellHooks.h"
#include "shell/startup/GameSetting.h"
#include "shell/state/GameSlot.h"

#include <QLoggingCategory>
#include <QUrl>
#include <cstdint>

Q_DECLARE_LOGGING_CATEGORY(lcSeat)

namespace cardroom {

namespace {
// Arrives in SitReserved in place of a player name and selects the refused look instead of a name
// label.
const QString kRefused = QStringLiteral("-not-");
}  // namespace

// Clip names without "mm_" pass through unchanged. Half-pot and die calls first fold into the
// raise and fold clips, then the prefix changes for a female voice: "mm_half" gives "mm_raise" or
// "mw_raise", "mm_die" gives "mm_fold" or "mw_fold".
QString SeatVoiceClip(const QString& aname, bool female) {
    if (!aname.contains(QStringLiteral("mm_"))) return aname;
    QString name = aname;
    if (name.contains(QStringLiteral("mm_half")))
        name = QStringLiteral("mm_raise");
    else if (name.contains(QStringLiteral("mm_die")))
        name = QStringLiteral("mm_fold");
    if (female) name.replace(QStringLiteral("mm_"), QStringLiteral("mw_"));
    return name;
}

// The groups under reservedRoot are found by position: child 0 holds the reserve button, child 1
// the reserved name. Reordering them in the scene swaps what the methods below show and hide.
QQuickItem* PlayerCtrl::ReserveGroup() const {
    return reservedRoot && !reservedRoot->childItems().isEmpty() ? reservedRoot->childItems().at(0) : nullptr;
}

QQuickItem* PlayerCtrl::ReservedNameGroup() const {
    return reservedRoot && reservedRoot->childItems().size() > 1 ? reservedRoot->childItems().at(1) : nullptr;
}

// A request to show the button is ignored while the seat has a user name; hiding it works for an
// occupied seat too.
void PlayerCtrl::SitVisible(bool v) {
    if (v && !GetUserName().isEmpty()) return;
    SetShown(reserveButton, v);
}

void PlayerCtrl::SitReserved(const QString& name) {
    if (!loadDone) return;
    if (name == kRefused) {
        SetShown(ReservedNameGroup(), false);
        SitReservedPermit(false);
    } else {
        SetText(reservedText, name + QStringLiteral(" 예약"));
        SetShown(ReservedNameGroup(), true);
        SetShown(ReserveGroup(), false);
    }
    // Both outcomes leave the button disabled; ResetSitReserved enables it again.
    if (reserveButton) reserveButton->setEnabled(false);
}

void PlayerCtrl::ResetSitReserved() {
    if (!loadDone) return;
    SetShown(reservedRoot, true);
    // With ready set, only the root is shown again; the name, the cross and the button keep their
    // state.
    if (ready) return;
    SetText(reservedText, QString());
    SitReservedPermit(true);
    SetShown(ReservedNameGroup(), false);
    if (reserveButton) reserveButton->setEnabled(true);
}

void PlayerCtrl::SitReservedPermit(bool ok) {
    SetShown(ReserveGroup(), true);
    if (reserveButton) reserveButton->setEnabled(ok);
    SetShown(Child(u"ReservedButton/1/Button/x"), !ok);
}

void PlayerCtrl::OffReservedButton() {
    if (!loadDone) return;
    SetShown(ReserveGroup(), false);
    SetShown(ReservedNameGroup(), false);
}

void PlayerCtrl::PressSitReserved() {
    if (!loadDone) return;
    if (LnAway::ON) {
        Alert(QStringLiteral("자리비움 중에는 이동 할 수 없습니다."));
        return;
    }
    if (AddChips::IsIng()) {
        Alert(QStringLiteral("머니추가 중에는 자리이동 불가."));
        return;
    }
    // sitting stays set from a press until SitGuard clears it, so repeated clicks send one
    // request.
    if (sitting || !gameSlot || gameSlot->tournaMent) return;
    sitting = true;
    // With preSlot set, it goes out with this seat's index unchanged. While preSlot is negative,
    // the player's own slot is sent and the index goes through GetConvertSlot first, which
    // requires a ready slot below SeatCount.
    int mySlot = gameSlot->preSlot;
    int seat = index;
    if (gameSlot->preSlot < 0) {
        if (!gameSlot->ready || gameSlot->slot >= SeatCount()) {
            // Each early return after sitting is set must clear it, because SitGuard has not been
            // started yet and later presses would be ignored.
            sitting = false;
            return;
        }
        mySlot = gameSlot->slot;
        seat = gameSlot->GetConvertSlot(index);
    }
    if (seat >= SeatCount()) {
        sitting = false;
        return;
    }
    Channels::Instance().send(
        QString::fromStdString(writePackets.WRITE_PT_HM_REQ_SIT_RESERVE(std::int16_t(mySlot), std::int16_t(seat))),
        packetIndex);
    FrameClock::Instance().Start(&guardOwner_, SitGuard());
    qCInfo(lcSeat).noquote() << "PressSitReserved 내슬롯:" << mySlot << " 자리번호:" << seat << " 인덱스:" << index;
    // Makes AddChips::WindowOpen refuse until the next game reset, the counterpart of the IsIng
    // check above.
    AddChips::SetReserved();
}

// Releases the press lock by time alone, whatever the server answers.
Routine PlayerCtrl::SitGuard() {
    co_await Seconds{kSitGuardSeconds};
    sitting = false;
}

void PlayerCtrl::SetSitAway(bool v) {
    SetShown(awayPanel, v);
}

void PlayerCtrl::SetExitMark(bool exit) {
    if (loadDone) SetShown(exitMark, exit);
}

void PlayerCtrl::OnAwayToggle() {
    // Missing settings count as the pre-fold button being in use.
    const bool preFold = !GameSetting::Instance || !GameSetting::Instance->notUsePreFoldButton;
    if (preFold && loadDone && awayToggle) awayToggle->setVisible(true);
}

void PlayerCtrl::SetChatText(const QString& str) {
    if (!loadDone) return;
    SetText(Child(u"Malpoong/Text"), str);
    SetShown(chatMalpoong, true);
    chatStr = str;
    // Restarting the timer gives a new message its full time even when it replaces one still on
    // show.
    chatTimer = 0;
}

void PlayerCtrl::PressHistory() {
    // Encoding keeps characters such as "&" inside the query value: "a&b" becomes "a%26b".
    // QUrl::fromEncoded then takes the escapes as they are instead of encoding them twice.
    const QByteArray name = QUrl::toPercentEncoding(GetUserName());
    const QUrl url =
        QUrl::fromEncoded(Channels::Instance()
                              .makeURL(QStringLiteral("UserHistory.aspx?user_name=") + QString::fromLatin1(name))
                              .toUtf8());
    if (ShellHooks::Instance().openUrl) ShellHooks::Instance().openUrl(url);
}

void PlayerCtrl::SoundOutput(const QString& aname) {
    if (!loadDone) return;
    const AvatarSex* sex = AvatarSex::Instance;
    // Without the avatar pack, or for an avatar it does not know, the male clip is played.
    const bool female = sex && sex->IsExist(avatar) && sex->GetSex(avatar) == 1;
    PlayPackSound(QStringLiteral("Sounds"), SeatVoiceClip(aname, female));
}

void PlayerCtrl::Update(double dt) {
    if (!loadDone || !gameSlot) return;
    if (gameSlot->GetRealSlot(gameSlot->slot) == index && cards.die && exitMark && exitMark->isVisible()) {
        Channels::Instance().send(QString::fromStdString(writePackets.WRITE_PT_EXIT_PLAYER_NOTIFY(
                                      std::int16_t(gameSlot->slot), std::int16_t(1))),
                                  packetIndex);
        // Hiding the mark also ends the condition above, so the exit notice goes out once and not
        // on every frame.
        exitMark->setVisible(false);
    }
    // The balloon's time runs only while table chat is on; with chat off, the text and the elapsed
    // time are kept.
    if (ChatCtrl::chat && !chatStr.isEmpty()) {
        chatTimer += dt;
        if (chatTimer >= kChatSeconds) {
            chatStr.clear();
            SetShown(chatMalpoong, false);
        }
    }
}

}  // namespace cardroom
