/*
 * Moves log lines from the calling threads to one writer thread through a queue guarded by a
 * mutex. Two running counts, lines queued and lines handled, let a flush wait for its own share of
 * the work. The open file belongs to the writer thread and is used without the lock, so slow disk
 * work does not hold up callers.
 */
#include "platform/FileLog.h"

#include "engine/Random.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

namespace cardroom {

struct FileLog::Target {
    QString path;
    QFile file;
    bool failed = false;  // reported once; retried when the target changes
};

FileLog& FileLog::Instance() {
    static FileLog log;
    return log;
}

QString FileLog::DefaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is ignored, since it would depend on the working directory.
    if (state.isEmpty() || !QDir::isAbsolutePath(state)) state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/cardroom");
}

QString FileLog::Entry(const QString& source, const QString& message) {
    return QStringLiteral("%1 [info] [%2] [%3] %4")
        .arg(WallClock::Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), source,
             QString::number(quintptr(QThread::currentThreadId())), message);
}

// The thread is the last member declared, so the queue, counts and target exist before Run starts
// using them.
FileLog::FileLog() : target_(std::make_unique<Target>()), thread_([this] { Run(); }) {}

FileLog::~FileLog() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void FileLog::Write(const QString& folder, const QString& fileName, const QString& line) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Item{folder, fileName, line.toUtf8() + '\n'});
        ++queued_;
    }
    wake_.notify_one();
}

void FileLog::Flush() {
    std::unique_lock lock(mutex_);
    // With 5 lines queued and 3 handled, this waits for 5; lines added meanwhile do not prolong
    // the wait.
    const std::uint64_t upTo = queued_;
    drained_.wait(lock, [&] { return written_ >= upTo; });
}

void FileLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Stopping alone does not end the loop: the queue must be empty too, so lines already
        // queued are still handled.
        if (queue_.empty() && stopping_) break;
        std::deque<Item> batch;
        batch.swap(queue_);
        lock.unlock();
        for (const Item& item : batch) WriteItem(item);
        if (target_->file.isOpen()) target_->file.flush();
        lock.lock();
        // Dropped lines count as well; otherwise a flush would wait forever after a failed open.
        written_ += batch.size();
        drained_.notify_all();
    }
    target_->file.close();
}

void FileLog::WriteItem(const Item& item) {
    Target& t = *target_;
    const QString path = item.folder + QLatin1Char('/') + item.fileName;
    // The file stays open while the path is unchanged. A failed path is tried again only after a
    // line for another path has come between.
    if (t.path != path) {
        t.file.close();
        t.path = path;
        t.failed = false;
        QString problem;
        if (item.fileName.isEmpty() || item.fileName.contains(QLatin1Char('/')) ||
            item.fileName == QLatin1String("..")) {
            problem = QStringLiteral("not a plain file name");
        } else if (!QDir().mkpath(item.folder)) {
            problem = QStringLiteral("cannot make the folder");
        } else {
            t.file.setFileName(path);
            if (!t.file.open(QIODevice::WriteOnly | QIODevice::Append)) problem = t.file.errorString();
        }
        if (!problem.isEmpty()) {
            t.failed = true;
            // The developer log may itself be a file log: go to stderr directly.
            std::fprintf(stderr, "filelog: cannot write %s: %s\n", qPrintable(path), qPrintable(problem));
        }
    }
    if (!t.failed) t.file.write(item.line);
}

}  // namespace cardroom
