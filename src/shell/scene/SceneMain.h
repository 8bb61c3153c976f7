// Screen switches for controls. Beside a manager of placed roots it switches
// at once; with loaded screens it starts a faded change on the manager.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class SceneMgr;

class SceneMain : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    Q_INVOKABLE void SetStart();
    Q_INVOKABLE void SetLobby();
    Q_INVOKABLE void SetGame();
    // The arriving screen's cover fade-out.
    Q_INVOKABLE void FadeOut();

private:
    SceneMgr* Manager() const;
    void Go(int off);
};

}  // namespace cardroom
