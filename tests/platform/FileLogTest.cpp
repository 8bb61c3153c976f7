/*
 * Exercises the file log against real temporary folders: queued lines from two threads, refused
 * targets, the default folder and the layout of an entry. Write is given the folder and the file
 * name with each line, so one log object serves several files. Results are read back from disk,
 * which is sound only after Flush has returned or the log has been destroyed, and the tests check
 * both ways.
 */
#include "platform/FileLog.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

namespace cardroom {
namespace {

// A file that cannot be opened gives an empty list. The final newline would leave an empty last
// element ("a\nb\n" splits into "a", "b" and ""), so that one is dropped and the size equals the
// number of lines written.
QStringList Lines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

TEST(FileLogTest, LinesFromSeveralThreadsLandInOrderInANewFolder) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/cardroom"));  // does not exist yet
    const QString name = QStringLiteral("GameLog2026_12_29.log");
    {
        FileLog log;
        std::thread a([&] {
            for (int i = 0; i < 500; ++i) log.Write(folder, name, QStringLiteral("a%1").arg(i));
        });
        std::thread b([&] {
            for (int i = 0; i < 500; ++i) log.Write(folder, name, QStringLiteral("b%1 한글").arg(i));
        });
        a.join();
        b.join();
        // Moving to another file name and back must neither lose queued lines nor truncate the
        // first file, which gets one more line below.
        log.Write(folder, QStringLiteral("GameLog2026_12_30.log"), QStringLiteral("next day"));
        log.Flush();
        EXPECT_EQ(Lines(folder + QStringLiteral("/GameLog2026_12_30.log")), QStringList{"next day"});
        log.Write(folder, name, QStringLiteral("last"));
    }  // the destructor writes what is still queued
    const QStringList lines = Lines(folder + QLatin1Char('/') + name);
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines.last(), QStringLiteral("last"));
    int nextA = 0, nextB = 0;
    // The two threads may interleave freely, but the lines of one thread must keep their order.
    // Each prefix therefore has its own counter: "a0", "b0", "a1" passes, while "a1" before "a0"
    // fails.
    for (const QString& line : lines.first(1000)) {
        if (line.startsWith(QLatin1Char('a')))
            EXPECT_EQ(line, QStringLiteral("a%1").arg(nextA++));
        else
            EXPECT_EQ(line, QStringLiteral("b%1 한글").arg(nextB++));
    }
    EXPECT_EQ(nextA, 500);
    EXPECT_EQ(nextB, 500);
}

// A folder that cannot be made (a file is in the way) and a name that would
// leave the folder: each costs one stderr line, and other targets still work.
TEST(FileLogTest, BadTargetsAreRefusedAndOthersStillWork) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FileLog log;
    testing::internal::CaptureStderr();
    log.Write(dir.filePath(QStringLiteral("blocked")), QStringLiteral("x.log"), "lost");
    log.Write(dir.path(), QStringLiteral("../escape.log"), "lost");
    log.Write(dir.path(), QStringLiteral("ok.log"), "kept");
    // Flush comes before the captured stderr is fetched, so that complaints raised while the queue
    // is written are counted too.
    log.Flush();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_EQ(Lines(dir.filePath(QStringLiteral("ok.log"))), QStringList{"kept"});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../escape.log"))));
}

TEST(FileLogTest, TheFolderFollowsXdgStateHome) {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/tmp/state-test");
    EXPECT_EQ(FileLog::DefaultFolder(), QStringLiteral("/tmp/state-test/cardroom"));
    qputenv("XDG_STATE_HOME", "relative/is/ignored");
    EXPECT_EQ(FileLog::DefaultFolder(), QDir::homePath() + QStringLiteral("/.local/state/cardroom"));
    qputenv("XDG_STATE_HOME", saved);
    // What stands between the third pair of brackets is left unchecked; the test pins down only
    // the text around it.
    const QString entry = FileLog::Entry(QStringLiteral("GameLog"), QStringLiteral("Test entry"));
    EXPECT_TRUE(entry.contains(QStringLiteral("[info] [GameLog] [")));
    EXPECT_TRUE(entry.endsWith(QStringLiteral("] Test entry")));
}

}  // namespace
}  // namespace cardroom
