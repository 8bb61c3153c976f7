// cardroom-devtools <command> [options]: the developer program (see --help).
#include "devtools/Commands.h"
#include "platform/Log.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_DevtoolsPlugin)

int main(int argc, char** argv) {
    // Screens are loaded without a display, drawn by the software backend;
    // the connection and load tests are looked at, so they get a real window.
    const bool windowed =
        argc > 1 && (std::strcmp(argv[1], "connection-test") == 0 || std::strcmp(argv[1], "load-test") == 0);
    if (!windowed && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
    cardroom::InstallDeveloperLog();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("cardroom"));
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return cardroom::devtools::Run(args, out, err);
}
