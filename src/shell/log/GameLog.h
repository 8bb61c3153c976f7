// The error log: while switched on, entries go to the dated file
// "GameLog<yyyy_MM_dd>.log" in the error-log folder and the user is asked to
// submit it; WriteLogDB reports one line to the game server at any time.
// Main thread only; the file logger writes on its own thread.
#pragma once

#include <QString>

namespace cardroom {

class FileLog;

class GameLog {
public:
    static inline bool use = false;

    // With `use` on: the log goes to Folder() and gets a test entry at once.
    // The argument is not used.
    static void SetRoot(const QString& root);
    // With `use` on: one entry, and the alert that names the folder.
    static void WriteLog(const QString& str);
    // Protocol 30003 on channel 0, whatever `use` is.
    static void WriteLogDB(const QString& str);

    // The folder really used: the platform's state folder.
    static QString Folder();
    // Today's file name, by the wall clock.
    static QString FileName();
    // The alert that tells where the file lies.
    static QString AlertText();
    // The logger the entries go to (tests use their own).
    static void SetFileLog(FileLog* log);
    static FileLog& Log();
};

}  // namespace cardroom
