// What the lobby's screen tests share: the channels replaced by a recorder
// of what is sent, one table state per channel, the scene switch and quit
// recorded, the user's state reset, and helpers to read the sent packets and
// to hand packets to the screen's receivers.
#pragma once

#include "shell/net/Channels.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <memory>
#include <optional>

namespace cardroom::test {

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads `body` (QML items) beside the alert box in a window of `size`.
    bool LoadScene(const QByteArray& body, QSize size = {1280, 720}, const QByteArray& imports = {});
    // The whole lobby as the client shows it.
    bool LoadLobby(QSize size = {1280, 720});

    // Offers `text` to every packet receiver, as the channel's dispatch does.
    void Receive(const QString& text, int channel = 0);
    // The packets sent on `channel` with number `id`, as objects.
    QList<QJsonObject> Sent(int id, int channel = 0) const;
    // The packet numbers sent on `channel`, in order.
    QList<int> SentIds(int channel = 0) const;
    void ClearSent() { sent.clear(); }
    // The item at `path` below the item named `name` (found anywhere).
    QQuickItem* Under(const QString& name, const QString& path);
    bool VisibleUnder(const QString& name, const QString& path);
    bool ClickUnder(const QString& name, const QString& path);
    // The alert box's text, or empty when it is closed.
    QString AlertText();

    SceneDriver d;
    std::unique_ptr<GameSlot> slot0, slot1;
    QList<QPair<int, QString>> sent;
    QList<QPair<int, bool>> scenes;
    QHash<int, bool> connected;
    int quits = 0;
    int reconnects = 0;
    QString webRoot = QStringLiteral("http://127.0.0.1:1/");

private:
    // The edition, the player and what a test changed of them are put back
    // afterwards: the screens of the next test read them too.
    std::optional<ProjectInfo> savedProject_;
    std::optional<MyInfo> savedMe_;
};

// One poker room record: seats, small blind, buy-in limits, ante, seated,
// open, speed, title.
QString HoldemRecord(int kind, int seats, int blind, int min, int max, int enti, int seated, int open, int speed,
                     const QString& title, int gpoint = 0);

}  // namespace cardroom::test
