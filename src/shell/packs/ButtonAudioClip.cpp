/*
 * Walks the item tree at Start and puts a KeyButtonListener on each button it meets, choosing the
 * clip by the number in the button's object name. Buttons created after that walk are not reached
 * by it.
 */
#include "shell/packs/ButtonAudioClip.h"

#include "shell/packs/AssetDir.h"
#include "shell/packs/KeyButtonListener.h"
#include "shell/scene/ItemLook.h"

#include <QQuickWindow>

namespace cardroom {

QStringList ButtonAudioClip::ClickClipEntries() const {
    QStringList out;
    for (const QUrl& u : clickClip) out.append(u.toString());
    return out;
}

void ButtonAudioClip::SetClickClip(const QStringList& entries) {
    clickClip.clear();
    for (const QString& e : entries) clickClip.append(ResolveAsset(e));
}

// Reads the part between the first two underscores: "Close_2_big" gives 2, while "Close_x" does
// not parse and gives 0.
int ButtonAudioClip::SoundNumber(const QString& objectName) {
    const int first = objectName.indexOf(QLatin1Char('_'));
    if (first < 0) return 0;
    const int next = objectName.indexOf(QLatin1Char('_'), first + 1);
    bool ok = false;
    const int n = objectName.mid(first + 1, next < 0 ? -1 : next - first - 1).toInt(&ok);
    return ok && n >= 0 ? n : 0;
}

static void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& fn) {
    fn(item);
    for (QQuickItem* c : item->childItems()) Walk(c, fn);
}

void ButtonAudioClip::Start() {
    QQuickItem* top = window() ? window()->contentItem() : this;
    // The last AudioSource among the direct children wins; with none, the listener looks for one
    // itself.
    AudioSource* source = nullptr;
    for (QQuickItem* c : childItems())
        if (auto* a = qobject_cast<AudioSource*>(c)) source = a;
    Walk(top, [&](QQuickItem* item) {
        if (!IsButton(item)) return;
        const int n = SoundNumber(item->objectName());
        // With no clips at all, value(0) is an empty URL and the listener plays nothing.
        const QUrl clip = n < clickClip.size() ? clickClip[n] : clickClip.value(0);
        KeyButtonListener::Attach(item, source, clip);
    });
}

}  // namespace cardroom
