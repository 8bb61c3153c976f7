// A scene's player of one-shot clips, at its own volume.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class AudioSource : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double volume MEMBER volume)
public:
    using Component::Component;
    double volume = 1.0;
    void PlayOneShot(const QUrl& clip);
};

}  // namespace cardroom
