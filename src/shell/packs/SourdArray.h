// Fills its pack with sounds: `audios` in order, then the files of `folder`.
#pragma once

#include "shell/packs/PackFiller.h"

namespace cardroom {

class SourdArray : public cardroom::PackFiller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList audios MEMBER Audios)
    Q_PROPERTY(QString folder MEMBER folder)
public:
    using PackFiller::PackFiller;
    QStringList Audios;
    QString folder;
    void Fill() override;
};

// Sounds named by its children: for each direct child, in order, the file of
// `folderName` whose base name is the child's name. Empties its pack again
// when it is destroyed.
class SoundArrayEdit : public cardroom::PackFiller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folderName MEMBER folderName)
public:
    using PackFiller::PackFiller;
    ~SoundArrayEdit() override;
    QString folderName;
    void Fill() override;
};

// One sound kept by a scene object, registered in no pack.
class SoundClip : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString audioClip READ AudioClipEntry WRITE SetAudioClip)
public:
    using Component::Component;
    QUrl audioClip;
    QString AudioClipEntry() const { return audioClip.toString(); }
    void SetAudioClip(const QString& entry);
};

}  // namespace cardroom
