#include "shell/scene/SceneMgr.h"

#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

Q_LOGGING_CATEGORY(lcScene, "cardroom.scene")

namespace cardroom {

QPointer<SceneMgr> SceneMgr::Instance;

SceneMgr::SceneMgr(QQuickItem* parent) : Component(parent) {}
SceneMgr::~SceneMgr() {
    // A build in progress ends while the manager's members still stand; one
    // run by another's routine gives the engine its controller back here.
    StopAllRoutines();
    asyncBuilds_ = std::min(asyncBuilds_, 1);
    EndAsyncBuild();
}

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

namespace {

// The arriving screen: its root is given to the host as soon as it exists,
// so that a build given up is deleted with it.
class ScreenIncubator : public QQmlIncubator {
public:
    ScreenIncubator(IncubationMode mode, std::function<void(QObject*)> placed)
        : QQmlIncubator(mode), placed_(std::move(placed)) {}

protected:
    void setInitialState(QObject* o) override { placed_(o); }

private:
    std::function<void(QObject*)> placed_;
};

}  // namespace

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
        loadedContext_.reset();
        // The arriving screen is made in the next frame: deleting one screen
        // and making the other in one step would stall the cover's frame for both.
        co_await NextFrame{};
    }

    // A later load gives this one up.
    const int serial = ++buildSerial_;
    // Only under the cover: a screen shown without one (the first, or the
    // start screen after a lost connection) is built at once, as before.
    QQuickItem* cover = fadePanel ? fadePanel->Cover() : nullptr;
    const bool overFrames = buildMsPerFrame > 0 && cover && cover->isVisible() &&
                            (FrameClock::Instance().IsRealtime() || !buildAtOnceWhenStepped);
    // Held across the frames of the build: the host may go meanwhile.
    const QPointer<QQuickItem> host = sceneHost ? sceneHost.data() : this;
    auto context = std::make_unique<QQmlContext>(engine->rootContext());
    QPointer<QQuickItem> root;
    bool notItem = false;
    ScreenIncubator incubator(overFrames ? QQmlIncubator::Asynchronous : QQmlIncubator::Synchronous, [&](QObject* o) {
        root = qobject_cast<QQuickItem*>(o);
        if (!root) {
            notItem = true;
            return;
        }
        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        // Owned by the host from the start, but out of the window until
        // whole: its items are neither drawn nor laid out half bound (a
        // button whose width binding is not yet on grows with its own
        // implicit width, polish after polish), and they count as shown, as
        // they will be, while their bindings are first evaluated (hidden, a
        // row shown while any of its children is would settle on hidden).
        root->setParent(host.data());
        if (host) root->setSize(host->size());
    });

    // Whatever ends the build, finished or given up: the engine's own
    // incubation controller is back, held components that never woke are let
    // go, and a screen that is not finished is deleted with all made so far.
    struct Build {
        QPointer<SceneMgr> mgr;
        const QQmlContext* context;
        ScreenIncubator& incubator;
        QPointer<QQuickItem>& root;
        int serial;
        bool async;
        bool done = false;
        void EndAsync() {
            if (mgr && std::exchange(async, false)) mgr->EndAsyncBuild();
        }
        ~Build() {
            EndAsync();
            Component::EndHold(context, false);
            if (!done) {
                incubator.clear();
                delete root.data();
            }
            if (mgr && mgr->buildSerial_ == serial && mgr->building_) {
                mgr->building_ = false;
                mgr->MarkBuild(0);
                emit mgr->buildingChanged();
            }
        }
    } build{this, context.get(), incubator, root, serial, overFrames};
    if (overFrames) BeginAsyncBuild(engine);
    building_ = true;
    emit buildingChanged();

    Component::BeginHold(context.get());
    component->create(incubator, context.get());
    int frame = 0;
    while (incubator.isLoading()) {
        MarkBuild(++frame);
        co_await NextFrame{};
        if (serial != buildSerial_) co_return;
        incubation_.incubateFor(buildMsPerFrame);
    }
    build.EndAsync();
    if (incubator.isError() || notItem || !root) {
        for (const QQmlError& e : incubator.errors()) qCCritical(lcScene).noquote() << "Screen" << off << e.toString();
        if (notItem) qCCritical(lcScene) << "Screen" << off << "is no Item";
        if (notItem) delete incubator.object();
        co_return;
    }
    // The components wake in a frame of their own, after the last of the build.
    if (overFrames) {
        MarkBuild(++frame);
        co_await NextFrame{};
        if (serial != buildSerial_ || !root) co_return;
    }
    // A screen whose host went during the build is given up (and deleted).
    if (!host) co_return;
    build.done = true;
    QQuickItem* into = host.data();
    connect(into, &QQuickItem::widthChanged, root, [r = root.data(), into] { r->setWidth(into->width()); });
    connect(into, &QQuickItem::heightChanged, root, [r = root.data(), into] { r->setHeight(into->height()); });
    root->setParentItem(into);
    Component::EndHold(context.get(), true);
    loaded_ = root;
    loadedContext_ = std::move(context);
    current_ = off;
    emit currentSceneChanged();
}

void SceneMgr::BeginAsyncBuild(QQmlEngine* engine) {
    if (asyncBuilds_++ > 0) return;
    // The engine's controller (the window's) waits while the manager's runs
    // the creations a few milliseconds a frame.
    buildEngine_ = engine;
    previousController_ = engine->incubationController();
    engine->setIncubationController(&incubation_);
}

void SceneMgr::EndAsyncBuild() {
    if (asyncBuilds_ == 0 || --asyncBuilds_ > 0) return;
    if (buildEngine_ && buildEngine_->incubationController() == &incubation_)
        buildEngine_->setIncubationController(previousController_);
}

void SceneMgr::MarkBuild(int frame) {
    QQuickItem* cover = fadePanel ? fadePanel->Cover() : nullptr;
    if (!cover) return;
    cover->setProperty("buildFrame", frame);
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
