/*
 * Finds the asset folder and turns names from scenes, pack indexes and text requests into places
 * below it. AssetDirectory is worked out anew on each call, and the lookups join a relative name
 * to it only after IsSafeRelativePath has passed that name. The check reads just the text of the
 * name, so a name can pass and its file still be missing.
 */
#include "shell/packs/AssetDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAssets, "cardroom.assets")

#ifndef CARDROOM_INSTALL_PREFIX
#define CARDROOM_INSTALL_PREFIX "/usr/local"
#endif

namespace cardroom {

QString AssetDirectory() {
    const QString env = qEnvironmentVariable("CARDROOM_ASSET_DIR");
    // Taken as given, without a look at whether the folder exists.
    if (!env.isEmpty()) return env;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
    if (QFileInfo(beside).isDir()) return beside;
    // An installed client finds its assets relative to itself, so that a
    // prefix chosen at install time works too.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/cardroom/assets"));
    // cleanPath folds the "..": /opt/x/bin/../share/cardroom/assets becomes
    // /opt/x/share/cardroom/assets.
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    return QStringLiteral(CARDROOM_INSTALL_PREFIX "/share/cardroom/assets");
}

bool IsSafeRelativePath(const QString& path) {
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(path)) return false;
    // Whole parts are compared, so "a..b/c" passes while "a/../b" is refused, although it would
    // end inside the folder.
    const auto parts = path.split(QLatin1Char('/'));
    for (const QString& p : parts)
        if (p == QLatin1String("..")) return false;
    return true;
}

QUrl ResolveAsset(const QString& entry) {
    const QUrl url(entry);
    // A single letter before the colon is read as a drive, as in "C:/a.png", and goes on to the
    // path check; "qrc:/a.png" has a three-letter scheme and returns here.
    if (url.scheme().size() > 1) return url;
    if (!IsSafeRelativePath(entry)) {
        qCWarning(lcAssets).noquote() << "Asset entry refused:" << entry;
        return {};
    }
    return QUrl::fromLocalFile(QDir(AssetDirectory()).filePath(entry));
}

// An index without a usable line gives an empty list, not nullopt, so a caller can tell an empty
// pack from a missing one.
std::optional<QStringList> PackFiles(const QString& folder) {
    if (!IsSafeRelativePath(folder)) {
        qCWarning(lcAssets).noquote() << "Pack folder refused:" << folder;
        return std::nullopt;
    }
    const QDir dir(QDir(AssetDirectory()).filePath(folder));
    QFile index(dir.filePath(QStringLiteral("index.txt")));
    if (!index.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QStringList files;
    const QStringList lines = QString::fromUtf8(index.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty()) continue;
        if (!IsSafeRelativePath(line)) {
            qCWarning(lcAssets).noquote() << "index.txt line refused:" << folder << line;
            continue;
        }
        // The listed file is not looked for here; an entry may name one that does not exist.
        files.append(dir.filePath(line));
    }
    return files;
}

std::optional<QString> ReadTextResource(const QString& name) {
    if (!IsSafeRelativePath(name)) return std::nullopt;
    QFile f(QDir(QDir(AssetDirectory()).filePath(QStringLiteral("text"))).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(f.readAll());
}

}  // namespace cardroom
