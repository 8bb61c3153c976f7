/*
 * Shows the popup picture unless it was silenced or already closed in this run. Open checks the
 * stored silence and the shared opened flag, then Load fetches the file name, fetches the picture
 * and makes the panel visible. PressClose sets the flag and, when the toggle is checked, stores
 * the time that Silenced later compares.
 */
#include "lobby/lobby/WindowPopupImg.h"

#include "engine/ItemPath.h"
#include "engine/Random.h"
#include "lobby/lobby/WindowBanner.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "shell/net/Channels.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {

const QString kKey = QStringLiteral("popup");

QString StoredKey() {
    return ProjectInfo::Instance().GetPrefKey(kKey);
}

}  // namespace

bool WindowPopupImg::Silenced(const QString& stored, const QDateTime& now) {
    const QDateTime at = QDateTime::fromString(stored, Qt::ISODate);
    if (!at.isValid()) return false;
    // Closed at 10:00 and opened at 09:00 the next day gives 82800 seconds, under 86400, so it is
    // still silent; at exactly 24 hours it is not.
    return at.secsTo(now) < kSilenceSeconds;
}

void WindowPopupImg::Open() {
    Settings& settings = Settings::Instance();
    if (settings.Has(StoredKey())) {
        if (Silenced(settings.GetString(StoredKey()), WallClock::Now())) return;
        // A time that has run out or cannot be read is removed, so the next opening skips this
        // check.
        settings.Remove(StoredKey());
    }
    if (!opened) StartRoutine(Load());
}

Routine WindowPopupImg::Load() {
    QPointer<WindowPopupImg> self(this);
    const QString listUrl = Channels::Instance().makeURL(QString::fromLatin1("popup/popup.txt"));
    const HttpReply name = co_await Http::Instance().Get(listUrl);
    if (!self || !name.Ok()) co_return;
    const QString file = name.body.trimmed();
    if (file.isEmpty()) co_return;
    const QString imageUrl =
        Channels::Instance().makeURL(QString::fromLatin1("popup/") +
                                     QString::fromLatin1(QUrl::toPercentEncoding(file)) + QString::fromLatin1(".jpg"));
    const HttpImage image = co_await Http::Instance().GetImage(imageUrl);
    // Checks opened again because the popup may have been closed while the downloads ran.
    if (!self || !image.Ok() || opened) co_return;
    const QUrl picture = KeepPicture(image.image);
    // Without a saved picture the panel stays hidden instead of opening empty.
    if (picture.isEmpty()) co_return;
    if (self->backImg) SetPicture(self->backImg, picture);
    if (QQuickItem* panel = FirstChild(self)) panel->setVisible(true);
}

void WindowPopupImg::PressClose() {
    // The flag is static, so a window created later in the same run stays closed too.
    opened = true;
    if (QQuickItem* panel = FirstChild(this)) panel->setVisible(false);
    if (notOpen && notOpen->property("checked").toBool())
        Settings::Instance().SetString(StoredKey(), WallClock::Now().toString(Qt::ISODate));
}

}  // namespace cardroom
