// What the shell's screen tests share: a clip player that records what it
// is asked to play, a folder of fixture packs used as the asset folder, and
// a clean resource registry and hooks for every test.
#pragma once

#include "support/ClipRecorder.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace cardroom::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes <assets>/<folder>/ with one small picture per name (or the given
    // files) and an index.txt listing them in order; the folder's path.
    QString MakePack(const QString& folder, const QStringList& names, const QString& extension = "png");
    QString AssetDir() const { return assets_.path(); }

    ClipRecorder player;

private:
    QTemporaryDir assets_;
    QByteArray savedAssetDir_;
};

}  // namespace cardroom::test
