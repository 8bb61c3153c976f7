#include "shell/startup/StartupServices.h"

namespace cardroom {

Q_LOGGING_CATEGORY(lcStartup, "cardroom.startup")

namespace {

// Without the pieces behind them the defaults keep the web root and the
// links, and say in the log what could not be done.
struct Defaults {
    QString root;
    QString downURL;
    QString downURLMobile;
};

Defaults& Kept() {
    static Defaults d;
    return d;
}

Routine NoConnection(bool login) {
    qCInfo(lcStartup) << "no connection manager yet: main channel not connected, login" << login;
    co_return;
}

StartupServices MakeDefaults() {
    StartupServices s;
    s.connectToMainServer = [](bool login, bool, int) { return NoConnection(login); };
    s.setWebRoot = [](const QString& root) { Kept().root = root; };
    s.makeURL = [](const QString& page) { return Kept().root + page; };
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
    Kept() = Defaults();
    Instance() = MakeDefaults();
}

}  // namespace cardroom
