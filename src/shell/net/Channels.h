// The one way the screens above the shell reach the server: a text sent on a
// channel, the table state kept with a channel, whether a channel is up, the
// tournament channel's reconnection, the operator's web pages, and the few
// shell steps that an answer leads to (the screen switch, quitting, the
// error log). By default the connection manager, the web root, the scene
// manager and the application; tests put their own in place here, and
// nowhere else. Main thread only.
#pragma once

#include "engine/Routine.h"

#include <QList>
#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct Channels {
    // Sends `data` on channel `off`; a channel that is down drops it.
    std::function<void(const QString& data, int off)> send;
    // The table state kept with channel `off`, or nullptr when there is none.
    std::function<GameSlot*(int off)> gameSlot;
    // The table state of every channel, indexed by channel number.
    std::function<QList<GameSlot*>()> gameSlots;
    // Whether channel `off` is up: a text sent on a channel that is down gets no answer.
    std::function<bool(int off)> connected;
    // Connects the tournament channel again and signs in on it; no screen change.
    std::function<Routine()> reconnectTourna;
    // The web root followed by `page`.
    std::function<QString(const QString& page)> makeURL;
    // Switches to screen `off` (0 start, 1 lobby, 2 table), after the fade when `fade`.
    std::function<void(int off, bool fade)> changeScene;
    std::function<void()> quit;
    // The error log: a failure that a screen caught.
    std::function<void(const QString& message)> writeLog;

    static Channels& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace cardroom
