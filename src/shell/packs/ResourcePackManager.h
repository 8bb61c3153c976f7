// The one registry of resource packs for the process, looked up by pack name.
#pragma once

#include "shell/packs/ResourcePack.h"

#include <memory>
#include <vector>

namespace cardroom {

class ResourcePackManager {
public:
    static ResourcePackManager& Instance();

    // The pack of that name emptied with Clear, or a new empty one appended.
    ResourcePack& AddResourcePack(const QString& name);
    // The first pack of that name (exact, case-sensitive), or nullptr.
    ResourcePack* GetByName(const QString& name) const;
    // Empties every pack and then the list of packs. The emptied packs are
    // kept aside, so that a pointer a screen still holds stays valid.
    void Clear();

    const std::vector<std::unique_ptr<ResourcePack>>& Packages() const { return package; }

private:
    ResourcePackManager() = default;
    std::vector<std::unique_ptr<ResourcePack>> package;
    std::vector<std::unique_ptr<ResourcePack>> retired_;
};

}  // namespace cardroom
