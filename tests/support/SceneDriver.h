// Drives a real screen offscreen: loads its QML, steps the frame clock by
// hand, clicks items through real pointer events, types, reads texts and
// saves screenshots. Any QML warning or critical message fails the test.
#pragma once

#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

namespace cardroom::test {

class SceneDriver {
public:
    SceneDriver();
    ~SceneDriver();
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;

    QQmlEngine& Engine() { return *engine_; }

    // Loads a scene: a QML file or module URL, or QML source. A root that is an
    // Item is placed in a window of `size`; a root that is a Window is used as is.
    bool Load(const QUrl& url, QSize size = {1280, 720});
    bool LoadSource(const QByteArray& qml, QSize size = {1280, 720});
    QQuickItem* Root() const { return root_; }
    QQuickWindow* Window() const { return window_; }
    void Resize(QSize size);

    // Frames of frame time; nothing sleeps.
    void Step(int frames = 1, double dt = 1.0 / 60);
    void RunFor(double seconds, double dt = 1.0 / 60);
    // Steps until `done` holds or `maxSeconds` of frame time pass; whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds = 10, double dt = 1.0 / 60);

    // For what arrives in real time (a loopback server's answer): steps frames
    // until `done` holds, for at most `timeoutMs` of wall time.
    bool WaitReal(const std::function<bool()>& done, int timeoutMs = 5000);

    // Layouts (rows, columns) place their children when the window polishes,
    // which the render loop does on its own timer, not on the frame clock:
    // settles it before anything is measured.
    void SettleLayout();

    // An item by path ("Panel/Ok") or, without a slash, by name anywhere.
    QQuickItem* Find(const QString& nameOrPath) const;
    QObject* FindObject(const QString& nameOrPath) const;

    // Presses and releases the left button at the item's centre. Fails the
    // test, and returns false, when the item is hidden, disabled or covered.
    bool Click(const QString& nameOrPath);
    // The same for an item in hand (a row's button); `label` names it in a failure.
    bool ClickItem(const QQuickItem* item, const QString& label = {});
    bool ClickAt(QPointF scenePos);
    void Wheel(const QString& nameOrPath, int notches);
    void Drag(const QString& nameOrPath, QPointF delta, int steps = 8);
    // Types into the focused item: ASCII as key presses, the rest as input-method text.
    void Type(const QString& text);
    // Clicks a text field, empties it and types `text` into it, as a player
    // fills a form. Fails the test, and returns false, when it cannot be clicked.
    bool Fill(const QString& nameOrPath, const QString& text);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    QString Text(const QString& nameOrPath) const;
    bool Visible(const QString& nameOrPath) const;

    QImage Grab();
    // Saves a PNG under CARDROOM_SCREENSHOT_DIR (or the build's screenshots/); the path written.
    QString Screenshot(const QString& name);

    // Messages logged since the driver started; a test that expects a warning takes it.
    QStringList TakeWarnings();
    void ExpectNoWarnings();

private:
    bool Create(QQmlComponent& component, QSize size);
    bool Place(QObject* created);
    QQuickItem* TopmostAt(QQuickItem* item, QPointF scenePos) const;

    std::unique_ptr<QQmlEngine> engine_;
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> root_;
    std::unique_ptr<QQuickWindow> ownWindow_;
    std::unique_ptr<QObject> created_;
};

// Writes `qml` to the file `name` in `dir` and gives its URL, for a screen a
// scene manager loads from a file; fails the test, and gives "", when the
// file cannot be written.
QString WriteQmlFile(const QString& dir, const QString& name, const QByteArray& qml);

}  // namespace cardroom::test
