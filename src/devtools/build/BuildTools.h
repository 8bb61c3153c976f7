// The build profile's folder tools. They work on the paths given, never
// follow a symbolic link (a link is neither copied through nor deleted
// through: only the link itself goes), and report every failure.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cardroom::build {

struct Outcome {
    bool ok = true;
    // What was done and what failed, one line each.
    QStringList lines;
};

// The lines longer than one character of the text resource "Scenes/<buildSceneName>";
// nullopt when there is no such resource.
std::optional<QStringList> GetSceneNames(const QString& buildSceneName);

// Copies the tree, overwriting files; stops at the first failure.
Outcome CopyDirectory(const QString& sourceFolder, const QString& destFolder);
// Makes everything below `path` writable and deletes the tree.
Outcome FolderDelete(const QString& path);
// Copies the tree file by file, skipping (and listing) files that fail;
// fails only when the tree cannot be read.
Outcome MoveWorkPathFiles(const QString& source, const QString& target);

// The plug-in sets: 0 the public edition's, 1 the other edition's.
enum class PluginSet { Public = 0, Private = 1 };
// Swaps the project's plug-in folders (<project>/Plugins) to `type`'s set. A
// set's folders lie either in the project or in the "Toggle" folder beside
// it (Toggle/public, Toggle/private); "이미 설정됨" when the set is in place.
Outcome SettingPlugin(const QString& project, int type);

}  // namespace cardroom::build
