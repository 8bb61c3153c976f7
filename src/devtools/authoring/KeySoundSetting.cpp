/*
 * Puts one click sound on the KeyButtonListeners of a screen, or removes those listeners from its
 * buttons. SetClickSound first attaches the missing listeners if addkeyListener is on, then hands
 * `click` to every listener in the tree. Set `click` beforehand; an empty one is handed out as
 * well and reported as "no clip".
 */
#include "devtools/authoring/KeySoundSetting.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/packs/AssetDir.h"
#include "shell/packs/KeyButtonListener.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

using namespace authoring;

void KeySoundSetting::SetClick(const QString& entry) {
    click = ResolveAsset(entry);
}

void KeySoundSetting::SetClickSound() {
    const QList<QQuickItem*> items = AllItems(ScreenRoot(this));
    int added = 0;
    if (addkeyListener) {
        for (QQuickItem* item : items) {
            if (!IsButton(item) || KeyButtonListener::Of(item)) continue;
            KeyButtonListener::Attach(item, nullptr, click);
            Report(QStringLiteral("listener added: %1").arg(ScenePath(item)));
            ++added;
        }
    }
    int set = 0;
    // The tree is walked afresh because `items` was listed before the new listeners were attached.
    for (QQuickItem* item : AllItems(ScreenRoot(this))) {
        auto* listener = qobject_cast<KeyButtonListener*>(item);
        if (!listener) continue;
        listener->clip = click;
        ++set;
    }
    Report(QStringLiteral("SetClickSound: %1 listeners added, %2 given %3")
               .arg(added)
               .arg(set)
               .arg(click.isEmpty() ? QStringLiteral("no clip") : click.toString()));
}

void KeySoundSetting::DeleteClickSound() {
    int removed = 0;
    for (QQuickItem* item : AllItems(ScreenRoot(this))) {
        if (!IsButton(item)) continue;
        if (KeyButtonListener* listener = KeyButtonListener::Of(item)) {
            Report(QStringLiteral("listener removed: %1").arg(ScenePath(item)));
            Destroy(listener);
            ++removed;
        }
    }
    // Deletion waits until the loop is over, since the list being walked can still hold pointers
    // to the removed listeners.
    DestroyNow();
    Report(QStringLiteral("DeleteClickSound: %1 listeners removed").arg(removed));
}

}  // namespace cardroom
