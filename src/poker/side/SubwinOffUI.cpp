/*
 * Tests both flags in Awake alone; later changes do nothing here.
 */
#include "poker/side/SubwinOffUI.h"

#include "shell/state/MyInfo.h"

namespace cardroom {

void SubwinOffUI::Awake() {
    if (off && MyInfo::Instance().subWindow) setVisible(false);
}

}  // namespace cardroom
