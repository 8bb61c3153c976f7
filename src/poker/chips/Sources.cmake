# Chip stacks, the anchor grids, pot piles and the bet balloons.
list(APPEND POKER_SOURCES
  chips/BaChipPack.cpp chips/BaChipPack.h
  chips/LnPlayerChipCtrl.cpp chips/LnPlayerChipCtrl.h
  chips/PlayerChipRoot.cpp chips/PlayerChipRoot.h
  chips/LnTween.cpp chips/LnTween.h
  chips/ChipBodyFreeze.cpp chips/ChipBodyFreeze.h
  chips/BaBaloonPack.h
  chips/PotChips.cpp chips/PotChips.h
  chips/BaChipsCtrl.cpp chips/BaChipsCtrl.h)
