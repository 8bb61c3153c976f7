#include "shell/scene/SceneMgr.h"

#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

Q_LOGGING_CATEGORY(lcScene, "cardroom.scene")

namespace cardroom {

QPointer<SceneMgr> SceneMgr::Instance;

SceneMgr::SceneMgr(QQuickItem* parent) : Component(parent) {}
SceneMgr::~SceneMgr() = default;

void SceneMgr::Start() {
    Instance = this;
    Show3dRoot(false);
    if (useLoadedScenes && firstScene >= 0) StartRoutine(ChangeScene(firstScene, false));
}

void SceneMgr::Show3dRoot(bool on) {
    if (_3dRoot) _3dRoot->setVisible(on);
}

void SceneMgr::SetScene(int off) {
    if (off < 0 || off >= Scene.size()) {
        qCCritical(lcScene) << "No screen" << off;
        return;
    }
    for (QQuickItem* root : std::as_const(Scene))
        if (root) root->setVisible(false);
    if (Scene[off]) Scene[off]->setVisible(true);
    Show3dRoot(off == kTable);
    if (current_ != off) {
        current_ = off;
        emit currentSceneChanged();
    }
}

Routine SceneMgr::ChangeScene(int off, bool fade) {
    if (fade) {
        QPointer<FadePanel> panel = fadePanel;
        if (panel)
            co_await panel->FadeIn();
        else
            qCCritical(lcScene) << "No fade panel";
    }
    if (useLoadedScenes) {
        co_await LoadScene(off);
        co_return;
    }
    SetScene(off);
}

Routine SceneMgr::LoadScene(int off) {
    if (off < 0 || off >= sceneUrls.size()) {
        qCCritical(lcScene) << "No screen" << off;
        co_return;
    }
    QQmlEngine* engine = qmlEngine(this);
    if (!engine) co_return;
    // Compiled screens load at once; asynchronous loading stalls under a
    // frame clock that is stepped by hand, so only remote files are waited for.
    auto component = std::make_shared<QQmlComponent>(engine, sceneUrls[off]);
    while (component->isLoading()) co_await NextFrame{};
    // Never unload from inside a handler of the leaving screen: switch between frames.
    co_await NextFrame{};
    if (!component->isReady()) {
        qCCritical(lcScene).noquote() << "Screen" << off << component->errorString();
        co_return;
    }
    if (QPointer<QQuickItem> old = loaded_) {
        old->setVisible(false);
        delete old.data();
        // The arriving screen is made in the next frame: deleting one screen
        // and making the other in one step would stall the cover's frame for both.
        co_await NextFrame{};
    }
    QQuickItem* host = sceneHost ? sceneHost.data() : this;
    QObject* created = component->beginCreate(engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        qCCritical(lcScene) << "Screen" << off << "is no Item";
        delete created;
        co_return;
    }
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    root->setParent(host);
    root->setParentItem(host);
    root->setSize(host->size());
    connect(host, &QQuickItem::widthChanged, root, [root, host] { root->setWidth(host->width()); });
    connect(host, &QQuickItem::heightChanged, root, [root, host] { root->setHeight(host->height()); });
    component->completeCreate();
    loaded_ = root;
    current_ = off;
    emit currentSceneChanged();
}

void SceneMgr::FadeOut() {
    if (!fadePanel) {
        qCCritical(lcScene) << "No fade panel";
        return;
    }
    fadePanel->StartRoutine(fadePanel->FadeOut());
}

QQuickItem* SceneMgr::Root(int off) const {
    if (useLoadedScenes) return off == current_ ? loaded_.data() : nullptr;
    return off >= 0 && off < Scene.size() ? Scene[off] : nullptr;
}

void SceneMgr::ResetDialogs() {
    auto* dialogs = qobject_cast<QQuickItem*>(FindByPath(Root(kLobby), u"Main/Dialogs"));
    if (!dialogs) return;
    for (QQuickItem* dialog : dialogs->childItems()) {
        const auto kids = dialog->childItems();
        if (!kids.isEmpty()) kids.first()->setVisible(false);
    }
}

}  // namespace cardroom
