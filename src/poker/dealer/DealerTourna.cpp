// The dealer at tournament and Sit&Go tables: table moves, errors and
// waiting, blind rises, and the end of the player's stay.
#include "poker/TableChannel.h"
#include "poker/dealer/DealerCtrl.h"
#include "protocol/HandBuiltPackets.h"
#include "protocol/Protocol.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>

// Handles the packets that belong to tournaments and Sit&Go and reports whether it took them, so
// that the general packet loop goes on only with the rest. Table moves, errors and blind changes
// act at once on the seats, the table state and the overlay. Packets that end the player's stay
// instead start a routine through StartEnding, which plays sounds, shows a panel, waits and then
// leaves the room.
Q_DECLARE_LOGGING_CATEGORY(lcDealer)

namespace cardroom {

namespace {

enum TourError { kRejoin = 1, kBlindUp = 3, kWait = 4, kJoinFailed = -1 };

}  // namespace

bool DealerCtrl::ReadPacketTournament(const JsonObject& json) {
    // False hands the packet back to ReadPacketUpdate, which would then look for a handler of its
    // own.
    if (!loadDone_ || !gameSlot) return false;
    // Compared as plain integers because the cases mix Protocol values with the HandBuilt numbers.
    switch (int(PacketNumber(json))) {
        case int(Protocol::PT_HM_TOUR_ROOM_MOVE_FORCE):
            OnRoomMoveForce(json);
            return true;
        case int(Protocol::PT_HM_TOUR_WINNER):
            OnTourWinner(json);
            return true;
        case int(Protocol::PT_HM_TOUR_ERROR):
            OnTourError(json);
            return true;
        case HandBuilt::kTournamentHeadInfo:
            OnTourHeadInfo(json);
            return true;
        case HandBuilt::kTournamentBlind:
            OnTournamentBlind(json);
            return true;
        case HandBuilt::kSitGoPlayerLeaves:
            StartEnding(SitAndGoExitOut());
            return true;
        case HandBuilt::kSitGoWinner:
            // A missing reward counts as 0, and a fraction is cut off by the whole-number cast.
            StartEnding(StepSitAngGoWinner(double(std::int64_t(json.Number("reward").value_or(0)))));
            return true;
        default:
            return false;
    }
}

void DealerCtrl::OnRoomMoveForce(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_TOUR_ROOM_MOVE_FORCE(json);
    // Checked before anything is cleared, so a refused move leaves the player at the present table
    // with all seats intact.
    if (p.slot < 0 || p.slot >= gameSlot->sitCount) {
        qCWarning(lcDealer) << "PT_HM_TOUR_ROOM_MOVE_FORCE dropped: seat out of range:" << p.slot;
        return;
    }
    if (gameSlot->tournaMent) gameSlot->ready = false;
    ForEachSeat([](DealerSeat& s) { s.DeletePlayer(); });
    MoveRoom(p.roomindex, p.slot);
}

void DealerCtrl::MoveRoom(int roomindex, int slot) {
    // The old table is reset before the new seat and room are stored, and the server is told last,
    // with the values just set.
    GameReset(true);
    gameSlot->slot = slot;
    gameSlot->roomNum = roomindex;
    Send(writePacket.WRITE_PT_HM_TOUR_MOVE_ROOM_IN(std::int16_t(roomindex), std::int16_t(slot), 0));
}

void DealerCtrl::OnTourWinner(const JsonObject& json) {
    const auto p = readPacket.READ_PT_HM_TOUR_WINNER(json);
    qCInfo(lcDealer) << "PT_HM_TOUR_WINNER:" << p.reward;
    StartEnding(StepTourWinner(p.reward));
}

void DealerCtrl::OnTourError(const JsonObject& json) {
    const int flag = readPacket.READ_PT_HM_TOUR_ERROR(json).flag;
    qCInfo(lcDealer) << "PT_HM_TOUR_ERROR:" << flag;
    switch (flag) {
        case kRejoin:
            // The join is confirmed before the table is asked for its state. In between, the away
            // marks of the old table are cleared, and the waiting panel is opened last.
            Send(writePacket.WRITE_PT_HM_TOUR_ROOM_JOIN_DONE(0, 0, 0, 0));
            if (DealerSeat* mine = Seat(gameSlot->mainSlot)) mine->ResetAway();
            ForEachSeat([](DealerSeat& s) { s.SetSitAway(false); });
            if (blindUp) blindUp->BlindUp();
            Send(writePacket.WRITE_PT_TABLE_READ_GAME(0));
            if (blindUp) blindUp->TournaWaitOpen();
            break;
        case kBlindUp:
            if (blindUp) blindUp->BlindUp();
            break;
        case kWait:
            if (blindUp) blindUp->TournaWaitOpen();
            break;
        case kJoinFailed:
            if (GAlertBox* alert = GAlertBox::Instance()) {
                alert->WindowAlertOpen(QStringLiteral("네트웍 상태가 좋지않아 방 입장에 실패했습니다."));
                // The alert box is a shared instance, so the empty callback replaces whatever an
                // earlier use may have left there.
                alert->callFunc = [] {};
            }
            break;
        default:
            break;
    }
}

void DealerCtrl::OnTourHeadInfo(const JsonObject& json) {
    const QStringList pieces = QString::fromStdString(json.Text("data").value_or(std::string())).split(u' ');
    if (!blindUp) return;
    blindUp->TournaWaitFinishOpen();
    // The second piece is the closing time; a text without one shows it empty.
    blindUp->TournaWaitFinishText(QStringLiteral("마감 시간은 %1입니다").arg(pieces.value(1)));
}

void DealerCtrl::OnTournamentBlind(const JsonObject& json) {
    const int sb = IntOf(json, "sb");
    if (betCtrl) betCtrl->UpdateBlind(sb);
}

Routine DealerCtrl::StepTourWinner(double reward) {
    if (blindUp) blindUp->TournaWinnerOpen(QStringLiteral("PRICE ") + MyInfo::GetMoneyString(reward));
    SoundOutput2(QStringLiteral("pangpare"));
    SoundOutput2(QStringLiteral("tournaend"));
    co_await Seconds{kTourWinnerWait};
    // The table state is tested again because it may have gone during the wait. The exit notice
    // needs its seat number and must be sent before RoomOut.
    if (gameSlot) Send(writePacket.WRITE_PT_EXIT_PLAYER_NOTIFY(std::int16_t(gameSlot->slot), 1));
    RoomOut();
}

Routine DealerCtrl::StepSitAngGoWinner(double reward) {
    SoundOutput2(QStringLiteral("pangpare"));
    SoundOutput2(QStringLiteral("tournaend"));
    // The wait lasts as long as the overlay's own winner panel, not a fixed time; with no overlay
    // the routine goes straight on to leaving.
    if (blindUp) co_await blindUp->SitAndGoWinnerOpen(reward);
    if (gameSlot) Send(writePacket.WRITE_PT_EXIT_PLAYER_NOTIFY(std::int16_t(gameSlot->slot), 1));
    RoomOut();
}

// Unlike the two winner routines, this one sends no exit notice before leaving the room.
Routine DealerCtrl::SitAndGoExitOut() {
    SoundOutput2(QStringLiteral("tournaend"));
    if (blindUp) blindUp->SitAndGoLoserOpen();
    co_await Seconds{kSitGoExitWait};
    RoomOut();
}

}  // namespace cardroom
