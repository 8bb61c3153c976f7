// The table's way to its channel: the table state kept with a channel, one
// send on it, and the error log. By default they reach the shell's channel
// manager and error log; tests put their own in place.
#pragma once

#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct TableChannel {
    // The table state of channel `index`, or nullptr when there is none.
    std::function<GameSlot*(int index)> gameSlot;
    // Sends one text on channel `index`; a channel that is not connected drops it.
    std::function<void(int index, const QString& text)> send;
    // The error log: a failure that a table component caught.
    std::function<void(const QString& message)> writeLog;

    static TableChannel& Instance();
    // Back to the defaults: the channel manager's channels and the error log.
    static void Reset();
};

GameSlot* TableGameSlot(int index);
void TableSend(int index, const QString& text);
void TableWriteLog(const QString& message);

}  // namespace cardroom
