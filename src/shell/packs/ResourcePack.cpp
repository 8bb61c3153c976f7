/*
 * Looks up pack entries by position or by name, with one shared helper for each way. Entries are
 * returned as copies, so a later Clear does not touch what a caller holds. Templates are held by
 * QPointer and belong to their scene, so a slot can turn null while it is still in the list.
 */
#include "shell/packs/ResourcePack.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

Q_LOGGING_CATEGORY(lcPacks, "cardroom.packs")

namespace cardroom {

PackEntry PackEntry::FromLocation(const QUrl& url) {
    // Only the last extension is cut: "cards/ace.big.png" is named "ace.big".
    return PackEntry{QFileInfo(url.path()).completeBaseName(), url};
}

void ResourcePack::Clear() {
    resource.clear();
    sounds.clear();
    sprite.clear();
}

void ResourcePack::AddObject(QQmlComponent* tmpl) {
    // Dropping a dead template moves the later ones down: in a list of one dead and one live
    // template, the live one goes from index 1 to 0.
    objects.removeIf([](const QPointer<QQmlComponent>& o) { return o.isNull(); });
    if (!tmpl || objects.contains(tmpl)) return;
    objects.append(tmpl);
}

static std::optional<PackEntry> ByHandle(const QList<PackEntry>& list, int index) {
    if (index < 0) {
        qCInfo(lcPacks).noquote() << QStringLiteral("getbyhandelerror :%1").arg(index);
        return std::nullopt;
    }
    // An index equal to the size is already outside: three entries take 0 to 2.
    if (index >= list.size()) {
        qCInfo(lcPacks).noquote() << QStringLiteral("getbyhandelerror:%1").arg(index);
        return std::nullopt;
    }
    return list[index];
}

// The match is exact and case-sensitive, and the first of several equal names wins; the others can
// be reached by index only.
static std::optional<PackEntry> ByName(const QList<PackEntry>& list, const QString& name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const PackEntry& e) { return e.name == name; });
    if (it == list.end()) return std::nullopt;
    return *it;
}

std::optional<PackEntry> ResourcePack::GetByHandle(int index) const {
    return ByHandle(resource, index);
}
std::optional<PackEntry> ResourcePack::GetByHandleSprite(int index) const {
    return ByHandle(sprite, index);
}
std::optional<PackEntry> ResourcePack::GetBySound(int index) const {
    // A sound index out of range gives none without a log line, unlike textures and pictures.
    if (index < 0 || index >= sounds.size()) return std::nullopt;
    return sounds[index];
}

QQmlComponent* ResourcePack::GetByHandelObject(int index) const {
    if (index < 0 || index >= objects.size()) {
        qCInfo(lcPacks).noquote() << QStringLiteral("getbyhandelerror:%1 (object of %2)").arg(index).arg(name);
        return nullptr;
    }
    // Still nullptr, and without a log line, when the template in this slot has been destroyed.
    return objects[index];
}

std::optional<PackEntry> ResourcePack::GetByName(const QString& n) const {
    return ByName(resource, n);
}
std::optional<PackEntry> ResourcePack::GetByNameSprite(const QString& n) const {
    return ByName(sprite, n);
}
std::optional<PackEntry> ResourcePack::GetBySound(const QString& n) const {
    return ByName(sounds, n);
}

}  // namespace cardroom
