/*
 * Builds outgoing packet texts, leaving the field layout to the protocol writers except for the
 * heartbeat, whose text is spelled out here. Qt strings are converted to standard strings for the
 * writers and the result is converted back.
 */
#include "shell/net/NetTexts.h"

#include "protocol/protocol.h"

namespace cardroom::NetTexts {

namespace {
QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

// The heartbeat alone goes in the indented form, so the channel writes it itself.
QString HeartBeat(int hearttype) {
    if (hearttype == 0) return QStringLiteral("{\n  \"protocol\": %1,\n  \"flag\": 0\n}").arg(HandBuilt::kHeartBeat);
    if (hearttype == 1) return QStringLiteral("{\n  \"protocol\": \"HEARTBEAT\"\n}");
    return {};
}

// The edition travels inside the nickname field: a public login sends "0^True" there, so no real
// nickname is passed.
QString LoginRequest(const QString& userId, bool isPublic, const QString& password, const QString& ip) {
    const std::string nick = isPublic ? "0^True" : "0^False";
    return Text(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ(userId.toStdString(), nick, password.toStdString(), 0,
                                                           ip.toStdString()));
}

QString AutoLogin(const QString& userId, const QString& nick, const QString& ip) {
    return Text(WriteJSONPackets{}.WRITE_PT_USER_AUTO_LOGIN_ROOM(userId.toStdString(), nick.toStdString(),
                                                                 ip.toStdString(), 0, 0, 0));
}

// The id and report share one field: user "u1" with report "lost" gives "u1:lost".
QString ErrorReport(const QString& userId, const QString& report) {
    return Text(PacketWriter(HandBuilt::kErrorReport)
                    .Text("data", (userId + QLatin1Char(':') + report).toStdString())
                    .Finish());
}

}  // namespace cardroom::NetTexts
