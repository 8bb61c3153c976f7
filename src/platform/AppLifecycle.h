// Quitting and the application's focus and quit notifications.
#pragma once

#include <QObject>
#include <functional>

namespace cardroom {

class AppLifecycle : public QObject {
    Q_OBJECT
public:
    static AppLifecycle& Instance();

    // Ends the event loop with `code`, or calls the quit hook when one is set.
    void Quit(int code = 0);
    // Tests set a hook so that a quit is seen instead of ending the program.
    void SetQuitHook(std::function<void(int)> hook) { quitHook_ = std::move(hook); }

    bool HasFocus() const { return focused_; }

signals:
    void focusIn();
    void focusOut();
    void aboutToQuit();

private:
    AppLifecycle();
    void OnState(Qt::ApplicationState state);

    std::function<void(int)> quitHook_;
    bool focused_ = true;
};

}  // namespace cardroom
