/*
 * Loads a QML scene into a window, moves it on frame by frame and feeds it synthetic mouse, wheel
 * and keyboard input. Nearly every action ends in Step(), which handles events and advances the
 * shared frame clock, so its effects are there when the call returns. Meanwhile a message handler
 * shared by all drivers collects warnings, and a driver's destructor turns those still untaken
 * into test failures. A test that expects a warning has to take it first.
 */
#include "support/SceneDriver.h"

#include "engine/FrameClock.h"
#include "engine/ItemPath.h"

#include <QtQuickTest/quicktest.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QMutex>
#include <QQmlComponent>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <algorithm>

namespace cardroom::test {

namespace {

// Guards gWarnings, because Qt may call the message handler from any thread.
QMutex gMutex;
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;
int gDrivers = 0;

void Handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        QMutexLocker lock(&gMutex);
        gWarnings.append(msg);
    }
    if (gPrevious) gPrevious(type, ctx, msg);
}

}  // namespace

SceneDriver::SceneDriver() : engine_(std::make_unique<QQmlEngine>()) {
    // Only the first living driver installs the handler. A second install would return Handler
    // itself as the previous one, and it would then call itself without end.
    if (gDrivers++ == 0) gPrevious = qInstallMessageHandler(Handler);
    engine_->addImportPath(QStringLiteral("qrc:/"));
    FrameClock::Instance().RunManual();
}

SceneDriver::~SceneDriver() {
    ExpectNoWarnings();
    // The scene goes before the window that shows it, and both before the engine, which QML
    // objects must not outlive.
    created_.reset();
    ownWindow_.reset();
    engine_.reset();
    // Deferred deletions of the scene's objects run now, before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (--gDrivers == 0) qInstallMessageHandler(gPrevious);
}

bool SceneDriver::Load(const QUrl& url, QSize size) {
    QQmlComponent component(engine_.get(), url);
    return Create(component, size);
}

bool SceneDriver::LoadSource(const QByteArray& qml, QSize size) {
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Inline.qml")));
    return Create(component, size);
}

// Reports both a source that does not compile and a root that cannot be created. The first frame
// runs only after the resize, so it already sees the requested size.
bool SceneDriver::Create(QQmlComponent& component, QSize size) {
    QObject* o = component.isError() ? nullptr : component.create();
    if (!o) {
        ADD_FAILURE() << qPrintable(component.errorString());
        return false;
    }
    if (!Place(o)) return false;
    Resize(size);
    Step();
    return true;
}

bool SceneDriver::Place(QObject* created) {
    // Ownership is taken before the type is checked, so a refused root is still deleted.
    created_.reset(created);
    if (auto* w = qobject_cast<QQuickWindow*>(created)) {
        window_ = w;
        root_ = w->contentItem();
    } else if (auto* item = qobject_cast<QQuickItem*>(created)) {
        ownWindow_ = std::make_unique<QQuickWindow>();
        window_ = ownWindow_.get();
        root_ = item;
        item->setParentItem(window_->contentItem());
    } else {
        ADD_FAILURE() << "the scene's root is neither an Item nor a Window";
        return false;
    }
    window_->show();
    return true;
}

void SceneDriver::Resize(QSize size) {
    if (!window_) return;
    window_->resize(size);
    // Only an Item root is sized by hand; the content item of a Window root follows its window.
    if (ownWindow_ && root_) {
        root_->setWidth(size.width());
        root_->setHeight(size.height());
    }
    QCoreApplication::processEvents();
}

void SceneDriver::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        FrameClock::Instance().Step(dt);
    }
    // Delivers what the last frame posted.
    QCoreApplication::processEvents();
}

void SceneDriver::RunFor(double seconds, double dt) {
    // Rounds to the nearest whole frame, at least one: 0.1 s at 0.016 s is 6.25 frames, so 6 run.
    const int frames = std::max(1, int(seconds / dt + 0.5));
    Step(frames, dt);
}

// The limit counts scene time, not wall time. The condition is tested before each frame and once
// after the last, so even a limit of 0 runs one frame if it does not hold at once.
bool SceneDriver::RunUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    for (double t = 0; t <= maxSeconds; t += dt) {
        if (done()) return true;
        Step(1, dt);
    }
    return done();
}

// The limit here is wall time, for results that come from other threads; the short sleep leaves
// them room to run.
bool SceneDriver::WaitReal(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > timeoutMs) return false;
        Step();
        QThread::msleep(1);
    }
    return true;
}

QObject* SceneDriver::FindObject(const QString& nameOrPath) const {
    if (!root_) return nullptr;
    QObject* top = window_ ? static_cast<QObject*>(window_->contentItem()) : root_.data();
    if (nameOrPath.contains(u'/')) {
        // A path is tried from the scene's root first, then from the window's content item, which
        // also reaches items placed beside the root.
        if (QObject* o = FindByPath(root_, nameOrPath)) return o;
        return FindByPath(top, nameOrPath);
    }
    if (root_->objectName() == nameOrPath) return root_;
    return FindByName(top, nameOrPath);
}

QQuickItem* SceneDriver::Find(const QString& nameOrPath) const {
    return qobject_cast<QQuickItem*>(FindObject(nameOrPath));
}

// Returns the frontmost item under the point that accepts the left button, or null. Children are
// searched before their parent, and even outside its bounds unless it clips.
QQuickItem* SceneDriver::TopmostAt(QQuickItem* item, QPointF scenePos) const {
    if (!item->isVisible()) return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local)) return nullptr;
    auto kids = item->childItems();
    // Siblings with equal z keep their order, the later one being in front. For a, b, c with z 0,
    // 1, 0 the sorted order is a, c, b, and the search visits b, c, a.
    std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (QQuickItem* hit = TopmostAt(*it, scenePos)) return hit;
    if (item->contains(local) && (item->acceptedMouseButtons() & Qt::LeftButton)) return item;
    return nullptr;
}

bool SceneDriver::Click(const QString& nameOrPath) {
    QQuickItem* item = Find(nameOrPath);
    if (!item) {
        ADD_FAILURE() << "no item " << qPrintable(nameOrPath);
        return false;
    }
    return ClickItem(item, nameOrPath);
}

// Fails the test instead of sending a click that a user could not make: the item must be shown,
// enabled, with its centre in the window and not covered there.
bool SceneDriver::ClickItem(const QQuickItem* item, const QString& label) {
    if (!item) {
        ADD_FAILURE() << "no item to click";
        return false;
    }
    const QString name = label.isEmpty() ? PathOf(item) : label;
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0) {
        ADD_FAILURE() << qPrintable(name) << " is not shown";
        return false;
    }
    if (!item->isEnabled()) {
        ADD_FAILURE() << qPrintable(name) << " is disabled";
        return false;
    }
    // Settle the layouts before looking where the item is.
    SettleLayout();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QRectF view(QPointF(0, 0), QSizeF(window_->size()));
    if (!view.contains(centre)) {
        ADD_FAILURE() << qPrintable(name) << " lies outside the window";
        return false;
    }
    QQuickItem* top = TopmostAt(window_->contentItem(), centre);
    // A hit inside the item counts as the item, such as a mouse area within a button. No hit at
    // all is let through, since then nothing else would take the click.
    if (top && top != item && !item->isAncestorOf(top)) {
        ADD_FAILURE() << qPrintable(name) << " is covered by " << qPrintable(PathOf(top));
        return false;
    }
    return ClickAt(centre);
}

void SceneDriver::SettleLayout() {
    if (window_ && QQuickTest::qIsPolishScheduled(window_)) QQuickTest::qWaitForPolish(window_, 2000);
}

bool SceneDriver::ClickAt(QPointF scenePos) {
    QTest::mouseMove(window_, scenePos.toPoint());
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, scenePos.toPoint());
    // A frame between press and release lets the scene react to the pressed state.
    Step();
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, scenePos.toPoint());
    Step();
    return true;
}

void SceneDriver::Wheel(const QString& nameOrPath, int notches) {
    QQuickItem* item = Find(nameOrPath);
    if (!item) {
        ADD_FAILURE() << "no item " << qPrintable(nameOrPath);
        return;
    }
    // A list knows how far it can scroll only once its rows are laid out.
    SettleLayout();
    const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // One notch is 120 units of wheel angle. Positive notches scroll down, towards the end of a
    // list: 2 gives -240.
    QWheelEvent ev(c, window_->mapToGlobal(c), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_, &ev);
    // Extra frames give the scrolling time to play out.
    Step(10);
}

void SceneDriver::Drag(const QString& nameOrPath, QPointF delta, int steps) {
    QQuickItem* item = Find(nameOrPath);
    if (!item) {
        ADD_FAILURE() << "no item " << qPrintable(nameOrPath);
        return;
    }
    SettleLayout();
    const QPointF from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, from.toPoint());
    Step();
    for (int i = 1; i <= steps; ++i) {
        // Intermediate moves let the scene recognise a drag: a delta of 100 in 4 steps visits 25,
        // 50, 75 and 100. The cast avoids integer division, which would give 0 until the last
        // step.
        QTest::mouseMove(window_, (from + delta * (double(i) / steps)).toPoint());
        Step();
    }
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, (from + delta).toPoint());
    Step(10);
}

void SceneDriver::Type(const QString& text) {
    for (QChar ch : text) {
        // Printable ASCII is sent as key clicks. Any other character, such as é, is committed to
        // the focused object as input method text, which needs no matching key.
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(window_, char(ch.unicode()));
        } else {
            QObject* focus = window_->focusObject();
            if (!focus) {
                ADD_FAILURE() << "nothing has focus to type into";
                return;
            }
            QInputMethodEvent ev;
            ev.setCommitString(QString(ch));
            QCoreApplication::sendEvent(focus, &ev);
        }
    }
    Step();
}

bool SceneDriver::Fill(const QString& nameOrPath, const QString& text) {
    if (!Click(nameOrPath)) return false;
    // The click gives the field focus; the old text is cleared because typing would only add to
    // it.
    if (QQuickItem* field = Find(nameOrPath)) field->setProperty("text", QString());
    Type(text);
    return true;
}

void SceneDriver::Key(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, Qt::Key(key), modifiers);
    Step();
}

QString SceneDriver::Text(const QString& nameOrPath) const {
    QObject* o = FindObject(nameOrPath);
    if (!o) {
        ADD_FAILURE() << "no item " << qPrintable(nameOrPath);
        return {};
    }
    return o->property("text").toString();
}

// A missing item counts as not visible and fails no test. isVisible() takes hidden parents into
// account, while the opacity tested is the item's own.
bool SceneDriver::Visible(const QString& nameOrPath) const {
    QQuickItem* item = Find(nameOrPath);
    return item && item->isVisible() && item->opacity() > 0;
}

QImage SceneDriver::Grab() {
    Step();
    return window_ ? window_->grabWindow() : QImage();
}

QString SceneDriver::Screenshot(const QString& name) {
    // The variable overrides the default, a screenshots folder under the current directory.
    QString dir = qEnvironmentVariable("CARDROOM_SCREENSHOT_DIR");
    if (dir.isEmpty()) dir = QDir::current().filePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    Grab().save(path);
    return path;
}

QStringList SceneDriver::TakeWarnings() {
    QMutexLocker lock(&gMutex);
    // Reads and empties the list under one lock, so no message is lost or reported twice.
    return std::exchange(gWarnings, {});
}

void SceneDriver::ExpectNoWarnings() {
    const QStringList w = TakeWarnings();
    for (const QString& line : w) ADD_FAILURE() << "QML warning: " << qPrintable(line);
}

// Returns the file's URL for loading, or an empty string after a failed or incomplete write.
QString WriteQmlFile(const QString& dir, const QString& name, const QByteArray& qml) {
    QFile f(QDir(dir).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(qml) != qml.size()) {
        ADD_FAILURE() << "cannot write " << qPrintable(f.fileName());
        return {};
    }
    return QUrl::fromLocalFile(f.fileName()).toString();
}

}  // namespace cardroom::test
