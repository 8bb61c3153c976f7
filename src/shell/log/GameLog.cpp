/*
 * Writes error entries to a daily file and tells the user where it lies, or sends a report to the
 * server. The file path is worked out anew for each entry, so one written after midnight goes into
 * the next day's file.
 */
#include "shell/log/GameLog.h"

#include "engine/Random.h"
#include "platform/FileLog.h"
#include "shell/net/NetTexts.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
FileLog* fileLog = nullptr;
QString folder;  // set by SetRoot; the default folder until then
}  // namespace

// The pointer is borrowed and must outlive its use here; null brings back the shared logger.
void GameLog::SetFileLog(FileLog* log) {
    fileLog = log;
}

FileLog& GameLog::Log() {
    return fileLog ? *fileLog : FileLog::Instance();
}

QString GameLog::Folder() {
    return folder.isEmpty() ? FileLog::DefaultFolder() : folder;
}

QString GameLog::FileName() {
    return QStringLiteral("GameLog") + WallClock::Now().toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log");
}

QString GameLog::AlertText() {
    return QStringLiteral("에러가발생했습니다. %1로 이동하여 로그파일을 제출바랍니다.").arg(Folder());
}

void GameLog::SetRoot(const QString&) {
    if (!use) return;
    folder = FileLog::DefaultFolder();
    Log().Write(Folder(), FileName(),
                FileLog::Entry(QStringLiteral("GameLog"), QStringLiteral("Test entry to see if logging works.")));
}

void GameLog::WriteLog(const QString& str) {
    if (!use) return;
    Log().Write(Folder(), FileName(), FileLog::Entry(QStringLiteral("GameLog"), str));
    Alert(AlertText());
}

// Without a connection manager the report is dropped, and no alert is shown.
void GameLog::WriteLogDB(const QString& str) {
    if (WebSocketClientMgr* mgr = WebSocketClientMgr::Instance)
        mgr->Send(NetTexts::ErrorReport(MyInfo::Instance().userID, str), 0);
}

}  // namespace cardroom
