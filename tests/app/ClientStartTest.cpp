// The client program itself against the stand-in: the profile given on its
// command line decides what its start reads.
#include "StandinProcess.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace cardroom {
namespace {

using standin::StandinProcess;

class ClientStartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }
    void TearDown() override {
        if (client.state() != QProcess::NotRunning) {
            client.kill();
            client.waitForFinished(5000);
        }
    }

    QString WriteProfile(const std::string& json) {
        const QString path = dir.filePath(QStringLiteral("profile.json"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json.c_str());
        return path;
    }

    void Start(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(CARDROOM_CLIENT_PATH), arguments);
        ASSERT_TRUE(client.waitForStarted(5000));
    }

    // Waits in real time; the client runs its own clock.
    bool WaitForPages(size_t count, int ms) {
        QDeadlineTimer deadline(ms);
        while (standin.Pages().size() < count) {
            if (deadline.hasExpired() || client.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return true;
    }

    StandinProcess standin;
    QTemporaryDir dir;
    QProcess client;
};

TEST_F(ClientStartTest, ReadsTheStartPagesFromTheProfilesWebRoot) {
    const QString profile =
        WriteProfile(R"({"connection": "LocalServer", "testWWWRoot": ")" + standin.WebRoot().toStdString() + R"("})");
    Start({QStringLiteral("--profile"), profile, QStringLiteral("cardroom^subwindow^tester^test1234")});
    ASSERT_TRUE(WaitForPages(3, 15000)) << client.readAll().toStdString();
    EXPECT_EQ(standin.Pages(), (std::vector<std::string>{"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx"}));
    const QByteArray log = client.readAll();
    EXPECT_FALSE(log.contains("test1234")) << "no log holds the password";
}

TEST_F(ClientStartTest, DirectGameReadsNoPage) {
    const QString profile =
        WriteProfile(R"({"directGoGame": true, "testWWWRoot": ")" + standin.WebRoot().toStdString() + R"("})");
    Start({QStringLiteral("--profile"), profile});
    EXPECT_FALSE(WaitForPages(1, 3000));
    EXPECT_EQ(client.state(), QProcess::Running) << client.readAll().toStdString();
    EXPECT_TRUE(standin.Pages().empty());
}

}  // namespace
}  // namespace cardroom
