// Money conversion, gifts and receipts, opened from the menu, against the stand-in.
#include "AccountFixture.h"
#include "engine/ItemPath.h"
#include "platform/Http.h"
#include "shell/state/GameSlot.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

using ConversionTest = AccountScene;
using GiftTest = AccountScene;
using ReceiptTest = AccountScene;

// The text of cell `name` in the visible row `index` of a list.
QString CellText(SceneDriver& d, const char* list, int index, const char* name) {
    // Hidden rows are skipped and use up no index: with a hidden row followed by two visible ones,
    // index 1 gives the last. The list itself must exist. The two marker texts let a failed
    // comparison tell a missing row from a missing cell.
    int at = 0;
    for (QQuickItem* row : d.Find(QString::fromLatin1(list))->childItems()) {
        if (!row->isVisible()) continue;
        if (at++ != index) continue;
        QObject* cell = FindByName(row, QString::fromLatin1(name));
        return cell ? cell->property("text").toString() : QStringLiteral("<none>");
    }
    return QStringLiteral("<no row>");
}

// Counts the visible children, so a row that is hidden but still in the list doesn't count.
int Rows(SceneDriver& d, const char* list) {
    int n = 0;
    for (QQuickItem* row : d.Find(QString::fromLatin1(list))->childItems()) n += row->isVisible();
    return n;
}

TEST_F(ConversionTest, MovesMoneyIntoSavedMoneyAndBackAndStoresBoth) {
    const QString id = SignUp();
    // Gives the lobby header known texts first, so the checks on Money and SaveMoney below show
    // that the conversion rewrote them.
    SetText("Money", "100,000");
    SetText("SaveMoney", "0");
    ASSERT_TRUE(ClickMenu("MenuPointChange"));
    EXPECT_TRUE(Shown("PointChangePanel"));
    EXPECT_EQ(d.Text("PointMoney"), "100,000");
    // A new player has no conversions. The log must have been asked for and answered before zero
    // rows mean anything.
    ASSERT_TRUE(Await([&] { return Requests("ChangePointLog.aspx").size() == 1; }));
    Settle(50);
    EXPECT_EQ(Rows(d, "PointRows"), 0);

    SetText("M2PInput", "100000");  // exactly the money held
    ASSERT_TRUE(d.Click("M2PButton"));
    EXPECT_EQ(d.Text("M2PInput"), "") << "emptied once the request starts";
    EXPECT_EQ(TakeAlert(), "전환이 성공적으로 끝났습니다.");
    // The amount leaves one balance and enters the other: 100,000 and 0 become 0 and 100,000. The
    // client's state, the lobby header and the open dialog must all agree.
    EXPECT_EQ(slot->money, 0);
    EXPECT_EQ(slot->saveMoney, 100'000);
    EXPECT_EQ(d.Text("Money"), "0");
    EXPECT_EQ(d.Text("SaveMoney"), "100,000");
    EXPECT_EQ(d.Text("PointSave"), "100,000");
    // The list is asked for again after the conversion, so its row can come later than the alert.
    ASSERT_TRUE(Await([&] { return Rows(d, "PointRows") == 1; }));
    EXPECT_EQ(Requests("ChagePointMoney.aspx").back(),
              (nlohmann::ordered_json{{"action", "m2p"}, {"point", "100000"}, {"user_id", id.toStdString()}}));
    d.Screenshot("conversion_dialog");

    // The way back uses its own field and button. 100 of the 100,000 saved returns, which leaves
    // 99,900 saved and 100 as money.
    SetText("P2MInput", "100");
    ASSERT_TRUE(d.Click("P2MButton"));
    EXPECT_EQ(TakeAlert(), "전환이 성공적으로 끝났습니다.");
    EXPECT_EQ(slot->money, 100);
    EXPECT_EQ(slot->saveMoney, 99'900);
    ASSERT_TRUE(Await([&] { return Rows(d, "PointRows") == 2; })) << "the list is reloaded, not added to";
    EXPECT_EQ(Requests("ChagePointMoney.aspx").size(), 2u);
}

TEST_F(ConversionTest, RefusesBadAmountsAndRecoversFromAFailedReply) {
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuPointChange"));
    ASSERT_TRUE(Await([&] { return Requests("ChangePointLog.aspx").size() == 1; }));
    Settle(50);
    struct Case {
        const char* input;
        const char* button;
        const char* alert;
    };
    // A comma is an input error here, unlike in the deposit and withdrawal dialogs. 99 is just
    // below the smallest amount, and 100001 is one more than the money held.
    const Case cases[] = {
        {"99", "M2PButton", "전환 금액이 너무 작습니다."},
        {"1,000", "M2PButton", "입력오류입니다.\n다시 시도해 주세요."},
        {"", "M2PButton", "입력오류입니다.\n다시 시도해 주세요."},
        {"100001", "M2PButton", "전환금이 너무 큽니다.\n다시 시도해 주세요."},
        {"100", "P2MButton", "전환금이 너무 큽니다.\n다시 시도해 주세요."},  // nothing saved yet
    };
    for (const Case& c : cases) {
        // The first three letters of the button's name choose the field that belongs to it.
        SetText(QString::fromLatin1(c.button).startsWith("M2P") ? "M2PInput" : "P2MInput", c.input);
        ASSERT_TRUE(d.Click(c.button));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert)) << c.input;
    }
    // A refusal and a reply without both amounts change nothing; the next press goes out.
    for (const char* reply : {"-1", "500"}) {
        // The delay of 300 keeps the first request out while the button is pressed again.
        standin->ScriptPage("ChagePointMoney.aspx", reply, 200, 300);
        SetText("M2PInput", "100");
        ASSERT_TRUE(d.Click("M2PButton"));
        // The first press has emptied the field, and still the answer is the request to wait and
        // not an input error. The check for a request under way therefore comes before the check
        // of the amount.
        ASSERT_TRUE(d.Click("M2PButton"));
        // The order matters: the alert of the second press comes at once, and the failure follows
        // when the delayed reply arrives.
        EXPECT_EQ(TakeAlert(), "잠시 기다려 주세요.");
        EXPECT_EQ(TakeAlert(), "전환중 에러가 발생했습니다.") << reply;
        EXPECT_EQ(slot->money, 100'000);
        EXPECT_EQ(slot->saveMoney, 0);
    }
    // One request for each of the two replies. The five refused inputs and the second presses sent
    // nothing.
    EXPECT_EQ(Requests("ChagePointMoney.aspx").size(), 2u);
}

TEST_F(GiftTest, SendsAConfirmedGiftOnceAndShowsItInTheLog) {
    const QString friendId = SignUp();
    const QString id = SignUp();
    ASSERT_TRUE(ClickMenu("MenuGiftTo"));
    EXPECT_TRUE(Shown("GiftPanel"));
    EXPECT_EQ(d.Text("GiftMoney"), "100,000");
    ASSERT_TRUE(Await([&] { return Requests("GiftToLog.aspx").size() == 1; }));
    // Reading the log and sending a gift use the same page. A read carries userid and username, a
    // gift carries from_user, and the tests tell them apart by that field.
    EXPECT_EQ(Requests("GiftToLog.aspx")[0],
              (nlohmann::ordered_json{{"userid", id.toStdString()}, {"username", (id + "n").toStdString()}}));

    SetText("GiftTo", friendId);
    SetText("GiftAmount", "1000");
    SetText("GiftPass", kExchangePassword);
    ASSERT_TRUE(d.Click("GiftSend"));
    // The question comes before the request goes out. It groups the typed 1000 as 1,000, while the
    // request below carries the plain digits.
    EXPECT_EQ(AcceptConfirm(), friendId + "님에게 1,000을(를)\n정말로 선물 합니까?");
    EXPECT_EQ(TakeAlert(), "선물을 전달했습니다.");
    EXPECT_EQ(slot->money, 99'000);
    EXPECT_EQ(d.Text("GiftMoney"), "99,000");
    EXPECT_EQ(d.Text("Money"), "99,000") << "the lobby header at once";
    for (const char* field : {"GiftTo", "GiftAmount", "GiftPass"}) EXPECT_EQ(d.Text(field), "") << field;
    // The log is reloaded about a second after the gift, so the row has to be waited for.
    ASSERT_TRUE(Await([&] { return Rows(d, "GiftRows") == 1; }));
    EXPECT_EQ(CellText(d, "GiftRows", 0, "UserID"), friendId);
    // A gift sent fills SMoney and leaves GMoney empty.
    EXPECT_EQ(CellText(d, "GiftRows", 0, "SMoney"), "1,000");
    EXPECT_EQ(CellText(d, "GiftRows", 0, "GMoney"), "");
    d.Screenshot("gift_dialog");
    // On a narrow phone every cell of the log still lies inside the list.
    d.Resize({450, 800});
    Settle(50);
    QQuickItem* list = d.Find("GiftRows");
    const QRectF inside = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    // The first child is there to use because the wait above has already seen a row in the list.
    for (QQuickItem* cell : list->childItems().value(0)->childItems()) {
        const QRectF box = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
        // Half a pixel is allowed for rounding in the scaled layout.
        EXPECT_LE(box.right(), inside.right() + 0.5) << qPrintable(cell->objectName());
    }
    std::vector<nlohmann::ordered_json> gifts;
    for (const auto& r : Requests("GiftToLog.aspx"))
        if (r.contains("from_user")) gifts.push_back(r);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0], (nlohmann::ordered_json{{"admin", kAdminCode.toStdString()},
                                                {"from_user", id.toStdString()},
                                                {"money", "1000"},
                                                {"pass", kExchangePassword.toStdString()},
                                                {"to_user", friendId.toStdString()}}));
}

TEST_F(GiftTest, RefusesBadAmountsAndTheSitesRefusalsLeaveTheMoneyAndInputs) {
    const QString friendId = SignUp();
    const QString id = SignUp();
    // More than the largest gift, so 10000001 is refused for the limit and not for the balance.
    slot->money = 20'000'000;
    ASSERT_TRUE(ClickMenu("MenuGiftTo"));
    ASSERT_TRUE(Await([&] { return Requests("GiftToLog.aspx").size() == 1; }));
    SetText("GiftTo", friendId);
    SetText("GiftPass", kExchangePassword);
    struct Case {
        const char* amount;
        const char* alert;
    };
    // 999 and 10000001 lie one outside the accepted range. As in the conversion dialog, a comma
    // makes the amount invalid.
    const Case cases[] = {
        {"", "금액은 숫자만 가능합니다."},
        {"1,000", "금액은 숫자만 가능합니다."},
        {"999", "선물은 1000원이상 입니다."},
        {"10000001", "선물은 천만원이하 입니다."},
    };
    for (const Case& c : cases) {
        SetText("GiftAmount", c.amount);
        ASSERT_TRUE(d.Click("GiftSend"));
        EXPECT_EQ(TakeAlert(), QString::fromUtf8(c.alert)) << c.amount;
    }
    // Lowered so that 6000 passes both limits and fails on the balance alone.
    slot->money = 5'000;
    SetText("GiftAmount", "6000");
    ASSERT_TRUE(d.Click("GiftSend"));
    EXPECT_EQ(TakeAlert(), "보유금보다 선물 금액이 큽니다.");

    SetText("GiftAmount", "2000");
    SetText("GiftTo", id);  // one's own id: nothing at all
    ASSERT_TRUE(d.Click("GiftSend"));
    // Gives an alert or a question time to appear before the test concludes that there is none.
    Settle(50);
    EXPECT_FALSE(AlertOpen());

    // The client can't know that this id is missing, so the question is still asked and the
    // refusal comes from the site.
    SetText("GiftTo", "nobody-here");
    ASSERT_TRUE(d.Click("GiftSend"));
    EXPECT_EQ(AcceptConfirm(), "nobody-here님에게 2,000을(를)\n정말로 선물 합니까?")
        << "the recipient and amount named";
    EXPECT_EQ(TakeAlert(), "선물을 받을 아이디가 존재하지 않습니다.");
    SetText("GiftTo", friendId);
    SetText("GiftPass", "wrong");
    ASSERT_TRUE(d.Click("GiftSend"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "환전 비밀번호가 다릅니다.");
    standin->ScriptPage("GiftToLog.aspx", "done");  // not the money: not reported as done
    ASSERT_TRUE(d.Click("GiftSend"));
    AcceptConfirm();
    EXPECT_EQ(TakeAlert(), "선물을 전달하지 못했습니다.");
    // None of the three answered requests touched the balance, and the inputs checked next are
    // kept so that the player can correct them.
    EXPECT_EQ(slot->money, 5'000);
    EXPECT_EQ(d.Text("GiftTo"), friendId);
    EXPECT_EQ(d.Text("GiftAmount"), "2000");
}

TEST_F(GiftTest, ADialogClosedMidRequestOrACutConnectionMovesMoneyAtMostOnce) {
    const QString friendId = SignUp();
    SignUp();
    ASSERT_TRUE(ClickMenu("MenuGiftTo"));
    ASSERT_TRUE(Await([&] { return Requests("GiftToLog.aspx").size() == 1; }));
    // Fills in all three fields because a successful gift empties them. It returns once the
    // question is accepted, while the reply may still be on its way.
    auto send = [&](const char* amount) {
        SetText("GiftTo", friendId);
        SetText("GiftAmount", amount);
        SetText("GiftPass", kExchangePassword);
        ASSERT_TRUE(d.Click("GiftSend"));
        AcceptConfirm();
    };
    // Counts the gifts alone, leaving out the log reads that go to the same page.
    auto gifts = [&] {
        int n = 0;
        for (const auto& r : Requests("GiftToLog.aspx")) n += r.contains("from_user");
        return n;
    };
    // Closed while the site answers: the gift is reported once, with the site's money.
    standin->ScriptPage("GiftToLog.aspx", "97000", 200, 300);
    send("3000");
    ASSERT_TRUE(ClickClose("GiftPanel"));
    EXPECT_EQ(TakeAlert(), "선물을 전달했습니다.");
    // The balance is the number in the site's reply, here 97000, and it is taken over even though
    // the dialog was closed.
    EXPECT_EQ(slot->money, 97'000);
    // The three are the read on opening, the gift and the later reload. Waiting for the reload
    // also keeps it from using up one of the replies scripted below.
    ASSERT_TRUE(Await([&] { return Requests("GiftToLog.aspx").size() == 3; }));  // the list, a second later

    // The answer never comes: nothing is taken here and nothing is sent again.
    Http::Instance().SetTimeoutMs(300);
    standin->ScriptPage("GiftToLog.aspx", "", 200, 0);  // the list
    // Scripted replies are used in order, so the empty one above goes to the read on opening and
    // this one to the gift. It comes after 1500, well past the client's limit of 300.
    standin->ScriptPage("GiftToLog.aspx", "94000", 200, 1500);
    ASSERT_TRUE(ClickMenu("MenuGiftTo"));
    Settle(100);
    send("3000");
    EXPECT_EQ(TakeAlert(), "선물 결과를 확인하지 못했습니다.\n선물 기록을 확인해 주세요.");
    // Waits until the late 94000 would have arrived. Had it been used, the balance would no longer
    // be 97,000.
    Settle(1700);
    EXPECT_EQ(slot->money, 97'000);
    // One gift for each call of send: no repeat after the close and none after the timeout.
    EXPECT_EQ(gifts(), 2);
    EXPECT_EQ(d.Text("GiftAmount"), "3000") << "the inputs stay for the user to check";
}

TEST_F(ReceiptTest, ListsTheSitesRecordsAndReloadsWithoutOldRows) {
    // No player is signed up here. The id is set directly, and it is the one field the request
    // carries.
    MyInfo::Instance().userID = QStringLiteral("tester");
    ASSERT_TRUE(ClickMenu("MenuReceipt"));
    EXPECT_TRUE(Shown("ReceiptPanel"));
    ASSERT_TRUE(Await([&] { return Rows(d, "ReceiptRows") == 2; }));
    EXPECT_EQ(Requests("MyReceiptLogs.aspx").back(), (nlohmann::ordered_json{{"userid", "tester"}}));
    EXPECT_EQ(CellText(d, "ReceiptRows", 0, "Amount"), "100,000");
    EXPECT_EQ(CellText(d, "ReceiptRows", 0, "Type"), "충전");
    d.Screenshot("receipt_dialog");
    ASSERT_TRUE(ClickClose("ReceiptPanel"));
    // One good record, one short one and a lost tail.
    standin->ScriptPage("MyReceiptLogs.aspx", "2026-12-09^구매^gold_1^10000#2026-12-09^구매#tail^x^y^1");
    ASSERT_TRUE(ClickMenu("MenuReceipt"));
    // Waits for the second request and not for a row count, since the two rows of the first
    // opening could still be in the list.
    ASSERT_TRUE(Await([&] { return Requests("MyReceiptLogs.aspx").size() == 2; }));
    Settle(100);
    // Records are separated by # and fields by ^. The first record has its four fields and is
    // shown, the second has two and is dropped. The text after the last # is dropped too, although
    // it also has four fields. The two rows from before are gone.
    EXPECT_EQ(Rows(d, "ReceiptRows"), 1);
    EXPECT_EQ(CellText(d, "ReceiptRows", 0, "Contents"), "gold_1");
}

}  // namespace
}  // namespace cardroom::test
