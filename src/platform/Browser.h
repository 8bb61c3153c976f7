// Opens an address outside the client. Only http and https addresses with a
// host are opened; anything else is refused with a log line.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace cardroom {

// How an in-app view would look where there is one; the desktop opens the
// system browser instead.
struct InAppView {
    QString title;
    QString closeCaption;
    int sideMargin = 0;
    bool historyButtons = false;
};

class Browser {
public:
    static bool IsOpenable(const QUrl& url);
    // False when the address was refused or the system could not open it.
    static bool Open(const QUrl& url);
    static bool OpenInApp(const QUrl& url, const InAppView& view = {});

    // Tests see what would be opened instead of starting a browser; an empty
    // function restores the system's.
    using Opener = std::function<bool(const QUrl&)>;
    static void SetOpenerForTest(Opener opener);
};

}  // namespace cardroom
