#include "platform/Browser.h"

#include "platform/Log.h"

#include <QDesktopServices>

namespace cardroom {

static Browser::Opener& TestOpener() {
    static Browser::Opener opener;
    return opener;
}

bool Browser::IsOpenable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool Browser::Open(const QUrl& url) {
    if (!IsOpenable(url)) {
        // The address may carry a secret: only its scheme goes to the log.
        qCWarning(lcBrowser).noquote() << "refused an address with scheme"
                                       << (url.scheme().isEmpty() ? "(none)" : url.scheme());
        return false;
    }
    if (const Opener& opener = TestOpener()) return opener(url);
    return QDesktopServices::openUrl(url);
}

bool Browser::OpenInApp(const QUrl& url, const InAppView& view) {
    Q_UNUSED(view);  // no in-app view on this build: the system browser shows the page
    return Open(url);
}

void Browser::SetOpenerForTest(Opener opener) {
    TestOpener() = std::move(opener);
}

}  // namespace cardroom
