/*
 * Builds one run of pack entries from a list and a pack folder, the list's first.
 */
#include "shell/packs/PackFiller.h"

#include "shell/packs/AssetDir.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFiller, "cardroom.packs")

namespace cardroom {

QList<PackEntry> PackFiller::Entries(const QStringList& list, const QString& folder) {
    QList<PackEntry> out;
    // A refused entry is left out, so those after it move down one index.
    for (const QString& e : list)
        if (QUrl url = ResolveAsset(e); url.isValid()) out.append(PackEntry::FromLocation(url));
    if (!folder.isEmpty()) {
        // A missing folder costs only its own files; the list's entries are still returned.
        if (auto files = PackFiles(folder))
            for (const QString& f : *files) out.append(PackEntry::FromLocation(QUrl::fromLocalFile(f)));
        else
            qCWarning(lcFiller).noquote() << "Pack folder missing:" << folder;
    }
    return out;
}

}  // namespace cardroom
