// The connection test screen against the stand-in over loopback: the probe,
// the status label, the close on quit, and the program's command.
#include "devtools/Commands.h"
#include "devtools/net/WebSocketDemo.h"
#include "platform/AppLifecycle.h"
#include "standin/StandinProcess.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace cardroom {
namespace {

using standin::StandinProcess;

const QUrl kScreen(QStringLiteral("qrc:/Cardroom/Devtools/net/ConnectionTest.qml"));

// What the stand-in recorded of one kind, in order.
std::vector<nlohmann::ordered_json> Entries(const StandinProcess& server, const std::string& kind) {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& e : server.Received())
        if (e.value("kind", std::string()) == kind) out.push_back(e);
    return out;
}

QString Loopback(const StandinProcess& server) {
    return QStringLiteral("127.0.0.1:%1").arg(server.WsPort());
}

class ConnectionTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started()) << server.Error();
        saved = WebSocketDemo::serverAddress;
        WebSocketDemo::serverAddress = Loopback(server);
    }
    void TearDown() override { WebSocketDemo::serverAddress = saved; }

    StandinProcess server;
    QString saved;
};

TEST_F(ConnectionTestTest, ProbesEveryThreeSecondsWhileOpenAndShowsTheLastText) {
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kScreen, {960, 540}));
    auto* demo = Component::FindFirst<WebSocketDemo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(d.WaitReal([&] { return demo->StateName() == QLatin1String("Open"); }));
    ASSERT_EQ(Entries(server, "open").size(), 1u);

    // Frame time, not wall time, paces the probe: none before 3 s, one at 3 s.
    demo->timer = 0;
    d.RunFor(2.9);
    EXPECT_TRUE(Entries(server, "binary").empty());
    d.RunFor(0.2);
    ASSERT_TRUE(d.WaitReal([&] { return !Entries(server, "binary").empty(); }));
    EXPECT_EQ(Entries(server, "binary")[0]["text"], "{\n  \"protocol\": 8,\n  \"flag\": 0\n}");
    EXPECT_LT(demo->timer, 1.0);
    EXPECT_TRUE(Entries(server, "text").empty()) << "the probe goes as a binary message";

    EXPECT_EQ(d.Text(QStringLiteral("Status")), QString());
    ASSERT_TRUE(server.Send("{\"protocol\":9,\"text\":\"<b>첫째</b>\"}"));
    ASSERT_TRUE(server.Send("두 번째"));
    ASSERT_TRUE(d.WaitReal([&] { return d.Text(QStringLiteral("Status")) == QStringLiteral("두 번째"); }));
    EXPECT_EQ(demo->RevData(), QStringLiteral("두 번째"));

    emit AppLifecycle::Instance().aboutToQuit();
    ASSERT_TRUE(d.WaitReal([&] { return !Entries(server, "close").empty(); }));
    EXPECT_EQ(Entries(server, "close")[0]["code"], 1000);
    d.Screenshot(QStringLiteral("connection_test"));
}

TEST_F(ConnectionTestTest, NoServerSendsNothingAndShowsNothing) {
    WebSocketDemo::serverAddress = QStringLiteral("127.0.0.1:1");
    test::SceneDriver d;
    ASSERT_TRUE(d.Load(kScreen, {960, 540}));
    auto* demo = Component::FindFirst<WebSocketDemo>();
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(d.WaitReal([&] { return demo->StateName() == QLatin1String("Closed"); }));
    d.RunFor(7);
    EXPECT_GE(demo->timer, 7.0) << "no probe is sent while the socket is not open";
    EXPECT_EQ(d.Text(QStringLiteral("Status")), QString());
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ConnectionTestTest, CommandReadsTheAddressFromTheProfileAndClosesOnQuit) {
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("profile.json"));
    QFile f(profile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("{\"socketTestServer\": \"%1\"}").arg(Loopback(server)).toUtf8());
    f.close();
    WebSocketDemo::serverAddress = QStringLiteral("127.0.0.1:1");  // the profile's value must win

    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    EXPECT_EQ(devtools::Run({QStringLiteral("connection-test"), QStringLiteral("--profile"), profile,
                             QStringLiteral("--seconds"), QStringLiteral("1"), QStringLiteral("--shot"), shot},
                            out, err),
              0)
        << errText.toStdString();
    EXPECT_TRUE(outText.contains(QStringLiteral("ws://") + Loopback(server))) << outText.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
    EXPECT_EQ(Entries(server, "open").size(), 1u);
    ASSERT_EQ(Entries(server, "close").size(), 1u);
    EXPECT_EQ(Entries(server, "close")[0]["code"], 1000);
}

TEST(ConnectionTestCommand, RefusesBadArguments) {
    QTemporaryDir dir;
    const QString badProfile = dir.filePath(QStringLiteral("bad.json"));
    QFile f(badProfile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"socketTestServer": 8088})");
    f.close();
    const QList<QStringList> cases = {
        {QStringLiteral("--seconds"), QStringLiteral("soon")},
        {QStringLiteral("--seconds"), QStringLiteral("-1")},
        {QStringLiteral("--port"), QStringLiteral("1")},
        {QStringLiteral("extra")},
        {QStringLiteral("--profile"), dir.filePath(QStringLiteral("missing.json"))},
        {QStringLiteral("--profile"), badProfile},
    };
    for (const QStringList& c : cases) {
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        EXPECT_EQ(devtools::Run(QStringList{QStringLiteral("connection-test")} + c, out, err), 2)
            << c.join(u' ').toStdString();
        EXPECT_FALSE(errText.isEmpty());
    }
}

}  // namespace
}  // namespace cardroom
