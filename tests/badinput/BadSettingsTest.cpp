// The client program started over damaged stored settings: a file that is not
// JSON, cut short, of the wrong shape, too large, or holding wrong values for
// every key the client keeps. It starts, and the browser edition still signs
// in; the public edition still reaches its login.
#include "StandinProcess.h"
#include "platform/Cipher.h"

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <nlohmann/json.hpp>

namespace cardroom {
namespace {

// The fixed seed gives the same bytes on every call and run, so a failure can be repeated.
// bounded(256) yields 0 to 255, so zero bytes can occur too.
QByteArray Garbage(int size) {
    QRandomGenerator rng(1229);
    QByteArray b(size, '\0');
    for (char& c : b) c = static_cast<char>(rng.bounded(256));
    return b;
}

// Every key the client stores, each with a value of the wrong kind or out of range.
QByteArray WrongValues() {
    // The dump is well-formed JSON, unlike the cut-short case, so a parser accepts the file and
    // the trouble starts only where a single key's value is used.
    nlohmann::json j = {
        {"cardroomlogin", 12345},
        {"login", {{"x", 1}}},
        {"popup", "어제도 아니고 날짜도 아님"},
        {"deviceid", -1},
        {"ServiceInfo", 1e300},
        {"env", "-1,999999,abc,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,"},
        {"env_sound", "loud"},
        {"SelfCare_cardroom", "a#b#c#-5#99999999999999999999"},
        {"SelfCare_", nullptr},
    };
    return QByteArray::fromStdString(j.dump());
}

struct Case {
    const char* name;
    QByteArray contents;
};

// The cut-short text ends inside an open string. The last two are well-formed and differ only in
// length, 3 MiB against 5 MiB of digits, so size alone sets them apart.
std::vector<Case> Cases() {
    return {
        {"garbage", Garbage(8192)},
        {"cut short", R"({"env": "1,2,)"},
        {"an array", "[1, 2, 3]"},
        {"wrong values", WrongValues()},
        {"a huge value", "{\"env\": \"" + QByteArray(3 * 1024 * 1024, '7') + "\"}"},
        {"beyond the size limit", "{\"env\": \"" + QByteArray(5 * 1024 * 1024, '7') + "\"}"},
    };
}

class BadSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(standin.Started()) << standin.Error(); }
    void TearDown() override { Stop(); }

    // Must run before the next Start, since a QProcess that is still running refuses to start
    // again. The state check lets TearDown repeat the call, which matters when a test ends early.
    void Stop() {
        if (client.state() != QProcess::NotRunning) {
            client.kill();
            client.waitForFinished(5000);
        }
    }

    // A failed ASSERT here leaves only this method, not the calling test. mkpath also creates the
    // home directory itself, which the profile file below needs.
    void Start(const QString& home, const QByteArray& settings, const std::string& profileJson) {
        QDir().mkpath(home + QStringLiteral("/config/cardroom"));
        QFile f(home + QStringLiteral("/config/cardroom/settings.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes the array's full length, so a zero byte inside the garbage does not end the file
        // early.
        f.write(settings);
        f.close();
        QFile p(home + QStringLiteral("/profile.json"));
        ASSERT_TRUE(p.open(QIODevice::WriteOnly));
        p.write(profileJson.c_str());
        p.close();
        // Starts from the system environment, then points the XDG directories into the case's
        // home, so the client finds the damaged file there and the user's own settings stay out of
        // it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        client.setProcessEnvironment(env);
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(QStringLiteral(CARDROOM_CLIENT_PATH), {QStringLiteral("--profile"), p.fileName()});
        ASSERT_TRUE(client.waitForStarted(5000));
    }

    // The JSON is joined as text, so a non-empty extra must begin with a comma and hold whole
    // members; the closing brace is added here.
    std::string Local(const std::string& extra) const {
        return R"({"connection": "LocalServer", "testWWWRoot": ")" + standin.WebRoot().toStdString() +
               R"(", "localServerURL": "127.0.0.1:)" + std::to_string(standin.WsPort()) + "\"" + extra + "}";
    }

    // The number of login requests that reached the stand-in.
    size_t Logins() const {
        size_t n = 0;
        for (const std::string& text : standin.Texts("main")) {
            // With exceptions off, unreadable text becomes a discarded value. is_object is false
            // for it, which keeps value() from throwing on a non-object.
            const auto packet = nlohmann::json::parse(text, nullptr, false);
            n += packet.is_object() && packet.value("protocol", 0) == 11;
        }
        return n;
    }

    bool WaitFor(const std::function<bool()>& done, int ms) {
        QDeadlineTimer deadline(ms);
        // The condition is tried before the deadline, so a result that arrives during the last
        // sleep still counts.
        while (!done()) {
            if (deadline.hasExpired() || client.state() == QProcess::NotRunning) return false;
            QThread::msleep(50);
        }
        return true;
    }

    // Members are destroyed in reverse order: the client first, then its directory, then the
    // server.
    standin::StandinProcess standin;
    QTemporaryDir dir;
    QProcess client;
};

TEST_F(BadSettingsTest, TheBrowserEditionStillSignsIn) {
    const QByteArray k = "qwertyuiopasdfgh";
    const auto launch = Cipher::AesEncrypt("tester^test1234", k, k);
    ASSERT_TRUE(launch);
    // launchKey must begin with the same k that encrypted the login text carried in the page
    // address.
    const std::string profile = Local(R"(, "platform": "browser", "useLoginBox": false, "launchKey": ")" +
                                      k.toStdString() + R"(xyz", "pageAddress": "http://127.0.0.1/play/?lp=)" +
                                      Cipher::Base64Encode(*launch).toStdString() + "\"");
    int run = 0;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Counted before Start because earlier cases' logins remain in the total: with 2 so far,
        // this case needs a third.
        const size_t before = Logins();
        Start(dir.filePath(QString::number(++run)), c.contents, profile);
        EXPECT_TRUE(WaitFor([&] { return Logins() > before; }, 20000)) << client.readAll().toStdString();
        QThread::msleep(1500);
        EXPECT_EQ(client.state(), QProcess::Running) << client.readAll().toStdString();
        Stop();
    }
}

TEST_F(BadSettingsTest, ThePublicEditionStillReachesItsLogin) {
    const std::string profile = Local(R"(, "isPublic": true, "platform": "android", "orientation": "Potrait",
        "passwordSuffix": "0000", "referralCode": "Default", "defaultCode": "Default")");
    int run = 100;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // No login is sent here, so page requests show the progress: from 4 earlier ones the count
        // must reach 7, whichever pages they are.
        const size_t pages = standin.Pages().size();
        Start(dir.filePath(QString::number(++run)), c.contents, profile);
        EXPECT_TRUE(WaitFor([&] { return standin.Pages().size() >= pages + 3; }, 20000))
            << client.readAll().toStdString();
        QThread::msleep(2000);
        EXPECT_EQ(client.state(), QProcess::Running) << client.readAll().toStdString();
        Stop();
    }
}

}  // namespace
}  // namespace cardroom
