// Saves which objects of the screen are shown to a text file, and puts them
// back from it: "StartSetting/<screen>.txt" under the application's data
// folder, one "path:1" or "path:0" line per named object.
#pragma once

#include "engine/Component.h"

namespace cardroom {

class AllStartSetting : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Component::Component;
    // One line of the file: an object's path and whether it is shown.
    struct GObject {
        QString name;
        bool visible = false;
    };
    // The name of the loaded screen; the file is named after it.
    static QString sceneName;

    static QString FilePath();
    Q_INVOKABLE void GetObjs();
    // False, with nothing changed, when the file cannot be read or parsed.
    Q_INVOKABLE bool SetObjs();
    // `fname` with the names of all ancestors of `root` in front, each followed by "/".
    static QString GetPath(const QQuickItem* root, const QString& fname);
};

}  // namespace cardroom
