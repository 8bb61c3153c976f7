// Gives every button of the window, hidden ones included, a click sound: a
// button named "Close_2" gets clickClip[2], one without "_" clickClip[0].
// A name whose number is missing or has no clip gets clickClip[0].
#pragma once

#include "engine/Component.h"

namespace cardroom {

class ButtonAudioClip : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList clickClip READ ClickClipEntries WRITE SetClickClip)
public:
    using Component::Component;
    QList<QUrl> clickClip;

    QStringList ClickClipEntries() const;
    void SetClickClip(const QStringList& entries);
    void Start() override;

    // The sound number a button's name selects.
    static int SoundNumber(const QString& objectName);
};

}  // namespace cardroom
