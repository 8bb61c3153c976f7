// What the start sequence needs of the connection manager, the web root and
// the login window's download links. Each entry has a plain default so that
// the start screen runs alone; tests replace them. The entries go once those
// pieces can be called directly.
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
    // WWWLocated::root and WWWLocated::MakeURL(page).
    std::function<void(const QString&)> setWebRoot;
    std::function<QString(const QString&)> makeURL;
    // LobbyLogin::downURL and downURLMobile: the desktop and phone download links.
    std::function<void(const QString& desktop, const QString& mobile)> setDownloadLinks;

    static StartupServices& Instance();
    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace cardroom
