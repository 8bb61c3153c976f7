#include "poker/overlay/RankingText.h"

#include "ui/ColorText.h"

#include <QStringList>

namespace cardroom {

namespace {
QString Part(const QStringList& parts, int i) {
    return i < parts.size() ? ColorText::Escape(parts[i]) : QString();
}
}  // namespace

QList<std::optional<RankingEntry>> ParseRanking(const QString& data) {
    QList<std::optional<RankingEntry>> out;
    const QString head = data.section(QLatin1Char('^'), 0, 0);
    QStringList entries = head.split(QLatin1Char('#'));
    // Every entry ends with "#": what follows the last one is no entry.
    entries.removeLast();
    for (const QString& e : entries) {
        const QStringList fields = e.split(QLatin1Char(','));
        if (fields.size() < 2)
            out.append(std::nullopt);
        else
            out.append(RankingEntry{fields[0], fields[1]});
    }
    return out;
}

QString RoomLine(const QString& str) {
    const QStringList p = str.split(QLatin1Char('-'));
    return QStringLiteral("<color=#9EDFF1>") + Part(p, 0) + QStringLiteral("</color>-<color=#71FF8F>") + Part(p, 1) +
           QStringLiteral("</color>-<color=#EF5D50>") + Part(p, 2) + QStringLiteral("</color>");
}

QString RankingLine(const QString& str) {
    QString plain = str;
    plain.remove(QLatin1Char('"'));
    const QStringList p = plain.split(QLatin1Char('/'));
    return QStringLiteral("<color=#97DAFB>") + Part(p, 0) + QStringLiteral("</color><color=#F8586F>") + Part(p, 1) +
           QStringLiteral("</color>");
}

}  // namespace cardroom
