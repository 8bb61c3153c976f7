// What the shell's screen tests share: a clip player that records what it
// is asked to play, a folder of fixture packs used as the asset folder, and
// a clean resource registry and hooks for every test.
#pragma once

#include "shell/packs/ClipPlayer.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace cardroom::test {

class RecordingPlayer : public ClipPlayer {
public:
    void Play(const QUrl& clip, float) override { played.append(clip.fileName()); }
    QStringList played;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes <assets>/<folder>/ with one small picture per name (or the given
    // files) and an index.txt listing them in order; the folder's path.
    QString MakePack(const QString& folder, const QStringList& names, const QString& extension = "png");
    QString AssetDir() const { return assets_.path(); }

    RecordingPlayer player;

private:
    QTemporaryDir assets_;
    QByteArray savedAssetDir_;
};

}  // namespace cardroom::test
