/*
 * Gives each test a temporary asset folder through CARDROOM_ASSET_DIR and empties the shared pack
 * registry and hooks before and after it. SetUp makes the fixture's player the current one and
 * TearDown withdraws it. MakePack fills a subfolder of the asset folder, which the scenes under
 * test then name in their paths.
 */
#include "ShellFixture.h"

#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/ShellHooks.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom::test {

void ShellTest::SetUp() {
    savedAssetDir_ = qgetenv("CARDROOM_ASSET_DIR");
    qputenv("CARDROOM_ASSET_DIR", assets_.path().toUtf8());
    ResourcePackManager::Instance().Clear();
    ShellHooks::Reset();
    ClipPlayer::SetCurrent(&player);
}

void ShellTest::TearDown() {
    // The current player is a plain pointer to a member of this fixture, so it is withdrawn before
    // the fixture is destroyed.
    ClipPlayer::SetCurrent(nullptr);
    ShellHooks::Reset();
    ResourcePackManager::Instance().Clear();
    qputenv("CARDROOM_ASSET_DIR", savedAssetDir_);
}

QString ShellTest::MakePack(const QString& folder, const QStringList& names, const QString& extension) {
    QDir dir(assets_.path());
    dir.mkpath(folder);
    dir.cd(folder);
    QString index;
    int hue = 0;
    for (const QString& n : names) {
        const QString file = n + "." + extension;
        if (extension == "png") {
            QImage img(24, 32, QImage::Format_ARGB32);
            // The hue moves on by 37 for each picture, 37, 74, 111 and so on, so neighbouring
            // frames differ in colour.
            img.fill(QColor::fromHsv((hue += 37) % 360, 200, 230));
            img.save(dir.filePath(file));
        } else {
            QFile f(dir.filePath(file));
            f.open(QIODevice::WriteOnly);
            f.write("RIFF");
        }
        index += file + "\n";
    }
    QFile f(dir.filePath("index.txt"));
    f.open(QIODevice::WriteOnly);
    f.write(index.toUtf8());
    return dir.path();
}

}  // namespace cardroom::test
