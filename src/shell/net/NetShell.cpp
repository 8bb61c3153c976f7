#include "shell/net/NetShell.h"

#include "shell/net/WebQue.h"

namespace cardroom {

namespace {
NetShell Defaults() {
    NetShell s;
    s.alert = [](const QString& text) { qCWarning(lcNet).noquote() << "Alert:" << text; };
    s.changeScene = [](Component*, int off, bool fade) {
        qCWarning(lcNet) << "ChangeScene: no scene manager for" << off << fade;
    };
    return s;
}
}  // namespace

NetShell& NetShell::Instance() {
    static NetShell shell = Defaults();
    return shell;
}

void NetShell::Reset() {
    Instance() = Defaults();
}

}  // namespace cardroom
