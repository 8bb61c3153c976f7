// The commands of the developer program: `cardroom-devtools <command> [options]`.
// Each command is one function; a new one joins the table in Commands.cpp.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace cardroom::devtools {

// Exit codes: 0 done, 1 the action or operation failed, 2 a usage error.
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

// author <Component.Action> --screen FILE.qml [--object PATH] [--shot OUT.png]
// Needs a QGuiApplication; loads the screen, runs the action, prints its report.
int Author(const QStringList& args, QTextStream& out, QTextStream& err);
// connection-test [--profile FILE] [--seconds N] [--shot OUT.png]
// Needs a QGuiApplication; shows the connection test screen until its window
// closes or N seconds pass, then closes the socket and saves the picture.
int ConnectionTest(const QStringList& args, QTextStream& out, QTextStream& err);
// load-test [--profile FILE] [--count N] [--seconds S] [--shot OUT.png]
// Needs a QGuiApplication; shows the tournament load-test screen, with N
// bots connecting at once when a count is given, until its window closes or
// S seconds pass; then prints the bots' progress, the frame clock's
// per-frame work and the resident memory.
int LoadTest(const QStringList& args, QTextStream& out, QTextStream& err);
// build <tool> ARGS...
int Build(const QStringList& args, QTextStream& out, QTextStream& err);

QString HelpText();

}  // namespace cardroom::devtools
