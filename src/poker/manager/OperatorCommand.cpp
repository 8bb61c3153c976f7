/*
 * Builds and sends the operator commands, and holds the level and platform checks that the dialogs
 * and the key handling share.
 */
#include "poker/manager/OperatorCommand.h"

#include "protocol/WriteJSONPackets.h"
#include "shell/net/Channels.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/ShellHooks.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

QString OperatorCommand(const char* verb, const QString& nick) {
    // No separator is added because the verb constants end in a comma: "force_out," with "abc"
    // gives "force_out,abc".
    return QString::fromStdString(WriteJSONPackets{}.WRITE_PT_COMMAND(0, std::string(verb) + nick.toStdString()));
}

void SendOperatorCommand(int channel, const char* verb, const QString& nick) {
    Channels::Instance().send(OperatorCommand(verb, nick), channel);
}

bool IsOperator() {
    return MyInfo::Instance().manager > 0;
}

bool OperatorKeysOn() {
    const auto& platform = ShellHooks::Instance().platform;
    // The platform hook is tested before it is called; while it is unset the keys stay off.
    return IsOperator() && platform && platform() == QLatin1String("desktop");
}

void OperatorAlert(const QString& text) {
    if (GAlertBox* box = GAlertBox::Instance()) box->WindowAlertOpen(text);
}

}  // namespace cardroom
