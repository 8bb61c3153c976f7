/*
 * Finds chip stacks by walking two levels of named child nodes, and hands one chip pack to the
 * stacks below this node.
 */
#include "poker/chips/PlayerChipRoot.h"

#include "poker/chips/BaChipPack.h"
#include "poker/chips/LnPlayerChipCtrl.h"

namespace cardroom {

namespace {
Node3D* ChildNamed(const Node3D* n, const QString& name) {
    for (Node3D* c : n->childNodes())
        if (c->objectName() == name) return c;
    return nullptr;
}
}  // namespace

LnPlayerChipCtrl* PlayerChipRoot::GetChipCtrl(int sit, int slot) const {
    if (sit < 0 || slot < 0) return nullptr;
    // Node names count from 1: sit 0, slot 2 looks for child "1" and its child "3"; a missing
    // level gives nullptr.
    Node3D* seat = ChildNamed(this, QString::number(sit + 1));
    Node3D* anchor = seat ? ChildNamed(seat, QString::number(slot + 1)) : nullptr;
    return anchor ? anchor->findChild<LnPlayerChipCtrl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void PlayerChipRoot::SetChipPack(BaChipPack* pack) {
    for (LnPlayerChipCtrl* c : findChildren<LnPlayerChipCtrl*>()) c->SetChipPack(pack);
}

}  // namespace cardroom
