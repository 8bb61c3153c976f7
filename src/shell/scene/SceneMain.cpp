/*
 * Forwards each request to a scene manager: the parent item if it is one, otherwise the shared
 * instance; without either nothing happens.
 */
#include "shell/scene/SceneMain.h"

#include "shell/scene/SceneMgr.h"

namespace cardroom {

SceneMgr* SceneMain::Manager() const {
    if (auto* beside = qobject_cast<SceneMgr*>(parentItem())) return beside;
    return SceneMgr::Instance;
}

void SceneMain::Go(int off) {
    SceneMgr* mgr = Manager();
    if (!mgr) return;
    // The routine is started on the manager, not on this component, which may be deleted along
    // with the leaving screen.
    if (mgr->useLoadedScenes)
        mgr->StartRoutine(mgr->ChangeScene(off, true));
    else
        mgr->SetScene(off);
}

void SceneMain::SetStart() {
    Go(SceneMgr::kStart);
}

void SceneMain::SetLobby() {
    Go(SceneMgr::kLobby);
    // With loaded screens the change has only been started at this point, so the dialogs are reset
    // for placed roots only.
    if (SceneMgr* mgr = Manager(); mgr && !mgr->useLoadedScenes) mgr->ResetDialogs();
}

void SceneMain::SetGame() {
    Go(SceneMgr::kTable);
}

void SceneMain::FadeOut() {
    if (SceneMgr* mgr = Manager()) mgr->FadeOut();
}

}  // namespace cardroom
