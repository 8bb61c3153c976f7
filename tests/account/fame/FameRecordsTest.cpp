// Reading the hall-of-fame and ranking replies, by tables of cases.
#include "account/fame/FameRecords.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

struct Row {
    const char* key;
    const char* name;
    // Needs 64 bits: one case below expects 12,000,000,000.
    qint64 amount;
};

// A wrong size ends the helper at the first assertion, so got[i] is not read past its end. The
// reply is printed with each failure to show which case broke.
void ExpectRows(const QList<FameRecord>& got, std::initializer_list<Row> want, const char* reply) {
    ASSERT_EQ(got.size(), qsizetype(want.size())) << reply;
    int i = 0;
    for (const Row& w : want) {
        EXPECT_EQ(got[i].key, QString::fromUtf8(w.key)) << reply;
        EXPECT_EQ(got[i].name, QString::fromUtf8(w.name)) << reply;
        EXPECT_EQ(got[i].amount, w.amount) << reply;
        ++i;
    }
}

TEST(FameRecords, HallOfFameSectionZeroGivesOneRowPerClosedRecord) {
    struct Case {
        const char* reply;
        // Selects the field order. Without it "1,500000,포커왕" reads as key, amount, name; with it
        // "1206,테스터3,108000" reads as key, name, amount.
        bool winners;
        std::initializer_list<Row> rows;
    } cases[] = {
        {"1,500000,포커왕:2,120000,에이스:#2_1", false, {{"1", "포커왕", 500000}, {"2", "에이스", 120000}}},
        {"1206,테스터3,108000:1205,포커왕,96000:#15_2", true, {{"1206", "테스터3", 108000}, {"1205", "포커왕", 96000}}},
        // The piece after the last ":" and everything after "#" are no records.
        {"1,10,a:2,20,b", false, {{"1", "a", 10}}},
        {"#1,10,a:", false, {}},
        {"", false, {}},
        // Short records and unreadable amounts are skipped; the rest still shows.
        {"1,10:2,x,b:3,30,c:", false, {{"3", "c", 30}}},
        {"1207,이름,1e5:1208,이름,12000000000:", true, {{"1208", "이름", 12000000000}}},
        // A name holding markup is kept as it came; the labels show it as text.
        {"1,10,<b>굵게</b>:", false, {{"1", "<b>굵게</b>", 10}}},
    };
    for (const Case& c : cases) ExpectRows(HallOfFameRecords(QString::fromUtf8(c.reply), c.winners), c.rows, c.reply);
}

TEST(FameRecords, RankingRecordsAreClosedByHash) {
    // Here the amount comes second and "#" ends each record, whereas in the hall-of-fame replies
    // "#" ends the whole list.
    ExpectRows(TournaRankingRecords(QStringLiteral("1,108000,테스터3#2,72000,포커왕#")),
               {{"1", "테스터3", 108000}, {"2", "포커왕", 72000}}, "two closed");
    ExpectRows(TournaRankingRecords(QStringLiteral("1,108000,테스터3#2,72000,포커왕")), {{"1", "테스터3", 108000}},
               "the unclosed tail is lost");
    ExpectRows(TournaRankingRecords(QStringLiteral("1,108000#")), {}, "too few fields");
}

TEST(FameRecords, MoneyIsWholeDigitsOnly) {
    // Spaces around the number are dropped and a leading minus is kept. Commas are refused, unlike
    // in ReadCommaAmount, and so are a plus sign, full-width digits and a value beyond the 64-bit
    // range.
    EXPECT_EQ(ReadMoney(QStringLiteral(" 1500 ")), 1500);
    EXPECT_EQ(ReadMoney(QStringLiteral("-20")), -20);
    for (const char* bad : {"", "-", "1,500", "+5", "1.5", "99999999999999999999", "１２"})
        EXPECT_FALSE(ReadMoney(QString::fromUtf8(bad))) << bad;
}

TEST(FameRecords, YearsRunFromLastYearToTwoAheadAndPlacesTakeMedals) {
    // The date is passed in, so the expected list does not depend on the day of the run: 2026
    // gives 2025 to 2028.
    EXPECT_EQ(YearOptions(QDate(2026, 3, 1)), (QStringList{"2025", "2026", "2027", "2028"}));
    EXPECT_EQ(MonthOptions().size(), 12);
    EXPECT_EQ(MonthOptions().first(), "1");
    EXPECT_EQ(RankingMark(QStringLiteral(" 1 ")), "Gold");
    EXPECT_EQ(RankingMark(QStringLiteral("2")), "Silver");
    EXPECT_EQ(RankingMark(QStringLiteral("3")), "Bronze");
    EXPECT_EQ(RankingMark(QStringLiteral("4")), "");
    // "10" starts with "1" but wins no medal, so the place is compared whole, after trimming.
    EXPECT_EQ(RankingMark(QStringLiteral("10")), "");
}

}  // namespace
}  // namespace cardroom
