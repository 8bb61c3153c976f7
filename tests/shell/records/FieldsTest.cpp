/*
 * Tests how texts from outside are cut into records and fields and how the fields become numbers.
 * `ClosedRecords` splits a reply at its closing separators, `Fields` splits one record, and
 * `ReadWhole` and `ReadAmount` turn a text into a number or into nothing.
 */
#include "shell/records/Fields.h"

#include <gtest/gtest.h>
#include <climits>

namespace cardroom {
namespace {

// One rule for every number from outside: a field that is no whole number is
// refused, never cut ("12.7" is not 12).
TEST(FieldsTest, WholeNumbersAndAmountsFollowOneRule) {
    struct Case {
        QString text;
        std::optional<int> whole;
        std::optional<double> amount;
    };
    // Space and line ends around a number are allowed, but signs other than "-", exponents and
    // grouping commas are not. A decimal point needs digits on both sides. 2147483648 is one more
    // than an int holds, so it is refused as a whole number and still read as an amount.
    const Case cases[] = {
        {"0", 0, 0},
        {"-1", -1, -1},
        {" 5\r\n", 5, 5},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"-2147483648", INT_MIN, -2147483648.0},
        {"99999999999999", std::nullopt, 99999999999999.0},
        {"12.7", std::nullopt, 12.7},
        {"12.", std::nullopt, std::nullopt},
        {".5", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"1e5", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadWhole(c.text), c.whole) << qPrintable(c.text);
        EXPECT_EQ(ReadAmount(c.text), c.amount) << qPrintable(c.text);
    }
}

TEST(FieldsTest, ReadsAreBoundsCheckedAndRecordsAreThePiecesBeforeEachSeparator) {
    // The closing comma makes a fourth, empty field. So index 3 is an empty text, while 4 and -1
    // lie outside and give no value.
    const Fields f("7,x,12.7,", QLatin1Char(','));
    EXPECT_EQ(f.Count(), 4);
    EXPECT_EQ(f.Int(0), 7);
    EXPECT_EQ(f.Int(1), std::nullopt);
    EXPECT_EQ(f.Int(2), std::nullopt);
    EXPECT_EQ(f.Amount(2), 12.7);
    EXPECT_EQ(f.Text(3), QString());
    EXPECT_EQ(f.Text(4), std::nullopt);
    EXPECT_EQ(f.Text(-1), std::nullopt);
    EXPECT_EQ(Fields().Text(0), std::nullopt);

    // A separator may be longer than one character; it is matched as a whole.
    const Fields board("제목#$본문", QStringLiteral("#$"));
    EXPECT_EQ(board.Text(1), QString::fromUtf8("본문"));

    struct Case {
        QString reply;
        QStringList records;
    };
    // An empty reply has no record at all, but a lone "#" closes one record that is empty.
    const Case cases[] = {
        {"100,0,2026-12-01#", {"100,0,2026-12-01"}},
        {"100,0,2026-12-01", {}},  // without its closing "#" the last record is lost
        {"", {}},
        {"a#b#tail", {"a", "b"}},
        {"#", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClosedRecords(c.reply, QLatin1Char('#')), c.records) << qPrintable(c.reply);
    // The records still contain "#$", ready to be split into fields by that separator.
    EXPECT_EQ(ClosedRecords("a#$b$%c#$d$%", QStringLiteral("$%")), (QStringList{"a#$b", "c#$d"}));
}

}  // namespace
}  // namespace cardroom
