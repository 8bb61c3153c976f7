/*
 * Hooks a button's press and release and plays its clip through an AudioSource. The pressed flag
 * links the two: a press sets it, and no further sound comes until the release clears it.
 */
#include "shell/packs/KeyButtonListener.h"

#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"

namespace cardroom {

KeyButtonListener* KeyButtonListener::Of(const QQuickItem* button) {
    if (!button) return nullptr;
    for (QQuickItem* c : button->childItems())
        if (auto* l = qobject_cast<KeyButtonListener*>(c)) return l;
    return nullptr;
}

KeyButtonListener* KeyButtonListener::Attach(QQuickItem* button, AudioSource* source, const QUrl& clip) {
    KeyButtonListener* l = Of(button);
    if (!l) {
        l = new KeyButtonListener;
        l->setParent(button);
        l->setParentItem(button);
        // An object made with new gets these calls from no QML engine. The parent item is set
        // before them because Awake hooks parentItem().
        l->classBegin();
        l->componentComplete();
    }
    l->audioSource = source;
    l->clip = clip;
    return l;
}

void KeyButtonListener::SetClip(const QString& entry) {
    clip = ResolveAsset(entry);
}

void KeyButtonListener::Awake() {
    // A second hook would run the handlers twice for each press.
    if (hooked_) return;
    hooked_ = true;
    OnPressAndRelease(
        parentItem(), this, [this] { PointerDown(); }, [this] { PointerUp(); });
}

void KeyButtonListener::Start() {
    if (!audioSource) audioSource = FindFirst<AudioSource>();
}

void KeyButtonListener::PointerDown() {
    // The sound comes first because it is held back once pressed is set.
    PressSoundButtonClick();
    pressed = true;
}

void KeyButtonListener::PressSoundButtonClick() {
    if (pressed || clip.isEmpty()) return;
    // Searched again because there may have been no source at Start, or it may have been destroyed
    // since, which nulls the QPointer.
    if (!audioSource) audioSource = FindFirst<AudioSource>();
    if (audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace cardroom
