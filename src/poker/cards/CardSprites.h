// Where the card pictures and table sounds come from: the resource packs
// chosen by the player's table settings.
#pragma once

#include <QString>
#include <QUrl>

namespace cardroom {

// The face of poker card `code` in the front deck of the settings ("Cards1".."Cards4").
QUrl CardFaceSprite(int code);
// Sprite `index` of the pack "CardBack" (a card's back).
QUrl CardBackSprite(int index);
// The back of the settings' deck.
QUrl CardBackSprite();
// The face-down hand of a seat ("CardBack2"): the deck's back, + 4 for four cards.
QUrl HandBackSprite(bool fourCards);
// Plays clip `name` of the pack `pack` once; nothing when either is missing.
void PlayPackSound(const QString& pack, const QString& name);
// Plays clip `index` of the pack `pack` once.
void PlayPackSound(const QString& pack, int index);

}  // namespace cardroom
