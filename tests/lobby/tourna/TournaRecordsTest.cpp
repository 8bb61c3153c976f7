/*
 * Feeds literal records and numbers to the functions behind the tournament and Sit&Go windows and
 * checks the parsed fields, the Korean display texts, the costs and the prize shares. Several
 * results depend on one another: blind texts on the blind table, prize rows on the entrant and
 * place brackets. A changed table value can therefore fail more than one test. Nothing is loaded
 * or sent, and no test leaves state behind.
 */
#include "lobby/tourna/TournaRecords.h"
#include "shell/scene/ShellHooks.h"

#include <gtest/gtest.h>

namespace cardroom::tourna {
namespace {

// A list record with the given fields changed; the rest as the site sends them.
QString Record(std::initializer_list<std::pair<int, QString>> changes) {
    // Eighteen fields, 0 to 17, which is the range of positions a change may name. The fields are
    // joined with bare commas, so a changed value that holds commas adds pieces to the record.
    QStringList f{"1207",
                  "12/29/2026 9:00:00 AM",
                  "12/29/2026 7:50:00 PM",
                  "12/29/2026 8:00:00 PM",
                  "100000",
                  "10000",
                  "6",
                  "100000",
                  "3",
                  "0",
                  "10",
                  "0",
                  "0",
                  "60",
                  "2",
                  "0",
                  "저녁 정기",
                  "0"};
    for (const auto& [i, v] : changes) f[i] = v;
    return f.join(u',');
}

TEST(TournaRecordsTest, AListRecordIsReadFieldByField) {
    // The last field carries the applied flag, an underscore and the manual prize list. That list
    // has commas of its own, so the record splits into more than 18 pieces and the tail must be
    // kept whole.
    const auto r = ParseTournaRecord(Record({{17, "1_100000,,50000,"}}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->seq, "1207");
    EXPECT_EQ(r->buyIn, 10000);
    EXPECT_EQ(r->applicants, 6);
    EXPECT_EQ(r->blindLevel, 3);
    EXPECT_TRUE(r->applied);
    EXPECT_EQ(r->manualReward, "100000,,50000,") << "the list keeps its commas";
    EXPECT_EQ(r->text16, "저녁 정기");
    // Fields 1 to 3 become times 0 to 2, so times[2] is the 8:00 PM of field 3.
    EXPECT_EQ(DateText(r->times[2]), "12/29(화) 오후 08:00");
    EXPECT_EQ(DateText(r->times[0]), "12/29(화) 오전 09:00");
    EXPECT_FALSE(ParseTournaRecord(Record({}))->applied);
}

TEST(TournaRecordsTest, ShortOrGarbledRecordsAreRefused) {
    // Too few fields, nothing at all, a buy-in that is no number, an empty sequence number, and a
    // word in field 15.
    for (const QString& bad :
         {QString("1207,1,2"), QString(""), Record({{5, "abc"}}), Record({{0, ""}}), Record({{15, "x"}})})
        EXPECT_FALSE(ParseTournaRecord(bad)) << bad.toStdString();
    EXPECT_TRUE(ParseTournaRecord(Record({{1, "not a date"}}))) << "a date that is no date shows nothing";
    EXPECT_FALSE(ParseTournaRecord(Record({{1, "not a date"}}))->times[0].isValid());
}

TEST(TournaRecordsTest, ListTexts) {
    EXPECT_EQ(RateText(0), "0%");
    EXPECT_EQ(RateText(10), "10%");
    EXPECT_EQ(BreakText("0"), "없음");
    EXPECT_EQ(BreakText("60"), "60분 후 5분 휴식");
    // Levels count from 1 here but from 0 in GetBlendLevel: level 5 reads entry 4, with a small
    // blind of 100 and an ante of 20.
    EXPECT_EQ(BlindText(5, 0), "5Lv 100 / 200 (20)");
    EXPECT_EQ(BlindText(5, 2), "5Lv 100 (20)") << "6 Plus has no big blind";
    EXPECT_EQ(BlindText(0, 0), "0Lv 20 / 40 (0)") << "a level below 1 reads level 1's blinds";
    // Thousands read as every other amount of the client does.
    EXPECT_EQ(BlindText(25, 0), "25Lv 8,000 / 16,000 (1,600)");
    EXPECT_EQ(BlindText(48, 2), "48Lv 400,000 (80,000)");
    EXPECT_EQ(PaidText(0), "무료");
    EXPECT_EQ(PaidText(1), "유료");
    EXPECT_EQ(KindCaption(2), "6 Plus");
}

TEST(TournaRecordsTest, ApplyingCostsTheBuyInAndTheFeeUnlessFree) {
    struct Case {
        int buyIn, rate;
        bool free;
        int cost;
    };
    // The fee drops its fraction: 15% of 3333 is 499.95, taken as 499, which makes 3832.
    for (const Case& c :
         {Case{10000, 10, false, 11000}, Case{10000, 10, true, 0}, Case{0, 10, false, 0}, Case{3333, 15, false, 3832}})
        EXPECT_EQ(ApplyCost(c.buyIn, c.rate, c.free), c.cost) << c.buyIn << " " << c.rate;
}

TEST(TournaRecordsTest, BlindLevelsAreClampedToTheTable) {
    struct Case {
        int level, sb, ante;
    };
    // The entries run from 0 to 47. 99 reads the last one and -3 the first, so a bad level never
    // reaches outside the table.
    for (const Case& c :
         {Case{0, 20, 0}, Case{4, 100, 20}, Case{47, 400000, 80000}, Case{99, 400000, 80000}, Case{-3, 20, 0}}) {
        // Starting at -1, which no entry holds in these cases, shows that both outputs were really
        // written.
        int sb = -1, ante = -1;
        GetBlendLevel(c.level, sb, ante);
        EXPECT_EQ(std::pair(sb, ante), std::pair(c.sb, c.ante)) << c.level;
    }
}

TEST(TournaRecordsTest, PrizeSharesFollowEntrantsAndPlaces) {
    // Both lookups turn a count into a bracket index. 648 entrants are the end of row 19 and 649
    // open row 20; places 10 to 12 share column 9 and place 13 opens column 10.
    EXPECT_EQ(EntrantRow(2), 0);
    EXPECT_EQ(EntrantRow(3), 1);
    EXPECT_EQ(EntrantRow(64), 9);
    EXPECT_EQ(EntrantRow(648), 19);
    EXPECT_EQ(EntrantRow(649), 20);
    EXPECT_EQ(PlaceColumn(0), 0);
    EXPECT_EQ(PlaceColumn(9), 8);
    EXPECT_EQ(PlaceColumn(12), 9);
    EXPECT_EQ(PlaceColumn(13), 10);
    EXPECT_EQ(PlaceColumn(95), 20);
    EXPECT_DOUBLE_EQ(GetRewardRate(700, 95), 0.0023);
    EXPECT_DOUBLE_EQ(GetRewardRate(64, 11), 0.024);
    // Every row shares out the whole prize, counting each place of a bracket.
    for (int row = 0; row < kBrackets; ++row) {
        // One entrant count per row, in row order. 72, for instance, falls in row 9 just as 64
        // does.
        static constexpr int kEntrants[] = {2,   8,   21,  27,  35,  42,  49,  56,  63,  72, 98,
                                            126, 189, 252, 315, 378, 441, 504, 576, 648, 700};
        double sum = 0;
        for (int col = 0; col < kBrackets; ++col) {
            const int first = PlaceBrackets()[col].firstPlace;
            // A bracket ends where the next begins; the last has no next and is closed at 100, so
            // it runs to place 99.
            const int next = col + 1 < kBrackets ? PlaceBrackets()[col + 1].firstPlace : 100;
            // The rate is per place, so it is multiplied by the bracket's width: with 64 entrants,
            // places 10 to 12 take 0.024 * 3 = 0.072 of the prize.
            sum += GetRewardRate(kEntrants[row], first) * (next - first);
        }
        // The shares in a row need not add up to exactly 1; they may miss it by up to 0.02.
        EXPECT_NEAR(sum, 1.0, 0.02) << "row " << row;
    }
}

TEST(TournaRecordsTest, PrizeRowsByEntrantsOrByTheManualList) {
    using Rows = QList<PrizeRow>;
    EXPECT_EQ(RewardRows(2, 500000, ""), (Rows{{"1", "500,000"}}));
    // With no manual list the amounts are shares of the prize: 50, 30 and 20% of 1,000,000.
    EXPECT_EQ(RewardRows(10, 1000000, ""), (Rows{{"1", "500,000"}, {"2", "300,000"}, {"3", "200,000"}}));
    const Rows many = RewardRows(64, 1000000, "");
    ASSERT_EQ(many.size(), 10);
    // 24,000 is what one place gets, 0.024 of 1,000,000, not a sum the three places divide.
    EXPECT_EQ(many.last(), (PrizeRow{"10~12", "24,000"}));
    // A manual list replaces the computed shares. An empty piece gives no row but still uses up
    // its place, so 50000 belongs to place 3.
    EXPECT_EQ(RewardRows(10, 1000000, "100000,,50000,"), (Rows{{"1", "100,000"}, {"3", "50,000"}}));
    EXPECT_EQ(RewardRows(10, 1000000, "100000,x,50000"), (Rows{{"1", "100,000"}})) << "the last piece is no amount";
}

TEST(TournaRecordsTest, RankingRecordsAreClosedAndShortOnesSkipped) {
    using Rows = QList<PrizeRow>;
    // A record is place, amount and nick, closed by #. The row puts the nick before the amount,
    // which stays without thousands separators.
    EXPECT_EQ(RankingRows("1,500000,<b>kim</b>#2,300000,lee#"),
              (Rows{{"1", "<b>kim</b> 500000"}, {"2", "lee 300000"}}));
    EXPECT_EQ(RankingRows("1,500000,kim#2,300000,lee"), (Rows{{"1", "kim 500000"}}));
    // The first record lacks its nick and is passed over; the one after it is still read.
    EXPECT_EQ(RankingRows("1,500000#2,300000,lee#"), (Rows{{"2", "lee 300000"}}));
    EXPECT_TRUE(RankingRows("").isEmpty());
}

TEST(TournaRecordsTest, SitGoRecordsAndTheirPrizeText) {
    // Players come first, then seats. Field 6 holds the prize shares, split by #, and the last
    // field says whether the table is active.
    const auto r = ParseSitGoRecord("4,6,10000,60000,1500,0,65#35,0,1");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->players, 4);
    EXPECT_EQ(r->seats, 6);
    EXPECT_TRUE(r->active);
    EXPECT_EQ(r->prizeText, "1등 65%2등 35%");
    EXPECT_FALSE(ParseSitGoRecord("4,6,10000,60000,1500,0,65#35,0,0")->active);
    EXPECT_FALSE(ParseSitGoRecord("4,6,10000"));
    EXPECT_FALSE(ParseSitGoRecord("four,6,10000,60000,1500,0,65#35,0,1"));
    // The fourth share is not shown, and below, shares of 0 are left out.
    EXPECT_EQ(SitGoPrizeText("50#30#20#10"), "1등 50%2등 30%3등 20%");
    EXPECT_EQ(SitGoPrizeText("100#0#0"), "1등 100%");
    EXPECT_EQ(SitGoPrizeText(""), "");
}

TEST(TournaRecordsTest, SitGoRowsWithPlayersComeFirstFullestOnTop) {
    EXPECT_EQ(SitGoDisplayOrder({3, 0, 5}), (QList<int>{2, 0, 1}));
    // Tables 1 and 3 both have two players and keep their row order, as do the empty tables 0 and
    // 2 at the end.
    EXPECT_EQ(SitGoDisplayOrder({0, 2, 0, 2, 7}), (QList<int>{4, 1, 3, 0, 2}));
}

TEST(TournaRecordsTest, ClosedRecordsDropTheUnclosedTail) {
    // The piece after the last separator is dropped in both cases: an empty one here, the b in the
    // next line.
    EXPECT_EQ(ClosedRecords("a#b#", u'#'), (QStringList{"a", "b"}));
    EXPECT_EQ(ClosedRecords("a#b", u'#'), QStringList{"a"});
    EXPECT_TRUE(ClosedRecords("", u'#').isEmpty());
}

}  // namespace
}  // namespace cardroom::tourna
