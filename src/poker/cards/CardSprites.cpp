/*
 * Looks up card pictures and sounds by name in the resource packs on each call, reading the deck
 * choice from the player's settings. A missing pack or sprite gives an empty QUrl, and a missing
 * pack or clip plays nothing.
 */
#include "poker/cards/CardSprites.h"

#include "shell/packs/ClipPlayer.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

namespace {
QUrl Sprite(const QString& pack, int index) {
    const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack);
    if (!p) return {};
    const auto e = p->GetByHandleSprite(index);
    return e ? e->url : QUrl();
}
}  // namespace

QUrl CardFaceSprite(int code) {
    // The setting counts from 0 and the packs from 1, so cardFrontDeck 2 reads "Cards3".
    return Sprite(QStringLiteral("Cards%1").arg(MyInfo::envInfo().cardFrontDeck + 1), code);
}

QUrl CardBackSprite(int index) {
    return Sprite(QStringLiteral("CardBack"), index);
}

QUrl CardBackSprite() {
    return CardBackSprite(MyInfo::envInfo().cardBackDeck);
}

QUrl HandBackSprite(bool fourCards) {
    // With cardBackDeck 1, two cards use sprite 1 and four cards sprite 5.
    return Sprite(QStringLiteral("CardBack2"), MyInfo::envInfo().cardBackDeck + (fourCards ? 4 : 0));
}

void PlayPackSound(const QString& pack, const QString& name) {
    const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack);
    if (!p) return;
    if (const auto clip = p->GetBySound(name)) PlayClip(clip->url);
}

void PlayPackSound(const QString& pack, int index) {
    const ResourcePack* p = ResourcePackManager::Instance().GetByName(pack);
    if (!p) return;
    if (const auto clip = p->GetBySound(index)) PlayClip(clip->url);
}

}  // namespace cardroom
