// Plays one-shot sound clips: by default through the platform's sounds (silent
// without an audio device); tests put a recording player in its place.
#pragma once

#include <QUrl>

namespace cardroom {

class ClipPlayer {
public:
    virtual ~ClipPlayer() = default;
    virtual void Play(const QUrl& clip, float volume) = 0;

    // The player in use; never null. SetCurrent(nullptr) makes it silent.
    static ClipPlayer& Current();
    static void SetCurrent(ClipPlayer* player);
};

// Plays `clip` through the current player when the player's sound is on.
void PlayClip(const QUrl& clip, float volume = 1.0f);

}  // namespace cardroom
