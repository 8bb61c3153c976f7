/*
 * Fills packs with sounds, either from a list and a folder or by matching the names of child items
 * to a folder's files.
 */
#include "shell/packs/SourdArray.h"

#include "shell/packs/AssetDir.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSounds, "cardroom.packs")

namespace cardroom {

void SourdArray::Fill() {
    ResourcePack& pack = ResourcePackManager::Instance().AddResourcePack(packName);
    for (auto& e : Entries(Audios, folder)) pack.AddSound(e);
}

SoundArrayEdit::~SoundArrayEdit() {
    // Without the check, a filler that never started would empty a pack filled by another, or add
    // an empty one.
    if (IsStarted()) ResourcePackManager::Instance().AddResourcePack(packName).Clear();
}

void SoundArrayEdit::Fill() {
    // The pack is emptied before the folder is read, so a missing folder leaves it empty.
    ResourcePack& pack = ResourcePackManager::Instance().AddResourcePack(packName);
    const auto files = PackFiles(folderName);
    if (!files) {
        qCWarning(lcSounds).noquote() << "Sound folder missing:" << folderName;
        return;
    }
    for (QQuickItem* child : childItems()) {
        // A child without a matching file takes no index: with children a, b, c and no file for b,
        // c gets 1.
        const QString want = child->objectName();
        for (const QString& f : *files) {
            // Of "hit.wav" and "hit.ogg", the one listed first in the index is used.
            if (QFileInfo(f).completeBaseName() != want) continue;
            PackEntry e = PackEntry::FromLocation(QUrl::fromLocalFile(f));
            qCInfo(lcSounds).noquote() << e.name;
            pack.AddSound(std::move(e));
            break;
        }
    }
}

void SoundClip::SetAudioClip(const QString& entry) {
    audioClip = ResolveAsset(entry);
}

}  // namespace cardroom
