// The records of the tournament and Sit&Go lists and the sums behind them:
// plain functions without a screen. Every field is read through Fields, so
// a short or garbled record from outside is refused instead of indexed.
#pragma once

#include "shell/records/Fields.h"

#include <QDateTime>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace cardroom {
Q_DECLARE_LOGGING_CATEGORY(lcTourna)
}

namespace cardroom::tourna {

using cardroom::ClosedRecords;
using cardroom::Fields;

// One row of the tournament list (fields 0..17 of a "#"-piece).
struct TournaRecord {
    QString seq;  // the tournament number as received: the row's name
    int seqNumber = 0;
    std::array<QDateTime, 3> times;  // invalid when the text was no date-time
    double amount = 0;               // field 4
    int buyIn = 0;
    int applicants = 0;
    int totalReward = 0;
    int blindLevel = 0;  // from 1
    int free = 0;
    int rate = 0;  // fee, percent
    int done = 0;
    QString breakRule;
    QString field14;
    int kind = 0;  // 0 Hold'em, 1 Omaha, 2 6 Plus
    QString text16;
    bool applied = false;
    QString manualReward;  // "" or amounts each closed by ","
};

inline constexpr int kTournaFields = 18;

// nullopt for a piece that describes no row (no ","), a short record or one
// whose numbers are not numbers.
std::optional<TournaRecord> ParseTournaRecord(const QString& record);
// "M/d/yyyy h:mm:ss AM" and its en-US relatives, read as local time.
QDateTime ParseListDateTime(const QString& text);
// "{month}/{day}({weekday}) {오전|오후} hh:mm".
QString DateText(const QDateTime& when);
QString BreakText(const QString& rule);
QString RateText(int rate);
QString KindCaption(int kind);
QString PaidText(int buyIn);
// Level text: the level, "Lv ", then "sb / bb (ante)", or "sb (ante)" for 6 Plus.
QString BlindText(int blindLevel, int kind);
// What applying costs: nothing when free, else the buy-in and the fee,
// summed in single precision and cut to a whole number.
int ApplyCost(int buyIn, int rate, bool free);
// The applied flag: the part of field 17 before "_" is "1".
bool IsApplied(const QString& field17);

// The blind table: 48 levels of (small blind, ante); the big blind is twice the small one.
inline constexpr int kBlindLevels = 48;
// Level index 0 is level 1; a negative index gives level 1, one above 47 level 48.
void GetBlendLevel(int level, int& smallblind, int& enti);

// Prize shares by entrants and finishing place.
inline constexpr int kBrackets = 21;
int EntrantRow(int applyTot);
int PlaceColumn(int place);
double GetRewardRate(int applyTot, int mydegree);
struct PlaceBracket {
    const char* label;
    int firstPlace;
};
const std::array<PlaceBracket, kBrackets>& PlaceBrackets();

// A prize or ranking row as shown: the place and the amount text.
using PrizeRow = std::pair<QString, QString>;
// Rows of the prize table shared by entrants, or of the manual list when one is given.
QList<PrizeRow> RewardRows(int applytot, int money, const QString& manualstr);
// A finished tournament's ranking, "place,amount,nick#" records: (place, "nick amount").
QList<PrizeRow> RankingRows(const QString& reply);

// One row of the Sit&Go list (fields 0..8 of a "^"-piece).
struct SitGoRecord {
    int players = 0;
    int seats = 0;
    std::array<double, 3> amounts{};
    QString prizeText;
    bool active = false;
};
inline constexpr int kSitGoFields = 9;
inline constexpr int kSitGoRows = 10;
std::optional<SitGoRecord> ParseSitGoRecord(const QString& record);
// "1등 50%2등 30%": the first three shares above 0 with their places.
QString SitGoPrizeText(const QString& shares);
// Row positions in display order: rows with players, most first (ties keep
// list order), then the others in list order.
QList<int> SitGoDisplayOrder(const QList<int>& players);

}  // namespace cardroom::tourna
