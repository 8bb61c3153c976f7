// How the tournament and Sit&Go windows reach the game channels and the web
// root: the calls they make of the connection manager, in one place.
#pragma once

#include <QString>
#include <functional>

namespace cardroom {

class GameSlot;

struct ChannelLink {
    // Sends `data` on channel `off`; a channel that is down drops it.
    std::function<void(const QString& data, int off)> send;
    // Whether channel `off` is up: a text sent on a channel that is down
    // gets no answer.
    std::function<bool(int off)> connected;
    // The table state kept with channel `off`; nullptr when there is none.
    std::function<GameSlot*(int off)> gameSlot;
    // The web root followed by `page`.
    std::function<QString(const QString& page)> makeURL;

    static ChannelLink& Instance();
    static void Reset();
};

}  // namespace cardroom
