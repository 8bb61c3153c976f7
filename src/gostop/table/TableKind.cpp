#include "gostop/table/TableKind.h"

#include "poker/TableChannel.h"
#include "shell/packs/AssetDir.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

bool TableKind::IsGostop() {
    if (ProjectInfo::Instance().directGame) return true;
    const GameSlot* slot = TableGameSlot(0);
    return slot && slot->holdemType == HoldemType::Matgo;
}

QUrl TableKind::asset(const QString& entry) const {
    return ResolveAsset(entry);
}

}  // namespace cardroom
