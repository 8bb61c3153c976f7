/*
 * Runs login screens in a test with no real site, channel or browser behind them. A small HTTP
 * server on the loopback address plays the site, while lambdas put into the process-wide hooks
 * record what the screens send, open or switch to. SetUp saves the shared state, sets known values
 * and installs the hooks, and TearDown puts the saved state back. In between, a test scripts page
 * answers, loads its QML, steps frames until something has happened and then reads the recorded
 * lists or checks the layout.
 */
#include "LoginFixture.h"

#include "lobby/login/WindowTopGongji.h"
#include "platform/Browser.h"
#include "platform/Settings.h"
#include "protocol/protocol.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

// Statically linked QML plugins have to be named here, or the linker may drop them and the imports
// that Load writes would not resolve.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)

namespace cardroom::test {

FakeSite::FakeSite() {
    // Port 0 lets the system pick a free port, so test runs side by side do not collide; Root
    // reads the chosen port back.
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, hence the loop.
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { OnData(s); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString FakeSite::Root() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
}

// A request may arrive in pieces, so bytes gather per socket until the blank line that ends the
// headers. Only the request line counts: "GET /Registeruser.aspx?id=a HTTP/1.1" records the target
// "/Registeruser.aspx?id=a" and looks up the page "Registeruser.aspx".
void FakeSite::OnData(QTcpSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
    // This ends the life of what `buffer` refers to; `line` is a copy taken before.
    buffers_.remove(socket);
    const QList<QByteArray> parts = line.split(' ');
    const QString target = parts.size() > 1 ? QString::fromLatin1(parts[1]) : QString();
    requests.append(target);
    const QString page = target.mid(1).section('?', 0, 0);
    QByteArray reply;
    // value() yields an empty list for an unknown page without adding an entry, so unknown pages
    // and used-up scripts both end in 404.
    if (answers_.value(page).isEmpty()) {
        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    } else {
        // Each answer is used once. It becomes UTF-8 before it is measured because Content-Length
        // counts bytes: "테스터" is 3 characters but 9 bytes.
        const QByteArray body = answers_[page].takeFirst().toUtf8();
        reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    socket->write(reply);
    // Closes only after the pending reply is written; the disconnected signal then deletes the
    // socket.
    socket->disconnectFromHost();
}

void LoginTest::SetUp() {
    // Both copies must be taken before the assignments below overwrite the singletons.
    savedProject_.emplace(ProjectInfo::Instance());
    savedMe_.emplace(MyInfo::Instance());
    auto& s = Settings::Instance();
    for (const char* key : {"cardroom_login", "ServiceInfo", "deviceid", "SelfCare_tester", "SelfCare_ftime_tester"})
        s.Remove(QString::fromLatin1(key));
    ProjectInfo& p = ProjectInfo::Instance();
    p.isPublic = false;
    p.appName = "cardroom";
    p.appVersion = 1;
    p.bundleVersion = 1;
    p.connectWhere = ConnectWhere::GameServer;
    MyInfo& me = MyInfo::Instance();
    me.userID = me.userNick = me.password = QString();
    me.ip = "127.0.0.1";
    me.avatar = me.manager = me.nation = me.degree = me.chargeAmount = 0;
    me.subWindow = false;
    me.mainChanel = 0;
    me.tournaChanel = 1;
    me.selfCare = SelfCare{};
    WindowTopGongji::noticeMsg.clear();

    // Two slots, whose indexes match mainChanel 0 and tournaChanel 1 set above.
    channelSlots.clear();
    channelSlots.push_back(std::make_unique<GameSlot>());
    channelSlots.push_back(std::make_unique<GameSlot>());

    Channels& net = Channels::Instance();
    // The lambdas read the fixture's members when called, so a test can change platform,
    // browserOpens or connectedChannels after SetUp and the screens see it.
    net.send = [this](const QString& data, int chanel) { sent.append({chanel, data}); };
    net.connected = [this](int chanel) { return connectedChannels.contains(chanel); };
    net.gameSlots = [this] {
        QList<GameSlot*> out;
        for (auto& g : channelSlots) out.append(g.get());
        return out;
    };
    net.gameSlot = [this](int chanel) -> GameSlot* {
        return chanel >= 0 && chanel < int(channelSlots.size()) ? channelSlots[chanel].get() : nullptr;
    };
    net.makeURL = [this](const QString& page) { return site.Root() + page; };
    net.changeScene = [this](int off, bool fade) { scenes.append({off, fade}); };
    net.quit = [this] { ++quits; };
    // Reset comes first, as it would otherwise wipe the hooks installed next.
    ShellHooks::Reset();
    ShellHooks::Instance().platform = [this] { return platform; };
    ShellHooks::Instance().openUrl = [this](const QUrl& url) {
        opened.append(url);
        return browserOpens;
    };
    Browser::SetOpenerForTest([this](const QUrl& url) {
        opened.append(url);
        return true;
    });
}

void LoginTest::TearDown() {
    ProjectInfo::Instance() = *savedProject_;
    MyInfo::Instance() = *savedMe_;
    WindowTopGongji::noticeMsg.clear();
    // The hooks capture this fixture, so they have to go before it is destroyed.
    Channels::Reset();
    ShellHooks::Reset();
    Browser::SetOpenerForTest({});
}

// A failed ASSERT here leaves only Load, not the calling test. The alert box gets z 10 so that it
// lies above the body and can be clicked.
void LoginTest::Load(const QByteArray& body, QSize size) {
    const QByteArray qml =
        "import QtQuick\nimport Cardroom.Ui\nimport Cardroom.Shell\nimport Cardroom.Lobby\n"
        "Item {\n" +
        body +
        "\nWindowTopMsgPanel {}\n"
        "GAlertBoxPanel { anchors.fill: parent; z: 10 }\n}\n";
    ASSERT_TRUE(d.LoadSource(qml, size));
    d.Step();
}

bool LoginTest::WaitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        // The condition is tested before the clock, so a result that arrives in the last step
        // still counts.
        if (t.elapsed() > ms) return false;
        d.Step();
        QThread::msleep(2);
    }
    // One more frame lets the scene follow what made the condition true; a timeout skips it.
    d.Step();
    return true;
}

QList<Sent> LoginTest::SentPackets(int id) const {
    QList<Sent> out;
    for (const Sent& s : sent) {
        const QByteArray utf8 = s.text.toUtf8();
        // The parser gets a view into `utf8`, which therefore has to be a named local that
        // outlives the call. Texts that do not parse are skipped.
        auto o = JsonObject::Parse(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        if (o && int(o->Number("protocol").value_or(0)) == id) out.append(s);
    }
    return out;
}

// Three landscape and two portrait sizes, so a layout is tried both ways round.
const QList<QSize>& LoginTest::WindowSizes() {
    static const QList<QSize> sizes{{1920, 1080}, {1280, 720}, {900, 504}, {720, 1280}, {450, 800}};
    return sizes;
}

namespace {

// Collects an item and its descendants, parents first. A hidden or fully transparent item ends its
// branch, since its children cannot be seen either.
void Shown(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    out.append(item);
    for (QQuickItem* child : item->childItems()) Shown(child, out);
}

}  // namespace

void LoginTest::ExpectFits(const QString& rootName, const std::string& where) const {
    QQuickItem* root = d.Find(rootName);
    ASSERT_TRUE(root && root->isVisible()) << where << ": " << rootName.toStdString() << " is not shown";
    const QRectF window(QPointF(0, 0), QSizeF(d.Window()->size()));
    QList<QQuickItem*> items;
    Shown(root, items);
    QList<QQuickItem*> controls;
    for (QQuickItem* item : items) {
        // Items without an area draw no box of their own to check; their children are in the flat
        // list and are still examined.
        if (item->width() <= 0 || item->height() <= 0) continue;
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const std::string name =
            item->objectName().isEmpty() ? item->metaObject()->className() : item->objectName().toStdString();
        // Half a pixel of slack absorbs rounding from scaling: a left edge at -0.4 passes, one at
        // -0.6 fails.
        EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            << where << ": " << name << " leaves the window at " << r.x() << "," << r.y() << " " << r.width() << "x"
            << r.height();
        // Elided text reports truncated, while text without elision just grows past its width, so
        // both are checked.
        if (item->inherits("QQuickText")) {
            EXPECT_FALSE(item->property("truncated").toBool()) << where << ": text cut short: " << name;
            EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1)
                << where << ": text wider than its box: " << item->property("text").toString().toStdString();
        }
        // A backdrop over the whole window lies under everything by design.
        const bool backdrop = r.contains(window);
        if (!item->objectName().isEmpty() && item != root && !backdrop) controls.append(item);
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            QQuickItem* a = controls[i];
            QQuickItem* b = controls[j];
            // A child normally lies on its parent, which is no collision.
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            const QRectF overlap = a->mapRectToScene(QRectF(0, 0, a->width(), a->height()))
                                       .intersected(b->mapRectToScene(QRectF(0, 0, b->width(), b->height())));
            // Both sides must exceed one pixel, so neighbours sharing an edge pass: an overlap of
            // 40x1 is accepted, 2x2 is not.
            EXPECT_FALSE(overlap.width() > 1 && overlap.height() > 1)
                << where << ": " << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
        }
    }
}

QString LoginTest::AlertText() const {
    return AlertOpen() ? d.Text("Message") : QString();
}

bool LoginTest::AlertOpen() const {
    return GAlertBox::Instance() && GAlertBox::Instance()->IsOpened();
}

// Needs an open box, as the instance is used without a null check. The button is chosen by the
// kind of box before the click closes it.
void LoginTest::AlertOk() {
    d.Step(2);
    const char* ok = GAlertBox::Instance()->IsConfirm() ? "ConfirmOk" : "AlertOk";
    ASSERT_TRUE(d.Click(ok));
    d.Step();
    // A press that follows another within a frame or two is now and then lost
    // by the offscreen window; a second click tells that apart from a box that
    // does not close.
    if (AlertOpen()) {
        d.Step(3);
        ASSERT_TRUE(d.Click(ok));
        d.Step();
    }
    EXPECT_FALSE(AlertOpen()) << "still open: " << AlertText().toStdString();
}

QString LoginTest::LoginAns(int result, const QString& nick, int money, int coin, int gift, int avata,
                            const QString& data) {
    return QString::fromStdString(
        WriteJSONPackets{}.WRITE_PT_USER_LOGIN_ANS(std::int16_t(result), "tester", nick.toStdString(), money, coin,
                                                   gift, std::int16_t(avata), data.toStdString(), ""));
}

}  // namespace cardroom::test
