/*
 * Checks the parsing of comma-grouped amounts, account log records, store product ids and purchase
 * receipts, by calling static functions with fixed text. The record readers take one delimited
 * line, write its fields into cells found by object name, and return whether the line was
 * accepted. Each kind of log gets a fresh fake row filled with a marker text, so a test can tell a
 * cell that was written from one left alone.
 */
#include "account/cashier/GiftToDlg.h"
#include "account/cashier/MyReceiptDlg.h"
#include "account/cashier/PointChange.h"
#include "account/common/Records.h"
#include "account/shop/StoreIAPManager.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace cardroom {
namespace {

TEST(RecordsTest, CommaAmountsAndGroupedDigits) {
    EXPECT_EQ(ReadCommaAmount("1,000,000"), 1'000'000);
    // Well grouped, but above the 32-bit signed maximum of 2,147,483,647: the answer is no value,
    // not a wrapped number.
    EXPECT_EQ(ReadCommaAmount("9,999,999,999"), std::nullopt);
    EXPECT_EQ(GroupDigits(1'010'000), "1,010,000");
    EXPECT_EQ(GroupDigits(999), "999");
}

QString Cell(QQuickItem& row, const char* name) {
    for (QQuickItem* c : row.childItems())
        if (c->objectName() == QLatin1String(name)) return c->property("text").toString();
    // Tells a missing cell apart from one that exists with empty text.
    return "<none>";
}

// A row with the cells every log writes into.
struct Row {
    Row() {
        for (const char* name : {"SMoney", "GMoney", "Date", "UserID", "Log", "Type", "Contents", "Amount"}) {
            // The parent argument also makes the row the visual parent, which is what lets
            // childItems() in Cell find it.
            auto* cell = new QQuickItem(&row);
            cell->setObjectName(QString::fromLatin1(name));
            cell->setProperty("text", QStringLiteral("old"));
        }
    }
    QQuickItem row;
};

TEST(RecordsTest, LogRecordsFillTheirCellsAndShortOrUnreadableOnesAreRefused) {
    Row sent, received, conversion, receipt, junk;
    ASSERT_TRUE(GiftToDlg::SetData(&sent.row, "me,you,15000,S,2026-12-02,축하"));
    // With "S" the row names the receiver and fills SMoney; GMoney goes from "old" to empty, so
    // the unused side is cleared too.
    EXPECT_EQ(Cell(sent.row, "UserID"), "you");
    EXPECT_EQ(Cell(sent.row, "SMoney"), "15,000");
    EXPECT_EQ(Cell(sent.row, "GMoney"), "");
    EXPECT_EQ(Cell(sent.row, "Log"), "축하");

    // The closing comma supplies an empty sixth field, which is accepted; the same record with
    // only five fields is refused below.
    ASSERT_TRUE(GiftToDlg::SetData(&received.row, "friend,me,30000,R,2026-12-04,"));
    EXPECT_EQ(Cell(received.row, "UserID"), "friend");
    EXPECT_EQ(Cell(received.row, "SMoney"), "");
    EXPECT_EQ(Cell(received.row, "GMoney"), "30,000");
    EXPECT_EQ(Cell(received.row, "Date"), "2026-12-04");

    ASSERT_TRUE(PointChange::SetData(&conversion.row, "5000,0,2026-12-01 20:14"));
    EXPECT_EQ(Cell(conversion.row, "SMoney"), "5,000");
    EXPECT_EQ(Cell(conversion.row, "GMoney"), "0");

    ASSERT_TRUE(MyReceiptDlg::SetData(&receipt.row, "2026-12-05^환전^<b>국민</b>^50000"));
    EXPECT_EQ(Cell(receipt.row, "Contents"), "<b>국민</b>");  // shown as plain text by the row's labels
    EXPECT_EQ(Cell(receipt.row, "Amount"), "50,000");

    for (const char* bad : {"me,you,15000,S,2026-12-02", "me,you,lots,S,2026-12-02,x"})
        EXPECT_FALSE(GiftToDlg::SetData(&junk.row, bad)) << bad;
    for (const char* bad : {"5000,0", "5000,x,2026"}) EXPECT_FALSE(PointChange::SetData(&junk.row, bad)) << bad;
    EXPECT_FALSE(MyReceiptDlg::SetData(&junk.row, "2026^환전^국민"));
    // One row took all five refused records, and its date still holds the marker.
    EXPECT_EQ(Cell(junk.row, "Date"), "old");
}

TEST(RecordsTest, ProductsAndPurchaseTokens) {
    for (int i = 0; i < StoreIAPManager::kProducts; ++i)
        EXPECT_EQ(StoreIAPManager::ProductNumber(StoreIAPManager::ProductId(i)), i);
    EXPECT_EQ(StoreIAPManager::ProductId(7), "ticket_2");
    EXPECT_EQ(StoreIAPManager::ProductNumber("gold_7"), std::nullopt);
    EXPECT_EQ(StoreIAPManager::ProductNumber("Gold_1"), std::nullopt);  // ids compare exactly

    struct Case {
        const char* receipt;
        QString token;
    };
    const Case cases[] = {
        {R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-1\\\"}\"}"})", "tok-1"},
        {R"({"Payload":"{\"signature\":\"\"}"})", ""},  // no "json": no token
        {R"({"Payload":"not json"})", ""},
        {R"({"Payload":{"json":"{}"}})", ""},  // the payload must be text
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StoreIAPManager::GetPurchaseToken(c.receipt), c.token) << c.receipt;
}

}  // namespace
}  // namespace cardroom
