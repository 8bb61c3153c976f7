/*
 * Supplies the network layer's default alert and screen switch as replaceable functions. Each
 * looks up its target when called, and logs a warning if there is none.
 */
#include "shell/net/NetShell.h"

#include "shell/net/WebQue.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"

namespace cardroom {

namespace {
NetShell Defaults() {
    NetShell s;
    s.alert = [](const QString& text) {
        if (GAlertBox* box = GAlertBox::Instance())
            box->WindowAlertOpen(text);
        else
            qCWarning(lcNet).noquote() << "No alert box for:" << text;
    };
    // The scene manager runs the switch itself: it outlives the screens.
    s.changeScene = [](int off, bool fade) {
        if (SceneMgr* scenes = SceneMgr::Instance)
            scenes->StartRoutine(scenes->ChangeScene(off, fade));
        else
            qCWarning(lcNet) << "No scene manager to change to screen" << off;
    };
    return s;
}
}  // namespace

NetShell& NetShell::Instance() {
    static NetShell shell = Defaults();
    return shell;
}

// Overwrites the shared object in place, so references already held see the defaults again.
void NetShell::Reset() {
    Instance() = Defaults();
}

}  // namespace cardroom
