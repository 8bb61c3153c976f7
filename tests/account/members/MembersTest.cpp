// Referred members and the self-care limits, opened from the lobby, against the stand-in.
#include "AccountFixture.h"
#include "account/members/SelfCareDlg.h"
#include "engine/ItemPath.h"
#include "shell/state/MyInfo.h"

#include <QUrl>

namespace cardroom::test {
namespace {

using MyChildrenTest = AccountScene;
using SelfCareTest = AccountScene;

// Keeps the visible children in child order, so callers can count and index rows without meeting
// hidden ones. The named list must be in the scene, as its children are read straight away.
QList<QQuickItem*> VisibleRows(SceneDriver& d, const char* list) {
    QList<QQuickItem*> rows;
    for (QQuickItem* row : d.Find(QString::fromLatin1(list))->childItems())
        if (row->isVisible()) rows.append(row);
    return rows;
}

QString Cell(QQuickItem* row, const char* name) {
    QObject* cell = FindByName(row, QString::fromLatin1(name));
    return cell ? cell->property("text").toString() : QStringLiteral("<none>");
}

// A missing name or an object that is not an item gives false, so the ASSERT_TRUE around the call
// stops the test there.
bool ClickIn(SceneDriver& d, QQuickItem* row, const char* name) {
    auto* item = qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(name)));
    return item && d.ClickItem(item);
}

// The money reads the stand-in got, by the member asked for.
std::vector<std::string> MoneyReads() {
    std::vector<std::string> out;
    // The kind and page are tested first, so params is looked up only in page requests. Type "1"
    // is a member's money; the list itself is read with type "0" and must not be counted.
    for (const auto& entry : AccountScene::standin->Received())
        if (entry.value("kind", "") == "page" && entry.value("page", "") == "MyChildrenInfo.aspx" &&
            entry["params"].value("type", "") == "1")
            out.push_back(entry["params"].value("user_id", ""));
    return out;
}

TEST_F(MyChildrenTest, ListsReferredMembersAndReadsOneMembersMoneyOnce) {
    const QString me = SignUp();
    // Two members sign up with the user's id as their referral code.
    QStringList members;
    // For a user "u" this makes the members "ua" and "ub", both with codestr "u". The order
    // matters, as the rows are expected in sign-up order.
    for (const char* suffix : {"a", "b"}) {
        const QString id = me + QString::fromLatin1(suffix);
        const auto reply =
            standin->Get(QStringLiteral("/Registeruser.aspx?action=3&id=%1&pass=test1234&nick=%1n&codestr=%2")
                             .arg(id, me)
                             .toStdString());
        // The body "1" is taken as success; without both sign-ups the row count below could not
        // reach 2.
        ASSERT_TRUE(reply && reply->body == "1");
        members.append(id);
    }
    ASSERT_TRUE(ClickMenu("MenuMyChildren"));
    EXPECT_TRUE(Shown("MyChildrenPanel"));
    ASSERT_TRUE(Await([&] { return VisibleRows(d, "MyChildrenRows").size() == 2; }));
    Settle(100);  // the column lays the new rows out on the next frame
    const auto reads = Requests("MyChildrenInfo.aspx");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0], (nlohmann::ordered_json{{"type", "0"}, {"user_id", me.toStdString()}}));
    // These row pointers are used to the end of the test, which works because the list is not
    // opened again in between.
    QList<QQuickItem*> rows = VisibleRows(d, "MyChildrenRows");
    EXPECT_EQ(Cell(rows[0], "TextName"), members[0]);
    EXPECT_EQ(Cell(rows[1], "TextName"), members[1]);
    // Opening the list fills in names only; a member's money stays blank until the row's button is
    // clicked.
    EXPECT_EQ(Cell(rows[0], "TextBet"), "");

    // A slow answer: a second click on any member meanwhile asks nothing.
    const size_t before = MoneyReads().size();
    // The answer has to stay out while two more clicks are made, or they would count as new reads.
    standin->ScriptPage("MyChildrenInfo.aspx", "2500000", 200, 1000);
    ASSERT_TRUE(ClickIn(d, rows[1], "Button"));
    ASSERT_TRUE(Await([&] { return MoneyReads().size() == before + 1; }));
    ASSERT_TRUE(ClickIn(d, rows[0], "Button"));
    ASSERT_TRUE(ClickIn(d, rows[1], "Button"));
    // The raw "2500000" is shown with its digits grouped in threes.
    ASSERT_TRUE(Await([&] { return Cell(rows[1], "TextBet") == "2,500,000"; }));
    Settle(100);
    // Still one read after three clicks. The one read belongs to rows[1], so the click on rows[0]
    // was dropped and not queued for later.
    ASSERT_EQ(MoneyReads().size(), before + 1);
    EXPECT_EQ(MoneyReads().back(), members[1].toStdString());
    EXPECT_EQ(Cell(rows[0], "TextBet"), "");
    // Once answered, the next click reads again: the member's real money.
    ASSERT_TRUE(ClickIn(d, rows[0], "Button"));
    ASSERT_TRUE(Await([&] { return Cell(rows[0], "TextBet") == "100,000"; }));
    d.Screenshot("my_children_dialog");
    ASSERT_TRUE(ClickClose("MyChildrenPanel"));
}

TEST_F(MyChildrenTest, ReloadsWithoutOldRowsAndAlertsATransportFailure) {
    SignUp();
    struct Case {
        // The raw body of the list reply, in which a "," ends each name.
        const char* reply;
        int status;
        // The names expected in the visible rows. The cases go from two names to one to none, so a
        // row left over from the case before would show up as an extra name.
        QStringList names;
        bool alert;
    } cases[] = {
        {"푸른솔,하늘별,", 200, {"푸른솔", "하늘별"}, false},
        {"푸른솔,하늘별", 200, {"푸른솔"}, false},  // the piece after the last "," is no name
        {"", 200, {}, false},
        {"busy", 500, {}, true},
    };
    for (const Case& c : cases) {
        // The reply is scripted before the menu click, because opening the panel is what sends the
        // read.
        standin->ScriptPage("MyChildrenInfo.aspx", c.reply, c.status);
        const size_t asked = Requests("MyChildrenInfo.aspx").size();
        ASSERT_TRUE(ClickMenu("MenuMyChildren"));
        ASSERT_TRUE(Await([&] { return Requests("MyChildrenInfo.aspx").size() == asked + 1; }));
        Settle(150);
        // An expected alert is given up to 3000 to turn up, while the other cases look only
        // briefly so the loop stays quick. It is taken before the panel is closed below.
        EXPECT_EQ(!TakeAlert(c.alert ? 3000 : 10).isEmpty(), c.alert) << c.reply;
        QStringList names;
        for (QQuickItem* row : VisibleRows(d, "MyChildrenRows")) names.append(Cell(row, "TextName"));
        EXPECT_EQ(names, c.names) << c.reply;
        ASSERT_TRUE(ClickClose("MyChildrenPanel"));
    }
}

TEST_F(SelfCareTest, ShowsTheStoredLimitsAndStoresTheChosenOnes) {
    SignUp();
    // A reference to the shared state, so what the dialog stores there is seen through it later.
    SelfCare& care = MyInfo::Instance().selfCare;
    // Different values for the two groups, so a dialog that mixed up day and month would fail the
    // checks below.
    care.day = 1;
    care.month = 0;
    QQuickItem* dlg = d.Find("SelfCareDlg");
    ASSERT_TRUE(dlg);
    // Enabling the item is what opens the panel; no menu click is involved here.
    dlg->setEnabled(true);
    ASSERT_TRUE(Shown("SelfCarePanel"));
    Settle(50);
    const auto checked = [&](const char* name) {
        return d.Find(QString::fromLatin1(name))->property("checked").toBool();
    };
    EXPECT_FALSE(checked("Day0"));
    EXPECT_TRUE(checked("Day1"));
    EXPECT_FALSE(checked("Day2"));
    EXPECT_TRUE(checked("Month0"));
    EXPECT_FALSE(checked("Month2"));
    d.Screenshot("self_care_dialog");

    // Both picks differ from the stored 1 and 0, so the later checks cannot pass on old values.
    ASSERT_TRUE(d.Click("Day2"));
    ASSERT_TRUE(d.Click("Month1"));
    EXPECT_FALSE(checked("Day1")) << "one choice per group";
    ASSERT_TRUE(d.Click("SelfCareAdopt"));
    Settle(50);
    EXPECT_FALSE(Shown("SelfCarePanel"));
    EXPECT_EQ(care.day, 2);
    EXPECT_EQ(care.month, 1);
    // Stored: a fresh read gives the same choices back.
    SelfCare reread;
    // A new object has none of the values held in care, so a match shows that they were written to
    // the preferences too.
    reread.LoadPrefs();
    EXPECT_EQ(reread.day, 2);
    EXPECT_EQ(reread.month, 1);

    // Opened again after closing without confirming, it shows the stored values.
    dlg->setEnabled(true);
    ASSERT_TRUE(Shown("SelfCarePanel"));
    // Day0 is picked but not adopted. Closing has to drop it, so care.day stays 2 and the next
    // opening checks Day2 again.
    ASSERT_TRUE(d.Click("Day0"));
    ASSERT_TRUE(ClickClose("SelfCarePanel"));
    EXPECT_EQ(care.day, 2);
    dlg->setEnabled(true);
    Settle(50);
    EXPECT_TRUE(checked("Day2"));
}

TEST(SelfCareChoice, TheLastCheckedToggleOrZero) {
    // Plain items are enough: setProperty adds "checked" to them as a dynamic property, which can
    // be read by name like a real toggle's.
    QQuickItem a, b, c;
    const QList<QQuickItem*> toggles{&a, &b, &c};
    for (QQuickItem* t : toggles) t->setProperty("checked", false);
    // Index 0 thus stands both for the first toggle checked and for none checked.
    EXPECT_EQ(SelfCareDlg::CheckedIndex(toggles), 0) << "none checked";
    b.setProperty("checked", true);
    EXPECT_EQ(SelfCareDlg::CheckedIndex(toggles), 1);
    c.setProperty("checked", true);
    EXPECT_EQ(SelfCareDlg::CheckedIndex(toggles), 2) << "several checked: the last";
}

}  // namespace
}  // namespace cardroom::test
