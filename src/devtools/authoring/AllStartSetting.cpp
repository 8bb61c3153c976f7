/*
 * Stores the visibility of a screen's named objects as text lines and applies it again later.
 * GetObjs walks the item tree and writes the lines; SetObjs parses them and finds each object
 * again by the string GetPath builds. That string is the only key, so a renamed or moved object no
 * longer matches its saved line. The static sceneName picks the file and must be set first: while
 * it is empty, both methods report and stop.
 */
#include "devtools/authoring/AllStartSetting.h"

#include "devtools/authoring/SceneWalk.h"
#include "shell/packs/AssetDir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QQuickWindow>
#include <QSaveFile>
#include <QStandardPaths>

namespace cardroom {

using namespace authoring;

QString AllStartSetting::sceneName;

QString AllStartSetting::FilePath() {
    // The name comes from a file name: keep it one plain file name.
    const bool plain = !sceneName.isEmpty() && IsSafeRelativePath(sceneName) && !sceneName.contains(u'/');
    if (!plain) return {};
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/StartSetting/") +
           sceneName + QStringLiteral(".txt");
}

// Climbs from the parent of `root` up to the window's content item, which is left out: "Ok" inside
// "Panel" inside "Main" gives "Main/Panel/Ok". An unnamed ancestor leaves an empty part, as in
// "Main//Ok".
QString AllStartSetting::GetPath(const QQuickItem* root, const QString& fname) {
    QString out = fname;
    const QQuickItem* top = root && root->window() ? root->window()->contentItem() : nullptr;
    for (const QQuickItem* at = root ? root->parentItem() : nullptr; at && at != top; at = at->parentItem())
        out.prepend(at->objectName() + u'/');
    return out;
}

void AllStartSetting::GetObjs() {
    const QString path = FilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) {
        Report(QStringLiteral("GetObjs: no file for screen \"%1\"").arg(sceneName));
        return;
    }
    // QSaveFile replaces the target only in commit(), so an earlier file survives a write that
    // fails half way.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Report(QStringLiteral("GetObjs: cannot write %1").arg(path));
        return;
    }
    int lines = 0;
    for (QQuickItem* item : AllItems(ScreenRoot(this))) {
        if (item->objectName().isEmpty()) continue;
        file.write(
            QStringLiteral("%1:%2\n").arg(GetPath(item, item->objectName())).arg(item->isVisible() ? 1 : 0).toUtf8());
        ++lines;
    }
    if (!file.commit()) {
        Report(QStringLiteral("GetObjs: cannot write %1").arg(path));
        return;
    }
    Report(QStringLiteral("GetObjs: %1 objects written to %2").arg(lines).arg(path));
}

bool AllStartSetting::SetObjs() {
    const QString path = FilePath();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("SetObjs: cannot read %1").arg(path.isEmpty() ? sceneName : path));
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The whole file is parsed before an object is touched, so a bad line can still return with
    // nothing changed. Lines without a colon are skipped, such as the empty piece after the last
    // newline.
    QList<GObject> entries;
    QHash<QString, bool> byPath;
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) continue;
        const QString state = line.mid(colon + 1).trimmed();
        if (state != QLatin1String("0") && state != QLatin1String("1")) {
            Report(QStringLiteral("SetObjs: unreadable line \"%1\"; nothing changed").arg(line));
            return false;
        }
        entries.append({line.left(colon).trimmed(), state == QLatin1String("1")});
        byPath.insert(entries.last().name, entries.last().visible);
    }
    QHash<QString, QQuickItem*> objects;  // the last object of a path wins
    for (QQuickItem* item : AllItems(ScreenRoot(this)))
        if (!item->objectName().isEmpty()) objects.insert(GetPath(item, item->objectName()), item);
    int changed = 0;
    for (const GObject& e : entries) {
        QQuickItem* item = objects.value(e.name);
        if (!item) {
            Report(QStringLiteral("Not Fund Obj:%1").arg(e.name));
            continue;
        }
        // Under a hidden parent the file says 0 whatever the object's own
        // flag was; hiding it would keep it hidden once the parent shows.
        const qsizetype slash = e.name.lastIndexOf(u'/');
        // With "Main/Panel:0" and "Main/Panel/Ok:0", the panel is hidden and Ok is skipped. A
        // parent without a line counts as shown, so the 0 is applied.
        if (!e.visible && slash > 0 && !byPath.value(e.name.left(slash), true)) continue;
        // isVisible() also depends on the ancestors. GetObjs writes parents first, so a parent has
        // its new state by the time its children are compared.
        if (item->isVisible() != e.visible) ++changed;
        item->setVisible(e.visible);
    }
    Report(QStringLiteral("SetObjs: %1 objects changed").arg(changed));
    return true;
}

}  // namespace cardroom
