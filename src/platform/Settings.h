// Stored key-value settings: texts, whole numbers and floats in one JSON file.
// Several processes share the file (the main window and a second window): a
// change is made under a lock file, on the file as it stands on disk, so the
// keys another process wrote meanwhile are kept; reads pick up the file again
// when it changed on disk. Every write goes through QSaveFile, so a kill in
// the middle of it leaves the old file or the new one, never a broken one. A
// file that does not read as a settings object is set aside and the defaults
// used. Main thread only.
#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

namespace cardroom {

class Settings {
public:
    // Files beyond this size are not read: they are damaged or not ours.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    // How long a change waits for another process's write to finish.
    static constexpr int kLockWaitMs = 3000;
    static constexpr int kStaleLockMs = 1000;

    // The process-wide store at DefaultPath().
    static Settings& Instance();
    // $XDG_CONFIG_HOME/cardroom/settings.json (~/.config/cardroom/...).
    static QString DefaultPath();

    explicit Settings(QString filePath);

    QString GetString(const QString& key, const QString& fallback = {}) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;
    bool Has(const QString& key) const;

    // Each returns false when the change could not be written; the value
    // stays in memory for this run all the same, and goes to the file with
    // the next change that can be written.
    bool SetString(const QString& key, const QString& value);
    bool SetInt(const QString& key, int value);
    bool SetFloat(const QString& key, float value);
    bool Remove(const QString& key);

    const QString& FilePath() const { return path_; }
    // Whether the file was found damaged at load (and set aside).
    bool WasDamaged() const { return damaged_; }

private:
    // The file's identity on disk, all zero when it is absent. Every write
    // renames a new file into place, so the file number alone tells a change
    // where the system has one; the write time and size back it up.
    struct Stamp {
        std::uint64_t fileNumber = 0;
        std::int64_t writtenNs = 0;
        std::uint64_t size = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp StampOfFile() const;
    // Reads the file again when it changed since it was last read or written.
    void Refresh() const;
    void Load() const;
    // Applies one change (an undefined value removes the key) to the file as
    // it stands, under the lock.
    bool Change(const QString& key, const QJsonValue& value);
    bool Save();

    QString path_;
    mutable QJsonObject values_;
    // Changes this process could not write yet, laid over every reload.
    std::map<QString, QJsonValue> unsaved_;
    mutable Stamp stamp_;
    mutable bool damaged_ = false;
};

}  // namespace cardroom
