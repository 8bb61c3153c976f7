/*
 * Checks where log lines and server reports end up. GameLog keeps its switch and its log in static
 * state, so the fixture sets them before each test and undoes them after it, with the wall clock
 * frozen to give a known file name and time stamp. WriteLog is followed into the day's file and
 * the alert box, WriteLogDB into the texts of a loopback server, and a throwing receiver into
 * both. A last test covers how page addresses are joined.
 */
#include "NetFixture.h"
#include "engine/Random.h"
#include "platform/FileLog.h"
#include "shell/log/GameLog.h"
#include "shell/log/WWWLocated.h"
#include "shell/state/MyInfo.h"

#include <QDir>
#include <QFile>

namespace cardroom {
namespace {

class GameLogTest : public test::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        GameLog::use = false;
        GameLog::SetFileLog(&log);
        WallClock::Freeze(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 0)));
        // Every test writes the same day's file: each starts without the lines of the one before.
        QFile::remove(DayFile());
    }
    // GameLog was given the address of the member `log`, so it is cleared before the fixture and
    // its log are destroyed.
    void TearDown() override {
        WallClock::Unfreeze();
        GameLog::SetFileLog(nullptr);
        GameLog::use = false;
        NetTest::TearDown();
    }
    static QString DayFile() { return QDir(FileLog::DefaultFolder()).filePath("GameLog2026_03_09.log"); }
    // Flushes first so that pending lines are in the file. A missing file reads as empty, which is
    // how a test sees that nothing was written.
    QString Today() {
        log.Flush();
        QFile f(DayFile());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    FileLog log;
};

TEST_F(GameLogTest, WritesOnlyOnceSwitchedOnAndNamesTheFolderReallyUsed) {
    LoadScene();
    GameLog::SetRoot("GameLog");
    GameLog::WriteLog("before");
    EXPECT_TRUE(Today().isEmpty());
    EXPECT_TRUE(alerts.isEmpty());

    GameLog::use = true;
    GameLog::SetRoot("GameLog");
    GameLog::WriteLog("table failed");
    const QStringList lines = Today().split('\n', Qt::SkipEmptyParts);
    // SetRoot writes its own test entry once the log is on, so one WriteLog makes two lines; the
    // same calls before the switch left none.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("2026-03-09 14:05:00 [info] [GameLog] ["));
    EXPECT_TRUE(lines[0].endsWith("] Test entry to see if logging works."));
    EXPECT_TRUE(lines[1].endsWith("] table failed"));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(
        alerts[0],
        QString::fromUtf8("에러가발생했습니다. %1로 이동하여 로그파일을 제출바랍니다.").arg(FileLog::DefaultFolder()));
    EXPECT_TRUE(alerts[0].contains(qEnvironmentVariable("XDG_STATE_HOME")));
}

TEST_F(GameLogTest, ReportsToTheServerOnChannelZero) {
    test::LoopbackServer server;
    LoadScene();
    // Dropped, not queued: the first text the server gets is the one sent after connecting.
    GameLog::WriteLogDB("dropped while not connected");
    Connect(Channel(0), server.Address());
    GameLog::WriteLogDB("in \"quotes\"");
    MyInfo::Instance().userID.clear();
    GameLog::WriteLogDB("no user");
    ASSERT_TRUE(Pump([&] { return server.received.size() == 2; }, 5, 0));
    EXPECT_EQ(server.received[0], R"({"protocol":30003,"data":"kim:in \"quotes\""})");
    EXPECT_EQ(server.received[1], R"({"protocol":30003,"data":":no user"})");
}

// While connected to the test server an exception is reported, switches the
// log on and is written to it; elsewhere it is only logged.
TEST_F(GameLogTest, AnExceptionOnTheTestServerIsReportedAndLogged) {
    test::LoopbackServer server;
    LoadScene();
    Connect(Channel(0), server.Address());
    Receiver("R1")->throwOn = "boom";

    server.SendAll("boom 1");
    ASSERT_TRUE(Pump([&] { return Receiver("R2")->texts.size() == 1; }));
    EXPECT_FALSE(GameLog::use);
    EXPECT_TRUE(alerts.isEmpty());

    ProjectInfo::Instance().connectWhere = ConnectWhere::TestServer;
    server.SendAll("boom 2");
    ASSERT_TRUE(Pump([&] { return server.received.size() == 1; }));
    ProjectInfo::Instance().connectWhere = ConnectWhere::GameServer;
    // Being the first text received, it also shows that boom 1 sent no report.
    EXPECT_EQ(
        server.received[0],
        R"({"protocol":30003,"data":"kim:ReadPacketUpdate(cardroom::test::RecordingReceiver) receiver failed on purpose"})");
    EXPECT_TRUE(GameLog::use);
    const QString file = Today();
    EXPECT_TRUE(file.contains("] ReadPacketUpdate(cardroom::test::RecordingReceiver)\n"));
    EXPECT_TRUE(file.contains("] receiver failed on purpose\n"));
    EXPECT_EQ(alerts.size(), 2);
    EXPECT_EQ(Receiver("R2")->texts, QStringList({"boom 1", "boom 2"}));
    driver->TakeWarnings();
}

TEST(WWWLocatedTest, PagesLieUnderTheRoot) {
    // The root is static, so the old value is put back; EXPECT_EQ goes on after a failure and the
    // restore still runs.
    const QString saved = WWWLocated::root;
    WWWLocated::SetRoot("http://127.0.0.1:8089/");
    EXPECT_EQ(WWWLocated::MakeURL("Version.aspx"), "http://127.0.0.1:8089/Version.aspx");
    WWWLocated::root = saved;
}

}  // namespace
}  // namespace cardroom
