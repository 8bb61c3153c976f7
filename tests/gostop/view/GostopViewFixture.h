// What the Go-Stop screen tests share: the sample table scene, a clip
// player that records what it plays, and a fake channel 0 with its sent
// texts and a table state of its own.
#pragma once

#include "shell/state/GameSlot.h"
#include "support/ClipRecorder.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace cardroom::test {

class GostopViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the sample table at `size` and runs its first frame.
    bool LoadTable(QSize size = {1280, 720});
    template <class T>
    T* Get(const QString& name) {
        return qobject_cast<T*>(driver.FindObject(name));
    }
    // The file name of a picture's source.
    QString PictureOf(const QString& nameOrPath);
    // The sent texts since the last call.
    QStringList TakeSent();

    static constexpr int kSeat = 1;  // the player's server seat
    ClipRecorder player;
    QStringList sent;
    std::unique_ptr<GameSlot> slot;
    SceneDriver driver;
};

}  // namespace cardroom::test
