// The bridge to the page that hosts the browser build. Outside the browser
// build every operation answers false or 0 and does nothing. In the browser
// build the client's own window stands for the page: its size, full screen
// and close; a run profile with `testMobile` stands for a phone's browser.
#pragma once

#include "engine/Component.h"

class QWindow;

namespace cardroom {

class JSWindowUitl : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;

    static bool IsMobileWeb();
    // 0 landscape, 1 portrait.
    static int CheckingOrientation();
    static void RunGoFullScreen();
    static bool IsFullScreenMode();
    static void WindowClose(const QString& back);
    static void GetScreenSize(int& width, int& height);
    static bool GetSystemIOS();

    // The window that stands for the page; the application's first window when unset.
    static void SetHostWindow(QWindow* window);

private:
    static bool InBrowser();
    static QWindow* HostWindow();
};

}  // namespace cardroom
