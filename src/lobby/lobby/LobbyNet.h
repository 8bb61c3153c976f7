// What the lobby's screens use of the channels and the scenes: sending a
// text on a channel, the channel's table state, whether it is connected, the
// tournament channel's reconnection, the screen switch and quitting. By
// default the connection manager, the scene manager and the application;
// tests record what is asked and hand in their own table states.
#pragma once

#include "engine/Routine.h"

#include <QList>
#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct LobbyNet {
    // Sends `data` on channel `off` (dropped while it is not connected).
    std::function<void(const QString& data, int off)> send;
    // The table state kept with channel `off`, or nullptr.
    std::function<GameSlot*(int off)> gameSlot;
    // The table state of every channel, indexed by channel number.
    std::function<QList<GameSlot*>()> gameSlots;
    std::function<bool(int off)> connected;
    // Connects the tournament channel again and signs in on it; no screen change.
    std::function<Routine()> reconnectTourna;
    // Switches to screen `off` (0 start, 1 lobby, 2 table), after the fade when `fade`.
    std::function<void(int off, bool fade)> changeScene;
    std::function<void()> quit;
    // The address of a page under the web root.
    std::function<QString(const QString& page)> makeURL;

    static LobbyNet& Instance();
    // Back to the connection manager (tests).
    static void Reset();
};

}  // namespace cardroom
