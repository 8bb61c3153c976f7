// The start's two calls outside the shell's start-up: the main connect of
// the connection manager (by default the live manager's; tests watch it
// instead), and the download links the login window offers (kept here until
// that window exists).
#pragma once

#include "engine/Routine.h"
#include "shell/state/MyInfo.h"

#include <QLoggingCategory>
#include <QString>
#include <functional>

namespace cardroom {

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

struct StartupServices {
    // WebSocketClientMgr::ConnectToMainServer(login, usetourna, nextScene).
    std::function<Routine(bool login, bool usetourna, int nextScene)> connectToMainServer;
    // LobbyLogin::downURL and downURLMobile: the desktop and phone download links.
    std::function<void(const QString& desktop, const QString& mobile)> setDownloadLinks;

    static StartupServices& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace cardroom
