/*
 * Builds the surroundings of a network test and moves them forward. LoopbackServer lives on the
 * test's own thread, so it accepts and receives only while something such as Pump runs the event
 * loop. SetUp puts process-wide state back to known values and hooks in the recorders; LoadScene
 * must follow before any lookup, because it creates `driver`. The recorders keep what reached them
 * for the tests to compare.
 */
#include "NetFixture.h"

#include "engine/FrameClock.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QThread>
#include <stdexcept>

// Statically linked QML modules have to be named like this, or the linker may drop them and the
// imports of kScene fail.
Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)

namespace cardroom::test {

LoopbackServer::LoopbackServer()
    : server_(std::make_unique<QWebSocketServer>(QStringLiteral("loopback"), QWebSocketServer::NonSecureMode)) {
    if (!server_->listen(QHostAddress::LocalHost, 0)) ADD_FAILURE() << "cannot listen on loopback";
    connect(server_.get(), &QWebSocketServer::newConnection, this, [this] {
        // Takes sockets until none is waiting. Their order of arrival becomes the index that At
        // takes.
        while (QWebSocket* s = server_->nextPendingConnection()) {
            s->setParent(this);
            sockets_.append(s);
            connect(s, &QWebSocket::textMessageReceived, this, [this](const QString& t) { received.append(t); });
        }
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

QString LoopbackServer::Address() const {
    return QStringLiteral("127.0.0.1:%1").arg(server_->serverPort());
}

// A negative index means the newest: with three connections, -1 reads entry 2. An index past the
// end gives null, and SendAll and CloseConnection then do nothing. Entries are not removed on
// disconnect, so the indices stay put.
QWebSocket* LoopbackServer::At(int connection) const {
    if (sockets_.isEmpty()) return nullptr;
    return sockets_.value(connection < 0 ? sockets_.size() - 1 : connection);
}

void LoopbackServer::SendAll(const QString& text, int connection) {
    if (QWebSocket* s = At(connection)) s->sendTextMessage(text);
}

void LoopbackServer::CloseConnection(int connection, QWebSocketProtocol::CloseCode code) {
    if (QWebSocket* s = At(connection)) s->close(code);
}

void LoopbackServer::Stop() {
    for (const QPointer<QWebSocket>& s : sockets_)
        if (s) s->abort();
    server_->close();
}

void RecordingReceiver::ReadPacketUpdate(const QString& data, int packetIndex) {
    // Throws before recording, so a failed text appears in neither list and both lists stay in
    // step.
    if (!throwOn.isEmpty() && data.contains(throwOn)) throw std::runtime_error("receiver failed on purpose");
    texts.append(data);
    channels.append(packetIndex);
}

void RecordingLoginHandler::ReadPacketUpdate(const QString& data, int packetIndex) {
    const QJsonObject o = QJsonDocument::fromJson(data.toUtf8()).object();
    // Text that is not JSON or has no protocol reads as 0 and is ignored here.
    if (o.value("protocol").toInt() != 12) return;
    const int result = o.value("result").toInt();
    answers.append({packetIndex, result});
    if (!loginDone) return;
    // On the main channel -1, -2 and -3 become 0, -10 calls nothing and any other result becomes
    // 1; -2 on channel 0 thus calls loginDone(0, 0). `answers` already holds the raw value.
    if (packetIndex != MyInfo::Instance().mainChanel)
        loginDone(packetIndex, result);
    else if (result != -10)
        loginDone(packetIndex, result == -1 || result == -2 || result == -3 ? 0 : 1);
}

namespace {

constexpr const char* kScene = R"(
    import QtQuick
    import Cardroom.Shell
    import CardroomNetTest
    Item {
        WebSocketClientMgr {
            id: net
            objectName: "Net"
            anchors.fill: parent
            netErrorPanel: errorPanel
            clients: [main, tourna]
            WebSocketClient { id: main; objectName: "Channel0"; index: 0; GameSlot { objectName: "Slot0" } }
            WebSocketClient {
                id: tourna; objectName: "Channel1"; index: 1
                GameSlot { objectName: "Slot1" }
                RecordingReceiver { objectName: "Own1" }
            }
            NetErrorPanel { id: errorPanel; anchors.fill: parent; manager: net }
        }
        WebSocketV2Client { objectName: "V2" }
        RecordingReceiver { objectName: "R1" }
        RecordingReceiver { objectName: "R2" }
        RecordingLoginHandler { objectName: "LoginHandler" }
        RecordingLoginWindow { objectName: "PublicLogin"; publicEdition: true }
        RecordingLoginWindow { objectName: "PlainLogin" }
        GAlertBoxPanel { anchors.fill: parent }
    })";

}  // namespace

void NetTest::SetUp() {
    static const bool registered = [] {
        qmlRegisterType<RecordingReceiver>("CardroomNetTest", 1, 0, "RecordingReceiver");
        qmlRegisterType<RecordingLoginHandler>("CardroomNetTest", 1, 0, "RecordingLoginHandler");
        qmlRegisterType<RecordingLoginWindow>("CardroomNetTest", 1, 0, "RecordingLoginWindow");
        return true;
    }();
    Q_UNUSED(registered);
    MyInfo& me = MyInfo::Instance();
    me.mainChanel = 0;
    me.tournaChanel = 1;
    me.tournaEnable = false;
    me.userID = QStringLiteral("kim");
    me.userNick = QStringLiteral("김씨");
    me.password = QStringLiteral("pw\"1");
    me.ip = QStringLiteral("10.0.0.7");
    ProjectInfo::Instance().isPublic = false;
    ProjectInfo::Instance().connectWhere = ConnectWhere::GameServer;
    WebSocketClientMgr::Error = false;
    // The profile is read at each call, so a test can change it after LoadScene. The lambda holds
    // `this`, so TearDown must clear it.
    WebSocketClientMgr::FindProfile = [this] { return profile; };
    Channels::Instance().changeScene = [this](int off, bool fade) { sceneChanges.append({off, fade}); };
}

void NetTest::TearDown() {
    // The scene goes first, while the channels and the profile hook its objects may use are still
    // there.
    driver.reset();
    Channels::Reset();
    WebSocketClientMgr::FindProfile = nullptr;
    WebSocketClientMgr::Error = false;
}

void NetTest::LoadScene() {
    driver = std::make_unique<SceneDriver>();
    ASSERT_TRUE(driver->LoadSource(kScene));
    ASSERT_TRUE(Mgr());
    ASSERT_EQ(WebSocketClientMgr::Instance, Mgr());
    WatchAlerts();
    driver->Step();
}

void NetTest::WatchAlerts() {
    GAlertBox* box = GAlertBox::Instance();
    ASSERT_TRUE(box && box->contText);
    // Each message is taken off the box as it opens, so the same one shown
    // again counts again.
    QObject::connect(box, &GAlertBox::stateChanged, box, [this, box] {
        if (!box->IsOpened() || !box->contText) return;
        const QString text = box->contText->property("text").toString();
        // A further stateChanged for the same open box finds the text already taken and is not
        // counted twice.
        if (text.isEmpty()) return;
        alerts.append(text);
        box->contText->setProperty("text", QString());
    });
}

WebSocketClientMgr* NetTest::Mgr() const {
    return Find<WebSocketClientMgr>(QStringLiteral("Net"));
}

WebSocketClient* NetTest::Channel(int index) const {
    return Mgr()->GetWebClient(index);
}

RecordingReceiver* NetTest::Receiver(const QString& name) const {
    return Find<RecordingReceiver>(name);
}

bool NetTest::Pump(const std::function<bool()>& done, double frameSeconds, double dt) {
    // 4 s at 0.05 gives 81 rounds. With dt 0 the count is taken as if frames were 1/60 s, so the
    // limit is then a number of rounds and not a time.
    const int rounds = int(frameSeconds / (dt > 0 ? dt : 1.0 / 60)) + 1;
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done()) return true;
        QThread::msleep(2);
        if (dt > 0) FrameClock::Instance().Step(dt);
    }
    QCoreApplication::processEvents();
    // The last round may have stepped a frame after its check, so the condition gets one more
    // look.
    return done();
}

bool NetTest::RunToEnd(Routine routine, double frameSeconds) {
    const RoutineId id = Mgr()->StartRoutine(std::move(routine));
    // True means only that the routine ended, whether it succeeded or gave up; Connect therefore
    // checks Connected itself.
    return Pump([&] { return !FrameClock::Instance().IsRunning(id); }, frameSeconds);
}

void NetTest::Connect(WebSocketClient* channel, const QString& url) {
    ASSERT_TRUE(RunToEnd(channel->ConnectedToServer(url)));
    ASSERT_TRUE(channel->Connected) << "channel " << channel->Index << " did not open";
}

}  // namespace cardroom::test
