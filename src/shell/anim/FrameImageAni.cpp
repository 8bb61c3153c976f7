/*
 * Plays its frames in a routine that sets a picture and then sleeps. Run stops the component's
 * routines before starting Loop, so two loops never compete for the same picture.
 */
#include "shell/anim/FrameImageAni.h"

#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

namespace cardroom {

QStringList FrameImageAni::SprEntries() const {
    return EntriesOf(sprs);
}
void FrameImageAni::SetSprs(const QStringList& e) {
    sprs = ResolveAll(e);
}

void FrameImageAni::Start() {
    // shown_ tells whether OnShown has already started the animation, which Start would otherwise
    // restart.
    if (autoStart && !shown_) Run();
    shown_ = true;
}

void FrameImageAni::OnShown() {
    shown_ = true;
    if (autoStart) Run();
}

void FrameImageAni::Run() {
    StopAllRoutines();
    StartRoutine(Loop());
}

QUrl FrameImageAni::GetFrameSprite(int f) const {
    if (!resourcePackName.isEmpty()) {
        const ResourcePack* pack = ResourcePackManager::Instance().GetByName(resourcePackName);
        auto spr = pack ? pack->GetByHandleSprite(f) : std::nullopt;
        return spr ? spr->url : QUrl();
    }
    // An index outside the list gives an empty URL instead of failing.
    return sprs.value(f);
}

int FrameImageAni::GetTotalFrame() const {
    if (!resourcePackName.isEmpty()) {
        const ResourcePack* pack = ResourcePackManager::Instance().GetByName(resourcePackName);
        return pack ? pack->GetCountSprite() : 0;
    }
    return int(sprs.size());
}

Routine FrameImageAni::Loop() {
    const int total = GetTotalFrame();
    for (int pass = 0;;) {
        for (int i = 0; i < total; ++i) {
            SetPicture(parentItem(), GetFrameSprite(i));
            co_await Seconds{onePerSec};
        }
        // With no frames a pass has no wait in it, so a looping animation runs through its passes
        // at once and the limit ends it.
        if (!loop || ++pass >= kMaxPasses) co_return;
    }
}

}  // namespace cardroom
