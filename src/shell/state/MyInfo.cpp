#include "shell/state/MyInfo.h"

#include "engine/Random.h"
#include "platform/Settings.h"
#include "shell/records/Fields.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QStringList>
#include <cmath>

Q_LOGGING_CATEGORY(lcState, "cardroom.state")

namespace cardroom {

namespace {

// Reads `n` decimal ints from `text` split at `sep`; nothing when any is missing or not a number.
std::optional<std::vector<int>> ReadInts(const QString& text, QChar sep, int n) {
    const Fields parts(text, sep);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        const std::optional<int> v = parts.Int(i);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

}  // namespace

MyInfo& MyInfo::Instance() {
    static MyInfo info;
    return info;
}

EnvInfo& MyInfo::envInfo() {
    static EnvInfo env;
    return env;
}

ProjectInfo& ProjectInfo::Instance() {
    static ProjectInfo info;
    return info;
}

bool ProjectInfo::HasPrefKey(const QString& key) const {
    return Settings::Instance().Has(GetPrefKey(key));
}

QString MyInfo::GetMoneyString(double money) {
    return GetMoneyString(money, ProjectInfo::Instance().isPublic);
}

QString MyInfo::GetMoneyString(double money, bool publicEdition) {
    if (!std::isfinite(money)) money = 0;
    // Whole units, rounded half away from zero, in plain decimal digits.
    const double whole = std::round(std::fabs(money));
    const QString digits = QString::number(whole, 'f', 0);
    if (whole == 0) return QStringLiteral("0");
    const QString sign = money < 0 ? QStringLiteral("-") : QString();

    if (!publicEdition) {
        QString grouped;
        for (int i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char(',');
            grouped += digits[i];
        }
        return sign + grouped;
    }

    // Positions from the right: 0..3 만, 4..7 억, 8 and up 조 (beyond twelve
    // digits every higher digit joins the 조 group).
    auto group = [&](int from, int to) {  // digits at positions [from, to], highest first
        QString g;
        for (int pos = to; pos >= from; --pos) {
            const int index = digits.size() - 1 - pos;
            if (index >= 0) g += digits[index];
        }
        return g;
    };
    auto dropZeros = [](QString g) {
        while (g.startsWith(QLatin1Char('0'))) g.remove(0, 1);
        return g;
    };
    const QString jo = digits.size() > 8 ? digits.left(digits.size() - 8) : QString();
    const QString eok = dropZeros(group(4, 7));
    const QString man = dropZeros(group(0, 3));
    QString out;
    if (!jo.isEmpty()) out += jo + QStringLiteral("조");
    if (!eok.isEmpty()) out += eok + QStringLiteral("억");
    if (!man.isEmpty()) out += man + QStringLiteral("만");
    return sign + out;
}

QString MyInfo::GetOutputNick(const QString& nick) {
    const int cut = nick.indexOf(QLatin1Char('_'));
    return cut < 0 ? nick : nick.left(cut);
}

void EnvInfo::Save() const {
    Settings::Instance().SetString(QStringLiteral("env"),
                                   QStringLiteral("%1^%2^%3^").arg(tableColor).arg(cardFrontDeck).arg(cardBackDeck));
}

void EnvInfo::Open() {
    auto& s = Settings::Instance();
    if (!s.Has(QStringLiteral("env"))) return;
    if (auto v = ReadInts(s.GetString(QStringLiteral("env")), QLatin1Char('^'), 3)) {
        tableColor = (*v)[0];
        cardFrontDeck = (*v)[1];
        cardBackDeck = (*v)[2];
    }
}

void EnvInfo::SoundSave() const {
    Settings::Instance().SetInt(QStringLiteral("env_sound"), sound);
}

void EnvInfo::SoundOpen() {
    sound = Settings::Instance().GetInt(QStringLiteral("env_sound"), 1);
}

void SelfCare::SavePrefs() const {
    Settings::Instance().SetString(QStringLiteral("SelfCare_") + MyInfo::Instance().userID,
                                   QStringLiteral("%1,%2").arg(day).arg(month));
}

void SelfCare::LoadPrefs() {
    auto& s = Settings::Instance();
    const QString key = QStringLiteral("SelfCare_") + MyInfo::Instance().userID;
    if (!s.Has(key)) {
        day = 2;
        month = 2;
        return;
    }
    if (auto v = ReadInts(s.GetString(key), QLatin1Char(','), 2)) {
        day = (*v)[0];
        month = (*v)[1];
    }
}

int SelfCare::DayLimitHours(int day) {
    switch (day) {
        case 1:
            return 12;
        case 2:
            return 24;
        default:
            return 6;
    }
}

void SelfCare::SetUseDayService() {
    auto& s = Settings::Instance();
    const QString key = QStringLiteral("SelfCare_ftime_") + MyInfo::Instance().userID;
    const QDateTime now = WallClock::Now();
    if (s.Has(key)) {
        const QDateTime start = QDateTime::fromString(s.GetString(key), kTimeFormat);
        if (start.isValid()) {
            qCInfo(lcState).noquote() << "FirstLoginTime:" << start.toString(kTimeFormat);
            const double elapsed = start.secsTo(now) / 3600.0;
            if (elapsed < DayLimitHours(day)) {
                useService = true;
                return;
            }
            if (elapsed < 24) {
                useService = false;
                return;
            }
        }
    }
    s.SetString(key, now.toString(kTimeFormat));
    useService = true;
}

bool SelfCare::NotPermitShop() const {
    static const int limits[] = {500000, 600000, 700000};
    const int limit = month >= 0 && month <= 2 ? limits[month] : limits[2];
    return MyInfo::Instance().chargeAmount > limit;
}

}  // namespace cardroom
