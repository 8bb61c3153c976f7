#include "shell/widgets/URLButton.h"

#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUrl, "cardroom.widgets")

namespace cardroom {

void URLButton::Awake() {
    OnClicked(parentItem(), this, [this] { PressGo(); });
}

void URLButton::PressGo() {
    const QString scheme = goURL.scheme().toLower();
    if (!goURL.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(lcUrl).noquote() << "Not opened:" << goURL.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        return;
    }
    if (auto& open = ShellHooks::Instance().openUrl) open(goURL);
}

}  // namespace cardroom
