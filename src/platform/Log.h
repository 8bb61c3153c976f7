// Logging categories of the platform layer and the developer log: every Qt
// message goes to stderr as "category: message".
#pragma once

#include <QLoggingCategory>

namespace cardroom {

Q_DECLARE_LOGGING_CATEGORY(lcSocket)
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcSound)
Q_DECLARE_LOGGING_CATEGORY(lcFileLog)
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)
Q_DECLARE_LOGGING_CATEGORY(lcDevice)
Q_DECLARE_LOGGING_CATEGORY(lcServices)

// Installs the stderr message handler; returns the one it replaced.
QtMessageHandler InstallDeveloperLog();
// One line of the developer log, without the newline.
QString FormatDeveloperLine(QtMsgType type, const char* category, const QString& message);

}  // namespace cardroom
