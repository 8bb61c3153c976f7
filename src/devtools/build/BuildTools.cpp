/*
 * Folder tools on top of std::filesystem that return an Outcome instead of throwing for the errors
 * they check. CopyDirectory and MoveWorkPathFiles share CopyTree, which first checks the two trees
 * and then walks the source; they differ in whether a failed entry ends the copy. FolderDelete
 * widens permissions before it removes anything. SettingPlugin exchanges plug-in folders by
 * renaming them between the project and the Toggle folder. GetSceneNames stands apart and reads a
 * text resource.
 */
#include "devtools/build/BuildTools.h"

#include "shell/packs/AssetDir.h"

#include <filesystem>
#include <system_error>

namespace cardroom::build {

namespace fs = std::filesystem;

namespace {
fs::path P(const QString& s) {
    return fs::path(s.toStdString());
}
QString Q(const fs::path& p) {
    return QString::fromStdString(p.string());
}
QString Err(const std::error_code& ec) {
    return QString::fromStdString(ec.message());
}

// Takes the outcome by value and returns it, so lines gathered before the failure stay in the
// report ahead of the new one.
Outcome Fail(Outcome out, const QString& line) {
    out.ok = false;
    out.lines.append(line);
    return out;
}

// A real folder (not a link to one) that is not inside the other tree.
std::optional<QString> CheckTrees(const fs::path& source, const fs::path& target) {
    // Returns the reason for a refusal, or nullopt when the copy may start. symlink_status looks
    // at the path itself, where status would report on a link's target and hide the link.
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(source, ec);
    if (ec || !fs::exists(st)) return QStringLiteral("cannot read %1: no such folder").arg(Q(source));
    if (fs::is_symlink(st)) return QStringLiteral("cannot read %1: a link, not followed").arg(Q(source));
    if (!fs::is_directory(st)) return QStringLiteral("cannot read %1: not a folder").arg(Q(source));
    // The weak form is used because the target need not exist yet; it resolves the part that does.
    const fs::path from = fs::weakly_canonical(source, ec);
    const fs::path to = fs::weakly_canonical(target, ec);
    // Compares whole path components. From /a/b to /a/b/c the source is used up, so the target
    // lies inside it and the walk would meet its own copies; /a/bc differs in the second component
    // and passes. Equal paths are refused as well.
    const auto [end, _] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
    if (end == from.end()) return QStringLiteral("%1 lies inside %2").arg(Q(target), Q(source));
    return std::nullopt;
}

// Copies source to target entry by entry; `keepGoing` skips a failed file.
Outcome CopyTree(const fs::path& source, const fs::path& target, bool keepGoing) {
    Outcome out;
    if (auto bad = CheckTrees(source, target)) return Fail(out, *bad);
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) return Fail(out, QStringLiteral("cannot make %1: %2").arg(Q(target), Err(ec)));
    fs::recursive_directory_iterator it(source, fs::directory_options::none, ec), end;
    if (ec) return Fail(out, QStringLiteral("cannot read %1: %2").arg(Q(source), Err(ec)));
    int copied = 0;
    int skipped = 0;
    for (; it != end; it.increment(ec)) {
        if (ec) {
            // An unreadable folder: its contents are not copied.
            out = Fail(out, QStringLiteral("cannot read below %1: %2").arg(Q(it->path()), Err(ec)));
            if (!keepGoing) return out;
            ec.clear();
            continue;
        }
        // The path below the source is repeated below the target: source /s, entry /s/x/y.txt and
        // target /t give x/y.txt and then /t/x/y.txt.
        const fs::path rel = it->path().lexically_relative(source);
        const fs::path dest = target / rel;
        const fs::file_status st = it->symlink_status(ec);
        // Tested ahead of the other kinds, and the walk itself does not enter linked folders, so
        // nothing outside the source is copied.
        if (fs::is_symlink(st)) {
            out.lines.append(QStringLiteral("link not followed: %1").arg(Q(rel)));
            continue;
        }
        if (fs::is_directory(st)) {
            // The walk yields a folder before its contents, so the parent is made before the files
            // that go into it.
            fs::create_directories(dest, ec);
        } else if (fs::is_regular_file(st)) {
            fs::copy_file(it->path(), dest, fs::copy_options::overwrite_existing, ec);
            if (!ec) ++copied;
        } else {
            out.lines.append(QStringLiteral("not a file, skipped: %1").arg(Q(rel)));
            continue;
        }
        if (ec) {
            ++skipped;
            out.ok = false;
            out.lines.append(QStringLiteral("failed: %1: %2").arg(Q(rel), Err(ec)));
            // Without `keepGoing` the report ends with the failed entry and has no line of totals.
            if (!keepGoing) return out;
            ec.clear();
        }
    }
    out.lines.append(QStringLiteral("%1 files copied to %2%3")
                         .arg(copied)
                         .arg(Q(target))
                         .arg(skipped ? QStringLiteral(", %1 failed").arg(skipped) : QString()));
    return out;
}
}  // namespace

std::optional<QStringList> GetSceneNames(const QString& buildSceneName) {
    const std::optional<QString> text = ReadTextResource(QStringLiteral("Scenes/") + buildSceneName);
    if (!text) return std::nullopt;
    QStringList names;
    for (QString line : text->split(u'\n')) {
        if (line.endsWith(u'\r')) line.chop(1);
        // Drops blank lines and names of a single character, after the carriage return is gone:
        // "Lobby\r\n\r\nA\r\n" yields only "Lobby".
        if (line.size() > 1) names.append(line);
    }
    return names;
}

Outcome CopyDirectory(const QString& sourceFolder, const QString& destFolder) {
    return CopyTree(P(sourceFolder), P(destFolder), false);
}

// The source tree stays in place; nothing here removes it.
Outcome MoveWorkPathFiles(const QString& source, const QString& target) {
    Outcome out = CopyTree(P(source), P(target), true);
    // A file that failed is skipped; only an unreadable tree fails the move.
    bool readable = true;
    // The distinction rests on the text of the lines: one starting with "cannot" clears the
    // result, while a "failed:" line for a single entry does not. Rewording the messages in
    // CopyTree therefore changes what this returns.
    for (const QString& line : out.lines)
        if (line.startsWith(QLatin1String("cannot"))) readable = false;
    out.ok = readable;
    return out;
}

Outcome FolderDelete(const QString& path) {
    Outcome out;
    const fs::path root = P(path);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(root, ec);
    if (ec || !fs::exists(st)) return Fail(out, QStringLiteral("cannot delete %1: no such folder").arg(path));
    if (fs::is_symlink(st) || !fs::is_directory(st))
        return Fail(out, QStringLiteral("cannot delete %1: not a folder").arg(path));
    // Write permission everywhere below, so that read-only entries go too;
    // links are not followed, so nothing outside the tree changes.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    // A folder is visited before the walk descends into it, so the rights added in the loop body
    // are in force when the next increment opens that folder.
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::file_status s = it->symlink_status(ec);
        if (ec || fs::is_symlink(s)) continue;
        // Removing a folder's entries needs read, write and search rights on the folder; for a
        // file the write bit is enough.
        fs::permissions(it->path(), fs::is_directory(s) ? fs::perms::owner_all : fs::perms::owner_write,
                        fs::perm_options::add, ec);
    }
    // Errors from the permission pass are dropped on purpose of the result: remove_all alone
    // decides whether the deletion succeeded.
    ec.clear();
    // The count includes the root, so a folder holding two files reports 3. Links are removed as
    // links.
    const std::uintmax_t removed = fs::remove_all(root, ec);
    if (ec) return Fail(out, QStringLiteral("cannot delete %1: %2").arg(path, Err(ec)));
    out.lines.append(QStringLiteral("%1 entries deleted").arg(qulonglong(removed)));
    return out;
}

Outcome SettingPlugin(const QString& project, int type) {
    Outcome out;
    if (type != int(PluginSet::Public) && type != int(PluginSet::Private))
        return Fail(out, QStringLiteral("plug-in set %1 is neither 0 nor 1").arg(type));
    const fs::path root = P(project);
    const fs::path plugins = root / "Plugins";
    // Toggle is a sibling of the project: /work/game uses /work/Toggle.
    const fs::path toggle = root.parent_path() / "Toggle";
    const fs::path wanted = toggle / (type == 0 ? "public" : "private");
    const fs::path other = toggle / (type == 0 ? "private" : "public");
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(wanted, ec)) || !fs::is_directory(fs::symlink_status(other, ec)))
        return Fail(out, QStringLiteral("no plug-in sets in %1").arg(Q(toggle)));
    auto entries = [&](const fs::path& dir) {
        QList<fs::path> names;
        for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) names.append(e.path().filename());
        return names;
    };
    const QList<fs::path> incoming = entries(wanted);
    if (ec) return Fail(out, QStringLiteral("cannot read %1: %2").arg(Q(wanted), Err(ec)));
    // A set in use has been moved out of its Toggle folder, so an empty folder means there is
    // nothing left to bring in.
    if (incoming.isEmpty()) {
        out.lines.append(QStringLiteral("이미 설정됨"));
        return out;
    }
    fs::create_directories(plugins, ec);
    if (ec) return Fail(out, QStringLiteral("cannot make %1: %2").arg(Q(plugins), Err(ec)));
    // The wanted set is still put away, so what Plugins holds is the other set.
    for (const fs::path& name : entries(plugins)) {
        // A name present in both places is not put away; the second loop meets it and stops with
        // an error.
        if (incoming.contains(name)) continue;
        fs::rename(plugins / name, other / name, ec);
        if (ec) return Fail(out, QStringLiteral("cannot move %1: %2").arg(Q(plugins / name), Err(ec)));
        out.lines.append(QStringLiteral("put away: %1").arg(Q(name)));
    }
    // Runs after the other set has left. With A in Toggle/public and B in Plugins, type 0 moves B
    // to Toggle/private and then A to Plugins, which leaves Toggle/public empty for the test
    // above.
    for (const fs::path& name : incoming) {
        // Checked first because a rename may replace an existing target.
        if (fs::exists(fs::symlink_status(plugins / name, ec)))
            return Fail(out, QStringLiteral("%1 is in both sets").arg(Q(name)));
        fs::rename(wanted / name, plugins / name, ec);
        if (ec) return Fail(out, QStringLiteral("cannot move %1: %2").arg(Q(wanted / name), Err(ec)));
        out.lines.append(QStringLiteral("put in place: %1").arg(Q(name)));
    }
    return out;
}

}  // namespace cardroom::build
