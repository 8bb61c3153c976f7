// Stored key-value settings: texts, whole numbers and floats in one JSON file.
// Every change is written at once through QSaveFile, so a kill in the middle
// of a write leaves the old file or the new one, never a broken one. A file
// that does not read as a settings object is set aside and the defaults used.
// Main thread only.
#pragma once

#include <QJsonObject>
#include <QString>

namespace cardroom {

class Settings {
public:
    // Files beyond this size are not read: they are damaged or not ours.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // The process-wide store at DefaultPath().
    static Settings& Instance();
    // $XDG_CONFIG_HOME/cardroom/settings.json (~/.config/cardroom/...).
    static QString DefaultPath();

    explicit Settings(QString filePath);

    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    bool Has(const QString& key) const { return values_.contains(key); }

    // Each returns false when the change could not be written; the value
    // stays in memory for this run all the same.
    bool SetString(const QString& key, const QString& value);
    bool SetInt(const QString& key, int value);
    bool SetFloat(const QString& key, float value);
    bool Remove(const QString& key);

    const QString& FilePath() const { return path_; }
    // Whether the file was found damaged at load (and set aside).
    bool WasDamaged() const { return damaged_; }

private:
    void Load();
    bool Save();

    QString path_;
    QJsonObject values_;
    bool damaged_ = false;
};

}  // namespace cardroom
