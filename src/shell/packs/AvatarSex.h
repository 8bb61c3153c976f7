// Which avatar pictures are female, from a text resource: line n (of those
// longer than one character) describes avatar n, "12:f" or "ff" female.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class AvatarSex : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString txtFileName MEMBER txtFileName)
public:
    using Component::Component;
    ~AvatarSex() override;
    static QPointer<AvatarSex> Instance;

    QString txtFileName;
    QList<int> sex;  // 1 female, 0 otherwise

    void Start() override;
    void Load();
    // Parses the resource's text into `sex`.
    void LoadText(const QString& text);
    bool IsExist(int avatarnum) const { return avatarnum >= 0 && avatarnum < sex.size(); }
    // 0 for an avatar that is not listed.
    int GetSex(int avatarnum) const { return IsExist(avatarnum) ? sex[avatarnum] : 0; }
};

}  // namespace cardroom
