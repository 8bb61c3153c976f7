// What the tournament and Sit&Go window tests share: a web site on loopback
// that answers each page with a scripted body and records the queries, the
// channel link pointed at a recorder of sent texts, and waiting for a reply
// while frames run.
#pragma once

#include "shell/state/GameSlot.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QSet>
#include <QTcpServer>
#include <QUrlQuery>
#include <functional>
#include <memory>

namespace cardroom::test {

class PageServer : public QObject {
public:
    PageServer();
    QString Root() const;  // "http://127.0.0.1:PORT/"
    // The body of every later request of `page`.
    void Answer(const QString& page, const QByteArray& body) { bodies_[page] = body; }
    // Requests in order: the page and its decoded query.
    struct Request {
        QString page;
        QHash<QString, QString> query;
    };
    QList<Request> requests;
    int Count(const QString& page) const;

private:
    void OnData(QTcpSocket* socket);
    QTcpServer server_;
    QHash<QString, QByteArray> bodies_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

class TournaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads `qml` (a window inside a screen with the alert box) at `size`.
    void Load(const QByteArray& qml, QSize size = {1280, 720});
    // Frames with a little real time between them, until `done` holds.
    bool Wait(const std::function<bool()>& done, int ms = 5000);
    // The texts sent on `channel`, and only the packets numbered `protocol`.
    QStringList Sent(int channel, int protocol = -1) const;
    // "1207/Apply": the item named Apply anywhere inside the row named 1207.
    QQuickItem* Cell(const QString& rowAndName) const;
    QString CellText(const QString& rowAndName) const;
    bool CellVisible(const QString& rowAndName) const;
    bool ClickCell(const QString& rowAndName);

    std::unique_ptr<SceneDriver> d;
    PageServer site;
    QList<std::pair<int, QString>> sent;
    QSet<int> downChannels;  // channels whose texts are dropped
    std::unique_ptr<GameSlot> mainSlot, tournaSlot;
};

}  // namespace cardroom::test
