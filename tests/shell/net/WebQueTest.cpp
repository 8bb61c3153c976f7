#include "shell/net/WebQue.h"

#include <gtest/gtest.h>
#include <thread>

namespace cardroom {
namespace {

// A read ring holds no texts: a hostile server's large texts do not stay in
// memory once they are read, nor after a reset.
TEST(WebQueTest, ReadAndResetSlotsHoldNoText) {
    WebQue que;
    const QString big(1 << 20, QLatin1Char('x'));
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(que.Push(big));
    QString text;
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(que.Pop(text));
    text.clear();
    EXPECT_TRUE(big.isDetached()) << "no slot shares the text any more";
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(que.Push(big));
    que.GameReset();
    EXPECT_TRUE(big.isDetached()) << "nor after a reset";
}

TEST(WebQueTest, HoldsAtMost5999TextsInOrder) {
    WebQue que;
    QString text;
    EXPECT_FALSE(que.Pop(text));
    EXPECT_TRUE(text.isEmpty());

    for (int i = 0; i < 5999; ++i) ASSERT_TRUE(que.Push(QString::number(i))) << i;
    EXPECT_FALSE(que.Push(QStringLiteral("full")));
    EXPECT_FALSE(que.Push(QStringLiteral("still full")));
    ASSERT_TRUE(que.Pop(text));
    EXPECT_EQ(text, "0");
    EXPECT_TRUE(que.Push(QStringLiteral("after one pop")));
    EXPECT_FALSE(que.Push(QStringLiteral("full again")));

    for (int i = 1; i < 5999; ++i) {
        ASSERT_TRUE(que.Pop(text));
        ASSERT_EQ(text, QString::number(i));
    }
    ASSERT_TRUE(que.Pop(text));
    EXPECT_EQ(text, "after one pop");
    EXPECT_FALSE(que.Pop(text));
    EXPECT_TRUE(text.isEmpty());
}

// The drop is logged once per run of drops, not once per text.
TEST(WebQueTest, LogsOnceWhenItStartsDropping) {
    static int warnings = 0;
    warnings = 0;
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString&) {
            if (type == QtWarningMsg && QLatin1String(ctx.category) == QLatin1String("cardroom.net")) ++warnings;
        });
    WebQue que;
    for (int i = 0; i < 5999; ++i) que.Push(QStringLiteral("x"));
    for (int i = 0; i < 100; ++i) que.Push(QStringLiteral("dropped"));
    EXPECT_EQ(warnings, 1);
    QString text;
    que.Pop(text);
    que.Push(QStringLiteral("room again"));
    que.Push(QStringLiteral("dropped"));
    EXPECT_EQ(warnings, 2);
    qInstallMessageHandler(previous);
}

// One thread pushes while another pops: every text arrives once, in order.
TEST(WebQueTest, PushAndPopFromTwoThreads) {
    WebQue que;
    constexpr int kTexts = 5000;  // below the ring's size: no drop, only the two threads
    std::thread producer([&] {
        for (int i = 0; i < kTexts; ++i)
            while (!que.Push(QString::number(i))) std::this_thread::yield();
    });
    QString text;
    for (int expected = 0; expected < kTexts;) {
        if (!que.Pop(text)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_EQ(text, QString::number(expected));
        ++expected;
    }
    producer.join();
    EXPECT_FALSE(que.Pop(text));
}

}  // namespace
}  // namespace cardroom
