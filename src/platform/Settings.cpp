#include "platform/Settings.h"

#include "platform/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <limits>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <filesystem>
#endif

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

Settings::Stamp Settings::StampOfFile() const {
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path_).constData(), &st) != 0) return {};
    return {std::uint64_t(st.st_ino), std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            std::uint64_t(st.st_size)};
#else
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path file = path_.toStdWString();
    const auto written = fs::last_write_time(file, error);
    if (error) return {};
    const auto size = fs::file_size(file, error);
    return {0, std::int64_t(written.time_since_epoch().count()), error ? 0 : std::uint64_t(size)};
#endif
}

void Settings::Refresh() const {
    if (StampOfFile() != stamp_) Load();
}

void Settings::Load() const {
    stamp_ = StampOfFile();
    values_ = QJsonObject();
    // What this process could not write yet still counts for it.
    const auto layUnsaved = [this] {
        for (const auto& [key, value] : unsaved_) {
            if (value.isUndefined())
                values_.remove(key);
            else
                values_.insert(key, value);
        }
    };
    QFile file(path_);
    if (!file.exists()) {
        layUnsaved();
        return;
    }
    QString problem;
    if (file.size() > kMaxFileBytes) {
        problem = QStringLiteral("too large");
    } else if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable is not damaged: leave it where it is.
        qCWarning(lcSettings) << "cannot read" << path_ << file.errorString();
        layUnsaved();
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
            layUnsaved();
            return;
        }
        file.close();
    }
    layUnsaved();
    damaged_ = true;
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
    const bool moved = QFile::rename(path_, aside);
    stamp_ = StampOfFile();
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
    stamp_ = StampOfFile();
    return true;
}

bool Settings::Change(const QString& key, const QJsonValue& value) {
    unsaved_[key] = value;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QLockFile lock(path_ + QStringLiteral(".lock"));
    // A holder keeps the lock for one small read and write. A lock file that
    // names no live process is taken at once; one left half-written by a
    // process killed while taking it, once it is this old.
    lock.setStaleLockTime(kStaleLockMs);
    if (!lock.tryLock(kLockWaitMs)) {
        // Writing without the lock could drop another process's keys; the
        // change waits in memory for the next one.
        qCWarning(lcSettings) << "settings file busy, change kept for later:" << path_ << int(lock.error());
        if (value.isUndefined())
            values_.remove(key);
        else
            values_.insert(key, value);
        return false;
    }
    Load();  // the file as it stands, with this change laid over it
    if (!Save()) return false;
    unsaved_.clear();
    return true;
}

bool Settings::Has(const QString& key) const {
    Refresh();
    return values_.contains(key);
}

QString Settings::GetString(const QString& key, const QString& fallback) const {
    Refresh();
    const QJsonValue v = values_.value(key);
    return v.isString() ? v.toString() : fallback;
}

int Settings::GetInt(const QString& key, int fallback) const {
    Refresh();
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
    Refresh();
    return GetFloatOf(values_.value(key), fallback);
}

bool Settings::SetString(const QString& key, const QString& value) {
    return Change(key, value);
}

bool Settings::SetInt(const QString& key, int value) {
    return Change(key, value);
}

bool Settings::SetFloat(const QString& key, float value) {
    // JSON has no infinities or NaN; such a value is not kept.
    if (!std::isfinite(value)) return false;
    return Change(key, double(value));
}

bool Settings::Remove(const QString& key) {
    if (!Has(key)) return true;
    return Change(key, QJsonValue(QJsonValue::Undefined));
}

}  // namespace cardroom
