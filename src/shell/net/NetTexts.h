// The packet texts that the network layer writes itself: the heartbeat in the
// indented form, the two automatic logins and the error report.
#pragma once

#include <QString>

namespace cardroom::NetTexts {

// Type 0: "protocol" 3 with "flag" 0; type 1: "protocol" "HEARTBEAT". Any
// other type gives the empty text, which is not sent.
QString HeartBeat(int hearttype);
// PT_USER_LOGIN_REQ with "flag" 0 and "user_nick" "0^True" or "0^False".
QString LoginRequest(const QString& userId, bool isPublic, const QString& password, const QString& ip);
// PT_USER_AUTO_LOGIN_ROOM with "money", "avata" and "nation" 0.
QString AutoLogin(const QString& userId, const QString& nick, const QString& ip);
// Protocol 30003 with "data" = user id, ":" and the report.
QString ErrorReport(const QString& userId, const QString& report);

}  // namespace cardroom::NetTexts
