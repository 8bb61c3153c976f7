// Switches between the three screens (0 start and login, 1 lobby, 2 game
// table), optionally behind the fade panel's cover. The screens are either
// roots placed under the manager (`scenes`) or QML files loaded by number
// (`sceneUrls`, with `useLoadedScenes`); a loaded screen replaces the last
// one, and only objects kept by DontDestroy survive the change.
//
// Under the cover a loaded screen is built over several frames in real
// time, a few milliseconds a frame, out of the window; once it is whole it
// is put into the window and its components wake together, in a frame of
// their own.
#pragma once

#include "engine/Component.h"
#include "shell/scene/FadePanel.h"

#include <QQmlIncubationController>
#include <QQmlListProperty>
#include <QUrl>
#include <memory>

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
    Q_PROPERTY(int buildMsPerFrame MEMBER buildMsPerFrame)
    Q_PROPERTY(bool buildAtOnceWhenStepped MEMBER buildAtOnceWhenStepped)
    Q_PROPERTY(bool building READ Building NOTIFY buildingChanged)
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
    // How long the build of a loaded screen may take a frame; 0 builds it in one.
    int buildMsPerFrame = 4;
    // On the stepped clock a loaded screen is built in the frame its build
    // begins, so that a step finds it whole however fast the machine is.
    bool buildAtOnceWhenStepped = true;

    QQmlListProperty<QQuickItem> Scenes() { return {this, &Scene}; }
    int CurrentScene() const { return current_; }
    // Whether an arriving screen is being built.
    bool Building() const { return building_; }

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
    void buildingChanged();

private:
    // Runs the engine's asynchronous creations while a screen is built.
    class Incubation : public QQmlIncubationController {};

    Routine LoadScene(int off);
    void Show3dRoot(bool on);
    // The cover's build mark: shown and stepped on with each frame of a build.
    void MarkBuild(int frame);
    // The manager's incubation controller stands in for the engine's while
    // any screen is built over frames.
    void BeginAsyncBuild(QQmlEngine* engine);
    void EndAsyncBuild();
    QPointer<QQuickItem> loaded_;
    std::unique_ptr<QQmlContext> loadedContext_;
    Incubation incubation_;
    QPointer<QQmlEngine> buildEngine_;
    QQmlIncubationController* previousController_ = nullptr;
    int asyncBuilds_ = 0;
    int current_ = -1;
    bool building_ = false;
    int buildSerial_ = 0;
};

}  // namespace cardroom
