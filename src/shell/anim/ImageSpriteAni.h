// A picture animation on the frame clock: the next of `sprite` every 0.05 s
// at most once a frame; without `loop` it stops on the last picture.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class ImageSpriteAni : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sprite READ SpriteEntries WRITE SetSprite)
    Q_PROPERTY(bool loop MEMBER loop)
public:
    static constexpr double kStep = 0.05;
    using Component::Component;
    QList<QUrl> sprite;
    bool loop = false;
    int status = 0;
    double timer = 0;

    QStringList SpriteEntries() const;
    void SetSprite(const QStringList& e);
    void Update(double dt) override;
};

}  // namespace cardroom
