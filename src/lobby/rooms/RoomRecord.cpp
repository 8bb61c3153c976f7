/*
 * Turns the text of a room answer into records and holds the arithmetic and refusal texts of room
 * entry. The functions keep no state: RoomPieces cuts the answer, the Parse functions read one
 * piece each, and OrderRooms ranks the rows from the keys drawn from them. BuyinStake and
 * BuyinWheelStep share one step, twice the small blind.
 */
#include "lobby/rooms/RoomRecord.h"

#include <algorithm>

namespace cardroom {

std::optional<HoldemRoom> HoldemRoom::Parse(const QString& record) {
    const Fields f(record, QLatin1Char(','));
    // This check guarantees that fields 12 and 13 exist before they are dereferenced below. Fields
    // 6 and 11 are not read, so their content cannot reject a record.
    if (f.Count() < kFieldCount) return std::nullopt;
    HoldemRoom r;
    const struct {
        int field;
        int* into;
    } numbers[] = {{0, &r.gameType}, {1, &r.sitCount},   {2, &r.blind},  {3, &r.buyInMin},
                   {4, &r.buyInMax}, {5, &r.enti},       {7, &r.users},  {8, &r.waiting},
                   {9, &r.active},   {10, &r.gameSpeed}, {14, &r.gPoint}};
    for (const auto& n : numbers) {
        const auto v = f.Int(n.field);
        if (!v) return std::nullopt;
        *n.into = *v;
    }
    r.title = *f.Text(12);
    r.titleColor = *f.Text(13);
    return r;
}

std::optional<MatgoRoom> MatgoRoom::Parse(const QString& record) {
    const Fields f(record, QLatin1Char(','));
    if (f.Count() < kFieldCount) return std::nullopt;
    MatgoRoom r;
    const struct {
        int field;
        int* into;
    } numbers[] = {{2, &r.stake}, {3, &r.minMoney}, {4, &r.maxMoney}, {7, &r.users}, {9, &r.active}};
    for (const auto& n : numbers) {
        const auto v = f.Int(n.field);
        if (!v) return std::nullopt;
        *n.into = *v;
    }
    r.locked = *f.Text(6);
    const QString money = *f.Text(8);
    if (!money.isEmpty()) {
        const Fields amounts(money, QLatin1Char('_'));
        // An amount that cannot be read counts as 0 instead of being left out, so the later
        // amounts keep their positions.
        for (int i = 0; i < amounts.Count(); ++i) r.money.append(amounts.Amount(i).value_or(0));
    }
    return r;
}

QStringList RoomPieces(const QString& data, int rows) {
    QStringList pieces = data.split(QLatin1Char('^'));
    if (pieces.size() > rows) pieces.resize(rows);
    return pieces;
}

QList<int> OrderRooms(const QList<int>& order, const QList<RoomOrderKey>& keys) {
    auto key = [&](int row) { return row >= 0 && row < keys.size() ? keys[row] : RoomOrderKey{}; };
    QList<int> seated;
    for (int row = 0; row < keys.size(); ++row)
        if (keys[row].users > 0) seated.append(row);
    // The second stable sort decides, and the first survives among equal keys. Rows 0, 1, 2 with
    // users 2, 5, 1 and keys 100, 100, 500 become 1, 0, 2 and then 2, 1, 0. A tie in both leaves
    // the lower row number first.
    std::stable_sort(seated.begin(), seated.end(), [&](int a, int b) { return key(a).users > key(b).users; });
    std::stable_sort(seated.begin(), seated.end(), [&](int a, int b) { return key(a).key > key(b).key; });

    QList<int> out;
    for (int row : seated)
        if (key(row).movesUp) out.append(row);
    for (int row : order)
        if (!out.contains(row)) out.append(row);
    return out;
}

int BuyinStake(int value, int minimum, int maximum, int sBlind) {
    const long long step = 2LL * sBlind;
    // The maximum is returned unrounded, so it can be staked even when it is no multiple of the
    // step. With a blind of 100, 1250 becomes 1200, but stays 1250 if that is the maximum.
    if (value >= maximum || step <= 0) return value;
    const long long rounded = (value / step) * step;
    return int(std::max<long long>(rounded, std::min(minimum, maximum)));
}

int BuyinWheelStep(int value, int notches, int minimum, int maximum, int sBlind) {
    const long long step = 2LL * sBlind;
    if (notches == 0 || step <= 0) return value;
    // Only the sign of `notches` counts. With a step of 200, 1050 goes up to 1200 (1250 rounded
    // down) or down to 800, before the clamp.
    const long long moved = notches > 0 ? value + step : value - step;
    const long long next = step * (moved / step);
    return int(std::clamp<long long>(next, minimum, std::max(minimum, maximum)));
}

const char* PreJoinRefusal(int result, PreJoinAsker asker) {
    switch (result) {
        case 0:
            return "이 방은 이미 게임중입니다.";
        case -1:
            return "잘못된 명령입니다.";
        case -3:
            return asker == PreJoinAsker::List ? "이미 바이인 중입니다." : "입장금액이 부족합니다.";
        case -4:
            return "같은 아이피는 입장불가 합니다.";
        default:
            return nullptr;
    }
}

}  // namespace cardroom
