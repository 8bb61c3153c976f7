/*
 * Turns page replies into FameRecord lists by cutting them into closed records and passing each to
 * Read, which knows the two field orders. Records that Read refuses are left out, so a list can be
 * shorter than its reply. The option and mark helpers keep no state.
 */
#include "account/fame/FameRecords.h"

#include "account/common/Records.h"

namespace cardroom {

namespace {
std::optional<FameRecord> Read(const QString& record, bool winners) {
    const Fields f(record, QLatin1Char(','));
    const auto a = f.Text(0), b = f.Text(1), c = f.Text(2);
    if (!a || !b || !c) return std::nullopt;
    // "1,50000,ace" read as a ranking gives place 1, name ace, amount 50,000; winners carry the
    // amount last.
    const auto amount = ReadMoney(winners ? *c : *b);
    if (!amount) return std::nullopt;
    return FameRecord{a->trimmed(), winners ? *b : *c, *amount};
}
}  // namespace

std::optional<qint64> ReadMoney(QString text) {
    text = text.trimmed();
    // qint64's largest value has 19 digits; a 19-digit number above it is caught by toLongLong.
    if (text.isEmpty() || text.size() > 19) return std::nullopt;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // QChar::isDigit also accepts digits of other scripts, hence the ASCII bound.
        if (ch.isDigit() && ch.unicode() < 128) continue;
        if (i == 0 && ch == QLatin1Char('-') && text.size() > 1) continue;
        return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QList<FameRecord> HallOfFameRecords(const QString& reply, bool winners) {
    const QString section = reply.section(QLatin1Char('#'), 0, 0);
    QList<FameRecord> out;
    for (const QString& record : ClosedRecords(section, QLatin1Char(':')))
        if (const auto r = Read(record, winners)) out.append(*r);
    return out;
}

QList<FameRecord> TournaRankingRecords(const QString& reply) {
    QList<FameRecord> out;
    for (const QString& record : ClosedRecords(reply, QLatin1Char('#')))
        if (const auto r = Read(record, false)) out.append(*r);
    return out;
}

QStringList YearOptions(QDate today) {
    QStringList years;
    for (int y = today.year() - 1; y <= today.year() + 2; ++y) years.append(QString::number(y));
    return years;
}

QStringList MonthOptions() {
    QStringList months;
    for (int m = 1; m <= 12; ++m) months.append(QString::number(m));
    return months;
}

QString RankingMark(const QString& place) {
    // Compared as text, so "01" gets no mark.
    const QString p = place.trimmed();
    if (p == QLatin1String("1")) return QStringLiteral("Gold");
    if (p == QLatin1String("2")) return QStringLiteral("Silver");
    if (p == QLatin1String("3")) return QStringLiteral("Bronze");
    return {};
}

}  // namespace cardroom
