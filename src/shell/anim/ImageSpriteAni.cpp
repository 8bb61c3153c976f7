/*
 * Adds up frame time in Update and moves one picture on when kStep is reached. The index moves
 * before the picture is set, so the first step shows picture 1.
 */
#include "shell/anim/ImageSpriteAni.h"

#include "shell/scene/ItemLook.h"
#include "shell/widgets/Looks.h"

namespace cardroom {

QStringList ImageSpriteAni::SpriteEntries() const {
    return EntriesOf(sprite);
}
void ImageSpriteAni::SetSprite(const QStringList& e) {
    sprite = ResolveAll(e);
}

void ImageSpriteAni::Update(double dt) {
    timer += dt;
    if (timer < kStep || sprite.isEmpty()) return;
    if (status + 1 >= sprite.size()) {
        if (!loop) return;  // stays on its last picture
        status = 0;
    } else {
        ++status;
    }
    SetPicture(parentItem(), sprite[status]);
    // Time beyond the step is dropped: 0.08 s gives one picture, not a head start.
    timer = 0;
}

}  // namespace cardroom
