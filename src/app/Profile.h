// The run profile: one flat JSON object whose keys are the fields of the
// build profile, the feature switches and the start screen, plus "platform".
// An absent key keeps its default; an unknown key or a wrong type is refused.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>
#include <string>

namespace cardroom {

struct ProfileKey {
    enum class Kind { Bool, Int, Text, Enum };
    const char* name;
    Kind kind;
    QVariant fallback;
    QStringList names;  // Enum: the value names, numbered from 0
};

class Profile {
public:
    // The keys the client reads, with their defaults.
    static const std::vector<ProfileKey>& Keys();

    // Parses `text`; on failure `error` holds one line naming the problem.
    static std::optional<Profile> Parse(const std::string& text, QString* error);
    static std::optional<Profile> Load(const QString& path, QString* error);
    static Profile Defaults();

    // Bool, Int and Text keys as stored; Enum keys as their number.
    QVariant Value(const char* key) const { return values_.value(QString::fromLatin1(key)); }
    bool Bool(const char* key) const { return Value(key).toBool(); }
    int Int(const char* key) const { return Value(key).toInt(); }
    QString Text(const char* key) const { return Value(key).toString(); }
    void Set(const char* key, const QVariant& v) { values_.insert(QString::fromLatin1(key), v); }
    const QVariantMap& Values() const { return values_; }

private:
    QVariantMap values_;
};

}  // namespace cardroom
