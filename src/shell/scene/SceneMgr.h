// Switches between the three screens (0 start and login, 1 lobby, 2 game
// table), optionally behind the fade panel's cover. The screens are either
// roots placed under the manager (`scenes`) or QML files loaded by number
// (`sceneUrls`, with `useLoadedScenes`); a loaded screen replaces the last
// one, and only objects kept by DontDestroy survive the change.
#pragma once

#include "engine/Component.h"
#include "shell/scene/FadePanel.h"

#include <QQmlListProperty>
#include <QUrl>

namespace cardroom {

class SceneMgr : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> scenes READ Scenes)
    Q_PROPERTY(QList<QUrl> sceneUrls MEMBER sceneUrls)
    Q_PROPERTY(QQuickItem* root3d MEMBER _3dRoot)
    Q_PROPERTY(cardroom::FadePanel* fadePanel MEMBER fadePanel)
    Q_PROPERTY(bool useLoadedScenes MEMBER useLoadedScenes)
    Q_PROPERTY(QQuickItem* sceneHost MEMBER sceneHost)
    Q_PROPERTY(QQuickItem* keepRoot MEMBER keepRoot)
    Q_PROPERTY(int firstScene MEMBER firstScene)
    Q_PROPERTY(int currentScene READ CurrentScene NOTIFY currentSceneChanged)
public:
    static constexpr int kStart = 0;
    static constexpr int kLobby = 1;
    static constexpr int kTable = 2;

    explicit SceneMgr(QQuickItem* parent = nullptr);
    ~SceneMgr() override;
    static QPointer<SceneMgr> Instance;

    QList<QQuickItem*> Scene;
    QList<QUrl> sceneUrls;
    QPointer<QQuickItem> _3dRoot;
    QPointer<FadePanel> fadePanel;
    bool useLoadedScenes = false;
    // Where a loaded screen is placed (the manager itself when unset).
    QPointer<QQuickItem> sceneHost;
    // Where kept objects live across loads (the manager itself when unset).
    QPointer<QQuickItem> keepRoot;
    // With loaded screens: the screen loaded when the manager starts; -1 none.
    int firstScene = -1;

    QQmlListProperty<QQuickItem> Scenes() { return {this, &Scene}; }
    int CurrentScene() const { return current_; }

    void Start() override;
    // At once: shows root `off` and hides the others; the 3D root only on screen 2.
    void SetScene(int off);
    // Does nothing until started: the fade (when `fade`), then the switch or load.
    Routine ChangeScene(int off, bool fade);
    // Starts the cover's fade-out and returns at once.
    Q_INVOKABLE void FadeOut();
    // Closes every lobby dialog: hides the panel of each child of "Main/Dialogs".
    void ResetDialogs();

    // The root of screen `off`: the placed root, or the loaded one while it is shown.
    QQuickItem* Root(int off) const;
    QQuickItem* KeepRoot() { return keepRoot ? keepRoot.data() : this; }

signals:
    void currentSceneChanged();

private:
    Routine LoadScene(int off);
    void Show3dRoot(bool on);
    QPointer<QQuickItem> loaded_;
    int current_ = -1;
};

}  // namespace cardroom
