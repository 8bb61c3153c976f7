/*
 * Serves scripted pages over a real loopback socket and replaces the channel functions with
 * lambdas that work on the fixture's own members. SetUp must run before Load, so that a window
 * finds the replaced functions from its first frame. A test then clicks through Cell and
 * ClickCell, lets replies arrive with Wait, and reads the outcome from site.requests and Sent.
 * TearDown takes the scene down before the functions it may call.
 */
#include "TournaFixture.h"

#include "engine/ItemPath.h"
#include "shell/net/Channels.h"
#include "shell/scene/ItemLook.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

#include <QtQuickTest/quicktest.h>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

namespace cardroom::test {

PageServer::PageServer() {
    // Without a port argument the system picks a free one, which Root reads back, so parallel test
    // runs don't collide.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, hence the loop until none is left.
        while (QTcpSocket* s = server_.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { OnData(s); });
    });
}

QString PageServer::Root() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

int PageServer::Count(const QString& page) const {
    return int(std::count_if(requests.begin(), requests.end(), [&](const Request& r) { return r.page == page; }));
}

void PageServer::OnData(QTcpSocket* socket) {
    // A request may arrive in pieces, so bytes gather per socket until the blank line that ends
    // the headers. A request body is not waited for.
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    // Ends the life of the reference above; the request line was copied out before this.
    buffers_.remove(socket);
    const QUrl url = QUrl::fromEncoded(line.value(1));
    Request r;
    r.page = url.path().mid(1);
    // The query is split while still encoded, so a value holding %26 is not cut at its ampersand.
    // Decoding comes after, and leaves a literal plus as a plus.
    for (const QString& pair : url.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts)) {
        const QString key = pair.section(u'=', 0, 0), value = pair.section(u'=', 1);
        r.query[QUrl::fromPercentEncoding(key.toUtf8())] = QUrl::fromPercentEncoding(value.toUtf8());
    }
    // Recorded before the body is looked up, so a page without a scripted answer is counted as
    // well, though it gets a 404.
    requests.append(r);
    const auto it = bodies_.find(r.page);
    const QByteArray body = it == bodies_.end() ? QByteArray() : it.value();
    const QByteArray status = it == bodies_.end() ? "404 Not Found" : "200 OK";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes once the written bytes have gone out.
    socket->disconnectFromHost();
}

void TournaTest::SetUp() {
    ShellHooks::Reset();
    MyInfo& me = MyInfo::Instance();
    me.userID = "tester";
    me.userNick = "테스터+1";
    me.tournaChanel = 1;
    me.tournaMent = false;
    mainSlot = std::make_unique<GameSlot>();
    tournaSlot = std::make_unique<GameSlot>();
    mainSlot->money = 1000000;
    Channels& link = Channels::Instance();
    // These lambdas capture the fixture, while Channels is a singleton that outlives it; TearDown
    // has to reset it.
    link.send = [this](const QString& data, int off) { sent.append({off, data}); };
    link.connected = [this](int off) { return !downChannels.contains(off); };
    link.gameSlot = [this](int off) { return off == 0 ? mainSlot.get() : tournaSlot.get(); };
    link.makeURL = [this](const QString& page) { return site.Root() + page; };
}

void TournaTest::TearDown() {
    d.reset();
    Channels::Reset();
    ShellHooks::Reset();
}

void TournaTest::Load(const QByteArray& qml, QSize size) {
    d = std::make_unique<SceneDriver>();
    ASSERT_TRUE(d->LoadSource(qml, size));
    d->Step();
}

// The condition is tested before the clock, so one that already holds succeeds even with a limit
// of 0. The short sleep gives sockets real time, and the last step lets the scene take up what has
// just changed.
bool TournaTest::Wait(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        d->Step();
        QThread::msleep(2);
    }
    d->Step();
    return true;
}

QStringList TournaTest::Sent(int channel, int protocol) const {
    QStringList out;
    for (const auto& [off, text] : sent) {
        if (off != channel) continue;
        // A text that is not JSON reads as protocol 0, so it shows up when no protocol is asked
        // for.
        const int id = QJsonDocument::fromJson(text.toUtf8()).object().value("protocol").toInt();
        if (protocol < 0 || id == protocol) out.append(text);
    }
    return out;
}

QQuickItem* TournaTest::Cell(const QString& rowAndName) const {
    QQuickItem* row = d->Find(rowAndName.section(u'/', 0, 0));
    QObject* found = row ? FindByName(row, rowAndName.section(u'/', 1, 1)) : nullptr;
    // Anything after the second slash is a path below the found item.
    if (found && rowAndName.count(u'/') > 1) found = FindByPath(found, rowAndName.section(u'/', 2));
    QQuickItem* cell = qobject_cast<QQuickItem*>(found);
    if (!cell) ADD_FAILURE() << "no item " << rowAndName.toStdString();
    return cell;
}

QString TournaTest::CellText(const QString& rowAndName) const {
    QQuickItem* cell = Cell(rowAndName);
    return cell ? cardroom::Text(cell) : QString();
}

bool TournaTest::CellVisible(const QString& rowAndName) const {
    QQuickItem* cell = Cell(rowAndName);
    return cell && cell->isVisible();
}

bool TournaTest::ClickCell(const QString& rowAndName) {
    QQuickItem* cell = Cell(rowAndName);
    if (!cell) return false;
    // Fails here with a reason, instead of sending a click that could not reach the item.
    if (!cell->isVisible() || !cell->isEnabled()) {
        ADD_FAILURE() << rowAndName.toStdString() << " is hidden or disabled";
        return false;
    }
    return d->ClickItem(cell);
}

}  // namespace cardroom::test
