// The operators' removal commands: each is one PT_COMMAND (flag 0) with a
// verb and a nick; the server carries it out and sends no answer. The tools
// open only for an operator level above 0, and the keys only on the desktop.
#pragma once

#include <QString>

namespace cardroom {

inline constexpr const char* kForceOutVerb = "force_out,";
inline constexpr const char* kLobbyOutVerb = "lobby_out,";
inline constexpr const char* kOutsideVerb = "outside,";

// The text of the command `verb` for `nick`.
QString OperatorCommand(const char* verb, const QString& nick);
// Sends it on `channel`.
void SendOperatorCommand(int channel, const char* verb, const QString& nick);

bool IsOperator();
// Operator keys are read only on the desktop build.
bool OperatorKeysOn();
void OperatorAlert(const QString& text);

}  // namespace cardroom
