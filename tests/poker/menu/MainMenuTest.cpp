/*
 * Runs the table's menu strip against server packets and clicks, with marker seats, a fake
 * add-chips window and a fake overlay standing around it. SetUp prepares the shared GameSlot, Open
 * loads a scene and calls Create, and Receive then feeds JSON to the menu as the network would.
 * Results are read from captions, seat marks, sent packets and the two callback counters. Table
 * state that Create uses, such as the seat count or the tournament flag, has to be set before
 * Open. Protocol 214 travels both ways: as my reservation going out and as a seat's exit mark
 * coming in.
 */
#include "PokerFixture.h"
#include "platform/Settings.h"
#include "poker/menu/MainMenu.h"
#include "shell/packs/AudioSource.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/CheckButton.h"
#include "support/SceneDriver.h"

namespace cardroom {
namespace {

// The menu strip over six seats, two sound sources and an add-chips window.
constexpr const char* kScene = R"(
    import QtQuick
    import Cardroom.Shell
    import Cardroom.Poker
    import Cardroom.PokerTest
    Item {
        AudioSource { objectName: "TableSound"; volume: 1 }
        AudioSource { objectName: "DealerSound"; volume: 1 }
        FakeAddChips { id: addChips; objectName: "AddChips" }
        Row {
            y: 200
            Repeater {
                model: 6
                MarkSeat {
                    width: 100; height: 100
                    Rectangle { objectName: "Away"; visible: false; width: 20; height: 20 }
                    Rectangle { objectName: "ExitMark"; visible: false; width: 20; height: 20 }
                }
            }
        }
        MainMenuPanel { width: parent.width; addChipRoot: addChips }
    })";

class MainMenuTest : public test::PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        MyInfo::Instance().roomName = "초보방";
        // Without the stored key a test starts from the default, which is sound on; a value left
        // by an earlier test would change what the first click does.
        Settings::Instance().Remove("env_sound");
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = 6;
        s.Init();
        // Assigned after GameReset and Init so that neither can overwrite them. Server seat 2 is
        // my seat in the tests that don't choose another, and a small blind of 1000 gives the
        // caption 1,000/2,000.
        s.slot = 2;
        s.sBlind = 1000;
    }
    // Returns null when the scene fails to load, hence the ASSERT_TRUE after the calls. The
    // callbacks are in place before Create, so even a call made during Create would be counted.
    MainMenu* Open(test::SceneDriver& d, TableOverlay* overlay = nullptr, int channel = 0) {
        if (!d.LoadSource(kScene)) return nullptr;
        auto* menu = qobject_cast<MainMenu*>(d.Find("MainMenu"));
        // Looked up anew for each scene, because the pointers from a previous driver die with its
        // scene. Marked indexes this list, so it relies on FindAll returning the seats in screen
        // order.
        seats = Component::FindAll<test::MarkSeat>();
        QList<BasePlayer*> base(seats.begin(), seats.end());
        menu->roomOutCallBack = [this] { ++roomOuts; };
        menu->tournaExitCallBack = [this] { ++tournaExits; };
        // The menu gets just the seats in play: with sitCount 2 it knows the first two of the six,
        // while the fixture can still inspect them all.
        menu->Create(channel, base.mid(0, Slot(channel).sitCount), overlay);
        return menu;
    }
    static void Receive(MainMenu* menu, const QString& json, int channel = 0) { menu->ReadPacketUpdate(json, channel); }
    bool Marked(int position, const char* mark) const { return seats[position]->Child(QString(mark))->isVisible(); }

    QList<test::MarkSeat*> seats;
    int roomOuts = 0;
    int tournaExits = 0;
};

TEST_F(MainMenuTest, CreateDrawsTheCaptionAndFollowsTheStoredSoundSetting) {
    Settings::Instance().SetInt("env_sound", 0);
    test::SceneDriver d;
    MainMenu* menu = Open(d);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(d.Text("MainMenu/RoomInfo/Text"), "초보방 (1,000/2,000)");
    EXPECT_FALSE(d.Visible("Tournamark"));
    EXPECT_TRUE(d.Visible("ButtonAddMoney"));
    auto* table = qobject_cast<AudioSource*>(d.Find("TableSound"));
    auto* dealer = qobject_cast<AudioSource*>(d.Find("DealerSound"));
    // Both sources start at volume 1 in the scene, so a 0 here can only come from Create applying
    // the stored setting.
    EXPECT_EQ(table->volume, 0);
    EXPECT_EQ(dealer->volume, 0);
    EXPECT_EQ(d.Text("ButtonSound"), "소리 꺼짐") << "the toggle shows the stored setting";

    ASSERT_TRUE(d.Click("ButtonSound"));
    EXPECT_EQ(table->volume, 1);
    EXPECT_EQ(dealer->volume, 1);
    EXPECT_EQ(MyInfo::envInfo().sound, 1);
    // The default of -1 makes a missing key fail the check instead of passing for a stored value.
    EXPECT_EQ(Settings::Instance().GetInt("env_sound", -1), 1);
    EXPECT_EQ(d.Text("ButtonSound"), "소리 켜짐");

    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    EXPECT_EQ(qobject_cast<test::FakeAddChips*>(d.Find("AddChips"))->opened, QList<int>{0});
}

TEST_F(MainMenuTest, TheExitToggleReservesAndWithdrawsTheExitAndTheServerSetsItsCaption) {
    test::SceneDriver d;
    MainMenu* menu = Open(d);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(d.Click("ButtonExit"));
    // The click sends the reservation; the caption follows from the server's packet 71, where hold
    // 1 offers to cancel and hold 0 offers to leave.
    Receive(menu, R"({"protocol":71,"hold":1})");
    EXPECT_EQ(d.Text("MainMenu/Right/ButtonExit/Text"), "나가기 취소");
    ASSERT_TRUE(d.Click("ButtonExit"));
    Receive(menu, R"({"protocol":71,"hold":0})");
    EXPECT_EQ(d.Text("MainMenu/Right/ButtonExit/Text"), "나가기");
    EXPECT_EQ(Sent(), (QStringList{R"({"protocol":214,"slot":2,"exit":1})", R"({"protocol":214,"slot":2,"exit":0})"}));

    // A player without a seat sends the seat of the join answer; the betting
    // menu's reservation moves the toggle too.
    sent.clear();
    // With slot at -1 the packet must fall back to preSlot, so 14 goes out and not -1.
    Slot().slot = -1;
    Slot().preSlot = 14;
    // Called directly instead of by a click, so the toggle has to be moved by PressExit itself.
    menu->PressExit(true);
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":14,"exit":1})"});
    EXPECT_TRUE(menu->ExitToggle()->isOn);

    sent.clear();
    Slot().tournaMent = true;
    menu->PressExit(false);
    EXPECT_TRUE(Sent().isEmpty()) << "a tournament table has no exit reservation";
}

TEST_F(MainMenuTest, ExitAndAwayPacketsMarkTheSeatAtItsScreenPosition) {
    // The Go-Stop table: two seats, my server seat 1 drawn at position 0.
    GameSlot& s = Slot();
    // Seats are rotated so that mine comes first: with my server seat 1 at position 0, server seat
    // 0 lands at position 1. Using the server number as an index would mark the wrong player.
    s.sitCount = 2;
    s.slot = 1;
    test::SceneDriver d;
    MainMenu* menu = Open(d);
    ASSERT_TRUE(menu);
    Receive(menu, R"({"protocol":214,"slot":0,"exit":1})");
    EXPECT_TRUE(Marked(1, "ExitMark"));
    EXPECT_FALSE(Marked(0, "ExitMark"));
    Receive(menu, R"({"protocol":634,"slot":1,"on":1})");
    EXPECT_TRUE(Marked(0, "Away"));
    Receive(menu, R"({"protocol":214,"slot":0,"exit":0})");
    Receive(menu, R"({"protocol":634,"slot":1,"on":0})");
    EXPECT_FALSE(Marked(1, "ExitMark"));
    EXPECT_FALSE(Marked(0, "Away"));
}

TEST_F(MainMenuTest, SeatsOutsideTheTableAndForeignOrLatePacketsChangeNothing) {
    test::SceneDriver d;
    MainMenu* menu = Open(d);  // six seats, my server seat 2
    ASSERT_TRUE(menu);
    const QStringList ignored = {
        R"({"protocol":634,"slot":-1,"on":1})",  // no seat
        R"({"protocol":634,"slot":8,"on":1})",   // maps beyond the six seats
        R"({"protocol":214,"slot":8,"exit":1})", R"({"protocol":214,"slot":-3,"exit":1})",
        R"({"protocol":214,"slot":1,"exit":1)",  // cut off
    };
    // The truncated packet names seat 1, a valid seat, so it is the broken JSON alone that must
    // stop it, without an error escaping ReadPacketUpdate.
    for (const QString& p : ignored) Receive(menu, p);
    // The same packet marks position 3 further down when it arrives on channel 0, so the channel
    // is the one reason for ignoring it here.
    Receive(menu, R"({"protocol":634,"slot":2,"on":1})", 1);  // another channel
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(Marked(i, "Away")) << i;
        EXPECT_FALSE(Marked(i, "ExitMark")) << i;
    }

    Receive(menu, R"({"protocol":634,"slot":2,"on":1})");
    EXPECT_TRUE(Marked(3, "Away")) << "my own seat is drawn at the main position";
    // Both packets after the reset would have a visible effect on an open menu: the first would
    // clear the mark at position 3, the second would leave the room.
    menu->GameReset();
    EXPECT_FALSE(menu->IsOpen());
    Receive(menu, R"({"protocol":634,"slot":2,"on":0})");
    Receive(menu, R"({"protocol":215,"slot":-10})");
    EXPECT_TRUE(Marked(3, "Away")) << "a closed menu reads nothing";
    EXPECT_EQ(roomOuts, 0);
}

TEST_F(MainMenuTest, TheServersExitAnswerLeavesTheRoomForMeOrForAllOnly) {
    struct Case {
        int seat;
        bool tournament;
        int leaves;
    };
    // My seat is 2. The answers -10, 10, 2 and 12 (my seat plus 10) leave the room; -20 and
    // another player's 4 do not. The tournament row repeats -10, which shows that the flag alone
    // blocks it.
    const Case cases[] = {
        {-20, false, 0}, {-10, false, 1}, {12, false, 1}, {10, false, 1}, {2, false, 1},  // my own seat
        {4, false, 0},                                                                    // another player's
        {-10, true, 0},  // a tournament table leaves by elimination only
    };
    for (const Case& c : cases) {
        test::SceneDriver d;
        // Must precede Open, which hands the table to Create. The tournament case also passes no
        // overlay, so Create has to cope with null there.
        Slot().tournaMent = c.tournament;
        MainMenu* menu = Open(d);
        ASSERT_TRUE(menu);
        roomOuts = 0;
        Receive(menu, QStringLiteral(R"({"protocol":215,"slot":%1})").arg(c.seat));
        EXPECT_EQ(roomOuts, c.leaves) << "seat " << c.seat << (c.tournament ? " at a tournament" : "");
    }
}

TEST_F(MainMenuTest, AtATournamentTheRankingOpensAndAnEliminationLeavesAfterFourSeconds) {
    GameSlot& s = Slot();
    s.tournaMent = true;
    s.tournaSeq = 7;
    s.reBuyInCounter = 1;
    s.reBuyInEnable = false;
    // Declared before the driver so that it is destroyed after it; the menu in the scene keeps
    // using this overlay.
    test::FakeOverlay overlay;
    test::SceneDriver d;
    MainMenu* menu = Open(d, &overlay);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(d.Visible("RoomInfo"));
    EXPECT_TRUE(d.Visible("Tournamark"));
    EXPECT_FALSE(d.Visible("ButtonAddMoney"));
    EXPECT_EQ(overlay.calls, QStringList{"ranking 7"});

    Receive(menu, R"({"protocol":718,"slot":0,"data":"","holdemtype":0})");
    EXPECT_TRUE(s.reBuyInEnable);
    EXPECT_EQ(overlay.calls.last(), "rebuyin");

    // The third re-buy-in used: the offer is not made again, the player is out.
    s.reBuyInCounter = 3;
    Receive(menu, R"({"protocol":718,"slot":0,"data":"","holdemtype":0})");
    EXPECT_EQ(overlay.calls.last(), "lose");
    EXPECT_EQ(tournaExits, 1);
    // Stops just short of the four seconds. The repeated elimination at 3.9 must not restart the
    // delay, or the exit would come at 7.9 and the check at 4.1 would fail.
    d.RunFor(3.9);
    Receive(menu, R"({"protocol":714,"type":1,"str":"","holdemtype":0})");  // told twice
    EXPECT_EQ(roomOuts, 0);
    d.RunFor(0.2);
    EXPECT_EQ(roomOuts, 1);
    // Long enough for a second delay begun at 3.9 to run out, so a duplicate exit would show up
    // here.
    d.RunFor(5);
    EXPECT_EQ(roomOuts, 1) << "one elimination leaves once";
    EXPECT_EQ(tournaExits, 1);
}

TEST_F(MainMenuTest, ASitAndGoTableHasNoAddChipsAndShowsTheServersStatusLine) {
    Slot().sitAndGo = 1;
    test::SceneDriver d;
    MainMenu* menu = Open(d);
    ASSERT_TRUE(menu);
    EXPECT_EQ(d.Text("MainMenu/RoomInfo/Text"), "S&G");
    EXPECT_FALSE(d.Visible("ButtonAddMoney"));
    Receive(menu, R"({"protocol":714,"type":0,"str":"3/6","holdemtype":0})");
    EXPECT_EQ(d.Text("MainMenu/RoomInfo/Text"), "S&G 3/6");
    Receive(menu, R"({"protocol":718,"slot":-1,"data":"","holdemtype":0})");
    // Waits past the four-second delay, since an exit wrongly scheduled by packet 718 would not
    // show at once.
    d.RunFor(5);
    EXPECT_EQ(roomOuts, 0) << "re-buy-in packets count at tournament tables only";
}

TEST_F(MainMenuTest, AFailureWhileMarkingASeatGoesToTheErrorLogAndTheMenuReadsOn) {
    test::SceneDriver d;
    MainMenu* menu = Open(d);
    ASSERT_TRUE(menu);
    // Position 3 is where server seat 2 is drawn, so the exit packet below hits the failing seat.
    // The away packet then goes to the same seat and must still work.
    seats[3]->failExitMark = true;
    Receive(menu, R"({"protocol":214,"slot":2,"exit":1})");
    EXPECT_EQ(errorLog, QStringList{"seat is gone"});
    Receive(menu, R"({"protocol":634,"slot":2,"on":1})");
    EXPECT_TRUE(Marked(3, "Away"));
}

TEST_F(MainMenuTest, WithSubMenusTheButtonsAreFoundInTheFoldOutPanel) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Shell
        import Cardroom.Poker
        MainMenu {
            id: menu
            objectName: "Menu"
            width: 800; height: 400
            useSubMenus: true
            AudioSource { objectName: "TableSound" }
            Item { objectName: "RoomInfo"; Text { objectName: "Text" } }
            Item { objectName: "Tournamark"; visible: false }
            Button { objectName: "Open"; text: "메뉴"; onClicked: menu.PressOpenSubMenus() }
            Column {
                objectName: "SubMenus"
                y: 60
                visible: false
                Button { objectName: "Close"; text: "닫기"; onClicked: menu.PressCloseSubMenus() }
                Column {
                    objectName: "Right"
                    Button { objectName: "ButtonSound"; CheckButton { buttonTitle: ["끔", "켬"] } }
                    Button { objectName: "ButtonExit"; Text { objectName: "Text" } CheckButton {} }
                    Button { objectName: "ButtonAddMoney" }
                }
            }
        })"));
    auto* menu = qobject_cast<MainMenu*>(d.Root());
    // Create runs while SubMenus is hidden and has to find the buttons inside it all the same. It
    // also gets no seats and no overlay, and this scene has no DealerSound.
    menu->Create(0, {}, nullptr);
    ASSERT_TRUE(d.Click("Open"));
    EXPECT_TRUE(d.Visible("SubMenus"));
    ASSERT_TRUE(d.Click("ButtonSound"));
    EXPECT_EQ(qobject_cast<AudioSource*>(d.Find("TableSound"))->volume, 0);
    // The key was removed in SetUp, so the first click turns the default "on" into a stored 0.
    EXPECT_EQ(Settings::Instance().GetInt("env_sound", -1), 0);
    ASSERT_TRUE(d.Click("ButtonExit"));
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":2,"exit":1})"});
    ASSERT_TRUE(d.Click("Close"));
    EXPECT_FALSE(d.Visible("SubMenus"));
}

}  // namespace
}  // namespace cardroom
