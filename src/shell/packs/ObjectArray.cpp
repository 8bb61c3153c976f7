/*
 * Registers the listed templates in the named pack, where AddObject passes over those it already
 * holds.
 */
#include "shell/packs/ObjectArray.h"

namespace cardroom {

void ObjectArray::Fill() {
    ResourcePack& pack = ResourcePackManager::Instance().AddResourcePack(packName);
    for (QQmlComponent* o : std::as_const(objects)) pack.AddObject(o);
}

}  // namespace cardroom
