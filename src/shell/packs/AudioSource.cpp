/*
 * Passes the clip on to PlayClip at this source's own volume.
 */
#include "shell/packs/AudioSource.h"

#include "shell/packs/ClipPlayer.h"

namespace cardroom {

void AudioSource::PlayOneShot(const QUrl& clip) {
    PlayClip(clip, float(volume));
}

}  // namespace cardroom
