/*
 * Turns the server's delimited texts into ranking entries and coloured lines. ParseRanking splits
 * records and then fields; the two line functions wrap each escaped field from Run in a fixed
 * colour tag.
 */
#include "poker/overlay/RankingText.h"

#include "shell/records/Fields.h"
#include "ui/ColorText.h"

namespace cardroom {

namespace {
// A missing field gives an empty run, so a short text still has balanced tags.
QString Run(const Fields& parts, int i) {
    return ColorText::Escape(parts.Text(i).value_or(QString()));
}
}  // namespace

QList<std::optional<RankingEntry>> ParseRanking(const QString& data) {
    QList<std::optional<RankingEntry>> out;
    // Every entry ends with "#": what follows the last one is no entry.
    for (const QString& e : ClosedRecords(data.section(QLatin1Char('^'), 0, 0), QLatin1Char('#'))) {
        const Fields fields(e, QLatin1Char(','));
        // "A,500#B#C,300#" gives A, nullopt and C, so C stays at index 2. Fields after the second
        // are ignored.
        if (fields.Count() < 2)
            out.append(std::nullopt);
        else
            out.append(RankingEntry{*fields.Text(0), *fields.Text(1)});
    }
    return out;
}

QString RoomLine(const QString& str) {
    const Fields p(str, QLatin1Char('-'));
    return QStringLiteral("<color=#9EDFF1>") + Run(p, 0) + QStringLiteral("</color>-<color=#71FF8F>") + Run(p, 1) +
           QStringLiteral("</color>-<color=#EF5D50>") + Run(p, 2) + QStringLiteral("</color>");
}

QString RankingLine(const QString& str) {
    QString plain = str;
    plain.remove(QLatin1Char('"'));
    const Fields p(plain, QLatin1Char('/'));
    return QStringLiteral("<color=#97DAFB>") + Run(p, 0) + QStringLiteral("</color><color=#F8586F>") + Run(p, 1) +
           QStringLiteral("</color>");
}

}  // namespace cardroom
