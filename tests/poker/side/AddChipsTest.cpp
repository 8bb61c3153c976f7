/*
 * Checks adding chips at two levels: the arithmetic of limits and amounts as plain functions, then
 * the window that uses it in a loaded scene. In the window, opening sends a request for the
 * player's money, the answer sets the range, and OK sends the chosen amount and marks a request as
 * pending until packet 216 arrives. A pending seat move and a pending request are kept in static
 * flags, so they outlive a scene and the fixture clears them on both sides of a test. Opening must
 * come before the money answer, which is ignored otherwise.
 */
#include "SideScene.h"
#include "poker/menu/MainMenu.h"
#include "poker/side/AddChips.h"
#include "poker/side/AddChipsRules.h"
#include "protocol/WriteJSONPackets.h"

namespace cardroom {
namespace {

// One row of input and expected range. For a refusal both limits are expected to be 0, so no
// earlier or half-computed range leaks out.
struct LimitCase {
    double money, save;
    int minValue, maxValue, sBlind;
    AddChipsRefusal refusal;
    std::int64_t lower, upper;
};

// The room is the maximum less what is already saved, rounded down to a whole blind: 10,000 -
// 3,250 = 6,750, and with a blind of 100 that is 6,700. A cap set by the money is not rounded,
// which is why 3,333 stays as it is. A save equal to the maximum already counts as too much.
TEST(AddChipsRulesTest, LimitsFromTheMoneyAnswer) {
    const LimitCase cases[] = {
        {50'000, 3'250, 2'000, 10'000, 100, AddChipsRefusal::None, 2'000, 6'700},
        // Less room under the maximum than the minimum: from 0.
        {5'000, 9'000, 2'000, 10'000, 100, AddChipsRefusal::None, 0, 1'000},
        // The money caps the upper limit.
        {3'333, 0, 2'000, 10'000, 100, AddChipsRefusal::None, 2'000, 3'333},
        {1'500, 0, 2'000, 10'000, 100, AddChipsRefusal::BelowMinimum, 0, 0},
        {-1, 0, 0, 10'000, 100, AddChipsRefusal::BelowMinimum, 0, 0},
        {50'000, 10'000, 2'000, 10'000, 100, AddChipsRefusal::AboveMaximum, 0, 0},
        // A blind of 0 divides nothing.
        {50'000, 3'250, 2'000, 10'000, 0, AddChipsRefusal::None, 2'000, 6'750},
    };
    for (const LimitCase& c : cases) {
        const AddChipsRange r = AddChipsLimits(c.money, c.save, c.minValue, c.maxValue, c.sBlind);
        EXPECT_EQ(r.refusal, c.refusal) << c.money << " " << c.save;
        EXPECT_EQ(r.lower, c.lower) << c.money << " " << c.save;
        EXPECT_EQ(r.upper, c.upper) << c.money << " " << c.save;
    }
}

// Amounts move in steps of two blinds, so with a blind of 100 the value 4,350 falls to 4,200. The
// upper limit need not lie on a step: 6,700 is kept although 6,699 falls to 6,600. A blind of 0
// leaves the value unrounded.
TEST(AddChipsRulesTest, AmountsAndWheelSteps) {
    const AddChipsRange r{AddChipsRefusal::None, 2'000, 6'700};
    EXPECT_EQ(AddChipsAmount(4'350, r, 100), 4'200);
    EXPECT_EQ(AddChipsAmount(6'699, r, 100), 6'600);
    EXPECT_EQ(AddChipsAmount(6'700, r, 100), 6'700) << "the upper limit is taken exactly";
    EXPECT_EQ(AddChipsAmount(4'350, r, 0), 4'350);
    // A lower limit off the step is not rounded below itself.
    const AddChipsRange odd{AddChipsRefusal::None, 2'100, 6'700};
    EXPECT_EQ(AddChipsAmount(2'100, odd, 100), 2'100);
    EXPECT_EQ(AddChipsAmount(2'250, odd, 100), 2'200);

    // The wheel adds or takes one step, rounds down and then holds the result in the range. From
    // 2,300 down gives 2,100, rounded to 2,000 and lifted back to the lower limit 2,100; from
    // 6,600 up gives 6,800, held at 6,700.
    EXPECT_EQ(AddChipsWheel(2'100, true, odd, 100), 2'200);
    EXPECT_EQ(AddChipsWheel(2'300, false, odd, 100), 2'100) << "down drops toward zero, then the range holds it";
    // A value off the steps loses more than one step on the way down: 4,350 - 200 = 4,150, which
    // rounds to 4,000.
    EXPECT_EQ(AddChipsWheel(4'350, false, r, 100), 4'000);
    EXPECT_EQ(AddChipsWheel(6'600, true, r, 100), 6'700);
    EXPECT_EQ(AddChipsWheel(4'350, true, r, 0), 4'350);
}

// Puts the player at seat 2, in the hand, with the blind and limits of the first row in the limits
// test. With kMoney as the answer the window therefore shows 2,000 to 6,700.
class AddChipsTest : public test::SideSceneTest {
protected:
    void SetUp() override {
        SideSceneTest::SetUp();
        AddChips::enableWork = false;
        AddChips::sitReserved = false;
        GameSlot& s = Slot();
        // The turn test depends on this number: a betting menu for seat 2 is the player's own, one
        // for seat 1 is not.
        s.slot = 2;
        s.ready = true;
        s.sBlind = 100;
        s.minValue = 2'000;
        s.maxValue = 10'000;
    }
    void TearDown() override {
        AddChips::enableWork = false;
        AddChips::sitReserved = false;
        SideSceneTest::TearDown();
    }
    AddChips* Chips(test::SceneDriver& d) { return qobject_cast<AddChips*>(d.Find("AddChips")); }
};

constexpr const char* kAsk = R"({"protocol":18,"user_money":0,"room_index":0,"room_div":0})";
constexpr const char* kMoney = R"({"protocol":50,"userid":"me","money":50000,"save":3250,"free":0})";

TEST_F(AddChipsTest, TheMenuOpensTheWindowWhichSendsTheChosenAmountOnce) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    auto* menu = Component::FindFirst<MainMenu>();
    menu->Create(0, {}, nullptr);
    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    EXPECT_EQ(Sent(), QStringList{kAsk});
    EXPECT_TRUE(d.Visible("AddChipsPanel"));
    Deliver(kMoney);
    d.Step();
    EXPECT_EQ(d.Text("AddChipsMoney"), "50,000");
    EXPECT_EQ(d.Text("AddChipsLower"), "2,000");
    EXPECT_EQ(d.Text("AddChipsUpper"), "6,700");
    EXPECT_EQ(d.Text("AddChipsAmount"), "2,000");

    // A position between the steps is sent whole steps of two blinds lower.
    d.Find("AddChipsSlider")->setProperty("value", 4'350);
    // Setting the slider's value from outside does not count as a move by the player, so the
    // handler is called by hand to turn 4,350 into an amount.
    Chips(d)->PressSlider();
    EXPECT_EQ(d.Text("AddChipsAmount"), "4,200");
    d.Wheel("AddChipsSlider", -1);  // away from the player: up a step
    EXPECT_EQ(d.Text("AddChipsAmount"), "4,400");
    d.Wheel("AddChipsSlider", 1);
    EXPECT_EQ(d.Text("AddChipsAmount"), "4,200");
    d.Screenshot("side_addchips");
    // The maximum button goes to 6,700, which the 200 steps from 4,200 would not land on without
    // the limit. The packet below must carry exactly this figure.
    ASSERT_TRUE(d.Click("AddChipsMax"));
    EXPECT_EQ(d.Text("AddChipsAmount"), "6,700");
    d.Resize({720, 1280});
    d.Step(2);
    d.Screenshot("side_addchips_portrait");
    ASSERT_TRUE(d.Click("AddChipsOk"));
    EXPECT_FALSE(d.Visible("AddChipsPanel"));
    EXPECT_EQ(TakeAlert(d), "머니 추가를 신청했습니다.\n바이인 최대 금액 까지만 추가됩니다.");
    EXPECT_EQ(Sent(), (QStringList{kAsk, R"({"protocol":19,"money":6700})"}));
    EXPECT_TRUE(AddChips::IsIng()) << "a seat refuses a move meanwhile";

    // Until the next hand a second request is refused and nothing goes out.
    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    EXPECT_EQ(TakeAlert(d), "이미 신청했습니다.");
    EXPECT_FALSE(d.Visible("AddChipsPanel"));
    EXPECT_EQ(Sent().size(), 2);

    // Packet 216 starts the next hand and ends the pending request. The third packet is a new
    // money request, as the window does not reuse the earlier answer.
    Deliver(R"({"protocol":216,"code":0})");
    EXPECT_FALSE(AddChips::IsIng());
    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    EXPECT_EQ(Sent().size(), 3);
    EXPECT_TRUE(d.Visible("AddChipsPanel"));
}

// The window covers the betting menu: the player's own turn closes it, with
// nothing sent, and another seat's turn leaves it open.
TEST_F(AddChipsTest, ThePlayersTurnClosesTheWindowOverTheMenu) {
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    auto* menu = Component::FindFirst<MainMenu>();
    menu->Create(0, {}, nullptr);
    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    Deliver(kMoney);
    d.Step();
    ASSERT_TRUE(d.Visible("AddChipsPanel"));
    // Builds the betting menu packet with the project's own writer. The seat is the one value that
    // differs between the two deliveries, so nothing else can explain why the window closes.
    const auto turn = [](int slot) {
        return QString::fromStdString(WriteJSONPackets{}.WRITE_PT_HM_RACEMENU_ACTIVE_RESULT(
            std::int16_t(slot), 0, 0, 1, 0, 200, 400, 300, 5000, 0, 200, 1, 0));
    };
    Deliver(turn(1));
    d.Step();
    EXPECT_TRUE(d.Visible("AddChipsPanel")) << "another seat's turn";
    Deliver(turn(2));
    d.Step();
    // The panel and the window's own open state are checked separately: a hidden panel that still
    // counted as open would be out of step with it.
    EXPECT_FALSE(d.Visible("AddChipsPanel"));
    EXPECT_FALSE(Chips(d)->IsOpen());
    EXPECT_FALSE(AddChips::IsIng()) << "nothing was asked for";
    EXPECT_EQ(Sent(), QStringList{kAsk});
    // After the turn it opens again.
    ASSERT_TRUE(d.Click("ButtonAddMoney"));
    EXPECT_TRUE(d.Visible("AddChipsPanel"));
}

// The first two refusals come before anything is asked, so no packet goes out. The other two need
// the money answer, so one request has been sent by the time the window closes.
TEST_F(AddChipsTest, RefusalsCloseTheWindowWithTheirAlert) {
    struct Case {
        const char* what;
        std::function<void(GameSlot&)> setUp;
        const char* money;  // the answer, or nullptr when nothing is asked
        const char* alert;
    };
    const Case cases[] = {
        {"not in the hand", [](GameSlot& s) { s.ready = false; }, nullptr, "게임 중에만 사용할 수 있습니다."},
        {"seat move", [](GameSlot&) { AddChips::SetReserved(); }, nullptr, "자리이동 중 머니 추가 불가."},
        {"too little money", [](GameSlot&) {}, R"({"protocol":50,"money":1500,"save":0})",
         "보유 머니가 최소 바이인 금액보다 낮습니다."},
        {"at the maximum", [](GameSlot&) {}, R"({"protocol":50,"money":50000,"save":10000})",
         "보유 머니가 최대 바이인 금액보다 높습니다."},
    };
    test::SceneDriver d;
    ASSERT_TRUE(Load(d));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The packets, ready and the seat-move flag are reset for each case because they share one
        // scene: the first case leaves ready off and the second leaves a move reserved.
        sent.clear();
        Slot().ready = true;
        AddChips::sitReserved = false;
        c.setUp(Slot());
        Chips(d)->WindowOpen(0);
        if (c.money) Deliver(c.money);
        d.Step();
        EXPECT_EQ(TakeAlert(d), c.alert);
        EXPECT_FALSE(d.Visible("AddChipsPanel"));
        EXPECT_EQ(Sent().size(), c.money ? 1 : 0);
        EXPECT_FALSE(Chips(d)->IsOpen());
    }
    // A money answer nobody asked for changes nothing.
    Deliver(kMoney);
    EXPECT_FALSE(d.Visible("AddChipsPanel"));
    // The next hand ends a pending seat move too.
    AddChips::SetReserved();
    Deliver(R"({"protocol":216,"code":0})");
    EXPECT_FALSE(AddChips::sitReserved);
}

// Nine- to twelve-digit figures must fit their labels without being cut, in landscape and
// portrait. The edition is set before the scene is loaded, and each combination loads its own
// scene.
TEST_F(AddChipsTest, LargeAmountsFitTheWindowInBothEditions) {
    GameSlot& s = Slot();
    s.sBlind = 5'000'000;
    s.minValue = 100'000'000;
    s.maxValue = 2'000'000'000;
    for (const bool publicEdition : {false, true}) {
        SCOPED_TRACE(publicEdition);
        ProjectInfo::Instance().isPublic = publicEdition;
        for (const QSize size : {QSize(1280, 720), QSize(720, 1280)}) {
            test::SceneDriver d;
            ASSERT_TRUE(Load(d, size));
            Chips(d)->WindowOpen(0);
            Deliver(R"({"protocol":50,"money":987654321000,"save":12345678})");
            Chips(d)->PressMax();
            d.Step(2);
            for (const char* label : {"AddChipsMoney", "AddChipsAmount", "AddChipsLower", "AddChipsUpper"})
                EXPECT_FALSE(d.Find(label)->property("truncated").toBool()) << label;
            // 2,000,000,000 - 12,345,678 leaves 1,987,654,322, and whole blinds of 5,000,000 bring
            // that down to 1,985,000,000.
            EXPECT_EQ(Chips(d)->Amount(), 1'985'000'000);
            d.Screenshot(
                QStringLiteral("side_addchips_large_%1_%2").arg(publicEdition ? "public" : "plain").arg(size.width()));
        }
    }
    ProjectInfo::Instance().isPublic = false;
}

}  // namespace
}  // namespace cardroom
