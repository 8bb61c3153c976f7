// The account dialogs that the lobby's dialogs menu opens, by its
// DialogSelect, on the current screen.
#pragma once

namespace cardroom {

// Makes the lobby's dialogs menu open these dialogs.
void InstallAccountDialogs();

}  // namespace cardroom
