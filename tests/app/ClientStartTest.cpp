// The client program itself against the stand-in: the profile given on its
// command line decides what its start reads.
#include "StandinProcess.h"
#include "platform/Cipher.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <nlohmann/json.hpp>
#include <optional>

namespace cardroom {
namespace {

using standin::StandinProcess;

// Runs the built client as a child process. The tests judge it from outside, by the pages it
// fetches, the packets it sends and what it prints.
class ClientStartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }
    void TearDown() override {
        // The client keeps running after a test has seen enough, so it is killed and awaited
        // before the members it depends on are destroyed.
        if (client.state() != QProcess::NotRunning) {
            client.kill();
            client.waitForFinished(5000);
        }
    }

    QString WriteProfile(const std::string& json) {
        const QString path = dir.filePath(QStringLiteral("profile.json"));
        QFile f(path);
        // Not an ASSERT, because those can be used only in functions that return void. The file is
        // closed and flushed when f goes out of scope, before the client is started with its path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json.c_str());
        return path;
    }

    void Start(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets Qt run without a display. The two directories below keep the
        // run away from the user's own settings and state.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        client.setProcessEnvironment(env);
        // Puts error output into the same stream, so the searches for the password and the launch
        // parameter cover both.
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(CARDROOM_CLIENT_PATH), arguments);
        ASSERT_TRUE(client.waitForStarted(5000));
    }

    // Waits in real time; the client runs its own clock.
    bool WaitForPages(size_t count, int ms) {
        QDeadlineTimer deadline(ms);
        while (standin.Pages().size() < count) {
            // False means either that time ran out or that the client ended; a caller that cares
            // has to look at the process state.
            if (deadline.hasExpired() || client.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return true;
    }

    // The profile of the stand-in on its free ports, with `extra` keys.
    QString LocalProfile(const std::string& extra = {}) {
        // The extra text lands right behind the last value, so it must begin with a comma and form
        // complete keys, as in , "platform": "browser". The closing brace is added here.
        return WriteProfile(R"({"connection": "LocalServer", "testWWWRoot": ")" + standin.WebRoot().toStdString() +
                            R"(", "localServerURL": "127.0.0.1:)" + std::to_string(standin.WsPort()) + "\"" + extra +
                            "}");
    }

    // The login request that reached the stand-in's main channel, if any.
    std::optional<nlohmann::json> LoginRequest(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired() && client.state() == QProcess::Running) {
            for (const std::string& text : standin.Texts("main")) {
                // Parsing without exceptions turns a text that is not JSON into a discarded value,
                // which is not an object and is skipped.
                const auto packet = nlohmann::json::parse(text, nullptr, false);
                // Protocol 11 is the login packet. A packet without the key counts as 0 and is
                // passed over.
                if (packet.is_object() && packet.value("protocol", 0) == 11) return packet;
            }
            QThread::msleep(50);
        }
        return std::nullopt;
    }

    StandinProcess standin;
    QTemporaryDir dir;
    QProcess client;
};

TEST_F(ClientStartTest, SecondWindowReadsThePagesThenSignsInAtOnce) {
    // The last argument is a list split by ^: a name, the kind of window, the user and the
    // password. The word subwindow is what makes the client sign in by itself.
    Start({QStringLiteral("--profile"), LocalProfile(), QStringLiteral("cardroom^subwindow^tester^test1234")});
    const auto login = LoginRequest(20000);
    ASSERT_TRUE(login) << client.readAll().toStdString();
    EXPECT_EQ(login->value("user_id", ""), "tester");
    EXPECT_EQ(login->value("user_pass", ""), "test1234");
    EXPECT_EQ(login->value("user_ip", ""), "127.0.0.1") << "the address page's reply";
    EXPECT_EQ(standin.Pages(), (std::vector<std::string>{"GetUserIP.aspx", "Version.aspx", "TcpInfo.aspx"}));
    // The readAll in the assertion message above runs only if that assertion fails, so the output
    // up to this point is still there to be searched.
    EXPECT_FALSE(client.readAll().contains("test1234")) << "no log holds the password";
}

TEST_F(ClientStartTest, WithoutASecondWindowNoLoginGoesOut) {
    Start({QStringLiteral("--profile"), LocalProfile(), QStringLiteral("cardroom^mainwindow^tester^test1234")});
    // Waits for the three start pages first, so that the silence measured next comes after the
    // point where the second window would have signed in.
    ASSERT_TRUE(WaitForPages(3, 15000)) << client.readAll().toStdString();
    EXPECT_FALSE(LoginRequest(2500)) << "the login window waits for the user";
}

TEST_F(ClientStartTest, BrowserSignsInWithTheLaunchParameter) {
    const std::string key = "qwertyuiopasdfghjkl";
    // Encrypted as the launching site does, under the first 16 characters of the key.
    const QByteArray k = QByteArray::fromStdString(key.substr(0, 16));
    // The 19-character key is cut to 16 bytes, the key length of AES-128, and the same bytes are
    // passed for both arguments.
    const auto encrypted = Cipher::AesEncrypt("tester2^test1234", k, k);
    ASSERT_TRUE(encrypted);
    Start(
        {QStringLiteral("--profile"), LocalProfile(R"(, "platform": "browser", "useLoginBox": false, "launchKey": ")" +
                                                   key + R"(", "pageAddress": "http://127.0.0.1/play/?lp=)" +
                                                   Cipher::Base64Encode(*encrypted).toStdString() + "\"")});
    const auto login = LoginRequest(20000);
    ASSERT_TRUE(login) << client.readAll().toStdString();
    EXPECT_EQ(login->value("user_id", ""), "tester2");
    EXPECT_FALSE(client.readAll().contains(Cipher::Base64Encode(*encrypted).toUtf8())) << "nor the launch parameter";
}

TEST_F(ClientStartTest, DirectGameReadsNoPage) {
    const QString profile =
        WriteProfile(R"({"directGoGame": true, "testWWWRoot": ")" + standin.WebRoot().toStdString() + R"("})");
    Start({QStringLiteral("--profile"), profile});
    // A false result could also mean that the client ended early, so the next line checks that it
    // is still running.
    EXPECT_FALSE(WaitForPages(1, 3000));
    EXPECT_EQ(client.state(), QProcess::Running) << client.readAll().toStdString();
    EXPECT_TRUE(standin.Pages().empty());
}

}  // namespace
}  // namespace cardroom
