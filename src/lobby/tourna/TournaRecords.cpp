/*
 * Parses tournament and Sit&Go list records into plain structs and works out the texts, costs,
 * blinds and prizes shown for them. The parsers check field count and numbers before they fill a
 * struct, so a caller gets a complete record or nullopt. Prizes come from a share table addressed
 * by entrant row and place column, unless a manual list replaces it. The functions keep no state
 * between calls apart from constant tables, and amounts are formatted through the shell's
 * moneyString hook.
 */
#include "lobby/tourna/TournaRecords.h"

#include "shell/scene/ShellHooks.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace cardroom {
Q_LOGGING_CATEGORY(lcTourna, "cardroom.tourna")
}

namespace cardroom::tourna {
namespace {

QString Money(double amount) {
    return ShellHooks::Instance().moneyString(amount);
}

struct Blind {
    int smallBlind;
    int ante;
};
// Indexed by level minus 1. The first four levels have no ante; from small blind 100 on, the ante
// is a fifth of the small blind.
constexpr std::array<Blind, kBlindLevels> kBlinds{{
    {20, 0},         {40, 0},         {60, 0},         {80, 0},         {100, 20},       {150, 30},
    {200, 40},       {250, 50},       {300, 60},       {400, 80},       {500, 100},      {600, 120},
    {800, 160},      {1000, 200},     {1200, 240},     {1400, 280},     {1600, 320},     {2000, 400},
    {2500, 500},     {3000, 600},     {3500, 700},     {4000, 800},     {5000, 1000},    {6000, 1200},
    {8000, 1600},    {10000, 2000},   {12000, 2400},   {14000, 2800},   {16000, 3200},   {20000, 4000},
    {25000, 5000},   {30000, 6000},   {35000, 7000},   {40000, 8000},   {50000, 10000},  {60000, 12000},
    {70000, 14000},  {80000, 16000},  {90000, 18000},  {100000, 20000}, {120000, 24000}, {140000, 28000},
    {160000, 32000}, {200000, 40000}, {250000, 50000}, {300000, 60000}, {350000, 70000}, {400000, 80000},
}};

// Ordered by firstPlace, which PlaceColumn needs for its search from the end. The position of an
// entry here is also its column in kShares, so the two tables must change together.
constexpr std::array<PlaceBracket, kBrackets> kPlaces{{
    {"1", 1},      {"2", 2},      {"3", 3},      {"4", 4},      {"5", 5},      {"6", 6},      {"7", 7},
    {"8", 8},      {"9", 9},      {"10~12", 10}, {"13~15", 13}, {"16~18", 16}, {"19~27", 19}, {"28~36", 28},
    {"37~45", 37}, {"46~54", 46}, {"55~63", 55}, {"64~72", 64}, {"73~81", 73}, {"82~90", 82}, {"91~99", 91},
}};

// Share of the total prize paid to each place of a bracket: [entrant row][place column].
constexpr double kShares[kBrackets][kBrackets] = {
    {1.0},
    {0.65, 0.35},
    {0.5, 0.3, 0.2},
    {0.45, 0.3, 0.15, 0.1},
    {0.4, 0.27, 0.15, 0.1, 0.08},
    {0.37, 0.25, 0.15, 0.1, 0.075, 0.055},
    {0.35, 0.225, 0.15, 0.1, 0.075, 0.055, 0.045},
    {0.325, 0.21, 0.15, 0.1, 0.075, 0.055, 0.045, 0.04},
    {0.3, 0.2, 0.15, 0.1, 0.075, 0.055, 0.045, 0.04, 0.035},
    {0.2755, 0.185, 0.14, 0.095, 0.07, 0.0525, 0.0425, 0.0375, 0.03, 0.024},
    {0.255, 0.16, 0.115, 0.09, 0.075, 0.06, 0.045, 0.035, 0.03, 0.025, 0.02},
    {0.25, 0.15, 0.11, 0.085, 0.07, 0.055, 0.04, 0.03, 0.025, 0.022, 0.02, 0.018},
    {0.23, 0.14, 0.105, 0.08, 0.06, 0.045, 0.035, 0.029, 0.024, 0.02, 0.017, 0.014, 0.011},
    {0.225, 0.135, 0.103, 0.0775, 0.06, 0.045, 0.035, 0.027, 0.021, 0.0165, 0.0135, 0.011, 0.009, 0.0075},
    {0.215, 0.1325, 0.095, 0.0725, 0.055, 0.042, 0.031, 0.025, 0.02, 0.016, 0.013, 0.0105, 0.0085, 0.007, 0.006},
    {0.1925, 0.143, 0.105, 0.08, 0.056, 0.0435, 0.0335, 0.0235, 0.017, 0.013, 0.011, 0.009, 0.0065, 0.006, 0.0055,
     0.005},
    {0.19, 0.14, 0.1025, 0.078, 0.055, 0.0425, 0.0325, 0.0225, 0.0166, 0.012, 0.01, 0.008, 0.006, 0.0055, 0.005, 0.0047,
     0.0044},
    {0.189, 0.1385, 0.102, 0.077, 0.054, 0.0425, 0.0325, 0.0225, 0.0153, 0.012, 0.01, 0.008, 0.006, 0.005, 0.0045,
     0.004, 0.0035, 0.0033},
    {0.188, 0.137, 0.101, 0.076, 0.0534, 0.0425, 0.0325, 0.0225, 0.015, 0.0115, 0.0095, 0.0075, 0.0056, 0.0045, 0.004,
     0.0037, 0.0035, 0.0032, 0.0029},
    {0.1875, 0.135, 0.1,   0.075,  0.0525, 0.0425, 0.0325, 0.0225, 0.0141, 0.011,
     0.009,  0.007, 0.005, 0.0045, 0.004,  0.0035, 0.0032, 0.003,  0.0028, 0.0026},
    {0.1835, 0.131, 0.099,  0.0745, 0.052,  0.042,  0.032,  0.022,  0.013,  0.011, 0.009,
     0.007,  0.005, 0.0043, 0.0038, 0.0034, 0.0031, 0.0029, 0.0027, 0.0025, 0.0023},
};

}  // namespace

std::optional<TournaRecord> ParseTournaRecord(const QString& record) {
    if (!record.contains(u',')) return std::nullopt;
    const Fields f(record, u',');
    // The unchecked reads of the text fields below depend on this count: fields 0 to 17 exist from
    // here on.
    if (f.Count() < kTournaFields) return std::nullopt;
    TournaRecord r;
    const auto seq = f.Int(0);
    const auto amount = f.Amount(4);
    const auto buyIn = f.Int(5), applicants = f.Int(6), total = f.Int(7), level = f.Int(8);
    const auto free = f.Int(9), rate = f.Int(10), done = f.Int(11), kind = f.Int(15);
    // One unreadable number refuses the whole record, so a field that failed can't pass as 0.
    if (!seq || !amount || !buyIn || !applicants || !total || !level || !free || !rate || !done || !kind)
        return std::nullopt;
    r.seq = f.Text(0)->trimmed();
    r.seqNumber = *seq;
    // A date that can't be read doesn't refuse the record; it stays invalid, and DateText shows it
    // as empty text.
    for (int k = 0; k < 3; ++k) r.times[k] = ParseListDateTime(*f.Text(1 + k));
    r.amount = *amount;
    r.buyIn = *buyIn;
    r.applicants = *applicants;
    r.totalReward = *total;
    r.blindLevel = *level;
    r.free = *free;
    r.rate = *rate;
    r.done = *done;
    r.breakRule = *f.Text(13);
    r.field14 = *f.Text(14);
    r.kind = *kind;
    r.text16 = *f.Text(16);
    // Everything after field 16 is the applied flag, "_" and the manual prize
    // list, whose own commas split it into further fields.
    const QString tail = QStringList(record.split(u',').mid(17)).join(u',');
    r.applied = IsApplied(tail);
    // The manual list is taken only when the whole record has exactly one "_". A record ending in
    // "1_5000,3000," gives applied true and the list "5000,3000,", while a further "_" in any
    // field leaves manualReward empty.
    const QStringList byUnderscore = record.split(u'_');
    if (byUnderscore.size() == 2) r.manualReward = byUnderscore[1];
    return r;
}

QDateTime ParseListDateTime(const QString& text) {
    // A fixed US locale keeps the AM and PM markers readable whatever language the system uses.
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    static const QStringList formats{"M/d/yyyy h:mm:ss AP", "M/d/yyyy h:mm AP", "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm",
                                     "M/d/yyyy"};
    const QString t = text.trimmed();
    // The first format that fits the whole text wins. Text with only a date matches the last one
    // and becomes midnight.
    for (const QString& format : formats) {
        QDateTime when = us.toDateTime(t, format);
        if (when.isValid()) return when;
    }
    return {};
}

QString DateText(const QDateTime& when) {
    if (!when.isValid()) return {};
    // Starts with Sunday because Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns
    // Sunday into 0.
    static const char* const kWeekdays[] = {"일", "월", "화", "수", "목", "금", "토"};
    const QDate d = when.date();
    const QTime t = when.time();
    // Hours 0 and 12 both show as 12: 00:05 becomes "오전 12:05" and 13:05 becomes "오후 01:05".
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    return QStringLiteral("%1/%2(%3) %4 %5:%6")
        .arg(d.month())
        .arg(d.day())
        .arg(QString::fromUtf8(kWeekdays[d.dayOfWeek() % 7]))
        .arg(t.hour() < 12 ? QStringLiteral("오전") : QStringLiteral("오후"))
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'));
}

QString BreakText(const QString& rule) {
    if (rule == u"0") return QStringLiteral("없음");
    return rule + QStringLiteral("분 후 5분 휴식");
}

QString RateText(int rate) {
    return rate < 1 ? QStringLiteral("0%") : QString::number(rate) + u'%';
}

QString KindCaption(int kind) {
    switch (kind) {
        case 0:
            return QStringLiteral("Holdem");
        case 1:
            return QStringLiteral("Omaha");
        case 2:
            return QStringLiteral("6 Plus");
        default:
            return {};
    }
}

QString PaidText(int buyIn) {
    return buyIn < 1 ? QStringLiteral("무료") : QStringLiteral("유료");
}

// Level 5 looks up index 4 and shows small blind 100, big blind 200 and ante 20. The number in
// front is printed as given, while the lookup clamps, so level 60 reads "60Lv" with the blinds of
// level 48.
QString BlindText(int blindLevel, int kind) {
    int sb = 0, ante = 0;
    GetBlendLevel(blindLevel - 1, sb, ante);
    const QString head = QString::number(blindLevel) + QStringLiteral("Lv ");
    if (kind == 2) return head + QStringLiteral("%1 (%2)").arg(Money(sb), Money(ante));
    return head + QStringLiteral("%1 / %2 (%3)").arg(Money(sb), Money(2.0 * sb), Money(ante));
}

int ApplyCost(int buyIn, int rate, bool free) {
    if (free) return 0;
    // A buy-in of 10000 at 10 percent costs 11000. A float holds every whole number only up to
    // 16777216, so larger sums may come out rounded.
    const float b = float(buyIn);
    return int(float(rate) / 100.0f * b + b);
}

bool IsApplied(const QString& field17) {
    // Without a "_" section() returns the whole text, so a bare "1" counts as applied too.
    return field17.section(u'_', 0, 0).trimmed() == u"1";
}

void GetBlendLevel(int level, int& smallblind, int& enti) {
    const Blind& b = kBlinds[std::clamp(level, 0, kBlindLevels - 1)];
    smallblind = b.smallBlind;
    enti = b.ante;
}

int EntrantRow(int applyTot) {
    // Inclusive upper limits of the entrant rows, one fewer than there are rows: 30 entrants pass
    // 27, stop at 35 and get row 4. More than 648 fall into the last row, and 0 or less into the
    // first.
    static constexpr int kUpper[] = {2,  8,   21,  27,  35,  42,  49,  56,  63,  72,
                                     98, 126, 189, 252, 315, 378, 441, 504, 576, 648};
    for (int row = 0; row < int(std::size(kUpper)); ++row)
        if (applyTot <= kUpper[row]) return row;
    return kBrackets - 1;
}

int PlaceColumn(int place) {
    if (place <= 1) return 0;
    if (place <= 9) return place - 1;
    // Searches from the highest bracket down, so the first lower bound reached is the right one:
    // place 20 stops at "19~27", column 12. The last bracket has no upper limit here, so places
    // past 99 also get its column.
    for (int col = kBrackets - 1; col >= 9; --col)
        if (place >= kPlaces[col].firstPlace) return col;
    return 9;
}

double GetRewardRate(int applyTot, int mydegree) {
    // With 30 entrants, place 2 reads row 4, column 1, which is 0.27. Rows of kShares list only
    // the paid places; the language fills the rest with 0, so place 6 pays nothing.
    return kShares[EntrantRow(applyTot)][PlaceColumn(mydegree)];
}

const std::array<PlaceBracket, kBrackets>& PlaceBrackets() {
    return kPlaces;
}

QList<PrizeRow> RewardRows(int applytot, int money, const QString& manualstr) {
    QList<PrizeRow> rows;
    if (manualstr.isEmpty()) {
        for (const PlaceBracket& b : kPlaces) {
            const double rate = GetRewardRate(applytot, b.firstPlace);
            // A share of 0 marks an unpaid bracket and gets no row. With 30 entrants and a total
            // of 100000, five rows appear, the first with 40000; for a bracket of several places
            // the amount is what each place gets.
            if (rate > 0) rows.append({QString::fromLatin1(b.label), Money(rate * money)});
        }
        return rows;
    }
    const QStringList pieces = ClosedRecords(manualstr, u',');
    // The place comes from the position in the list, so a skipped piece still uses up its number:
    // when the second can't be read, the third is still labelled 3.
    for (int i = 0; i < pieces.size(); ++i) {
        if (pieces[i].isEmpty()) continue;
        const auto amount = ReadAmount(pieces[i]);
        if (!amount) continue;
        rows.append({QString::number(i + 1), Money(*amount)});
    }
    return rows;
}

QList<PrizeRow> RankingRows(const QString& reply) {
    QList<PrizeRow> rows;
    for (const QString& record : ClosedRecords(reply, u'#')) {
        const Fields f(record, u',');
        const auto place = f.Text(0), amount = f.Text(1), nick = f.Text(2);
        // A record without all three fields is dropped and the rest are kept. The amount is shown
        // as received, without passing through Money.
        if (!place || !amount || !nick) continue;
        rows.append({*place, *nick + u' ' + *amount});
    }
    return rows;
}

std::optional<SitGoRecord> ParseSitGoRecord(const QString& record) {
    if (!record.contains(u',')) return std::nullopt;
    const Fields f(record, u',');
    // Guarantees that field 6 exists for the unchecked read below.
    if (f.Count() < kSitGoFields) return std::nullopt;
    const auto players = f.Int(0), seats = f.Int(1), active = f.Int(8);
    const auto a = f.Amount(2), b = f.Amount(3), c = f.Amount(4);
    if (!players || !seats || !active || !a || !b || !c) return std::nullopt;
    SitGoRecord r;
    r.players = *players;
    r.seats = *seats;
    r.amounts = {*a, *b, *c};
    r.prizeText = SitGoPrizeText(*f.Text(6));
    // Any value other than 0 counts as active.
    r.active = *active != 0;
    return r;
}

QString SitGoPrizeText(const QString& shares) {
    const Fields f(shares, u'#');
    QString out;
    for (int place = 1; place <= 3; ++place) {
        const auto share = f.Int(place - 1);
        // A share that is missing, unreadable or not above 0 adds no text, and the places after it
        // keep their own numbers.
        if (share && *share > 0) out += QStringLiteral("%1등 %2%").arg(place).arg(*share);
    }
    return out;
}

QList<int> SitGoDisplayOrder(const QList<int>& players) {
    QList<int> seated, empty;
    for (int i = 0; i < players.size(); ++i) (players[i] > 0 ? seated : empty).append(i);
    // The sort must be stable to keep list order among equal counts: players 0, 3, 5, 3 give the
    // order 2, 1, 3, 0.
    std::stable_sort(seated.begin(), seated.end(), [&](int a, int b) { return players[a] > players[b]; });
    return seated + empty;
}

}  // namespace cardroom::tourna
