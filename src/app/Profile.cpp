#include "app/Profile.h"

#include <QFile>
#include <nlohmann/json.hpp>

namespace cardroom {

using K = ProfileKey::Kind;

const std::vector<ProfileKey>& Profile::Keys() {
    static const std::vector<ProfileKey> keys = {
        // build profile
        {"appName", K::Text, QStringLiteral("cardroom"), {}},
        {"codeName", K::Text, QStringLiteral("cardroom"), {}},
        {"serverURL", K::Text, QString(), {}},
        {"serverTournaURL", K::Text, QString(), {}},
        {"WWWRoot", K::Text, QString(), {}},
        {"testServerURL", K::Text, QString(), {}},
        {"testServerTournaURL", K::Text, QString(), {}},
        {"testWWWRoot", K::Text, QString(), {}},
        // the local test server of LocalServer: host and port, no scheme
        {"localServerURL", K::Text, QStringLiteral("127.0.0.1:8088"), {}},
        // the developer program's connection test screen: host and port, no scheme
        {"socketTestServer", K::Text, QStringLiteral("127.0.0.1:8088"), {}},
        // the developer program's load-test bots: their game server, the web
        // root of the tournament pages, the id prefix of their test accounts
        // and their shared password (no built-in value)
        {"loadTestServer", K::Text, QStringLiteral("ws://127.0.0.1:8088"), {}},
        {"loadTestWWWRoot", K::Text, QStringLiteral("http://127.0.0.1:8089/"), {}},
        {"loadTestIdPrefix", K::Text, QStringLiteral("bot"), {}},
        {"loadTestPassword", K::Text, QString(), {}},
        {"orientation", K::Enum, 0, {QStringLiteral("Landscape"), QStringLiteral("Potrait")}},
        {"connection",
         K::Enum,
         2,
         {QStringLiteral("GameServer"), QStringLiteral("TestServer"), QStringLiteral("LocalServer")}},
        {"testMobile", K::Bool, false, {}},
        {"bundleVersion", K::Int, 1, {}},
        // feature switches
        {"useAvatarFlag", K::Bool, true, {}},
        {"useMobileStarter", K::Bool, false, {}},
        {"useLoginBox", K::Bool, true, {}},
        {"notUsePreFoldButton", K::Bool, false, {}},
        {"exitUseHistoryBack", K::Bool, false, {}},
        // lobby
        {"holdemRowKind", K::Enum, 0, {QStringLiteral("Default"), QStringLiteral("GPoint")}},
        // poker table: the betting menu's layout
        {"betType", K::Enum, 0, {QStringLiteral("Base"), QStringLiteral("Point"), QStringLiteral("High1")}},
        // start screen
        {"security", K::Bool, false, {}},
        {"directGoGame", K::Bool, false, {}},
        {"isPublic", K::Bool, false, {}},
        {"ipCertificateURL", K::Text, QString(), {}},
        // the browser build's page address and the key of its launch parameter
        {"pageAddress", K::Text, QString(), {}},
        {"launchKey", K::Text, QString(), {}},
        // login and sign-up: the test server's quick-login accounts (ids
        // joined by ","), their password, the game-service password suffix,
        // the referral and default sign-up codes, the simple sign-up's exchange
        // password and the public edition's pages; none has a built-in value
        {"testAccounts", K::Text, QString(), {}},
        {"testPassword", K::Text, QString(), {}},
        {"passwordSuffix", K::Text, QString(), {}},
        {"referralCode", K::Text, QString(), {}},
        {"defaultCode", K::Text, QString(), {}},
        {"simpleHPass", K::Text, QString(), {}},
        {"testifyURL", K::Text, QString(), {}},
        {"downURLMobile", K::Text, QString(), {}},
        // secrets agreed with the operator's site, and the advert units: no
        // built-in value; the local profile carries the stand-in's
        {"adminAccessCode", K::Text, QString(), {}},
        {"inappHashPrefix", K::Text, QString(), {}},
        {"rewardedAdUnit", K::Text, QString(), {}},
        {"rewardedAdUnitIos", K::Text, QString(), {}},
        {"rewardedTestAdUnit", K::Text, QString(), {}},
        {"interstitialAdUnit", K::Text, QString(), {}},
        {"interstitialAdUnitIos", K::Text, QString(), {}},
        {"interstitialTestAdUnit", K::Text, QString(), {}},
        // how the window draws: Auto takes the software backend where OpenGL
        // is a software rasteriser
        {"renderer", K::Enum, 0, {QStringLiteral("Auto"), QStringLiteral("Software"), QStringLiteral("OpenGL")}},
        // where the client runs
        {"platform",
         K::Enum,
         0,
         {QStringLiteral("desktop"), QStringLiteral("android"), QStringLiteral("ios"), QStringLiteral("browser")}},
    };
    return keys;
}

Profile Profile::Defaults() {
    Profile p;
    for (const auto& k : Keys()) p.values_.insert(QString::fromLatin1(k.name), k.fallback);
    return p;
}

static const char* KindName(K kind) {
    switch (kind) {
        case K::Bool:
            return "true or false";
        case K::Int:
            return "a whole number";
        case K::Text:
            return "a text";
        case K::Enum:
            return "one of the names";
    }
    return "";
}

std::optional<Profile> Profile::Parse(const std::string& text, QString* error) {
    auto fail = [&](const QString& line) -> std::optional<Profile> {
        if (error) *error = line;
        return std::nullopt;
    };
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return fail(QStringLiteral("not valid JSON"));
    if (!doc.is_object()) return fail(QStringLiteral("the profile must be one JSON object"));

    Profile p = Defaults();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& name = it.key();
        const auto key =
            std::find_if(Keys().begin(), Keys().end(), [&](const ProfileKey& k) { return name == k.name; });
        const QString qname = QString::fromStdString(name);
        if (key == Keys().end()) return fail(QStringLiteral("unknown key \"%1\"").arg(qname));
        const auto& v = it.value();
        QVariant value;
        switch (key->kind) {
            case K::Bool:
                if (v.is_boolean()) value = v.get<bool>();
                break;
            case K::Int:
                if (v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX)
                    value = int(v.get<long long>());
                break;
            case K::Text:
                if (v.is_string()) value = QString::fromStdString(v.get<std::string>());
                break;
            case K::Enum:
                if (v.is_string()) {
                    const int i = key->names.indexOf(QString::fromStdString(v.get<std::string>()));
                    if (i >= 0) value = i;
                }
                break;
        }
        if (!value.isValid()) {
            QString want = QString::fromLatin1(KindName(key->kind));
            if (key->kind == K::Enum) want += QStringLiteral(" ") + key->names.join(QStringLiteral(", "));
            return fail(QStringLiteral("key \"%1\" must be %2").arg(qname, want));
        }
        p.values_.insert(qname, value);
    }
    return p;
}

std::optional<Profile> Profile::Load(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QString why;
    auto p = Parse(f.readAll().toStdString(), &why);
    if (!p && error) *error = QStringLiteral("%1: %2").arg(path, why);
    return p;
}

}  // namespace cardroom
