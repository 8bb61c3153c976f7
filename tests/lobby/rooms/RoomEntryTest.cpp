/*
 * Tests the room lists and the buy-in window without a server: Receive hands the client an answer
 * and Sent lists what it sent under a packet id. A list asks with 27 and is filled by 35; pressing
 * a row sends the check 58, and a good 59 opens the buy-in. Its OK checks again with 58, joins
 * with 25, and the answer 26 leads to a scene change. The Go-Stop list asks for the player's money
 * with 54 before its first check. List and buy-in share the chosen room through `slot0`, which
 * some tests fill by hand to start at the buy-in.
 */
#include "LobbyFixture.h"
#include "engine/ItemPath.h"

#include <QtQuickTest/quicktest.h>
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "lobby/rooms/WindowMatgo.h"
#include "shell/state/MyInfo.h"

namespace cardroom {
namespace {

class RoomEntryTest : public test::LobbyTest {
protected:
    // Both lists and the buy-in stand in one scene because a press in a list ends in the buy-in
    // window. `rowKind` picks the row layout of the poker list; 1 is the one with G points.
    void Load(int rowKind = 0, QSize size = {1280, 720}) {
        ASSERT_TRUE(LoadScene(QStringLiteral(R"(
            WindowHoldemPanel { anchors.fill: parent; anchors.margins: 20; rowKind: %1 }
            WindowMatgoPanel { anchors.fill: parent; anchors.margins: 20 }
            WindowBuyinPanel { anchors.fill: parent; z: 20 })")
                                  .arg(rowKind)
                                  .toUtf8(),
                              size));
        d.Step();
        holdem = Component::FindFirst<WindowHoldem>();
        matgo = Component::FindFirst<WindowMatgo>();
        buyin = Component::FindFirst<WindowBuyin>();
        ASSERT_TRUE(holdem && matgo && buyin);
    }
    // An answer of 80 pieces: `rooms` at their rows, "0" elsewhere.
    static QString Answer(const QMap<int, QString>& rooms) {
        QStringList pieces;
        // The place of a piece is its row, so gaps must be filled: a single room at row 3 gives
        // "0^0^0^record^0" and so on up to 80 pieces.
        for (int r = 0; r < 80; ++r) pieces << rooms.value(r, "0");
        return QStringLiteral(R"({"protocol":35,"page":0,"data":"%1"})").arg(pieces.join('^'));
    }
    // Takes the row item itself, for rows picked in display order; Text below takes the row's
    // index in the answer.
    QString RowText(QQuickItem* row, const char* cell) {
        QObject* o = FindByPath(row, QStringLiteral("Cells/") + cell);
        // The failure is recorded and an empty text returned, so a missing cell does not end the
        // test in a null access.
        EXPECT_TRUE(o) << cell;
        return o ? o->property("text").toString() : QString();
    }
    // A cell of row `r` of list `w`, by its path under the row.
    QQuickItem* Cell(RoomListWindow* w, int r, const QString& path) {
        auto* item = qobject_cast<QQuickItem*>(FindByPath(w->rows.value(r), path));
        EXPECT_TRUE(item) << r << "/" << qPrintable(path);
        return item;
    }
    QString Text(RoomListWindow* w, int r, const QString& path) {
        QQuickItem* item = Cell(w, r, QStringLiteral("Cells/") + path);
        return item ? item->property("text").toString() : QString();
    }
    // Does not scroll, so the row has to be in view already. The button's path differs by list:
    // "Enter" under a poker row, "Cells/Enter" under a Go-Stop row.
    bool ClickRow(RoomListWindow* w, int r, const QString& path = QStringLiteral("Enter")) {
        QQuickItem* item = Cell(w, r, path);
        if (!item || !item->isVisible()) return false;
        return d.ClickItem(item);
    }
    QList<QQuickItem*> Shown(RoomListWindow* w) {
        // RowOrder gives the rows as displayed, hidden ones included; these are left out here.
        QList<QQuickItem*> out;
        for (QQuickItem* r : w->RowOrder())
            if (r->isVisible()) out << r;
        return out;
    }
    void OpenPokerWithRooms() {
        holdem->WindowOpen(0);
        d.RunFor(0.5);
        // The record's values are kind, seats, small blind, minimum and maximum buy-in, ante,
        // players, open flag, speed and title. Rows 3 and 5 tie on the buy-in, row 8 is closed,
        // row 9 has no players and row 10 is cut short.
        Receive(Answer({{3, test::HoldemRecord(0, 9, 50, 1000, 20000, 0, 3, 1, 0, "셋")},
                        {5, test::HoldemRecord(1, 6, 50, 1000, 20000, 100, 5, 1, 1, "다섯 <b>굵게</b>")},
                        {7, test::HoldemRecord(0, 9, 500, 10000, 100000, 0, 2, 1, 2, "큰 방")},
                        {8, test::HoldemRecord(0, 9, 50, 1000, 20000, 0, 4, 0, 2, "닫힌 방")},
                        {9, test::HoldemRecord(8, 6, 25, 500, 5000, 0, 0, 1, 1, "빈 방")},
                        {10, "0,9,50,1000"}}));
    }

    WindowHoldem* holdem = nullptr;
    WindowMatgo* matgo = nullptr;
    WindowBuyin* buyin = nullptr;
};

TEST_F(RoomEntryTest, ThePokerListAsksForItsRoomsAndShowsTheOpenOnesInOrder) {
    Load();
    OpenPokerWithRooms();
    ASSERT_EQ(Sent(27).size(), 1);
    EXPECT_EQ(Sent(27)[0]["gametype"].toInt(), 0);

    // Expected by the numbers: row 7 leads with a minimum of 10000, row 5 with five players comes
    // before row 3 with three at the same 1000, and the empty row 9 is last.
    const auto rows = Shown(holdem);
    QStringList titles;
    for (QQuickItem* r : rows) titles << RowText(r, "Title");
    // The larger buy-in first, then more players; closed, short and empty rooms stay hidden or below.
    EXPECT_EQ(titles, (QStringList{"큰 방", "다섯 <b>굵게</b>", "셋", "빈 방"}));
    EXPECT_EQ(rows[1]->objectName(), "5");
    // Small blind, big blind at twice that, then the ante of 100.
    EXPECT_EQ(RowText(rows[1], "Blind"), "50/100-100");
    EXPECT_EQ(RowText(rows[1], "BuyinCell/Buyin"), "1,000/20,000");
    EXPECT_EQ(RowText(rows[1], "Slot"), "6인 ");
    EXPECT_EQ(RowText(rows[1], "Speed"), "보통");
    EXPECT_EQ(RowText(rows[0], "Speed"), "빠름");
    EXPECT_EQ(RowText(rows[2], "Speed"), "느림");
    int marks = 0;
    QQuickItem* seated = Cell(holdem, 5, "Cells/PlayerCell/Player");
    ASSERT_TRUE(seated);
    // The Repeater that makes the marks is itself a child item, so it is left out of the count.
    for (QQuickItem* m : seated->childItems()) marks += m->isVisible() && !m->inherits("QQuickRepeater");
    EXPECT_EQ(marks, 5);
    d.Screenshot("lobby_poker_rooms");

    // An answer in which no piece is a record empties the list.
    QStringList none(80, "0");
    Receive(QStringLiteral(R"({"protocol":35,"page":0,"data":"%1"})").arg(none.join('^')));
    EXPECT_TRUE(Shown(holdem).isEmpty());
}

TEST_F(RoomEntryTest, ALongListScrollsByWheelAndByDrag) {
    Load();
    holdem->WindowOpen(0);
    d.RunFor(0.5);
    QMap<int, QString> rooms;
    // The same terms throughout; 30 rows are meant to be more than the view can hold.
    for (int r = 0; r < 30; ++r)
        rooms[r] = test::HoldemRecord(0, 9, 50, 1000, 20000, 0, 1, 1, 0, QString("방 %1").arg(r));
    Receive(Answer(rooms));
    auto* view = qobject_cast<QQuickItem*>(FindByPath(holdem, u"HoldemPanel/Rows"));
    ASSERT_TRUE(view);
    d.Wheel("HoldemPanel", 3);
    const double wheeled = view->property("contentY").toDouble();
    EXPECT_GT(wheeled, 0);
    // Dragging up by 200 must take the list further than the wheel left it.
    d.Drag("HoldemPanel", QPointF(0, -200));
    d.RunFor(1);
    EXPECT_GT(view->property("contentY").toDouble(), wheeled);
}

TEST_F(RoomEntryTest, TheGPointRowsShowOccupancy) {
    Load(1);
    holdem->WindowOpen(0);
    Receive(Answer({{0, test::HoldemRecord(0, 6, 50, 1000, 20000, 0, 6, 1, 0, "가득", 30)},
                    {1, test::HoldemRecord(0, 6, 50, 1000, 20000, 0, 2, 1, 0, "둘", 10)},
                    {2, test::HoldemRecord(0, 6, 50, 1000, 20000, 0, 1, 1, 0, "하나", 0)}}));
    // FULL when the players equal the seats, PLAY with two of six, and no word for a single
    // player.
    EXPECT_EQ(Text(holdem, 0, "Slot"), "6/6 FULL");
    EXPECT_EQ(Text(holdem, 1, "Slot"), "2/6 PLAY");
    EXPECT_EQ(Text(holdem, 2, "Slot"), "1/6 ");
    EXPECT_EQ(Text(holdem, 0, "Gpoint"), "30");
    d.Screenshot("lobby_gpoint_rooms");
}

TEST_F(RoomEntryTest, APokerRoomIsEnteredThroughTheCheckTheBuyinAndTheJoin) {
    Load();
    // Enough for the minimum of 1000 in row 5 but not for the 10000 of row 7.
    slot0->money = 3000;
    OpenPokerWithRooms();
    // Drops the list's own request, so that `sent` is empty until a row is pressed.
    ClearSent();

    // Not enough money for the big room: the alert, and nothing is sent.
    d.RunFor(0.5);
    ASSERT_TRUE(ClickRow(holdem, 7));
    EXPECT_EQ(AlertText(), "금액 부족으로 입장할 수 없습니다.");
    EXPECT_TRUE(sent.isEmpty()) << qPrintable(sent.value(0).second);
    ASSERT_TRUE(d.Click("AlertOk"));

    ASSERT_TRUE(ClickRow(holdem, 5));
    ASSERT_EQ(Sent(58).size(), 1);
    // Row 5 is room 205. The same press copies the room's terms into `slot0`, where the buy-in
    // reads them.
    EXPECT_EQ(Sent(58)[0]["roomindex"].toInt(), 205);
    EXPECT_EQ(Sent(58)[0]["userid"].toString(), "tester");
    EXPECT_EQ(slot0->directRoomNum, 205);
    EXPECT_EQ(slot0->sitCount, 6);
    EXPECT_EQ(slot0->enti, 100);
    EXPECT_EQ(slot0->gameSpeed, 1);
    EXPECT_EQ(slot0->holdemType, HoldemType::Omaha);
    EXPECT_EQ(MyInfo::Instance().roomName, "다섯 <b>굵게</b>");
    // Row 9 is affordable at 500, so it is the unanswered first check that holds this press back,
    // not the money.
    ASSERT_TRUE(ClickRow(holdem, 9));  // a second press while the first is handled
    EXPECT_EQ(Sent(58).size(), 1);

    Receive(R"({"protocol":59,"roomindex":205,"result":1,"roomdiv":0})");
    EXPECT_FALSE(holdem->open);
    EXPECT_TRUE(buyin->open);
    EXPECT_FALSE(buyin->press);  // the list's answer is not the window's own
    d.Step(3);
    EXPECT_EQ(d.Text("BuyinKind"), "Omaha");
    EXPECT_EQ(d.Text("BuyinSpeed"), "보통");
    EXPECT_EQ(d.Text("BuyinBlindWord"), "블라인드");
    EXPECT_EQ(d.Text("BuyinBlind"), "50/100");
    EXPECT_EQ(d.Text("BuyinEnti"), "-100");
    EXPECT_EQ(d.Text("BuyinMoney"), "3,000");
    EXPECT_EQ(d.Text("BuyinMinText"), "1,000");
    EXPECT_EQ(d.Text("BuyinMaxText"), "3,000");  // the player's money, below the room's maximum
    // The stake starts at the room's minimum.
    EXPECT_EQ(d.Text("BuyinBet"), "1,000");
    d.Screenshot("lobby_buyin");

    // The stake moves in steps of 100 here, so 1130 becomes 1,100, and one wheel notch takes 3000
    // to 2900.
    d.FindObject("BuyinSlider")->setProperty("value", 1130);
    EXPECT_EQ(d.Text("BuyinBet"), "1,100");
    ASSERT_TRUE(d.Click("BuyinMax"));
    EXPECT_EQ(buyin->enterMoney, 3000);
    d.Wheel("BuyinSlider", 1);  // one notch down
    EXPECT_EQ(buyin->enterMoney, 2900);

    // The list's check must not be counted with the one the OK sends.
    ClearSent();
    ASSERT_TRUE(d.Click("BuyinOk"));
    ASSERT_EQ(Sent(58).size(), 1);
    EXPECT_EQ(Sent(58)[0]["roomindex"].toInt(), 205);
    // OK takes the room number out of the table state as it sends the check. Whatever the answer
    // is, a later OK no longer has a room of its own.
    EXPECT_EQ(slot0->directRoomNum, -1);
    Receive(R"({"protocol":59,"roomindex":205,"result":1,"roomdiv":0})");
    // The join waits for the good answer to the check; before it, no 25 is sent.
    ASSERT_EQ(Sent(25).size(), 1);
    EXPECT_EQ(Sent(25)[0]["roomindex"].toInt(), 205);
    EXPECT_EQ(Sent(25)[0]["enter_money"].toInt(), 2900);
    EXPECT_EQ(Sent(25)[0]["pass"].toString(), "");
    EXPECT_EQ(slot0->enterMoney, 2900);

    Receive(R"({"protocol":26,"slot":3,"roomindex":205,"roomdiv":0,"result":1})");
    // Seat 3 plus 10. `slot` stays at -1 for a poker table.
    EXPECT_EQ(slot0->preSlot, 13);
    EXPECT_EQ(slot0->slot, -1);
    EXPECT_EQ(slot0->money, 2900);
    EXPECT_EQ(slot0->roomNum, 205);
    EXPECT_EQ(scenes, (QList<QPair<int, bool>>{{2, true}}));
}

TEST_F(RoomEntryTest, ARefusedCheckLetsTheNextOkAskForAMatchedRoom) {
    Load();
    slot0->money = 50000;
    // The state a press on row 9 would leave, written by hand so that the test can start at the
    // buy-in.
    slot0->holdemType = HoldemType::ShortDeck;
    slot0->minValue = 500;
    slot0->maxValue = 5000;
    slot0->sBlind = 25;
    slot0->directRoomNum = 209;
    buyin->WindowOpen(0);
    d.Step(2);
    d.Key(Qt::Key_Return);  // Enter takes the stake
    ASSERT_EQ(Sent(58).size(), 1);
    // The refusal shows its alert but leaves the window open, so the player can press OK again.
    Receive(R"({"protocol":59,"roomindex":209,"result":-3,"roomdiv":0})");
    EXPECT_EQ(AlertText(), "입장금액이 부족합니다.");
    ASSERT_TRUE(d.Click("AlertOk"));
    EXPECT_TRUE(buyin->open);

    ClearSent();
    ASSERT_TRUE(d.Click("BuyinOk"));
    // The first OK set `directRoomNum` to -1, so this one asks for a matched room with 23 instead
    // of checking room 209 again. The flag is 8, the number the list uses for ShortDeck.
    ASSERT_EQ(Sent(23).size(), 1);
    EXPECT_EQ(Sent(23)[0]["flag"].toInt(), 8);
    EXPECT_EQ(Sent(23)[0]["oldroom"].toInt(), -1);
    // Result 0 with room -1 means nothing was found, and the client goes to scene 1 instead of the
    // table's scene 2.
    Receive(R"({"protocol":24,"gametype":0,"slot":0,"roomindex":-1,"result":0})");
    EXPECT_EQ(scenes, (QList<QPair<int, bool>>{{1, true}}));
}

TEST_F(RoomEntryTest, AFailedJoinClosesTheWindowAndReloadsTheLobby) {
    Load();
    int cancelled = 0;
    // Counts its calls, so that closing the window twice would show.
    buyin->cancelCallBack = [&] { ++cancelled; };
    slot0->money = 5000;
    slot0->minValue = 1000;
    slot0->maxValue = 5000;
    slot0->directRoomNum = 203;
    buyin->WindowOpen(0);
    buyin->PressOK();
    Receive(R"({"protocol":59,"roomindex":203,"result":1,"roomdiv":0})");
    // The check passed and the join itself failed: the room can still be lost between the two
    // answers.
    Receive(R"({"protocol":26,"slot":0,"roomindex":203,"roomdiv":0,"result":0})");
    EXPECT_EQ(AlertText(), "방입장에 실패했습니다.");
    EXPECT_FALSE(buyin->open);
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(scenes, (QList<QPair<int, bool>>{{1, true}}));
}

TEST_F(RoomEntryTest, AGoStopRoomAsksForTheMoneyFirstAndSeatsThePlayerAtItsSeat) {
    Load();
    matgo->WindowOpen(0);
    d.RunFor(0.5);
    ASSERT_EQ(Sent(27).size(), 1);
    EXPECT_EQ(Sent(27)[0]["gametype"].toInt(), 4);
    // Stake, minimum and maximum are the third to fifth values. The ninth holds the money of the
    // seated players, joined by an underscore, so row 1 seats 12000 and 34000 and row 79 seats
    // nobody.
    QMap<int, QString> rooms{{0, "0,x,100,1000,100000,x,,1,12000,1"},
                             {1, "0,x,500,5000,100000,x,locked,2,12000_34000,1"},
                             {79, "0,x,5000,50000,1000000,x,,0,,1"}};
    Receive(Answer(rooms));
    // The title is the row's index plus one.
    EXPECT_EQ(Text(matgo, 0, "Title"), "맞고 1");
    EXPECT_EQ(Text(matgo, 79, "Title"), "맞고 80");
    EXPECT_EQ(Text(matgo, 1, "Stake"), "500원");
    EXPECT_EQ(Text(matgo, 1, "Limits"), "<color=#FEF2B6>Min</color> 5,000 <color=#FEF2B6>Max</color> 100,000")
        << "each caption stands apart from its amount";
    EXPECT_EQ(Text(matgo, 1, "SeatedCell/Seated/1/Textm"), "12,000");
    EXPECT_EQ(Text(matgo, 1, "SeatedCell/Seated/2/Textm"), "34,000");
    EXPECT_TRUE(Cell(matgo, 0, "Cells/SeatedCell/Seated/1")->isVisible());
    EXPECT_FALSE(Cell(matgo, 0, "Cells/SeatedCell/Seated/2")->isVisible());
    // Row 79 has a larger stake still, 5000, but no players, and so does not take the first place.
    EXPECT_EQ(Shown(matgo).first()->objectName(), "1");  // the larger stake first
    d.Screenshot("lobby_matgo_rooms");

    // A poker room pressed before leaves its speed and ante in the table state.
    slot0->gameSpeed = 2;
    // Leftovers on purpose: the buy-in must show neither of them for a Go-Stop room.
    slot0->enti = 100;
    ClearSent();
    ASSERT_TRUE(ClickRow(matgo, 1, "Cells/Enter"));  // a room that cannot be entered from the list
    EXPECT_TRUE(sent.isEmpty());
    ASSERT_TRUE(ClickRow(matgo, 0, "Cells/Enter"));
    // The money is asked for first, and the check for the room is not sent yet.
    EXPECT_EQ(SentIds(), QList<int>{54});
    // 20000 covers the minimum of 1000 in row 0, so the check follows this answer.
    Receive(R"({"protocol":50,"userid":"tester","money":20000,"save":0,"free":0})");
    ASSERT_EQ(Sent(58).size(), 1);
    EXPECT_EQ(Sent(58)[0]["roomindex"].toInt(), 200);
    EXPECT_EQ(slot0->holdemType, HoldemType::Matgo);
    EXPECT_EQ(slot0->sBlind, 100);

    Receive(R"({"protocol":59,"roomindex":200,"result":1,"roomdiv":0})");
    // A Go-Stop room is played for a stake a point: no game kind, speed,
    // blinds or ante, and the stake keeps its label beside it.
    d.RunFor(0.3);
    // The positions compared below are right only after the layout has been polished.
    if (QQuickTest::qIsPolishScheduled(d.Window())) QQuickTest::qWaitForPolish(d.Window(), 2000);
    EXPECT_FALSE(d.Visible("BuyinKind"));
    EXPECT_FALSE(d.Visible("BuyinSpeed"));
    EXPECT_EQ(d.Text("BuyinBlindWord"), "점당");
    EXPECT_EQ(d.Text("BuyinBlind"), "100");
    EXPECT_EQ(d.Text("BuyinEnti"), "");
    QQuickItem* word = d.Find("BuyinBlindWord");
    QQuickItem* blind = d.Find("BuyinBlind");
    // Compared in scene coordinates, because the two texts may have different parents.
    EXPECT_GT(blind->mapToScene({0, 0}).x(), word->mapToScene({0, 0}).x() + word->width())
        << "the stake stands in the value column";
    EXPECT_EQ(blind->mapToScene({0, 0}).y(), word->mapToScene({0, 0}).y());
    d.Screenshot("lobby_buyin_gostop");
    buyin->PressOK();
    Receive(R"({"protocol":59,"roomindex":200,"result":1,"roomdiv":0})");
    Receive(R"({"protocol":26,"slot":1,"roomindex":200,"roomdiv":0,"result":1})");
    // The reverse of poker: the seat goes straight into `slot` without the added 10, and `preSlot`
    // is -1.
    EXPECT_EQ(slot0->slot, 1);
    EXPECT_EQ(slot0->preSlot, -1);
}

// The room's speed is the table's turn length index (0 slow, 1 normal,
// 2 fast: the table takes gameTimer[gameSpeed], longest first), so the list
// and the buy-in must name it alike; every kind the list offers is named.
TEST_F(RoomEntryTest, TheListAndTheBuyinNameASpeedAndAKindAlike) {
    Load();
    // Well above the minimum of 1000 in these rooms, so money never stops a press.
    slot0->money = 100000;
    struct Case {
        int kind, speed;
        const char* speedText;
        const char* kindText;
    };
    // The kind is the number sent in the record. Kind and speed change together, so three rounds
    // cover both sets of names.
    const Case cases[] = {
        {0, 0, "느림", "Holdem"},
        {1, 1, "보통", "Omaha"},
        {8, 2, "빠름", "ShortDeck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedText);
        // Opened again in each round, since the good answer to the check closes the list.
        holdem->WindowOpen(0);
        Receive(Answer({{4, test::HoldemRecord(c.kind, 6, 50, 1000, 20000, 0, 2, 1, c.speed, "방")}}));
        EXPECT_EQ(Text(holdem, 4, "Speed"), QString::fromUtf8(c.speedText));
        ASSERT_TRUE(ClickRow(holdem, 4));
        // Row 4 is room 204.
        Receive(R"({"protocol":59,"roomindex":204,"result":1,"roomdiv":0})");
        d.Step(3);
        EXPECT_EQ(d.Text("BuyinSpeed"), QString::fromUtf8(c.speedText));
        EXPECT_EQ(d.Text("BuyinKind"), QString::fromUtf8(c.kindText));
        // Closes the buy-in so that the next round starts from the list alone.
        buyin->PressClose();
    }
}

TEST_F(RoomEntryTest, ListAndBuyinFitAPortraitPhone) {
    Load(0, {390, 844});
    // Set before the list is opened and filled, so the rows are written for portrait.
    ProjectInfo::Instance().orientation = Orientation::Potrait;
    slot0->money = 100000;
    OpenPokerWithRooms();
    // In portrait the ante goes onto a second line, where the landscape row has "50/100-100".
    EXPECT_EQ(Text(holdem, 5, "Blind"), "50/100\n-100");
    d.Screenshot("lobby_poker_rooms_portrait");
    ASSERT_TRUE(ClickRow(holdem, 5));
    Receive(R"({"protocol":59,"roomindex":205,"result":1,"roomdiv":0})");
    d.Step(3);
    d.Screenshot("lobby_buyin_portrait");
    // The other side of the limit: with 100000 in hand the room's maximum of 20000 is what counts.
    EXPECT_EQ(d.Text("BuyinMaxText"), "20,000");
}

}  // namespace
}  // namespace cardroom
