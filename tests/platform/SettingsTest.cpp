/*
 * Tests the settings file for its stored kinds, its defaults, damaged content, a kill during a
 * write and sharing between processes. A change is expected on disk when the setter returns, so a
 * second Settings object on the same path serves as the reload. For the process tests the binary
 * starts itself with a gtest filter and environment variables; the child tests skip themselves
 * when their variable is absent. Parent and child keep in step through "writing" or "ready" on the
 * child's output and a line on its input.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdio>
#include <memory>

namespace cardroom {
namespace {

// What a test log handler saw; settings complain through the Qt log.
QStringList* gMessages = nullptr;
// Qt accepts only a plain function here, so the list is reached through the pointer above;
// messages are dropped while it is null.
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (gMessages) gMessages->append(text);
}

// gtest builds a new fixture for each test, so each one starts with an empty folder and no
// settings file.
class SettingsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("cardroom/settings.json")); }
    // Puts raw bytes in place of the settings, creating the folder first because QFile does not.
    // Opening for writing truncates, so nothing of an earlier file is left.
    void Write(const QByteArray& bytes) {
        QDir().mkpath(dir.filePath(QStringLiteral("cardroom")));
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(SettingsTest, ValuesSurviveAReloadAndKeepTheirKinds) {
    {
        Settings s(Path());  // the folder does not exist yet
        EXPECT_TRUE(s.SetString(QStringLiteral("env"), QStringLiteral("1^2^3^")));
        EXPECT_TRUE(s.SetInt(QStringLiteral("env_sound"), 0));
        EXPECT_TRUE(s.SetFloat(QStringLiteral("ServiceInfo"), 1.25f));
        EXPECT_TRUE(s.SetString(QStringLiteral("SelfCare_김"), QStringLiteral("0,2")));
        EXPECT_TRUE(s.SetInt(QStringLiteral("gone"), 5));
        EXPECT_TRUE(s.Remove(QStringLiteral("gone")));
    }
    Settings s(Path());
    EXPECT_FALSE(s.WasDamaged());
    EXPECT_EQ(s.GetString(QStringLiteral("env")), QStringLiteral("1^2^3^"));
    // The default differs from the stored 0, so a lost value cannot pass as a stored one.
    EXPECT_EQ(s.GetInt(QStringLiteral("env_sound"), 1), 0);
    EXPECT_FLOAT_EQ(s.GetFloat(QStringLiteral("ServiceInfo")), 1.25f);
    EXPECT_EQ(s.GetString(QStringLiteral("SelfCare_김")), QStringLiteral("0,2"));
    EXPECT_FALSE(s.Has(QStringLiteral("gone")));
    EXPECT_TRUE(s.Has(QStringLiteral("env_sound")));
}

TEST(SettingsPathTest, TheFileLiesUnderXdgConfigHome) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/config-test");
    EXPECT_EQ(Settings::DefaultPath(), QStringLiteral("/tmp/config-test/cardroom/settings.json"));
    qputenv("XDG_CONFIG_HOME", saved);
}

// A stored value of the wrong kind reads as the caller's default.
TEST_F(SettingsTest, ValuesOfTheWrongKindGiveTheDefault) {
    // The file is a valid JSON object, so it does not count as damaged; only the single reads fall
    // back. 2.5 is no whole number, and 1e300 fits neither an int nor a float.
    Write(R"({"text": 5, "whole": "5", "fraction": 2.5, "huge": 1e300, "list": [1]})");
    Settings s(Path());
    EXPECT_FALSE(s.WasDamaged());
    EXPECT_EQ(s.GetString(QStringLiteral("text"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(s.GetInt(QStringLiteral("whole"), 7), 7);
    EXPECT_EQ(s.GetInt(QStringLiteral("fraction"), 7), 7);
    EXPECT_EQ(s.GetInt(QStringLiteral("huge"), 7), 7);
    EXPECT_FLOAT_EQ(s.GetFloat(QStringLiteral("fraction")), 2.5f);
    EXPECT_FLOAT_EQ(s.GetFloat(QStringLiteral("huge"), 3.f), 3.f);
    EXPECT_EQ(s.GetInt(QStringLiteral("list"), 7), 7);
    // JSON has no way to write NaN, so the setter refuses it and must leave no key behind.
    EXPECT_FALSE(s.SetFloat(QStringLiteral("nan"), std::nanf("")));
    EXPECT_FALSE(s.Has(QStringLiteral("nan")));
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideWithOneLogLine) {
    // Three kinds of damage: an object cut off in the middle, valid JSON that is not an object,
    // and bytes that are not text.
    for (const QByteArray& damage : {QByteArray("{\"env\": \"1^2"), QByteArray("[1, 2]"), QByteArray("\xff\xfe")}) {
        Write(damage);
        QStringList messages;
        gMessages = &messages;
        // The handler is installed just around the constructor, so the count covers what loading
        // reports and nothing else.
        const auto previous = qInstallMessageHandler(Capture);
        Settings s(Path());
        qInstallMessageHandler(previous);
        gMessages = nullptr;
        EXPECT_TRUE(s.WasDamaged()) << damage.constData();
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_FALSE(s.Has(QStringLiteral("env")));
        EXPECT_FALSE(QFile::exists(Path()));  // moved aside, so the next write starts clean
        EXPECT_TRUE(s.SetInt(QStringLiteral("env_sound"), 1));
        EXPECT_FALSE(Settings(Path()).WasDamaged());
        // The next round starts without the file set aside by this one.
        for (const QString& name : QDir(dir.filePath(QStringLiteral("cardroom"))).entryList({"*.damaged-*"}))
            QFile::remove(dir.filePath(QStringLiteral("cardroom/") + name));
    }
}

// The child of the kill test: writes the settings over and over until killed.
// Each write pairs a counter with a blob made from it, so a file mixed from
// two writes would show.
QString Blob(int n) {
    // The letter repeats after 26 steps, so the number is added to keep blobs apart: 1 and 27 both
    // give 20000 times "b", but end in "1" and "27".
    return QString(20000, QLatin1Char('a' + n % 26)) + QString::number(n);
}

TEST(SettingsKillChild, WritesUntilKilled) {
    const QString path = qEnvironmentVariable("CARDROOM_SETTINGS_CHILD");
    if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of the kill test";
    Settings s(path);
    for (int n = 0;; ++n) {
        // The counter is written before the blob; the parent's check relies on this order.
        s.SetInt(QStringLiteral("n"), n);
        s.SetString(QStringLiteral("blob"), Blob(n));
        // Both writes of round 3 are done by now, so the parent may expect a counter of at least
        // 3. The flush is needed because output to a pipe is buffered and the loop never ends.
        if (n == 3) {
            std::fputs("writing\n", stdout);
            std::fflush(stdout);
        }
    }
}

TEST_F(SettingsTest, AKillInTheMiddleOfAWriteLeavesAWholeFile) {
    for (int round = 0; round < 3; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CARDROOM_SETTINGS_CHILD"), Path());
        child.setProcessEnvironment(env);
        // Runs this same test binary, limited to the child test; the variable set above keeps that
        // test from skipping.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SettingsKillChild.*")});
        ASSERT_TRUE(child.waitForStarted());
        while (!child.readAllStandardOutput().contains("writing")) ASSERT_TRUE(child.waitForReadyRead(10000)) << round;
        // Waits 20, 57 and 94 ms in the three rounds, so the kill falls at different points of the
        // writing.
        QThread::msleep(20 + 37 * round);
        child.kill();  // SIGKILL: no chance to tidy up
        ASSERT_TRUE(child.waitForFinished());

        Settings s(Path());
        ASSERT_FALSE(s.WasDamaged());
        // A missing counter reads as -1 and fails the next check. If the child dies after storing
        // n = 8 but before its blob, the file holds 8 together with Blob(7).
        const int n = s.GetInt(QStringLiteral("n"), -1);
        ASSERT_GE(n, 3);
        // The blob is either this counter's or, when the kill fell between the two
        // writes, the previous one's.
        const QString blob = s.GetString(QStringLiteral("blob"));
        EXPECT_TRUE(blob == Blob(n) || blob == Blob(n - 1)) << n;
    }
}

// The child of the shared-file tests: writes `CARDROOM_SETTINGS_COUNT` keys
// named after its prefix, once the parent says go on its input.
TEST(SettingsWriterChild, WritesItsKeys) {
    const QString path = qEnvironmentVariable("CARDROOM_SETTINGS_CHILD");
    if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of the shared-file tests";
    const QString prefix = qEnvironmentVariable("CARDROOM_SETTINGS_PREFIX");
    const int count = qEnvironmentVariableIntValue("CARDROOM_SETTINGS_COUNT");
    // Opened before "ready" is sent, so the parent can be sure that this object existed before it
    // let any writer go.
    Settings s(path);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[16];
    // Blocks until the parent sends its line. If the input closes instead, nothing is written.
    if (!std::fgets(line, sizeof line, stdin)) return;
    // Prefix "a" gives a0 = 0, a1 = 1 and so on. A failed write makes the child's exit code
    // non-zero, which Finish notices.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(s.SetInt(prefix + QString::number(i), i));
}

class SharedSettingsTest : public SettingsTest {
protected:
    // Starts a writer process; it waits for Go().
    std::unique_ptr<QProcess> Writer(const QString& prefix, int count) {
        // QProcess cannot be copied, so ownership passes to the caller in a pointer.
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CARDROOM_SETTINGS_CHILD"), Path());
        env.insert(QStringLiteral("CARDROOM_SETTINGS_PREFIX"), prefix);
        env.insert(QStringLiteral("CARDROOM_SETTINGS_COUNT"), QString::number(count));
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SettingsWriterChild.*")});
        // EXPECT is used because gtest's ASSERT macros return without a value, which a function
        // with a result does not allow.
        EXPECT_TRUE(child->waitForStarted());
        // Output is collected across reads, since gtest prints its own lines first and "ready" may
        // arrive in pieces.
        QByteArray out;
        while (!out.contains("ready") && child->waitForReadyRead(10000)) out += child->readAllStandardOutput();
        EXPECT_TRUE(out.contains("ready")) << out.constData();
        return child;
    }
    static void Go(QProcess& child) { child.write("go\n"); }
    static void Finish(QProcess& child) {
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().constData();
    }
};

// The main window and a second window: each one's write keeps the other's
// keys, and each reads what the other wrote.
TEST_F(SharedSettingsTest, AWriteKeepsTheKeysAnotherProcessWroteMeanwhile) {
    // Opened before the other process writes, so what it read at the start is out of date by the
    // time it is used again.
    Settings mine(Path());
    ASSERT_TRUE(mine.SetString(QStringLiteral("env"), QStringLiteral("1^2^3^")));

    auto other = Writer(QStringLiteral("cardroom_popup"), 1);
    Go(*other);
    Finish(*other);
    EXPECT_EQ(mine.GetInt(QStringLiteral("cardroom_popup0"), -1), 0) << "read as the other process left it";

    // Writing back just what this object knew at the start would erase cardroom_popup0; a change
    // must be merged into the file's present content. The same holds for the removal that follows.
    ASSERT_TRUE(mine.SetInt(QStringLiteral("env_sound"), 0));
    ASSERT_TRUE(mine.Remove(QStringLiteral("env")));
    Settings fresh(Path());
    EXPECT_TRUE(fresh.Has(QStringLiteral("cardroom_popup0")));
    EXPECT_EQ(fresh.GetInt(QStringLiteral("env_sound"), 1), 0);
    EXPECT_FALSE(fresh.Has(QStringLiteral("env")));
}

TEST_F(SharedSettingsTest, TwoProcessesWritingAtOnceLoseNoKey) {
    constexpr int kKeys = 150;
    // Writer returns once its child is ready, so both are waiting before either gets its line and
    // their 150 writes can overlap.
    auto a = Writer(QStringLiteral("a"), kKeys);
    auto b = Writer(QStringLiteral("b"), kKeys);
    Go(*a);
    Go(*b);
    Finish(*a);
    Finish(*b);
    Settings s(Path());
    // One process overwriting the other's change would show as an absent key. The default of -1
    // equals no expected value, so absent and wrong keys are both counted.
    int missing = 0;
    for (int i = 0; i < kKeys; ++i)
        for (const char* prefix : {"a", "b"})
            if (s.GetInt(QLatin1String(prefix) + QString::number(i), -1) != i) ++missing;
    EXPECT_EQ(missing, 0);
    EXPECT_FALSE(s.WasDamaged());
}

}  // namespace
}  // namespace cardroom
