// A grid of chip-stack anchors: child nodes named by seat ("1", "2", ...),
// each with child nodes named by stack, each carrying an LnPlayerChipCtrl.
#pragma once

#include "engine/stage/Node3D.h"

namespace cardroom {

class LnPlayerChipCtrl;
class BaChipPack;

class PlayerChipRoot : public cardroom::Node3D {
    Q_OBJECT
    QML_ELEMENT
public:
    using Node3D::Node3D;
    // The stack of seat `sit` and stack `slot`, both from 0; nullptr when the
    // grid has no such anchor.
    LnPlayerChipCtrl* GetChipCtrl(int sit, int slot) const;
    // Gives every stack of the grid the chip pack and its models.
    void SetChipPack(BaChipPack* pack);
};

}  // namespace cardroom
