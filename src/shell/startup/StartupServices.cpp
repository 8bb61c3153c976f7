/*
 * Holds the start's outgoing calls as replaceable functions in one process-wide object. Intro
 * calls through Instance, so whatever is assigned there takes effect at the next call, and Reset
 * puts the defaults back.
 */
#include "shell/startup/StartupServices.h"

#include "shell/net/WebSocketClientMgr.h"

namespace cardroom {

Q_LOGGING_CATEGORY(lcStartup, "cardroom.startup")

namespace {

// The links wait here for the login window that shows them.
struct Defaults {
    QString downURL;
    QString downURLMobile;
};

Defaults& Kept() {
    static Defaults d;
    return d;
}

Routine NoConnection() {
    qCWarning(lcStartup) << "no connection manager: the main channel is not connected";
    co_return;
}

StartupServices MakeDefaults() {
    StartupServices s;
    s.connectToMainServer = [](bool login, bool usetourna, int nextScene) {
        // The manager is looked up at each call, not when the defaults are made, so it may be
        // created later.
        if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
            return mgr->ConnectToMainServer(login, usetourna, nextScene);
        // An already finishing routine, so a caller that awaits the connection still resumes.
        return NoConnection();
    };
    s.setDownloadLinks = [](const QString& desktop, const QString& mobile) {
        Kept().downURL = desktop;
        Kept().downURLMobile = mobile;
    };
    return s;
}

}  // namespace

StartupServices& StartupServices::Instance() {
    static StartupServices s = MakeDefaults();
    return s;
}

void StartupServices::Reset() {
    // The kept links live outside the functions and must be cleared separately.
    Kept() = Defaults();
    Instance() = MakeDefaults();
}

}  // namespace cardroom
