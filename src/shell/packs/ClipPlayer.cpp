#include "shell/packs/ClipPlayer.h"

#include "platform/Sound.h"
#include "shell/scene/ShellHooks.h"

namespace cardroom {

namespace {
class SilentPlayer : public ClipPlayer {
public:
    void Play(const QUrl&, float) override {}
};
// The platform's one-shot sounds; silent where there is no audio device.
class PlatformPlayer : public ClipPlayer {
public:
    void Play(const QUrl& clip, float volume) override {
        Sound::Instance().PlayOneShot(clip.isLocalFile() ? clip.toLocalFile() : clip.toString(), volume);
    }
};
SilentPlayer gSilent;
PlatformPlayer gPlatform;
ClipPlayer* gCurrent = nullptr;
}  // namespace

ClipPlayer& ClipPlayer::Current() {
    // CARDROOM_NO_AUDIO (set by the test programs) keeps a process from
    // looking for an audio device at all.
    if (!gCurrent)
        gCurrent = qEnvironmentVariableIsSet("CARDROOM_NO_AUDIO") ? static_cast<ClipPlayer*>(&gSilent) : &gPlatform;
    return *gCurrent;
}

void ClipPlayer::SetCurrent(ClipPlayer* player) {
    gCurrent = player ? player : &gSilent;
}

void PlayClip(const QUrl& clip, float volume) {
    if (clip.isEmpty()) return;
    if (auto& on = ShellHooks::Instance().soundOn; on && !on()) return;
    ClipPlayer::Current().Play(clip, volume);
}

}  // namespace cardroom
