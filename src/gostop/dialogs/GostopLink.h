// The Go-Stop widgets' way to their table: the one send path of every answer,
// the table state it holds, and the captured cards of a seat. By default the
// send goes out on channel 0 and the table state is channel 0's; the table
// screen, the local-engine game and tests put their own in place.
#pragma once

#include "gostop/rules/MatgoCard.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QQuickItem;

namespace cardroom {

class GameSlot;

struct GostopLink {
    std::function<void(const QString& text)> send;
    std::function<GameSlot*()> gameSlot;
    // The shown card objects of one captured group of a screen seat (0 or 1).
    std::function<QList<QQuickItem*>(int seat, Matgo::EatPae group)> eatList;
    // Whether the table is at rest: no deal running, no card in the air, no
    // banner up. A turn's clock starts only then, when the player can act.
    std::function<bool()> atRest;

    static GostopLink& Instance();
    static void Reset();
};

void GostopSend(const QString& text);
// The table state the send path holds; nullptr when there is none.
GameSlot* GostopGameSlot();
// Its seat, or -1 without a table state.
int GostopSeat();
QList<QQuickItem*> GostopEatList(int seat, Matgo::EatPae group);
bool GostopTableAtRest();

// Exactly `count` real card numbers from a comma-separated text (a trailing
// comma allowed); nullopt for anything else.
std::optional<QList<int>> ParseCards(QStringView text, int count);

// The face of a Go-Stop card from the pack "Cards"; invalid when out of range.
QUrl CardFaceUrl(int cardnum);

}  // namespace cardroom
