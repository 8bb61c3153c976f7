// Reading the tournament hall of fame and ranking pages: plain functions,
// tested by tables of cases.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cardroom {

// One row of a hall-of-fame or ranking list. `amount` is whole money.
struct FameRecord {
    QString key;  // the tournament number (winners) or the place
    QString name;
    qint64 amount = 0;
};

// Section 0 of a "TournaHallOfFame.aspx" reply: ":"-closed records of ","
// fields. Winners (tab 0) are number, name, prize; the rankings are place,
// amount, name. A record with too few fields or an unreadable amount is
// skipped; the piece after the last ":" is ignored.
QList<FameRecord> HallOfFameRecords(const QString& reply, bool winners);
// A "TournaTabInfo.aspx" reply: "#"-closed records of place, amount, name.
QList<FameRecord> TournaRankingRecords(const QString& reply);
// Whole money as the site writes it: digits with an optional leading "-".
std::optional<qint64> ReadMoney(QString text);

// The month tab's year choices: last year to two years ahead; this year is option 1.
QStringList YearOptions(QDate today);
QStringList MonthOptions();

// The places "1", "2" and "3" (blanks trimmed) take the marks "Gold",
// "Silver" and "Bronze"; any other place none.
QString RankingMark(const QString& place);

}  // namespace cardroom
