/*
 * Both Fills fetch the pack named `packName` from the shared manager and hand it, one at a time,
 * what Entries makes of their list and folder.
 */
#include "shell/packs/SpriteArray.h"

namespace cardroom {

void SpriteArray::Fill() {
    ResourcePack& pack = ResourcePackManager::Instance().AddResourcePack(packName);
    for (auto& e : Entries(sprites, folder)) pack.AddSprite(e);
}

void SpriteArrayEdit::Fill() {
    ResourcePack& pack = ResourcePackManager::Instance().AddResourcePack(packName);
    for (auto& e : Entries(Textures, folderName)) pack.AddSprite(e);
}

}  // namespace cardroom
