// Fills its pack with pictures: `sprites` in order, then the files of `folder`.
#pragma once

#include "shell/packs/PackFiller.h"

namespace cardroom {

class SpriteArray : public cardroom::PackFiller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sprites MEMBER sprites)
    Q_PROPERTY(QString folder MEMBER folder)
public:
    using PackFiller::PackFiller;
    QStringList sprites;
    QString folder;
    void Fill() override;
};

// The same, as authored by folder: `Textures`, then the files of `folderName`.
class SpriteArrayEdit : public cardroom::PackFiller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList textures MEMBER Textures)
    Q_PROPERTY(QString folderName MEMBER folderName)
public:
    using PackFiller::PackFiller;
    QStringList Textures;
    QString folderName;
    void Fill() override;
};

}  // namespace cardroom
