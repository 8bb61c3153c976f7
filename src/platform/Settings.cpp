#include "platform/Settings.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace cardroom {

Settings& Settings::Instance() {
    static Settings settings(DefaultPath());
    return settings;
}

QString Settings::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/cardroom/settings.json");
}

Settings::Settings(QString filePath) : path_(std::move(filePath)) {
    Load();
}

void Settings::Load() {
    QFile file(path_);
    if (!file.exists()) return;
    QString problem;
    if (file.size() > kMaxFileBytes) {
        problem = QStringLiteral("too large");
    } else if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: leave it where it is.
        qCWarning(lcSettings) << "cannot read" << path_ << file.errorString();
        return;
    } else {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            problem = error.errorString();
        } else if (!doc.isObject()) {
            problem = QStringLiteral("not an object");
        } else {
            values_ = doc.object();
            return;
        }
        file.close();
    }
    damaged_ = true;
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    const bool moved = QFile::rename(path_, aside);
    qCWarning(lcSettings).noquote() << "damaged settings file (" + problem + "), defaults used;"
                                    << (moved ? "kept as " + aside : QStringLiteral("could not move it aside"));
}

bool Settings::Save() {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings) << "cannot write" << path_ << file.errorString();
        return false;
    }
    file.write(QJsonDocument(values_).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        qCWarning(lcSettings) << "cannot write" << path_ << file.errorString();
        return false;
    }
    return true;
}

QString Settings::GetString(const QString& key, const QString& fallback) const {
    const QJsonValue v = values_.value(key);
    return v.isString() ? v.toString() : fallback;
}

int Settings::GetInt(const QString& key, int fallback) const {
    const QJsonValue v = values_.value(key);
    if (!v.isDouble()) return fallback;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return fallback;
    return int(d);
}

static float GetFloatOf(const QJsonValue& v, float fallback) {
    if (!v.isDouble()) return fallback;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return fallback;
    return float(d);
}

float Settings::GetFloat(const QString& key, float fallback) const {
    return GetFloatOf(values_.value(key), fallback);
}

bool Settings::SetString(const QString& key, const QString& value) {
    values_.insert(key, value);
    return Save();
}

bool Settings::SetInt(const QString& key, int value) {
    values_.insert(key, value);
    return Save();
}

bool Settings::SetFloat(const QString& key, float value) {
    // JSON has no infinities or NaN; such a value is not kept.
    if (!std::isfinite(value)) return false;
    values_.insert(key, double(value));
    return Save();
}

bool Settings::Remove(const QString& key) {
    if (!values_.contains(key)) return true;
    values_.remove(key);
    return Save();
}

}  // namespace cardroom
