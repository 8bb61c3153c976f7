#include "platform/Log.h"

#include <cstdio>

namespace cardroom {

Q_LOGGING_CATEGORY(lcSocket, "socket")
Q_LOGGING_CATEGORY(lcHttp, "http")
Q_LOGGING_CATEGORY(lcSettings, "settings")
Q_LOGGING_CATEGORY(lcSound, "sound")
Q_LOGGING_CATEGORY(lcFileLog, "filelog")
Q_LOGGING_CATEGORY(lcBrowser, "browser")
Q_LOGGING_CATEGORY(lcDevice, "device")
Q_LOGGING_CATEGORY(lcServices, "services")

QString FormatDeveloperLine(QtMsgType type, const char* category, const QString& message) {
    const QString cat = (category && *category) ? QString::fromUtf8(category) : QStringLiteral("default");
    QString line = cat + QStringLiteral(": ");
    if (type == QtWarningMsg) line += QStringLiteral("warning: ");
    if (type == QtCriticalMsg || type == QtFatalMsg) line += QStringLiteral("error: ");
    return line + message;
}

static void DeveloperHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray line = FormatDeveloperLine(type, context.category, message).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    if (type == QtFatalMsg) std::abort();
}

QtMessageHandler InstallDeveloperLog() {
    return qInstallMessageHandler(DeveloperHandler);
}

}  // namespace cardroom
