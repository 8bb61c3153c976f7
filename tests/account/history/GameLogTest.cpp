// The hand-history viewer, opened from the lobby, against the stand-in.
#include "AccountFixture.h"
#include "account/history/GameLogDlg.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/state/MyInfo.h"

namespace cardroom::test {
namespace {

using GameLogTest = AccountScene;

// Counts visible children only, so hidden items under the same parent do not disturb the expected
// row counts. The parent must exist, since it is dereferenced at once.
QList<QQuickItem*> Kids(SceneDriver& d, const char* parent) {
    QList<QQuickItem*> out;
    for (QQuickItem* k : d.Find(QString::fromLatin1(parent))->childItems())
        if (k->isVisible()) out.append(k);
    return out;
}

// Gives null when nothing has that name or the object is not an item; Text and ClickIn handle that
// case, while direct callers need the cell to be there.
QQuickItem* Cell(QQuickItem* row, const char* name) {
    return qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(name)));
}

QString Text(QQuickItem* row, const char* name) {
    QQuickItem* c = Cell(row, name);
    return c ? c->property("text").toString() : QStringLiteral("<none>");
}

// The pack must be loaded and hold that index, as neither lookup is checked. Comparing against
// these addresses lets the tests name a card by its number.
QUrl Sprite(const char* pack, int index) {
    return ResourcePackManager::Instance().GetByName(QString::fromLatin1(pack))->GetByHandleSprite(index)->url;
}

// "face N", "back" or "-" (hidden) for each card place c1..cN of a row.
QStringList Cards(QQuickItem* row, int places) {
    QStringList out;
    for (int i = 1; i <= places; ++i) {
        QQuickItem* c = Cell(row, QStringLiteral("c%1").arg(i).toLatin1().constData());
        if (!c || !c->isVisible()) {
            out.append(QStringLiteral("-"));
            // A hidden place still adds its entry, so the list has one entry per place: a two-card
            // hand read with four places ends in "-", "-".
            continue;
        }
        const QUrl src = c->property("source").toUrl();
        QString what = QStringLiteral("?");
        if (src == Sprite("CardBack", 0)) what = QStringLiteral("back");
        // Works back from picture to number by comparing the source with all 52 faces. A picture
        // that is neither a face nor the back stays "?", which matches no expectation.
        for (int code = 0; code < 52; ++code)
            if (src == Sprite("Cards1", code)) what = QStringLiteral("%1").arg(code);
        out.append(what);
    }
    return out;
}

// The hand list and a single hand come from the same page, told apart by a user_id or game_id
// parameter, so this count covers both. It grows through the whole test, which is why callers
// compare with a count taken just before.
std::vector<nlohmann::ordered_json> LogReads() {
    std::vector<nlohmann::ordered_json> out;
    for (const auto& entry : AccountScene::standin->Received())
        if (entry.value("kind", "") == "page" && entry.value("page", "") == "GameIDLog.aspx")
            out.push_back(entry["params"]);
    return out;
}

bool ClickIn(SceneDriver& d, QQuickItem* row, const char* name) {
    QQuickItem* item = Cell(row, name);
    return item && d.ClickItem(item);
}

TEST_F(GameLogTest, ListsTheHandsAndLaysOutOneHandStreetByStreet) {
    SignUp();
    // Opened, closed and opened again: the row still reads its hand once per click.
    for (int i = 0; i < 3; ++i) {
        const size_t before = LogReads().size();
        ASSERT_TRUE(ClickMenu("MenuGameLog"));
        ASSERT_TRUE(Shown("List"));
        ASSERT_TRUE(Await([&] { return LogReads().size() == before + 1; }));
        EXPECT_EQ(LogReads().back(), (nlohmann::ordered_json{{"user_id", MyInfo::Instance().userNick.toStdString()}}));
        ASSERT_TRUE(Await([&] { return Kids(d, "GameLogRows").size() == 2; }));
        // The first two rounds close the list; the third leaves it open for the row click below.
        if (i < 2) {
            ASSERT_TRUE(ClickClose("List"));
        }
    }
    Settle(100);
    QQuickItem* first = Kids(d, "GameLogRows")[0];
    // The row's object name is the hand's number, the same one the click must send as game_id.
    EXPECT_EQ(first->objectName(), "1027");
    EXPECT_EQ(Text(first, "TextTime"), "2026-12-28 21:14");
    EXPECT_EQ(Text(first, "TextMoney"), "100\n200");
    EXPECT_EQ(Text(first, "TextEarnMoney"), "6,000");
    EXPECT_EQ(Text(first, "TextTrace"), "원페어");

    const size_t before = LogReads().size();
    ASSERT_TRUE(ClickIn(d, first, "Button"));
    EXPECT_TRUE(Shown("View"));
    ASSERT_TRUE(Await([&] { return Kids(d, "Result").size() == 2; }));
    Settle(100);
    // Checked again after the pause, so a second read caused by the reopened list would show up as
    // one too many.
    ASSERT_EQ(LogReads().size(), before + 1);
    EXPECT_EQ(LogReads().back(), (nlohmann::ordered_json{{"game_id", "1027"}}));

    const auto hands = Kids(d, "Hands");
    ASSERT_EQ(hands.size(), 3);
    EXPECT_EQ(Text(hands[0], "TextName"), "해오름");
    EXPECT_EQ(Text(hands[0], "TextMoney"), "52,000");
    EXPECT_EQ(Cards(hands[0], 4), (QStringList{"12", "25", "-", "-"})) << "a two-card hand";
    EXPECT_EQ(Cards(hands[2], 4), (QStringList{"back", "back", "-", "-"})) << "folded on the flop";

    const auto preflop = Kids(d, "Preflop");
    ASSERT_EQ(preflop.size(), 4);
    EXPECT_EQ(Text(preflop[1], "TextBet"), "BB");
    // The mark for "BB" is cyan, matching what ActionColor gives for blinds.
    EXPECT_EQ(Cell(preflop[1], "Image")->property("color").value<QColor>(), QColor(0, 255, 255));
    const auto flop = Kids(d, "Flop");
    ASSERT_EQ(flop.size(), 5) << "the board row, then four bets";
    EXPECT_EQ(Cards(flop[0], 3), (QStringList{"3", "17", "30"}));
    const auto turn = Kids(d, "Turn");
    ASSERT_EQ(turn.size(), 3);
    // The turn's board row has a single card; its other two places must be hidden, not left with
    // old pictures.
    EXPECT_EQ(Cards(turn[0], 3), (QStringList{"44", "-", "-"}));
    const auto result = Kids(d, "Result");
    EXPECT_EQ(Cell(result[0], "Image")->property("color").value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(Cell(result[1], "Image")->property("color").value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(Text(result[1], "TextMoney"), "-3,000");
    d.Screenshot("game_log_hand");

    ASSERT_TRUE(d.Click("RawButton"));
    EXPECT_TRUE(Shown("TextPopup"));
    const QString raw = d.Find("PopupText")->property("text").toString();
    EXPECT_TRUE(raw.contains("<color='#ff0000'>◆</color>A"));
    EXPECT_FALSE(raw.contains('^'));
    d.Screenshot("game_log_raw");
    ASSERT_TRUE(d.Click("TextPopupClose"));
    EXPECT_FALSE(Shown("TextPopup"));
    ASSERT_TRUE(d.Click("ViewClose"));
    EXPECT_FALSE(Shown("View"));
}

// One player's hand record with the user, another player and a folder.
struct HandCase {
    const char* name;
    const char* state;  // section 3
    const char* bets;   // section 6
    // When set, the other player's cards lie face up even though the hand ended without a
    // showdown.
    bool foldOpen;
    // Expected entries for places c1 to c4, in the form Cards returns.
    QStringList user, other;
};

TEST_F(GameLogTest, CardsShowFaceDownForFoldsAndHandsEndedWithoutShowdown) {
    SignUp();
    // The nickname goes into the scripted record so that its first player is the signed-in user,
    // whose cards stay face up in every case.
    const std::string me = MyInfo::Instance().userNick.toStdString();
    const HandCase cases[] = {
        {"showdown", "end^show", "A,call,200^", false, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
        {"no showdown", "end^die", "A,call,200^", false, {"1", "2", "3", "4"}, {"back", "back", "back", "back"}},
        {"no showdown, all shown", "end^die", "A,call,200^", true, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
        {"folded",
         "end^show",
         "A,raise,200^ A , fold ,0^",
         false,
         {"1", "2", "3", "4"},
         {"back", "back", "back", "back"}},
        {"only the user folded", "end^show", "ME,fold,0^", false, {"1", "2", "3", "4"}, {"5", "6", "7", "8"}},
    };
    auto* dlg = Component::FindFirst<GameLogDlg>();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(ClickMenu("MenuGameLog"));
    ASSERT_TRUE(Await([&] { return Kids(d, "GameLogRows").size() == 2; }));
    for (const HandCase& c : cases) {
        // Set before the click, so the hand about to be read is laid out with it.
        dlg->foldOpen = c.foldOpen;
        std::string bets = c.bets;
        // "ME" stands for the nickname, known only at run time: "ME,fold,0^" becomes that name
        // followed by ",fold,0^".
        if (const auto at = bets.find("ME"); at != std::string::npos) bets.replace(at, 2, me);
        // Sections are split by "#" and counted from 0: state is 3, players 4, cards 5, bets 6.
        // Cards pair with players by position, and "0,5,6,7,8" shows as 5 to 8 for A, its leading
        // 0 being no shown card. The spaces in " A , fold ,0^" must not hide that fold.
        standin->ScriptPage("GameIDLog.aspx", "9#t#b#" + std::string(c.state) + "#" + me +
                                                  ",1000^A,2000^#0,1,2,3,4^0,5,6,7,8#" + bets + "#######A,W,0,100,x^#");
        const size_t before = LogReads().size();
        ASSERT_TRUE(ClickIn(d, Kids(d, "GameLogRows")[0], "Button"));
        // Both conditions are needed: two hands may still be standing from the previous case, and
        // the request is counted before its reply is laid out.
        ASSERT_TRUE(Await([&] { return LogReads().size() == before + 1 && Kids(d, "Hands").size() == 2; })) << c.name;
        Settle(50);
        const auto hands = Kids(d, "Hands");
        EXPECT_EQ(Cards(hands[0], 4), c.user) << c.name;
        EXPECT_EQ(Cards(hands[1], 4), c.other) << c.name;
        EXPECT_EQ(Kids(d, "Flop").size(), 0) << "no flop section: no board row";
        ASSERT_TRUE(d.Click("ViewClose"));
    }
    dlg->foldOpen = false;
}

// The order of the tests matters where words mix: "BB raise" and "raise call" are both red, so a
// raise wins over the blind and over the call.
TEST(GameLogColours, TheFirstMatchingActionGivesTheMark) {
    const std::pair<const char*, QColor> cases[] = {
        {"fold", Qt::black},     {"BB raise", Qt::red}, {"call", QColor::fromRgbF(0.5, 0.5, 0.5)},
        {"check", Qt::blue},     {"SB", Qt::cyan},      {"allin", Qt::white},
        {"raise call", Qt::red},
    };
    for (const auto& [action, colour] : cases)
        EXPECT_EQ(GameLogDlg::ActionColor(QString::fromUtf8(action)), colour) << action;
}

TEST(GameLogRawText, SuitsTurnRedSeparatorsBlankAndNothingElseIsMarkup) {
    // The angle brackets of the name are escaped while the added colour tags stay live, so
    // escaping must not touch those tags. Each of "^", "@" and "$" becomes one space, which is why
    // the result ends in a blank after K.
    const QString raw = GameLogDlg::RawText(QStringLiteral("<b>해오름</b>^◆A@♥K$"));
    EXPECT_EQ(raw,
              QStringLiteral("&lt;b&gt;해오름&lt;/b&gt; <color='#ff0000'>◆</color>A <color='#ff0000'>♥</color>K "));
}

}  // namespace
}  // namespace cardroom::test
