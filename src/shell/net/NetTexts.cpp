#include "shell/net/NetTexts.h"

namespace cardroom::NetTexts {

namespace {

// A JSON string: quote, backslash and control characters escaped.
QString Quoted(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : text) {
        switch (c.unicode()) {
            case '"':
                out += QLatin1String("\\\"");
                break;
            case '\\':
                out += QLatin1String("\\\\");
                break;
            case '\b':
                out += QLatin1String("\\b");
                break;
            case '\f':
                out += QLatin1String("\\f");
                break;
            case '\n':
                out += QLatin1String("\\n");
                break;
            case '\r':
                out += QLatin1String("\\r");
                break;
            case '\t':
                out += QLatin1String("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

}  // namespace

QString HeartBeat(int hearttype) {
    if (hearttype == 0) return QStringLiteral("{\n  \"protocol\": 3,\n  \"flag\": 0\n}");
    if (hearttype == 1) return QStringLiteral("{\n  \"protocol\": \"HEARTBEAT\"\n}");
    return {};
}

QString LoginRequest(const QString& userId, bool isPublic, const QString& password, const QString& ip) {
    return QStringLiteral(
               "{\"protocol\":11,\"user_id\":%1,\"user_nick\":%2,\"user_pass\":%3,\"flag\":0,\"user_ip\":%4}")
        .arg(Quoted(userId), Quoted(isPublic ? QStringLiteral("0^True") : QStringLiteral("0^False")), Quoted(password),
             Quoted(ip));
}

QString AutoLogin(const QString& userId, const QString& nick, const QString& ip) {
    return QStringLiteral(
               "{\"protocol\":16,\"user_id\":%1,\"user_nick\":%2,\"user_ip\":%3,\"money\":0,\"avata\":0,\"nation\":0}")
        .arg(Quoted(userId), Quoted(nick), Quoted(ip));
}

QString ErrorReport(const QString& userId, const QString& report) {
    return QStringLiteral("{\"protocol\":30003,\"data\":%1}").arg(Quoted(userId + QLatin1Char(':') + report));
}

}  // namespace cardroom::NetTexts
