#include "shell/packs/ClipPlayer.h"

#include "shell/scene/ShellHooks.h"

namespace cardroom {

namespace {
class SilentPlayer : public ClipPlayer {
public:
    void Play(const QUrl&, float) override {}
};
SilentPlayer gSilent;
ClipPlayer* gCurrent = &gSilent;
}  // namespace

ClipPlayer& ClipPlayer::Current() {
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
