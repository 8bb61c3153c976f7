// A named pack of textures, sounds, pictures and object templates, filled by
// the fillers of a scene and looked up by index or by name. Each list keeps
// insertion order; an entry's index is its position.
#pragma once

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <QUrl>
#include <optional>

namespace cardroom {

// One texture, picture or sound: its name (the file's base name) and where it lies.
struct PackEntry {
    QString name;
    QUrl url;
    friend bool operator==(const PackEntry&, const PackEntry&) = default;
    // An entry for a file path or URL, named after the file without its extension.
    static PackEntry FromLocation(const QUrl& url);
};

class ResourcePack {
public:
    explicit ResourcePack(QString name) : name(std::move(name)) {}

    QString name;
    QList<PackEntry> resource;  // textures
    QList<PackEntry> sounds;
    QList<PackEntry> sprite;  // pictures
    QList<QPointer<QQmlComponent>> objects;

    // Empties textures, sounds and pictures; the templates stay.
    void Clear();
    void AddTexture(PackEntry e) { resource.append(std::move(e)); }
    void AddSound(PackEntry e) { sounds.append(std::move(e)); }
    void AddSprite(PackEntry e) { sprite.append(std::move(e)); }
    // Appends a template unless it is already there; templates whose scene
    // is gone are dropped first, so a scene that starts again does not pile
    // its templates up behind the old ones.
    void AddObject(QQmlComponent* tmpl);

    // Out of range: a developer log line "getbyhandelerror:" and the index
    // ("getbyhandelerror :" for a negative one), and none.
    std::optional<PackEntry> GetByHandle(int index) const;
    std::optional<PackEntry> GetByHandleSprite(int index) const;
    std::optional<PackEntry> GetBySound(int index) const;
    // The template at `index`, or nullptr (with a log line) when there is none.
    QQmlComponent* GetByHandelObject(int index) const;

    std::optional<PackEntry> GetByName(const QString& n) const;
    std::optional<PackEntry> GetByNameSprite(const QString& n) const;
    std::optional<PackEntry> GetBySound(const QString& n) const;

    QList<PackEntry> GetByPointer() const { return resource; }
    int GetCount() const { return int(resource.size()); }
    int GetCountSprite() const { return int(sprite.size()); }
};

}  // namespace cardroom
