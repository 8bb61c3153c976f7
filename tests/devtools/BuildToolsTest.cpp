#include "devtools/build/BuildTools.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

namespace cardroom::build {
namespace {

namespace fs = std::filesystem;

void Write(const QString& path, const QByteArray& text = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// A tree with a file, a nested read-only file and links to a file and a
// folder outside it.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        Write(At("outside/secret.txt"), "keep");
        Write(At("tree/a.txt"), "a");
        Write(At("tree/sub/b.txt"), "b");
        fs::permissions(At("tree/sub/b.txt").toStdString(), fs::perms::owner_read);
        fs::create_symlink(At("outside/secret.txt").toStdString(), At("tree/link.txt").toStdString());
        fs::create_directory_symlink(At("outside").toStdString(), At("tree/sub/out").toStdString());
    }
    QString At(const QString& rel) const { return tmp.filePath(rel); }
    bool Exists(const QString& rel) const { return fs::exists(fs::symlink_status(At(rel).toStdString())); }

    QTemporaryDir tmp;
};

TEST_F(TreeTest, CopyingTakesTheFilesAndLeavesLinksBehind) {
    Write(At("dest/a.txt"), "old");
    const Outcome out = CopyDirectory(At("tree"), At("dest"));
    EXPECT_TRUE(out.ok) << out.lines.join('\n').toStdString();
    QFile a(At("dest/a.txt"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "a") << "overwritten";
    EXPECT_TRUE(Exists("dest/sub/b.txt"));
    EXPECT_FALSE(Exists("dest/link.txt"));
    EXPECT_FALSE(Exists("dest/sub/out"));
    EXPECT_TRUE(out.lines.contains("link not followed: link.txt"));
}

TEST_F(TreeTest, CopyingStopsAtAFailureAndMovingSkipsIt) {
    // A file where the copy needs a folder: "sub" cannot be made.
    Write(At("dest/sub"), "in the way");
    const Outcome copy = CopyDirectory(At("tree"), At("dest"));
    EXPECT_FALSE(copy.ok);

    Write(At("dest2/sub"), "in the way");
    const Outcome move = MoveWorkPathFiles(At("tree"), At("dest2"));
    EXPECT_TRUE(move.ok) << "a file that fails is skipped";
    EXPECT_TRUE(Exists("dest2/a.txt"));
    EXPECT_TRUE(std::any_of(move.lines.begin(), move.lines.end(),
                            [](const QString& l) { return l.startsWith("failed: sub"); }));
}

TEST_F(TreeTest, TreesThatCannotBeReadAreFailures) {
    for (const QString& source : {At("missing"), At("tree/a.txt"), At("tree/sub/out")}) {
        EXPECT_FALSE(CopyDirectory(source, At("d1")).ok) << source.toStdString();
        EXPECT_FALSE(MoveWorkPathFiles(source, At("d2")).ok) << source.toStdString();
    }
    EXPECT_FALSE(CopyDirectory(At("tree"), At("tree/sub/inner")).ok) << "a copy into itself";
}

TEST_F(TreeTest, DeletingRemovesReadOnlyFilesAndOnlyTheLinksThemselves) {
    const Outcome out = FolderDelete(At("tree"));
    EXPECT_TRUE(out.ok) << out.lines.join('\n').toStdString();
    EXPECT_FALSE(Exists("tree"));
    QFile secret(At("outside/secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::ReadOnly));
    EXPECT_EQ(secret.readAll(), "keep");

    EXPECT_FALSE(FolderDelete(At("tree")).ok) << "already gone";
    fs::create_directory_symlink(At("outside").toStdString(), At("alias").toStdString());
    EXPECT_FALSE(FolderDelete(At("alias")).ok) << "a link to a folder is not deleted through";
    EXPECT_TRUE(Exists("outside/secret.txt"));
}

TEST_F(TreeTest, PluginSetsSwapBetweenTheProjectAndTheToggleFolder) {
    Write(At("Toggle/public/SignIn/p.so"));
    Write(At("Project/Plugins/Plain/q.so"));
    ASSERT_TRUE(QDir().mkpath(At("Toggle/private")));

    Outcome out = SettingPlugin(At("Project"), 0);
    EXPECT_TRUE(out.ok) << out.lines.join('\n').toStdString();
    EXPECT_TRUE(Exists("Project/Plugins/SignIn/p.so"));
    EXPECT_TRUE(Exists("Toggle/private/Plain/q.so"));
    EXPECT_FALSE(Exists("Project/Plugins/Plain"));

    out = SettingPlugin(At("Project"), 0);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.lines, QStringList{"이미 설정됨"});

    EXPECT_TRUE(SettingPlugin(At("Project"), 1).ok);
    EXPECT_TRUE(Exists("Project/Plugins/Plain/q.so"));
    EXPECT_TRUE(Exists("Toggle/public/SignIn/p.so"));

    EXPECT_FALSE(SettingPlugin(At("Project"), 2).ok);
    EXPECT_FALSE(SettingPlugin(At("Elsewhere/Project"), 0).ok) << "no Toggle folder";
}

TEST(SceneNames, LinesOfOneCharacterOrNoneAreLeftOut) {
    QTemporaryDir assets;
    Write(assets.filePath("text/Scenes/build.txt"), "Start\r\nLobby\n\nx\nTable\n");
    // The build's own assets come back for the tests after this one.
    const QByteArray saved = qgetenv("CARDROOM_ASSET_DIR");
    qputenv("CARDROOM_ASSET_DIR", assets.path().toUtf8());
    EXPECT_EQ(GetSceneNames("build.txt"), (QStringList{"Start", "Lobby", "Table"}));
    EXPECT_EQ(GetSceneNames("missing.txt"), std::nullopt);
    EXPECT_EQ(GetSceneNames("../../etc/passwd"), std::nullopt);
    qputenv("CARDROOM_ASSET_DIR", saved);
}

}  // namespace
}  // namespace cardroom::build
