// Running the client's frames in real time while servers answer from other
// threads or processes, and reading what such a server received.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace cardroom::test {

class SceneDriver;

// How the frames of a pump advance the frame clock.
enum class Pace {
    // One frame of 1/60 s per turn of the event loop: the client's timed
    // work runs as fast as the loop turns.
    Frames,
    // Frames of the wall time since the last, a few milliseconds apart: the
    // client's connect and answer time limits count real seconds.
    WallClock,
};

// Turns the event loop and steps `d` until `done` holds or `ms` of wall time
// pass; whether it held.
bool Pump(SceneDriver& d, const std::function<bool()>& done, int ms, Pace pace = Pace::Frames);
// The same without a scene: events and 1/60 s frames of the frame clock,
// a millisecond apart.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);

// Of the texts a server received, those of packet `id`, read as JSON.
QList<QJsonObject> PacketsOf(const std::vector<std::string>& texts, int id);
// The same texts exactly as they came.
QStringList TextsOf(const std::vector<std::string>& texts, int id);

}  // namespace cardroom::test
