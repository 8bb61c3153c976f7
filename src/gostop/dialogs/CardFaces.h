// The cards a dialog shows: the card list of a question's text and the face
// of a card number.
#pragma once

#include <QList>
#include <QStringView>
#include <QUrl>
#include <optional>

namespace cardroom {

// Exactly `count` real card numbers from a comma-separated text (a trailing
// comma allowed); nullopt for anything else.
std::optional<QList<int>> ParseCards(QStringView text, int count);

// The face of a Go-Stop card from the pack "Cards"; invalid when out of range.
QUrl CardFaceUrl(int cardnum);

}  // namespace cardroom
