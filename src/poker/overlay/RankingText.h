// The tournament overlay's texts from the server: the live ranking (711),
// the room line (714) and the ranking line (983). Plain functions; the
// coloured lines escape what the server sent, so only their own tags are markup.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace cardroom {

struct RankingEntry {
    QString nick;
    QString money;  // as sent
};

// "nick,money#nick,money#^...": the part before the first "^", each entry
// closed by "#". An entry with fewer than two comma fields is nullopt and
// still takes its rank.
QList<std::optional<RankingEntry>> ParseRanking(const QString& data);

// "a-b-c" as three coloured runs joined by "-".
QString RoomLine(const QString& str);
// "a/b" with every double quote removed, as two coloured runs.
QString RankingLine(const QString& str);

}  // namespace cardroom
