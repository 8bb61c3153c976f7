/*
 * Holds each pack in its own allocation, so references handed out stay good while the list grows
 * and after Clear.
 */
#include "shell/packs/ResourcePackManager.h"

namespace cardroom {

ResourcePackManager& ResourcePackManager::Instance() {
    // Never deleted, so destructors that run late in the process can still reach it.
    static ResourcePackManager* instance = new ResourcePackManager;  // lives as long as the process
    return *instance;
}

ResourcePack& ResourcePackManager::AddResourcePack(const QString& name) {
    if (ResourcePack* p = GetByName(name)) {
        p->Clear();
        return *p;
    }
    package.push_back(std::make_unique<ResourcePack>(name));
    return *package.back();
}

ResourcePack* ResourcePackManager::GetByName(const QString& name) const {
    for (const auto& p : package)
        if (p->name == name) return p.get();
    return nullptr;
}

void ResourcePackManager::Clear() {
    for (auto& p : package) {
        p->Clear();
        // The pack's own Clear keeps the templates, so they are dropped separately.
        p->objects.clear();
        // GetByName does not search retired packs: the same name added later is a new pack, and an
        // old pointer keeps seeing the emptied one.
        retired_.push_back(std::move(p));
    }
    package.clear();
}

}  // namespace cardroom
