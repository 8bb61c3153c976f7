// The stand-in's Go-Stop rooms: the client's own local rules engine (linked,
// not copied) deals and scores a game between the client and a simple
// automatic opponent, and the stand-in carries the packets over the socket.
// Also the site's store of Go-Stop game logs.
#pragma once

#include "../Standin.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cardroom::standin::gostop {

// Packet numbers of the Go-Stop set that the room reads or writes.
enum GostopPacket : int {
    PT_GAME_READ_ANS_PLAYERS = 43,
    PT_ROOM_JOIN_DONE = 45,
    PT_MATGO_SELECT_MSG_RET = 20002,
    PT_MATGO_SELECT_MYPAE_RET = 20005,
    PT_MATGO_ACTION_DONE = 20015,
    PT_MATGO_GAME_FINISH = 20017,
    PT_MATGO_GUKJIN_MOVE = 20021,
    PT_MATGO_REQUEST_SCOREINFO = 20022,
    PT_MATGO_FIRST_SELECT_DONE = 20024,
    PT_MATGO_CPU_GAME = 20026,
    PT_MATGO_GIVE_CARD_DONE = 20027,
    PT_STILL_ALIVE = 20028,
};

// "gametype" of the join packet for Go-Stop.
constexpr int kGameTypeGostop = 4;

// 45 from a client seated in a Go-Stop room: the room's players, and the
// offer of a game against the automatic opponent.
void JoinDone(Standin& server, Client& from, const Packet& packet);
// The client's packets of the Go-Stop set, passed to its room's engine.
void TablePacket(Standin& server, Client& from, const Packet& packet);

// 214 from a client at a Go-Stop table: between games it leaves at once
// (215); during a game the exit is reserved (71, 214) and taken at its end.
// False when the client sits at no Go-Stop table.
bool ExitReserve(Standin& server, Client& from, bool exit);

// "GameLogs.aspx": "type" write stores "gamelog" under "userid", read answers it.
PageReply GameLogs(Standin& server, const PageRequest& request);
// "GameLogList.aspx": "id^date#" records, the newest first.
PageReply GameLogList(Standin& server, const PageRequest& request);

}  // namespace cardroom::standin::gostop
