// The dated file log: lines are queued by any thread and written, in order,
// by one background thread. A missing folder is made; a folder that cannot
// be written costs one stderr line and the lines for it are dropped.
#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace cardroom {

class FileLog {
public:
    // The process-wide log; it writes everything queued when the program ends.
    static FileLog& Instance();
    // $XDG_STATE_HOME/cardroom, or ~/.local/state/cardroom.
    static QString DefaultFolder();
    // One entry: "yyyy-MM-dd HH:mm:ss [info] [source] [thread id] message",
    // dated by the wall clock, so made on the main thread.
    static QString Entry(const QString& source, const QString& message);

    FileLog();
    ~FileLog();  // writes what is queued, then stops the thread
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    // Appends `line` and a line feed to folder/fileName. `fileName` is a
    // plain name; one with a path separator is refused.
    void Write(const QString& folder, const QString& fileName, const QString& line);
    // Returns once every line queued before the call is on disk.
    void Flush();

private:
    struct Item {
        QString folder;
        QString fileName;
        QByteArray line;
    };
    struct Target;
    void Run();
    void WriteItem(const Item& item);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Item> queue_;
    std::uint64_t queued_ = 0;
    std::uint64_t written_ = 0;
    bool stopping_ = false;
    std::unique_ptr<Target> target_;  // the writer thread's open file
    std::thread thread_;
};

}  // namespace cardroom
