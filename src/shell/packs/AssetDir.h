// Where the rendered pictures, sounds and text resources lie: one folder per
// pack, each with an index.txt of its files in index order.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace cardroom {

// CARDROOM_ASSET_DIR when set, else <dir of the executable>/assets when it
// exists, else <dir of the executable>/../share/cardroom/assets when it
// exists, else <prefix>/share/cardroom/assets.
QString AssetDirectory();

// The files of a pack folder in index order, as absolute paths; nullopt when
// the folder or its index is missing. Lines naming a path outside the folder
// are skipped.
std::optional<QStringList> PackFiles(const QString& folder);

// A text resource by name ("Chat/poker.txt") from <assets>/text/; nullopt
// when missing or when the name leaves that folder.
std::optional<QString> ReadTextResource(const QString& name);

// A scene's asset entry as a URL: an absolute URL ("qrc:/...") as it is, a
// relative path below the asset folder; invalid when it would leave the folder.
QUrl ResolveAsset(const QString& entry);

// A name that stays inside its folder: relative, no "..", no backslash.
bool IsSafeRelativePath(const QString& path);

}  // namespace cardroom
