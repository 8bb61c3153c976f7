/*
 * Runs the menu strip of one table: it turns toggle presses into settings and packets, and the
 * room's packets into captions, seat marks and leaving. Create finds the scene items, wires the
 * toggles and opens the menu; until then, and again after GameReset, ReadPacketUpdate drops what
 * arrives. A press on the exit toggle only tells the server, and the stay ends when a result
 * packet comes back or when a tournament exit has run its course. Packet and toggle handling run
 * inside Guarded, so an exception is logged and does not reach the caller.
 */
#include "poker/menu/MainMenu.h"

#include "poker/TableChannel.h"
#include "poker/menu/MenuCaption.h"
#include "poker/menu/MenuRoles.h"
#include "poker/seat/BasePlayer.h"
#include "protocol/Protocol.h"
#include "shell/packs/AudioSource.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/CheckButton.h"

#include <QLoggingCategory>
#include <exception>

namespace cardroom {

Q_LOGGING_CATEGORY(lcMenu, "menu")

namespace {
// Looks at direct children only and takes the first CheckButton; a toggle nested deeper is not
// found.
CheckButton* ToggleOf(const QQuickItem* button) {
    if (!button) return nullptr;
    for (QQuickItem* c : button->childItems())
        if (auto* t = qobject_cast<CheckButton*>(c)) return t;
    return nullptr;
}
}  // namespace

// A template can be defined in this file because it is private and used only here. What a step did
// before it threw is not rolled back.
template <class F>
void MainMenu::Guarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        TableWriteLog(QString::fromUtf8(e.what()));
    } catch (...) {
        TableWriteLog(QStringLiteral("MainMenu: unknown failure"));
    }
}

QQuickItem* MainMenu::RightButton(const QString& name) const {
    return Child(QString(subRoot + QStringLiteral("Right/") + name));
}

CheckButton* MainMenu::SoundToggle() const {
    return ToggleOf(soundButton);
}

CheckButton* MainMenu::ExitToggle() const {
    return ToggleOf(exitButton);
}

void MainMenu::SetOpen(bool v) {
    if (open == v) return;
    open = v;
    emit openChanged();
}

void MainMenu::Create(int index_, const QList<BasePlayer*>& playerctrl, TableOverlay* blindup) {
    gameSlot = TableGameSlot(index_);
    index = index_;
    playerCtrl.clear();
    for (BasePlayer* p : playerctrl) playerCtrl.append(p);
    blindUp = blindup;
    // The overlay interface alone cannot tell whether its object still lives, so the same object
    // is also watched as a QObject. If it is not one, this stays null and Overlay() gives null
    // even though blindUp is set.
    blindUpObject = blindup ? dynamic_cast<QObject*>(blindup) : nullptr;
    exit = 0;

    // Must be set before the RightButton calls below, which put it in front of their path:
    // "ButtonSound" becomes "Right/ButtonSound", or "SubMenus/Right/ButtonSound" with sub-menus.
    subRoot = useSubMenus ? QStringLiteral("SubMenus/") : QString();
    tournaMark = Child(u"Tournamark");
    roomInfo = Child(u"RoomInfo");
    roomText = Child(u"RoomInfo/Text");
    addChipButton = RightButton(QStringLiteral("ButtonAddMoney"));
    soundButton = RightButton(QStringLiteral("ButtonSound"));
    exitButton = RightButton(QStringLiteral("ButtonExit"));
    exitButtonText = RightButton(QStringLiteral("ButtonExit/Text"));
    if (CheckButton* t = SoundToggle()) t->pressCallBack = [this](bool on) { PressSound(on); };
    if (CheckButton* t = ExitToggle()) t->pressCallBack = [this](bool on) { PressExit(on); };
    if (tournaMark) tournaMark->setVisible(false);

    if (gameSlot) {
        if (gameSlot->tournaMent) {
            if (roomInfo) roomInfo->setVisible(false);
            if (tournaMark) tournaMark->setVisible(true);
            if (addChipButton) addChipButton->setVisible(false);
            if (TableOverlay* o = Overlay()) o->OpenRealTimeRanking(gameSlot->tournaSeq);
        } else if (gameSlot->sitAndGo >= 1 && addChipButton) {
            addChipButton->setVisible(false);
        }
        if (roomText)
            SetText(roomText, RoomCaption(*gameSlot, MyInfo::Instance().roomName, ProjectInfo::Instance().isPublic));
    }

    EnvInfo& env = MyInfo::envInfo();
    env.SoundOpen();
    const bool soundOn = env.sound == 1;
    if (CheckButton* t = SoundToggle()) {
        t->isOn = soundOn;
        t->UpdateUI(false);
    }
    // Setting the toggle does not touch the volume; this call brings the audio sources to the
    // loaded setting. It does nothing without a game slot.
    PressSound(soundOn);
    // Comes last because an open menu accepts packets, and their handlers use the seats, texts and
    // slot set above.
    SetOpen(true);
}

void MainMenu::PressSound(bool on) {
    Guarded([&] {
        if (!gameSlot) return;
        SetSoundVolume(on ? 1.0f : 0.0f);
        EnvInfo& env = MyInfo::envInfo();
        env.sound = on ? 1 : 0;
        env.SoundSave();
    });
}

void MainMenu::SetSoundVolume(float v) {
    Guarded([&] {
        // Reaches only the sources that exist now; one created later keeps its own volume until
        // the next call.
        for (AudioSource* source : FindAll<AudioSource>()) source->volume = v;
    });
}

void MainMenu::PressExit(bool on) {
    Guarded([&] {
        qCInfo(lcMenu) << "Press Exit";
        if (!gameSlot || gameSlot->tournaMent) return;
        // A player without a seat has a negative slot, and the packet then carries the previous
        // one: slot -1 with preSlot 4 sends 4.
        const int seat = gameSlot->slot < 0 ? gameSlot->preSlot : gameSlot->slot;
        exit = on ? 1 : 0;
        // The betting menu reserves the exit too: the toggle follows.
        if (CheckButton* t = ExitToggle(); t && t->isOn != on) {
            t->isOn = on;
            t->UpdateUI(false);
        }
        TableSend(index, QString::fromStdString(writePackets.WRITE_PT_EXIT_PLAYER_NOTIFY(std::int16_t(seat), exit)));
    });
}

void MainMenu::PressAddChip() {
    // addChipRoot is held as a plain item, so the window role is found by a cast; an unset or
    // different item makes the press do nothing.
    if (auto* w = dynamic_cast<AddChipsWindow*>(addChipRoot.data())) w->WindowOpen(index);
}

void MainMenu::PressOpenSubMenus() {
    if (QQuickItem* sub = Child(u"SubMenus")) sub->setVisible(true);
}

void MainMenu::PressCloseSubMenus() {
    if (QQuickItem* sub = Child(u"SubMenus")) sub->setVisible(false);
}

void MainMenu::GameReset() {
    Guarded([&] {
        SetOpen(false);
        if (CheckButton* t = SoundToggle()) t->GameReset();
        if (CheckButton* t = ExitToggle()) t->GameReset();
        exit = 0;
    });
}

// Gives null for a position outside the list and also for a seat that has been destroyed, so
// callers must test the result.
BasePlayer* MainMenu::SeatAt(int position) const {
    if (position < 0 || position >= playerCtrl.size()) {
        qCInfo(lcMenu) << "seat out of range:" << position;
        return nullptr;
    }
    return playerCtrl[position];
}

void MainMenu::ReadPacketUpdate(const QString& data, int packetIndex) {
    // Packets of other channels arrive here as well, so the index decides which table's menu acts.
    if (!open || packetIndex != index || !gameSlot) return;
    Guarded([&] {
        const auto json = JsonObject::Parse(data.toStdString());
        if (!json) return;
        // Has its own Guarded, so a failure in there is logged and the switch below still runs.
        // The re-buy-in request it handles falls to the default case here.
        ReadPacketTournament(*json);
        switch (Protocol(PacketNumber(*json))) {
            case Protocol::PT_ROOMS_HOLD_ANS: {
                const auto p = readPacket.READ_PT_ROOMS_HOLD_ANS(*json);
                // The caption follows the server's answer, not the press: hold 1 offers to cancel
                // the exit, hold 0 offers to exit, and another value leaves the text alone.
                if (exitButtonText && p.hold == 1) SetText(exitButtonText, QStringLiteral("나가기 취소"));
                if (exitButtonText && p.hold == 0) SetText(exitButtonText, QStringLiteral("나가기"));
                break;
            }
            case Protocol::PT_EXIT_PLAYER_NOTIFY: {
                const auto p = readPacket.READ_PT_EXIT_PLAYER_NOTIFY(*json);
                // The packet's slot is not a list position; GetRealSlot translates it before it
                // picks a seat.
                if (BasePlayer* seat = SeatAt(gameSlot->GetRealSlot(p.slot))) seat->SetExitMark(p.exit != 0);
                break;
            }
            case Protocol::PT_EXIT_PLAYER_RESULT: {
                const auto p = readPacket.READ_PT_EXIT_PLAYER_RESULT(*json);
                qCInfo(lcMenu) << "PT_EXIT_PLAYER_RESULT:" << p.slot;
                // A tournament table ignores this result, since leaving there goes through
                // StartTournaExit.
                if (gameSlot->tournaMent || p.slot == -20) break;
                // With our slot at 3, results -10, 3 and 10 or above leave the room, while 5 is
                // another player's exit and changes nothing here.
                if (p.slot == -10 || p.slot >= 10 || p.slot == gameSlot->slot) {
                    if (roomOutCallBack) roomOutCallBack();
                }
                break;
            }
            case Protocol::PT_HM_GAME_AWAY: {
                const auto p = readPacket.READ_PT_HM_GAME_AWAY(*json);
                if (p.slot < 0) break;
                const int position = gameSlot->GetRealSlot(p.slot);
                // The list may hold more seats than the table uses: with sitCount 6, position 6 is
                // dropped even if the list has an entry for it. A negative position is left to
                // SeatAt.
                if (position >= gameSlot->sitCount) break;
                if (BasePlayer* seat = SeatAt(position)) seat->SetSitAway(p.on == 1);
                break;
            }
            case Protocol::PT_HM_TOUR_MSG_INFO: {
                const auto p = readPacket.READ_PT_HM_TOUR_MSG_INFO(*json);
                if (p.type == 0 && gameSlot->sitAndGo == 1 && roomText) {
                    SetText(roomText, QStringLiteral("S&G ") + QString::fromStdString(p.str));
                } else if (p.type == 1) {
                    // Type 1 is not tied to the tournament flag, so it starts the exit at a Sit &
                    // Go table too.
                    qCInfo(lcMenu) << "HM_TPUR_MSG_INFO:" << p.type;
                    StartTournaExit();
                }
                break;
            }
            default:
                break;
        }
    });
}

void MainMenu::ReadPacketTournament(const JsonObject& json) {
    Guarded([&] {
        if (!gameSlot || !gameSlot->tournaMent) return;
        if (Protocol(PacketNumber(json)) != Protocol::PT_HM_TOUR_REBUYIN_REQ) return;
        const auto p = readPacket.READ_PT_HM_TOUR_REBUYIN_REQ(json);
        qCInfo(lcMenu) << "PT_HM_TOUR_REBUYIN_REQ:" << p.slot;
        // The re-buy-in window opens only for a slot other than -1 with the counter below the
        // limit; otherwise the player is out. The counter is only read here, not raised.
        if (p.slot != -1 && gameSlot->reBuyInCounter < kMaxReBuyIns) {
            gameSlot->reBuyInEnable = true;
            if (TableOverlay* o = Overlay()) o->OpenRebuyin();
        } else {
            StartTournaExit();
        }
    });
}

void MainMenu::StartTournaExit() {
    // One elimination leaves the room once, however many packets announce it.
    if (exitStep && FrameClock::Instance().IsRunning(exitStep)) return;
    // The id is kept so that the next call can ask the clock whether this run is still going; 0
    // means none was started.
    exitStep = StartRoutine(TournaExitStep());
}

Routine MainMenu::TournaExitStep() {
    if (TableOverlay* o = Overlay()) o->TournaLoseOpen();
    if (tournaExitCallBack) tournaExitCallBack();
    co_await Seconds{kTournaExitSeconds};
    // Read after the wait, so the callback set at that moment is the one that runs.
    if (roomOutCallBack) roomOutCallBack();
}

}  // namespace cardroom
