// The room records of the room answer and the sums of room entry, without a
// screen. A record's fields are joined by ","; one answer holds 80 records
// joined by "^". Fields are read through Fields, which answers "absent" for a
// field that is missing or not a whole number, so that a short or garbled
// record is skipped rather than read out of bounds.
#pragma once

#include "shell/records/Fields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cardroom {

// One poker room (fields counted from 0; see RoomAnswer for the whole list).
struct HoldemRoom {
    static constexpr int kFieldCount = 15;
    int gameType = 0;    // 0
    int sitCount = 0;    // 1
    int blind = 0;       // 2
    int buyInMin = 0;    // 3
    int buyInMax = 0;    // 4
    int enti = 0;        // 5
    int users = 0;       // 7
    int waiting = 0;     // 8
    int active = 0;      // 9: shown only when 1
    int gameSpeed = 0;   // 10
    QString title;       // 12
    QString titleColor;  // 13
    int gPoint = 0;      // 14

    bool IsActive() const { return active == 1; }
    bool EntiActive() const { return enti > 0; }
    // A record short of its fields or with a numeric field that is not a number.
    static std::optional<HoldemRoom> Parse(const QString& record);
};

// One Go-Stop room: the fields the list reads.
struct MatgoRoom {
    static constexpr int kFieldCount = 10;
    int stake = 0;        // 2, the small blind of the table
    int minMoney = 0;     // 3
    int maxMoney = 0;     // 4
    QString locked;       // 6: not empty, the room cannot be entered from the list
    int users = 0;        // 7
    QList<double> money;  // 8: the seated players' money, joined by "_"
    int active = 0;       // 9: shown when not 0, moved up only when 1

    static std::optional<MatgoRoom> Parse(const QString& record);
};

// The pieces of a room answer: at most `rows` pieces, the rest dropped; a
// short answer leaves the missing rows without a record.
QStringList RoomPieces(const QString& data, int rows);

// What the ordering reads of a row; a row without a record is an empty one.
struct RoomOrderKey {
    int users = 0;
    int key = 0;  // minimum buy-in (poker) or stake (Go-Stop)
    bool movesUp = false;
};

// The new row order, top first, as positions into `order` (the current
// order): the open rooms with players come first, by `key` largest first,
// equal keys by players most first, then by current order; every other row
// keeps its current order below them.
QList<int> OrderRooms(const QList<int>& order, const QList<RoomOrderKey>& keys);

// The stake a slider value gives: below the maximum, rounded down to a
// multiple of twice the small blind but never below the minimum; a small
// blind of 0 or less leaves the value as it is.
int BuyinStake(int value, int minimum, int maximum, int sBlind);
// One wheel notch (up > 0, down < 0) from `value`, kept within the range.
int BuyinWheelStep(int value, int notches, int minimum, int maximum, int sBlind);

// Who asked the pre-join check (59): a room list or the buy-in window. They
// read the refusal -3 differently.
enum class PreJoinAsker { List, Buyin };
// The alert of a refused pre-join check by its result; nullptr for 1 (the
// room may be joined) and for results that show nothing.
const char* PreJoinRefusal(int result, PreJoinAsker asker);

}  // namespace cardroom
