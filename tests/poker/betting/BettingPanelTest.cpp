/*
 * Plays the betting menu in a loaded QML scene: packets go in as JSON, buttons are pressed with
 * real clicks, and the texts sent back are compared literally. Open() builds the scene for one
 * layout, connects the fake seat to the scene's timer and pre-fold switch and creates the panel;
 * Receive() then offers a hand to it. The small blind of 500 set in SetUp gives the 1,000 step
 * behind most amounts. The seat, the sent texts and the table state belong to the fixture, so they
 * carry over when a test opens several scenes in a row.
 */
#include "PokerFixture.h"
#include "engine/ItemPath.h"
#include "poker/betting/BettingElement.h"
#include "poker/betting/BettingPanel.h"
#include "poker/betting/BettingSeat.h"
#include "poker/betting/LnPreFoldButton.h"
#include "poker/menu/MainMenu.h"
#include "poker/seat/LnAway.h"
#include "poker/timer/BaTimer.h"
#include "protocol/WriteJSONPackets.h"
#include "shell/scene/SceneMgr.h"
#include "shell/scene/ShellHooks.h"
#include "shell/startup/GameSetting.h"
#include "shell/state/MyInfo.h"
#include "shell/widgets/CheckButton.h"
#include "support/SceneDriver.h"

#include <QtQuickTest/quicktest.h>
#include <optional>

namespace cardroom {
namespace {

// The player's seat with its turn ring and pre-fold switch, the menu strip,
// the scene manager and the betting menu of layout `BETTYPE` over the table.
constexpr const char* kScene = R"(
    import QtQuick
    import Cardroom.Shell
    import Cardroom.Poker
    Rectangle {
        color: "#1f6b47"
        SceneMgr {
            objectName: "Scenes"
            anchors.fill: parent
            scenes: [start, lobby, table]
            fadePanel: fade
            Item { id: start }
            Item { id: lobby; objectName: "Lobby" }
            Item { id: table }
        }
        GameSetting { objectName: "Settings"; notUsePreFoldButton: NOPREFOLD }
        MainMenuPanel { width: parent.width }
        Item {
            objectName: "Seat"
            x: parent.width / 2 - 80; y: parent.height * 0.45
            width: 160; height: 160
            BaTimerPanel { ringSize: 120; tTime: 10 }
            LnPreFoldButtonView { y: 130 }
        }
        BettingPanelView { anchors.fill: parent; betType: BETTYPE }
        FadePanel {
            id: fade
            anchors.fill: parent
            Rectangle { objectName: "Cover"; anchors.fill: parent; visible: false }
        }
    })";

// Records what the panel does with the away switch. It reports that the player should leave from
// the third counted hand on, and only while the switch is on.
class FakeAway : public BettingAway {
public:
    void Create(int index_) override { index = index_; }
    void GameReset() override {
        count = 0;
        on = false;
        // Not cleared with the rest, so a test can tell how often the reset was called.
        ++resets;
    }
    void AddCount() override { ++count; }
    bool IsOn() const override { return on; }
    bool IsAwayOut() const override { return count > 2 && on; }
    void OnAway() override { on = true; }
    // Stays -1 until Create() is called, which tells channel 0 from no call at all.
    int index = -1;
    int count = 0;
    int resets = 0;
    bool on = false;
};

// Stands in for the seat view and gives the panel whatever the test has put into its fields.
class FakeSeat : public BettingSeat {
public:
    QQuickItem* SeatItem() override { return item; }
    BaTimer* GetTimer() const override { return timer; }
    bool GetDie() const override { return die; }
    QString GetCardNum2String() const override { return cards; }
    LnPreFoldButton* GetPreFoldButton() const override { return preFold; }
    BettingAway* GetAwayCtrl() const override { return &away; }
    // The seat outlives the scene drivers of a test; these pointers turn null when a scene's items
    // are deleted instead of dangling until the next Open().
    QPointer<QQuickItem> item;
    QPointer<BaTimer> timer;
    QPointer<LnPreFoldButton> preFold;
    // Mutable because the const GetAwayCtrl() has to return a pointer through which the panel can
    // change the switch.
    mutable FakeAway away;
    bool die = false;
    QString cards;
};

// The values of an offer packet. By default it is addressed to slot 2, the player's own in SetUp,
// and faces a bet: calling costs 1000, checking is not possible, and raising is allowed.
struct Offer {
    std::int16_t slot = 2, check = 0, call = 1;
    double callMoney = 1000, betMoney = 2000, potMoney = 3000, userMoney = 50000, raiseMoney = 0, rcall = 1000;
    std::int16_t raiseInfo = 1;
    QString Text() const {
        return QString::fromStdString(WriteJSONPackets{}.WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(
            slot, 0, check, call, 0, callMoney, betMoney, potMoney, userMoney, raiseMoney, rcall, raiseInfo, 0));
    }
};

// The answer expected from slot 2. The action codes used in these tests are 0 for a check, 4 for a
// raise, 6 for a call and 7 for a fold.
QString Done(int attrib, double bet, double call) {
    return QStringLiteral(R"({"protocol":601,"slot":2,"race_attrib":%1,"allin":0,"bet_money":%2,"call_money":%3})")
        .arg(attrib)
        .arg(bet, 0, 'f', 0)
        .arg(call, 0, 'f', 0);
}

class BettingPanelTest : public test::PokerTest {
protected:
    void SetUp() override {
        PokerTest::SetUp();
        ProjectInfo::Instance().connectWhere = ConnectWhere::GameServer;
        GameSlot& s = Slot();
        s.GameReset();
        s.sitCount = 6;
        s.Init();
        // Must match the slot in Offer and Done(), since offers to another slot are ignored.
        s.slot = 2;
        // Twice this is the smallest bet, 1,000, unless the offer names a higher one.
        s.sBlind = 500;
        s.ready = true;
        s.holdemType = HoldemType::Normal;
    }
    void TearDown() override {
        ProjectInfo::Instance().connectWhere = ConnectWhere::GameServer;
        PokerTest::TearDown();
    }

    // Loads the scene with the given layout and returns its panel, or null when the QML fails to
    // load. The seat's pointers are filled before panel->Create() receives the seat.
    BettingPanel* Open(test::SceneDriver& d, const char* betType = "BettingPanel.Base", bool noPreFold = false,
                       QSize size = {1280, 720}) {
        // A copy of the template, so the placeholders are still there for the next Open().
        QByteArray qml(kScene);
        qml.replace("BETTYPE", betType);
        qml.replace("NOPREFOLD", noPreFold ? "true" : "false");
        if (!d.LoadSource(qml, size)) return nullptr;
        auto* menu = qobject_cast<MainMenu*>(d.Find("MainMenu"));
        menu->Create(0, {}, nullptr);
        seat.item = d.Find("Seat");
        seat.timer = qobject_cast<BaTimer*>(d.Find("Timer"));
        seat.preFold = qobject_cast<LnPreFoldButton*>(d.Find("PreFold"));
        panel = qobject_cast<BettingPanel*>(d.Find("BettingPanel"));
        panel->Create(0, &seat);
        d.Step();
        return panel;
    }
    // Reaches the panel alone; other receivers in the scene, such as the pre-fold switch, need
    // their packets handed to them directly.
    void Receive(const QString& json, int channel = 0) { panel->ReadPacketUpdate(json, channel); }
    // An item of the element in use (or of the menu) by name.
    QQuickItem* Item(const QString& name) const {
        // The element in use comes first, so an item of the same name elsewhere in the panel is
        // not taken for it.
        QObject* o = FindByName(panel->GetBettingElement(), name);
        if (!o) o = FindByName(panel, name);
        return qobject_cast<QQuickItem*>(o);
    }
    // A missing item counts as not shown, so a false result does not prove that the layout has the
    // item.
    bool Shown(const QString& name) const {
        QQuickItem* i = Item(name);
        return i && i->isVisible();
    }
    QString TextOf(const QString& name) const {
        QQuickItem* i = Item(name);
        // A missing item gives a text of its own, which keeps it apart from an empty label.
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    // A real click at the centre of an item of the element in use.
    bool Press(test::SceneDriver& d, const QString& name) {
        QQuickItem* i = Item(name);
        // A click goes to a position, so on a hidden or disabled item it could land on something
        // else; such a press fails the test instead.
        if (!i || !i->isVisible() || !i->isEnabled()) {
            ADD_FAILURE() << qPrintable(name) << " cannot be pressed";
            return false;
        }
        return d.ClickItem(i);
    }

    FakeSeat seat;
    BettingPanel* panel = nullptr;
};

TEST_F(BettingPanelTest, AnOfferOpensTheMenuAndTheRaisePartSendsTheChosenAmount) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    EXPECT_EQ(seat.away.index, 0);
    EXPECT_EQ(seat.away.resets, 1) << "Create resets the away switch";
    // Started by hand so that the check at the end can see the raise stop it.
    seat.timer->StartTimer();
    Offer o;
    o.betMoney = 300;  // below twice the small blind
    Receive(o.Text());
    ASSERT_TRUE(panel->Action());
    EXPECT_EQ(Slot().money, 50000);
    EXPECT_TRUE(Shown("Fold"));
    EXPECT_TRUE(Shown("Call"));
    EXPECT_FALSE(Shown("Check"));
    EXPECT_EQ(TextOf("CallMoney"), "1,000");
    EXPECT_EQ(TextOf("RaiseMoney"), "1,000") << "the smallest bet is twice the small blind";
    EXPECT_FALSE(Shown("RaiseBack"));
    EXPECT_FALSE(Shown("Raise"));

    ASSERT_TRUE(Press(d, "RaiseOpen"));
    EXPECT_TRUE(Shown("RaiseBack"));
    EXPECT_FALSE(Shown("RaiseOpen"));
    ASSERT_TRUE(Press(d, "Pot12"));  // 1000 x floor((1000 + 4000 x 0.5) / 1000)
    EXPECT_EQ(TextOf("BetMoney"), "3,000");
    // From 3,000 up to 4,000 and 5,000, then back to 4,000.
    ASSERT_TRUE(Press(d, "Plus"));
    ASSERT_TRUE(Press(d, "Plus"));
    ASSERT_TRUE(Press(d, "Minus"));
    EXPECT_EQ(panel->Money(), 4000);
    EXPECT_EQ(TextOf("Raise"), "레이즈 확인");
    d.Screenshot("betting_base_open_1280x720");
    ASSERT_TRUE(Press(d, "Raise"));

    // The call amount travels along with the raise: bet 4000, call 1000.
    EXPECT_EQ(Sent(), QStringList{Done(4, 4000, 1000)});
    EXPECT_FALSE(panel->Action());
    EXPECT_FALSE(panel->GetBettingElement()->isVisible());
    EXPECT_FALSE(seat.timer->IsRunning()) << "acting stops the seat's ring";
    EXPECT_EQ(player.played.count("bet_click.wav"), 2) << "raise-open and raise click";
    EXPECT_GE(player.played.count("chip_tick.wav"), 1);
}

TEST_F(BettingPanelTest, EachLayoutsButtonsSendTheirExactAction) {
    struct Case {
        const char* layout;
        const char* button;
        bool check;
        QString sent;
    };
    // In the Point layout RaiseOpen sends the raise at once, whereas Base opens a second part
    // first. The untouched raise is 2000, the offer's bet, because that is above the 1,000
    // minimum.
    const Case cases[] = {
        {"BettingPanel.Base", "Fold", false, Done(7, 0, 0)},
        {"BettingPanel.Base", "Call", false, Done(6, 0, 1000)},
        {"BettingPanel.Base", "Check", true, Done(0, 0, 0)},
        {"BettingPanel.Point", "RaiseOpen", false, Done(4, 2000, 1000)},
        {"BettingPanel.Point", "Call", false, Done(6, 0, 1000)},
        {"BettingPanel.High1", "Fold", false, Done(7, 0, 0)},
        {"BettingPanel.High1", "Check", true, Done(0, 0, 0)},
        {"BettingPanel.High1", "Raise", false, Done(4, 2000, 1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.button);
        // The list belongs to the fixture, so the previous case's answer would otherwise still be
        // in it.
        sent.clear();
        test::SceneDriver d;
        ASSERT_TRUE(Open(d, c.layout));
        Offer o;
        o.check = c.check ? 1 : 0;
        // Check and call exclude each other here, so the offer allows the button the case presses.
        o.call = c.check ? 0 : 1;
        Receive(o.Text());
        ASSERT_TRUE(Press(d, c.button));
        EXPECT_EQ(Sent(), QStringList{c.sent});
        EXPECT_FALSE(panel->Action());
    }
}

TEST_F(BettingPanelTest, OffersForOthersOrAFoldedSeatAreIgnoredAndTheServerClosesTheMenu) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    Offer other;
    other.slot = 3;
    Receive(other.Text());
    Receive(Offer{}.Text(), 1);                              // another channel
    Receive(R"({"protocol":600,"slot":2,"call_enable":1)");  // cut off
    EXPECT_FALSE(panel->Action());
    seat.die = true;
    Receive(Offer{}.Text());
    EXPECT_FALSE(panel->Action());
    seat.die = false;

    // Packets that end the player's turn from outside: another seat's action, new cards on the
    // table, another seat's accepted fold and a new hand.
    const QStringList closers = {
        R"({"protocol":601,"slot":4,"race_attrib":6,"allin":0,"bet_money":1000,"call_money":0})",
        R"({"protocol":609,"round":1,"cardnum1":3,"cardnum2":4,"cardnum3":5})",
        R"({"protocol":222,"slot":5,"result":1})",
        R"({"protocol":216,"code":0})",
    };
    for (const QString& p : closers) {
        // The packet before closed the menu, so it is opened afresh for each one.
        Receive(Offer{}.Text());
        ASSERT_TRUE(panel->Action());
        Receive(p);
        EXPECT_FALSE(panel->Action()) << qPrintable(p);
        EXPECT_FALSE(panel->GetBettingElement()->isVisible()) << qPrintable(p);
    }
    Receive(Offer{}.Text());
    Receive(R"({"protocol":222,"slot":5,"result":0})");
    EXPECT_TRUE(panel->Action()) << "a refused fold closes nothing";
    // None of the closings above may answer for the player.
    EXPECT_TRUE(Sent().isEmpty());

    // Amounts the wire spells as not-a-number bet nothing of themselves.
    Receive(R"({"protocol":600,"slot":2,"call_enable":1,"call_money":"NaN","bet_money":"INFINITY",)"
            R"("user_money":5000,"raise_money":"NEGINFINITY","raise_info":1})");
    // The largest bet is the plain 5,000 of user_money, and the unusable raise amount adds nothing
    // to it.
    EXPECT_EQ(panel->MaxMoney(), 5000);
    // With no usable bet in the offer, the minimum of twice the small blind remains.
    EXPECT_EQ(panel->Money(), 1000);
    EXPECT_EQ(TextOf("CallMoney"), "0");
}

TEST_F(BettingPanelTest, ThePreFoldSwitchChecksWhenFreeAndFoldsOtherwiseThenTurnsOff) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    panel->SetPreFold(true);
    ASSERT_TRUE(d.Visible("PreFoldToggle"));
    ASSERT_TRUE(d.Click("PreFoldToggle"));
    EXPECT_TRUE(seat.preFold->foldToggle);

    Offer free;
    // Checking costs nothing here, so the switch must check rather than fold.
    free.check = 1;
    free.call = 0;
    free.callMoney = 0;
    Receive(free.Text());
    EXPECT_FALSE(panel->Action()) << "played for the player";
    EXPECT_FALSE(seat.preFold->IsChecked());
    EXPECT_FALSE(seat.preFold->foldToggle);

    // The switch went off when it acted, so it needs another click for the next offer.
    ASSERT_TRUE(d.Click("PreFoldToggle"));
    Receive(Offer{}.Text());
    EXPECT_EQ(Sent(), (QStringList{Done(0, 0, 0), Done(7, 0, 0)}));
    EXPECT_FALSE(seat.preFold->IsChecked());

    // The switch shows only while the player is in the hand; a new hand hides it.
    Slot().ready = false;
    panel->SetPreFold(true);
    EXPECT_FALSE(d.Visible("PreFoldToggle"));
    Slot().ready = true;
    panel->SetPreFold(true);
    ASSERT_TRUE(d.Click("PreFoldToggle"));
    // Handed straight to the switch, because Receive() would give the packet to the panel only.
    seat.preFold->ReadPacketUpdate(R"({"protocol":216,"code":0})", 0);
    EXPECT_FALSE(d.Visible("PreFoldToggle"));
    EXPECT_FALSE(seat.preFold->IsChecked());
}

TEST_F(BettingPanelTest, WithTheFeatureOffThePreFoldSwitchNeverShows) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d, "BettingPanel.Base", true));
    panel->SetPreFold(true);
    EXPECT_FALSE(d.Visible("PreFoldToggle"));
}

TEST_F(BettingPanelTest, AwayFoldsAtOnceCountsCashHandsBeforeTheFlopAndLeavesAfterTheThird) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    auto* scenes = qobject_cast<SceneMgr*>(d.Find("Scenes"));
    // Starts at the table, so that the change to the lobby further down is a real one.
    scenes->SetScene(SceneMgr::kTable);
    seat.away.on = true;
    Slot().cardRound = 1;  // after the flop: folds, counts nothing
    Receive(Offer{}.Text());
    EXPECT_FALSE(panel->Action());
    EXPECT_EQ(seat.away.count, 0);
    Slot().cardRound = 0;
    for (int hand = 1; hand <= 3; ++hand) {
        Receive(Offer{}.Text());
        // The result of the third hand is held back, so the scene can be checked before the packet
        // that makes the player leave.
        if (hand < 3) Receive(R"({"protocol":612,"winslot1":1,"winslot2":-1,"winslot3":-1})");
    }
    EXPECT_EQ(seat.away.count, 3);
    // One fold after the flop and three before it: all four are sent, though only three are
    // counted.
    EXPECT_EQ(Sent(), QStringList(4, Done(7, 0, 0)));
    EXPECT_EQ(scenes->CurrentScene(), SceneMgr::kTable) << "two away hands stay";

    sent.clear();
    // At this result the count is 3 and the switch is on, so the exit request goes out and the
    // lobby follows.
    Receive(R"({"protocol":612,"winslot1":1,"winslot2":-1,"winslot3":-1})");
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":214,"slot":2,"exit":1})"});
    EXPECT_TRUE(d.RunUntil([&] { return scenes->CurrentScene() == SceneMgr::kLobby; }, 3));

    // A tournament counts no away hands.
    seat.away.count = 0;
    // The switch is still on and the round is still before the flop, so the tournament is the one
    // thing that keeps the count at 0.
    Slot().tournaMent = true;
    Receive(Offer{}.Text());
    EXPECT_EQ(seat.away.count, 0);
}

TEST_F(BettingPanelTest, TimeOutsFoldAndTurnAwayOnOrLeaveTheTable) {
    // Lets one offer run out. The ring in the scene is set to 10, and the limit of 12 leaves it
    // room to finish; the menu closing shows that the panel has acted.
    auto timeOut = [&](test::SceneDriver& d) {
        Receive(Offer{}.Text());
        seat.timer->StartTimer();
        EXPECT_TRUE(d.RunUntil([&] { return !panel->Action(); }, 12));
        EXPECT_FALSE(seat.timer->IsDone()) << "the ring is stopped";
    };
    {
        test::SceneDriver d;
        ASSERT_TRUE(Open(d));
        timeOut(d);
        EXPECT_EQ(Slot().timerOutFold, 1);
        EXPECT_FALSE(seat.away.on);
        Receive(Offer{}.Text());
        // The call lies between two time-outs, and the second one still turns away on, so acting
        // does not clear the count.
        ASSERT_TRUE(Press(d, "Call"));  // acting keeps the count
        timeOut(d);
        EXPECT_TRUE(seat.away.on) << "the second time-out turns away on";
        EXPECT_EQ(Slot().timerOutFold, 0);
        EXPECT_EQ(Sent(), (QStringList{Done(7, 0, 0), Done(6, 0, 1000), Done(7, 0, 0)}));
    }
    {
        sent.clear();
        seat.away.on = false;
        test::SceneDriver d;
        // With the pre-fold feature off, time-outs lead to the exit request instead of the away
        // switch, and it takes three of them instead of two.
        ASSERT_TRUE(Open(d, "BettingPanel.Base", true));
        timeOut(d);
        timeOut(d);
        EXPECT_EQ(Slot().timerOutFold, 2);
        timeOut(d);
        EXPECT_EQ(Slot().timerOutFold, 0);
        EXPECT_FALSE(seat.away.on);
        // The folds are in the list as well, so only the last text is compared.
        EXPECT_EQ(Sent().last(), R"({"protocol":214,"slot":2,"exit":1})") << "the third asks the menu to exit";
        EXPECT_TRUE(qobject_cast<MainMenu*>(d.Find("MainMenu"))->ExitToggle()->isOn);
    }
    {
        sent.clear();
        // TearDown sets the game server again, so this does not reach other tests.
        ProjectInfo::Instance().connectWhere = ConnectWhere::TestServer;
        test::SceneDriver d;
        ASSERT_TRUE(Open(d));
        timeOut(d);
        timeOut(d);
        EXPECT_EQ(Slot().timerOutFold, 0) << "the test server counts nothing";
        EXPECT_FALSE(seat.away.on);
        // Both folds are still sent; it is the counting that stops.
        EXPECT_EQ(Sent(), QStringList(2, Done(7, 0, 0)));
    }
}

TEST_F(BettingPanelTest, ATimeOutChecksWhenCheckingIsFreeAndStillCounts) {
    struct Case {
        const char* name;
        std::int16_t checkEnable, callEnable;
        double callMoney;
        QString sent;
    };
    const Case cases[] = {
        {"nothing to call (the big blind before the flop, a checked river)", 1, 0, 0, Done(0, 0, 0)},
        {"check allowed though the offer names a call amount", 1, 0, 500, Done(0, 0, 0)},
        {"a bet to call", 0, 1, 1000, Done(7, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // Without this the second case would be the second time-out in a row, which turns away on
        // and sets the count back to 0.
        Slot().timerOutFold = 0;
        test::SceneDriver d;
        ASSERT_TRUE(Open(d));
        Offer o;
        o.check = c.checkEnable;
        o.call = c.callEnable;
        o.callMoney = c.callMoney;
        Receive(o.Text());
        seat.timer->StartTimer();
        ASSERT_TRUE(d.RunUntil([&] { return !panel->Action(); }, 12));
        EXPECT_EQ(Sent(), QStringList{c.sent});
        EXPECT_EQ(Slot().timerOutFold, 1) << "every time-out counts";
    }
}

TEST_F(BettingPanelTest, TheWheelAndTheBarMoveTheBetInStepsUpToAllIn) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d, "BettingPanel.Point"));
    Offer o;
    o.userMoney = 20000;  // no limit: the largest bet is 20,000
    Receive(o.Text());
    ASSERT_TRUE(panel->Action());
    // The bet starts at 2,000, and three notches of 1,000 make 5,000.
    d.Wheel("Bar", -3);  // three notches away from the player
    EXPECT_EQ(panel->Money(), 5000);
    d.Wheel("Bar", 1);
    EXPECT_EQ(panel->Money(), 4000);
    d.Wheel("Bar", 30);
    EXPECT_EQ(panel->Money(), 2000) << "never below the smallest bet";

    // The bar moves the bet a step for every 8 pixels dragged, up or down,
    // from where it was pressed.
    d.Drag("Bar", QPointF(0, -45));
    EXPECT_EQ(panel->Money(), 2000 + 5 * 1000) << "a short drag is a few steps";
    EXPECT_EQ(TextOf("BetMoney"), MyInfo::GetMoneyString(panel->Money()));
    // The bar's last child holds the chips as its own children, so their number shows how high the
    // pile is.
    const int chipsMiddle = int(Item("Bar")->childItems().last()->childItems().size());
    EXPECT_GT(chipsMiddle, 1);
    // 17 / 8 gives 2 whole steps down, from 7,000 to 5,000.
    d.Drag("Bar", QPointF(0, 17));
    EXPECT_EQ(panel->Money(), 5000);

    // 50 steps would reach 55,000, so the largest bet of 20,000 cuts it off.
    d.Drag("Bar", QPointF(0, -400));  // far up: all-in to the chip
    EXPECT_EQ(panel->Money(), 20000);
    EXPECT_EQ(Item("Bar")->childItems().last()->childItems().size(), 30);
    ASSERT_TRUE(Press(d, "RaiseOpen"));
    EXPECT_EQ(Sent(), QStringList{Done(4, 20000, 1000)});
}

TEST_F(BettingPanelTest, NoControlBetsAboveTheLargestBetEvenBelowTheStep) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    Offer o;
    o.userMoney = 700;  // a short stack: the largest bet is below the 1,000 step
    // The default of 1,000 would exceed the stack of 700, and a call that takes every chip
    // disables raising.
    o.rcall = 0;
    Receive(o.Text());
    EXPECT_EQ(panel->MaxMoney(), 700);
    EXPECT_EQ(panel->Money(), 700) << "the smallest bet is lowered to it";
    ASSERT_TRUE(Press(d, "RaiseOpen"));
    // The buttons act on one open menu in turn, so each starts from the bet the one before left.
    for (const char* b : {"Pot", "Pot23", "Pot12", "Pot13", "Pot14", "Plus", "Minus", "Allin"}) {
        ASSERT_TRUE(Press(d, b));
        EXPECT_LE(panel->Money(), 700) << b;
    }
    d.Wheel("Bar", -5);
    EXPECT_LE(panel->Money(), 700);
    d.Drag("Bar", QPointF(0, -30));
    EXPECT_LE(panel->Money(), 700);
    ASSERT_TRUE(Press(d, "Raise"));
    EXPECT_EQ(Sent(), QStringList{Done(4, 700, 1000)});
}

TEST_F(BettingPanelTest, PotLimitKindsCapTheBetAtThePot) {
    Slot().holdemType = HoldemType::Omaha;
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    Offer o;
    o.callMoney = 200;
    o.betMoney = 400;
    o.potMoney = 1000;
    o.userMoney = 5000;
    // The slot and the panel are both given the new blind, so that they agree before the offer
    // arrives.
    Slot().sBlind = 100;
    panel->UpdateBlind(100);
    Receive(o.Text());
    // Calling 200 makes the pot 1,200, and 200 + 1,200 = 1,400, well below the stack of 5,000.
    // All-in then sends this cap and not the stack.
    EXPECT_EQ(panel->MaxMoney(), 1400);
    ASSERT_TRUE(Press(d, "RaiseOpen"));
    ASSERT_TRUE(Press(d, "Allin"));
    ASSERT_TRUE(Press(d, "Raise"));
    EXPECT_EQ(Sent(), QStringList{Done(4, 1400, 200)});
}

TEST_F(BettingPanelTest, TheHigh1SliderSetsTheBetBetweenTheLimitsAndAllInMovesIt) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d, "BettingPanel.High1"));
    Receive(Offer{}.Text());  // smallest 2,000, largest 50,000
    // Twice the smallest bet: 2 x 2,000.
    ASSERT_TRUE(Press(d, "Bet2"));
    EXPECT_EQ(panel->Money(), 4000);
    ASSERT_TRUE(Press(d, "Allin"));
    EXPECT_EQ(panel->Money(), 50000);
    EXPECT_DOUBLE_EQ(Item("Slider")->property("value").toDouble(), 1.0);
    EXPECT_EQ(panel->Money(), 50000) << "moving the slider from the menu calls nothing";

    QQuickItem* slider = Item("Slider");
    // A point at 5% of the slider's width. The drag below is its distance from the slider's
    // centre.
    const QPointF left = slider->mapToScene(QPointF(slider->width() * 0.05, slider->height() / 2));
    d.Drag("Slider", left - slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2)));
    const double v = slider->property("value").toDouble();
    EXPECT_LT(v, 0.5);
    // 48000 is the range from 2,000 to 50,000. The product is taken in float first, because a
    // double could fall on the other side of a step. A value of 0.05 would give 2,400 + 2,000 =
    // 4,400, cut to 4,000.
    EXPECT_EQ(panel->Money(), 1000 * std::trunc((double(float(48000) * float(v)) + 2000) / 1000));
    EXPECT_EQ(TextOf("RaiseMoney"), MyInfo::GetMoneyString(panel->Money()));
    ASSERT_TRUE(Press(d, "Raise"));
    EXPECT_EQ(Sent(), QStringList{Done(4, panel->Money(), 1000)});
}

TEST_F(BettingPanelTest, ARefusedRaiseCannotBePressedInAnyLayout) {
    for (const char* layout : {"BettingPanel.Base", "BettingPanel.Point", "BettingPanel.High1"}) {
        SCOPED_TRACE(layout);
        test::SceneDriver d;
        ASSERT_TRUE(Open(d, layout));
        Offer o;
        o.raiseInfo = 0;
        Receive(o.Text());
        // High1 raises with a single button; the other two layouts have RaiseOpen in view first.
        const QString raise = QString::fromLatin1(layout).endsWith("High1") ? "Raise" : "RaiseOpen";
        EXPECT_FALSE(Item(raise)->isEnabled());
        Offer rich;
        // More than the 50,000 the player has, so nothing would be left to raise with.
        rich.rcall = 60000;  // calling takes every chip
        Receive(rich.Text());
        EXPECT_FALSE(Item(raise)->isEnabled());
        // An ordinary offer must enable the button again, so neither refusal sticks.
        Receive(Offer{}.Text());
        EXPECT_TRUE(Item(raise)->isEnabled());
    }
}

TEST_F(BettingPanelTest, TheCardOpenButtonShowsThePlayersCardsOnce) {
    test::SceneDriver d;
    ASSERT_TRUE(Open(d));
    // The seat's text is sent exactly as it stands, with its closing comma.
    seat.cards = "12,40,";
    EXPECT_FALSE(d.Visible("CardOpen"));
    panel->CardOpenButton();
    ASSERT_TRUE(d.Click("CardOpen"));
    EXPECT_FALSE(d.Visible("CardOpen"));
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":642,"slot":2,"card":"12,40,"})"});
    // Shown a second time and left alone, so that the new hand's packet is what hides it.
    panel->CardOpenButton();
    Receive(R"({"protocol":216,"code":0})");
    EXPECT_FALSE(d.Visible("CardOpen"));
}

TEST_F(BettingPanelTest, ThePhoneTakesItsOwnElementAndHigh1LiftsTheSeat) {
    // Set before the scene loads, so the panel finds a phone when it picks its element. SetUp and
    // TearDown both reset the hooks.
    ShellHooks::Instance().isMobile = [] { return true; };
    test::SceneDriver d;
    ASSERT_TRUE(Open(d, "BettingPanel.High1"));
    ASSERT_EQ(panel->bettingElements.size(), 2);
    EXPECT_EQ(panel->GetBettingElement(), panel->bettingElements[1]);
    const QPointF start = seat.item->position();
    Receive(Offer{}.Text());
    // The seat moves up by 60 while the menu is open and returns to the same spot once the player
    // has acted.
    EXPECT_EQ(seat.item->position(), start - QPointF(0, 60));
    EXPECT_GE(Item("Fold")->height(), 72) << "phone buttons are large";
    ASSERT_TRUE(Press(d, "Fold"));
    EXPECT_EQ(seat.item->position(), start);
}

TEST_F(BettingPanelTest, TheProfileChoosesTheLayoutWhenTheSceneSetsNone) {
    BettingPanel::profileBetType = BettingPanel::BettingType::High1;
    test::SceneDriver d;
    const bool loaded = d.LoadSource(R"(
        import QtQuick
        import Cardroom.Poker
        Item { BettingPanelView { anchors.fill: parent } })");
    // The setting is static, so it is put back before the first ASSERT can leave the test. The
    // panel keeps High1, which shows that it read the profile while loading.
    BettingPanel::profileBetType = BettingPanel::BettingType::Base;
    ASSERT_TRUE(loaded);
    panel = qobject_cast<BettingPanel*>(d.Find("BettingPanel"));
    panel->Create(0, &seat);
    EXPECT_EQ(panel->betType, BettingPanel::BettingType::High1);
    EXPECT_TRUE(Item("Slider"));
    EXPECT_FALSE(Item("Bar"));
}

// A seat whose away switch is the seat view's own.
class SeatView : public FakeSeat {
public:
    // Returns the scene's own switch in place of the recording one, so the clicks and counts in
    // the test are real.
    BettingAway* GetAwayCtrl() const override { return real; }
    QPointer<LnAway> real;
};

// The seat view's away switch and the pre-fold switch as the seat places it.
TEST_F(BettingPanelTest, TheSeatViewsAwayAndPreFoldSwitchesDriveTheMenu) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(R"(
        import QtQuick
        import Cardroom.Ui
        import Cardroom.Poker
        Item {
            Item {
                objectName: "Seat"
                x: 400; y: 300; width: 200; height: 200
                Item {
                    objectName: "Panel"
                    anchors.fill: parent
                    LnAway { objectName: "AwayText"; awayToggle: away; width: 160; height: 20 }
                    Toggle { id: away; objectName: "AwaySwitch"; y: 30; text: "자리비움" }
                    LnPreFoldButtonView { y: 90 }
                }
            }
            BettingPanelView { anchors.fill: parent }
        })"));
    panel = qobject_cast<BettingPanel*>(d.Find("BettingPanel"));
    auto* away = qobject_cast<LnAway*>(d.Find("AwayText"));
    SeatView view;
    view.item = d.Find("Seat");
    view.preFold = qobject_cast<LnPreFoldButton*>(d.Find("PreFold"));
    view.real = away;
    panel->Create(0, &view);
    panel->SetPreFold(true);
    EXPECT_TRUE(d.Visible("PreFoldToggle"));
    panel->SetPreFold(false);

    ASSERT_TRUE(d.Click("AwaySwitch"));
    // Turning the switch on is reported to the server at once; the list is then cleared to leave
    // only the answers to the offers.
    EXPECT_EQ(Sent(), QStringList{R"({"protocol":634,"slot":2,"on":1})"});
    sent.clear();
    // Each offer is folded straight away and counted, so three in a row reach the limit without
    // results in between.
    for (int hand = 0; hand < 3; ++hand) Receive(Offer{}.Text());
    EXPECT_EQ(away->count, 3);
    EXPECT_FALSE(panel->Action());
    Receive(R"({"protocol":612,"winslot1":1,"winslot2":-1,"winslot3":-1})");
    // This scene has neither a menu strip nor a scene manager, so the exit request itself is the
    // proof of leaving.
    EXPECT_EQ(Sent(),
              (QStringList{Done(7, 0, 0), Done(7, 0, 0), Done(7, 0, 0), R"({"protocol":214,"slot":2,"exit":1})"}));
}

// Each layout with large amounts in both orientations, desktop and phone.
TEST_F(BettingPanelTest, Screenshots) {
    const std::pair<const char*, const char*> layouts[] = {
        {"BettingPanel.Base", "base"}, {"BettingPanel.Point", "point"}, {"BettingPanel.High1", "high1"}};
    for (bool phone : {false, true}) {
        // phone is captured by value, because the stored hook lives longer than the loop variable.
        ShellHooks::Instance().isMobile = [phone] { return phone; };
        for (const auto& [layout, name] : layouts) {
            for (QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
                test::SceneDriver d;
                ASSERT_TRUE(Open(d, layout, false, size));
                Offer o;
                // Nine and ten digits, to show whether the longest labels still fit.
                o.callMoney = 123456789;
                o.betMoney = 246913578;
                o.potMoney = 987654321;
                o.userMoney = 1999999999;
                o.rcall = 123456789;
                Slot().sBlind = 5000000;
                panel->UpdateBlind(5000000);
                Receive(o.Text());
                // Base keeps the pot buttons behind RaiseOpen. In Point the same button would send
                // the raise and close the menu before the picture is taken.
                if (Shown("RaiseOpen") && QString::fromLatin1(name) == "base") Press(d, "RaiseOpen");
                // A layout without this button is skipped, since Press() would report a failure
                // for it.
                if (Item("Pot")) Press(d, "Pot");
                panel->SetPreFold(true);
                d.Step(3);
                d.Screenshot(QStringLiteral("betting_%1_%2_%3x%4")
                                 .arg(name, phone ? "phone" : "desktop")
                                 .arg(size.width())
                                 .arg(size.height()));
            }
        }
    }
}

}  // namespace
}  // namespace cardroom
