/*
 * Checks how money amounts and nicks are turned into text, and how table settings, the sound
 * switch and a user's playing-time limits survive in the stored settings. The first two tests call
 * static functions and need no setup. The others share a fixture that removes the stored keys,
 * makes alice the current user on the shared MyInfo object and can freeze the wall clock, so a
 * test sets the time with Now before it asks whether play is allowed.
 */
#include "engine/FrameClock.h"
#include "engine/Random.h"
#include "platform/Settings.h"
#include "shell/state/MyInfo.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

// The Korean amounts count in units of 만, so the digits split into groups of four from the right
// and a group of zeros is left out: 100,050,000 is 1, 0005, 0000 and reads 1조5억.
TEST(MyInfoTest, MoneyInBothEditions) {
    struct Case {
        double money;
        const char* plain;
        const char* korean;
    } cases[] = {
        {0, "0", "0"},
        {1, "1", "1만"},
        {9999, "9,999", "9999만"},
        {10000, "10,000", "1억"},
        {10001, "10,001", "1억1만"},
        {23456, "23,456", "2억3456만"},
        {1e8, "100,000,000", "1조"},
        {1e8 + 50000, "100,050,000", "1조5억"},
        {-500, "-500", "-500만"},
        {-2345678, "-2,345,678", "-234억5678만"},
        {123456789012.0, "123,456,789,012", "1234조5678억9012만"},
        {10203040506070.0, "10,203,040,506,070", "102030조4050억6070만"},  // beyond twelve digits: all into 조
        {2.5, "3", "3만"},                                                 // half away from zero
        {-2.5, "-3", "-3만"},
        {0.4, "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MyInfo::GetMoneyString(c.money, false), QString::fromUtf8(c.plain)) << c.money;
        EXPECT_EQ(MyInfo::GetMoneyString(c.money, true), QString::fromUtf8(c.korean)) << c.money;
    }
}

TEST(MyInfoTest, OutputNickIsThePartBeforeTheFirstUnderscore) {
    EXPECT_EQ(MyInfo::GetOutputNick("kim_01_x"), "kim");
    EXPECT_EQ(MyInfo::GetOutputNick("kim"), "kim");
    EXPECT_EQ(MyInfo::GetOutputNick("_kim"), "");
}

class StoredStateTest : public ::testing::Test {
protected:
    // MyInfo and Settings outlive a single test, so each test starts from a known user, fresh
    // limits and no stored keys. The user id is part of the SelfCare key names and has to be set
    // before limits are loaded or saved.
    void SetUp() override {
        ForgetStored();
        MyInfo::Instance().userID = "alice";
        MyInfo::Instance().selfCare = SelfCare{};
    }
    // The stored keys go again afterwards too: a sound switched off here would
    // silence the screens of the tests after this one.
    static void ForgetStored() {
        auto& s = Settings::Instance();
        for (const char* key :
             {"env", "env_sound", "SelfCare_alice", "SelfCare_bob", "SelfCare_ftime_alice", "SelfCare_ftime_bob"})
            s.Remove(key);
    }
    static QDateTime At(const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss"); }
    void Now(const char* text) { WallClock::Freeze(At(text)); }
    void TearDown() override {
        WallClock::Unfreeze();
        ForgetStored();
    }
};

TEST_F(StoredStateTest, EnvRoundTripsAndIgnoresDamage) {
    EnvInfo env;
    env.tableColor = 1;
    env.cardFrontDeck = 2;
    env.cardBackDeck = 3;
    env.Save();
    EXPECT_EQ(Settings::Instance().GetString("env"), "1^2^3^");
    EnvInfo back;
    back.Open();
    EXPECT_EQ(back.tableColor, 1);
    EXPECT_EQ(back.cardFrontDeck, 2);
    EXPECT_EQ(back.cardBackDeck, 3);

    // The 4 in front is readable, yet it must not be taken over: one bad field rejects the whole
    // text.
    Settings::Instance().SetString("env", "4^x^6^");
    back.Open();
    EXPECT_EQ(back.tableColor, 1);  // a damaged text changes nothing

    // With no stored key the sound is on. After 0 is saved, a fresh object must read the 0 back
    // instead of that default.
    EnvInfo sound;
    sound.SoundOpen();
    EXPECT_EQ(sound.sound, 1);
    sound.sound = 0;
    sound.SoundSave();
    EnvInfo again;
    again.SoundOpen();
    EXPECT_EQ(again.sound, 0);
}

TEST_F(StoredStateTest, DailyWindowAllowsTheLimitThenRefusesUntilADayHasPassed) {
    auto& care = MyInfo::Instance().selfCare;
    care.LoadPrefs();
    EXPECT_EQ(care.day, 2);
    EXPECT_EQ(care.month, 2);
    care.day = 0;  // 6 hours
    Now("2026-03-01 10:00:00");
    care.SetUseDayService();
    EXPECT_TRUE(care.useService);
    EXPECT_EQ(Settings::Instance().GetString("SelfCare_ftime_alice"), "2026-03-01 10:00:00");

    // The window opened at 10:00 gives 6 hours, so 15:59 passes and 16:00 is refused. The next
    // window can open 24 hours after the first start, not at midnight.
    struct Step {
        const char* now;
        bool allowed;
    } steps[] = {
        {"2026-03-01 15:59:00", true},  {"2026-03-01 16:00:00", false},
        {"2026-03-02 09:59:00", false}, {"2026-03-02 10:00:00", true},  // a new window starts here
        {"2026-03-02 15:00:00", true},
    };
    for (const auto& s : steps) {
        Now(s.now);
        care.SetUseDayService();
        EXPECT_EQ(care.useService, s.allowed) << s.now;
    }
    EXPECT_EQ(Settings::Instance().GetString("SelfCare_ftime_alice"), "2026-03-02 10:00:00");
}

TEST_F(StoredStateTest, LimitsAreKeptPerUserAndADamagedStartOpensANewWindow) {
    auto& care = MyInfo::Instance().selfCare;
    care.day = 1;
    care.month = 0;
    care.SavePrefs();
    MyInfo::Instance().userID = "bob";
    // Nothing is stored for bob, so loading has to put the default 2 over alice's 1, which is
    // still in the object.
    care.LoadPrefs();
    EXPECT_EQ(care.day, 2);
    MyInfo::Instance().userID = "alice";
    care.LoadPrefs();
    EXPECT_EQ(care.day, 1);
    EXPECT_EQ(care.month, 0);

    Settings::Instance().SetString("SelfCare_ftime_alice", "not a date");
    Now("2026-03-01 10:00:00");
    care.SetUseDayService();
    EXPECT_TRUE(care.useService);
    EXPECT_EQ(Settings::Instance().GetString("SelfCare_ftime_alice"), "2026-03-01 10:00:00");
}

TEST_F(StoredStateTest, ShopLimitFollowsTheMonthlyStep) {
    auto& care = MyInfo::Instance().selfCare;
    // The amount stays the same, so the step alone turns the answer from refused to permitted.
    MyInfo::Instance().chargeAmount = 550000;
    care.month = 0;
    EXPECT_TRUE(care.NotPermitShop());
    care.month = 1;
    EXPECT_FALSE(care.NotPermitShop());
}

}  // namespace
}  // namespace cardroom
