// The base of the fillers: scene components that put pictures, sounds or
// templates into the resource pack `packName` when their scene starts.
// Entries are absolute URLs ("qrc:/...") or paths below the asset folder.
#pragma once

#include "engine/Component.h"
#include "shell/packs/ResourcePackManager.h"

namespace cardroom {

class PackFiller : public cardroom::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString packName MEMBER packName)
public:
    using Component::Component;
    QString packName;

    void Start() override { Fill(); }
    // Refills the pack (AddResourcePack empties a pack of the same name first).
    virtual void Fill() = 0;

protected:
    // The entries for a list and, when `folder` is set, the files of that pack folder.
    static QList<PackEntry> Entries(const QStringList& list, const QString& folder);
};

}  // namespace cardroom
