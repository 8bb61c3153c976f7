/*
 * Turns Qt's application state into focus signals, passes on the quit notice and offers one way to
 * exit, which a hook can take over.
 */
#include "platform/AppLifecycle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

namespace cardroom {

AppLifecycle& AppLifecycle::Instance() {
    // Lives with the application object; made again for a later one.
    static QPointer<AppLifecycle> lifecycle;
    if (!lifecycle) lifecycle = new AppLifecycle;
    return *lifecycle;
}

AppLifecycle::AppLifecycle() {
    // Without a GUI application there is no state to follow, but the quit notice below is still
    // connected.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        setParent(app);
        focused_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
        connect(app, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::OnState);
    }
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AppLifecycle::aboutToQuit);
}

void AppLifecycle::OnState(Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    // Changes between two states that are not active, such as inactive to hidden, emit nothing.
    if (active == focused_) return;
    focused_ = active;
    if (active)
        emit focusIn();
    else
        emit focusOut();
}

void AppLifecycle::Quit(int code) {
    if (quitHook_) {
        quitHook_(code);
        return;
    }
    QCoreApplication::exit(code);
}

}  // namespace cardroom
