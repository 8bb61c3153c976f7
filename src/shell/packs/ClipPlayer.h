// Plays one-shot sound clips. The platform's sound service is wired in at
// start-up; until then (and without an audio device) clips go nowhere.
#pragma once

#include <QUrl>

namespace cardroom {

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual void Play(const QUrl& clip, float volume) = 0;

    // The player in use; never null. SetCurrent(nullptr) restores the silent one.
    static ClipPlayer& Current();
    static void SetCurrent(ClipPlayer* player);
};

// Plays `clip` through the current player when the player's sound is on.
void PlayClip(const QUrl& clip, float volume = 1.0f);

}  // namespace cardroom
