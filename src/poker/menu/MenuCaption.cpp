/*
 * Composes the room caption from the game slot, taking the first case that fits: tournament, Sit &
 * Go, public build, Matgo, then the blinds.
 */
#include "poker/menu/MenuCaption.h"

#include "shell/state/MyInfo.h"

namespace cardroom {

QString MenuGameWord(HoldemType kind) {
    switch (kind) {
        case HoldemType::Normal:
            return QStringLiteral("홀덤");
        case HoldemType::Omaha:
            return QStringLiteral("오마하");
        case HoldemType::ShortDeck:
            return QStringLiteral("숏덱");
        case HoldemType::Matgo:
            return QStringLiteral("맞고");
        default:
            return {};
    }
}

int ShownRoomNumber(int roomNum) {
    const int shown = roomNum + 1;
    // Numbers count from 1 and drop 200 once from 200 up: roomNum 4 shows 5, and so does 204.
    return shown >= 200 ? shown - 200 : shown;
}

QString RoomCaption(const GameSlot& slot, const QString& roomName, bool isPublic) {
    if (slot.tournaMent) return {};
    if (slot.sitAndGo >= 1) return QStringLiteral("S&G");
    const QString word = MenuGameWord(slot.holdemType);
    if (isPublic) return word;
    const auto money = [](double m) { return MyInfo::GetMoneyString(m); };
    if (slot.holdemType == HoldemType::Matgo)
        return QStringLiteral("%1-%2 점당%3").arg(word).arg(ShownRoomNumber(slot.roomNum)).arg(money(slot.sBlind));
    // The bracket stays open so that enti can still go inside: a small blind of 100 gives 100 and
    // 200, and an enti of 50 adds "-50" before the bracket closes. The room name is joined outside
    // the pattern, so a percent sign in it is not taken for a placeholder.
    const QString blinds = roomName + QStringLiteral(" (%1/%2").arg(money(slot.sBlind), money(2.0 * slot.sBlind));
    if (slot.enti < 1) return blinds + QLatin1Char(')');
    return blinds + QStringLiteral("-%1)").arg(slot.enti);
}

}  // namespace cardroom
