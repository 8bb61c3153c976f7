// Plays a button's click sound at each pointer press; a second press
// without a release in between plays nothing.
#pragma once

#include "engine/Component.h"
#include "shell/packs/AudioSource.h"

namespace cardroom {

class KeyButtonListener : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(cardroom::AudioSource* audioSource MEMBER audioSource)
    Q_PROPERTY(QString clip READ ClipEntry WRITE SetClip)
public:
    using Component::Component;

    // A listener on `button` (or the one it already has, given the new clip).
    static KeyButtonListener* Attach(QQuickItem* button, AudioSource* source, const QUrl& clip);
    static KeyButtonListener* Of(const QQuickItem* button);

    QPointer<AudioSource> audioSource;
    QUrl clip;
    bool pressed = false;

    QString ClipEntry() const { return clip.toString(); }
    void SetClip(const QString& entry);

    void Awake() override;
    void Start() override;
    void PointerDown();
    void PointerUp() { pressed = false; }
    void PressSoundButtonClick();

private:
    bool hooked_ = false;
};

}  // namespace cardroom
