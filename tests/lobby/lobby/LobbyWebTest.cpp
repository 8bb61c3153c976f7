// The lobby's pictures and messages from a real web site: the stand-in on
// loopback.
#include "LobbyFixture.h"
#include "StandinProcess.h"
#include "engine/Random.h"
#include "lobby/lobby/LobbyMain.h"
#include "lobby/lobby/WindowBanner.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "platform/Settings.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/MyInfo.h"
#include "support/RealTime.h"

namespace cardroom {
namespace {

class LobbyWebTest : public test::LobbyTest {
protected:
    static void SetUpTestSuite() { standin = new standin::StandinProcess(); }
    static void TearDownTestSuite() {
        delete standin;
        standin = nullptr;
    }
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(standin->Started()) << standin->Error();
        webRoot = standin->WebRoot();
        Settings::Instance().Remove(PopupKey());
    }
    void TearDown() override {
        // The frozen clock outlives a test body, also one that stops at a failed ASSERT, so it is
        // released here and not in the test that froze it. For a test that never froze it the call
        // changes nothing.
        WallClock::Unfreeze();
        LobbyTest::TearDown();
    }
    static QString PopupKey() { return ProjectInfo::Instance().GetPrefKey("popup"); }
    // The site answers in real time: frames go on while the replies come.
    bool WaitFor(const std::function<bool()>& done) { return test::Pump(d, done, 8000); }

    static standin::StandinProcess* standin;
};
standin::StandinProcess* LobbyWebTest::standin = nullptr;

TEST_F(LobbyWebTest, TheBannersComeFromTheSiteAndSlideBothWays) {
    WindowPopupImg::opened = true;  // not in the way
    ASSERT_TRUE(LoadLobby());
    auto* banner = Component::FindFirst<WindowBanner>();
    ASSERT_TRUE(banner);
    // The banner count and the pictures arrive in separate replies, so both are awaited before
    // anything is compared. The wait on the third buffer picture then makes sure the slides
    // further down have something to show.
    ASSERT_TRUE(WaitFor([&] { return banner->bannerTot == 3 && !Picture(d.Find("BannerBack")).isEmpty(); }));
    ASSERT_TRUE(WaitFor([&] { return !Picture(Under("BannerBuffer", "3")).isEmpty(); }));
    const QUrl first = Picture(d.Find("BannerBack"));
    // Buffer names count from 1, while the dots and `current` count from 0. The first banner is
    // therefore buffer "1" with Dot0, and after one step `current` is 1 with buffer "2" and Dot1.
    EXPECT_EQ(first, Picture(Under("BannerBuffer", "1")));
    EXPECT_TRUE(VisibleUnder("Dot", "Dot2"));
    d.Screenshot("lobby_banner");

    ASSERT_TRUE(d.Click("BannerNext"));
    d.RunFor(0.3);
    EXPECT_TRUE(banner->move);
    // Called directly in mid-slide, 0.3 seconds after the click. If it were taken, `current` would
    // end at 2 and not at the 1 expected below.
    banner->PressNext(1);  // ignored during the slide
    d.RunFor(1);
    EXPECT_FALSE(banner->move);
    EXPECT_EQ(banner->current, 1);
    EXPECT_EQ(Picture(d.Find("BannerBack")), Picture(Under("BannerBuffer", "2")));
    EXPECT_EQ(Under("Dot", "Dot1")->scale(), 1.5);
    EXPECT_EQ(Under("Dot", "Dot0")->scale(), 1.0);

    // From index 1 the first press goes to 0 and the second wraps round to 2, the last of three.
    // Each press gets 1.2 seconds because one made during a slide is dropped.
    ASSERT_TRUE(d.Click("BannerPrev"));
    d.RunFor(1.2);
    ASSERT_TRUE(d.Click("BannerPrev"));
    d.RunFor(1.2);
    EXPECT_EQ(banner->current, 2);  // before the first comes the last
}

TEST_F(LobbyWebTest, ThePopupShowsOnceARunAndItsToggleSilencesItForADay) {
    // Frozen before the lobby loads, so that the time stored by the toggle falls on a known date.
    WallClock::Freeze(QDateTime(QDate(2026, 12, 29), QTime(10, 0)));
    ASSERT_TRUE(LoadLobby());
    ASSERT_TRUE(WaitFor([&] { return d.Visible("PopupPanel"); }));
    EXPECT_FALSE(Picture(d.Find("PopupPicture")).isEmpty());
    d.Screenshot("lobby_popup");
    ASSERT_TRUE(d.Click("PopupSilence"));
    ASSERT_TRUE(d.Click("PopupClose"));
    EXPECT_FALSE(d.Visible("PopupPanel"));
    EXPECT_TRUE(Settings::Instance().Has(PopupKey()));

    const QString stored = Settings::Instance().GetString(PopupKey());
    const QDateTime at = QDateTime::fromString(stored, Qt::ISODate);
    ASSERT_TRUE(at.isValid());
    EXPECT_EQ(at.date(), QDate(2026, 12, 29));
    // The silence lasts 24 hours with the end excluded: after 23 hours 59 minutes it still holds,
    // after exactly 24 hours it is over. Stored text that is no date counts as not silenced.
    EXPECT_TRUE(WindowPopupImg::Silenced(stored, at.addSecs(23 * 3600 + 59 * 60)));
    EXPECT_FALSE(WindowPopupImg::Silenced(stored, at.addSecs(24 * 3600)));
    EXPECT_FALSE(WindowPopupImg::Silenced("not a time", at));

    // A new run the next day after 10:00: the key goes and the popup shows once more.
    WindowPopupImg::opened = false;
    // 25 hours after the stored time is past the 24-hour limit, so Open drops the key and shows
    // the popup. Clearing `opened` stands for the new run, since the flag outlives the window's
    // closing.
    WallClock::Freeze(at.addSecs(25 * 3600));
    auto* popup = Component::FindFirst<WindowPopupImg>();
    popup->Open();
    EXPECT_FALSE(Settings::Instance().Has(PopupKey()));
    ASSERT_TRUE(WaitFor([&] { return d.Visible("PopupPanel"); }));
    // The toggle was left on by the first round, so this click turns it off and closing stores
    // nothing. The last Open is then held back by `opened` alone.
    ASSERT_TRUE(d.Click("PopupSilence"));  // off again
    ASSERT_TRUE(d.Click("PopupClose"));    // without the toggle: nothing stored, no more this run
    EXPECT_FALSE(Settings::Instance().Has(PopupKey()));
    popup->Open();
    d.RunFor(1);
    EXPECT_FALSE(d.Visible("PopupPanel"));
}

TEST_F(LobbyWebTest, UnreadMessagesRaiseTheMarkAndAnAlertThatLeadsToTheMessages) {
    WindowPopupImg::opened = true;
    MyInfo::Instance().userID = "tester2";
    QList<int> opened;
    // The hook records the dialog asked for in place of opening one. It is static and captures the
    // local list by reference, so it has to be cleared before the test returns.
    LobbyMain::dialogOpener = [&](LobbyMain::DialogSelect dlg, GameSlot*) {
        opened << int(dlg);
        return true;
    };
    ASSERT_TRUE(LoadLobby());
    ASSERT_TRUE(WaitFor([&] { return d.Visible("MessageMark"); }));
    EXPECT_EQ(AlertText(), "새로운 메세지가 있습니다.\r\n확인 후 이용해 주시기 바랍니다.");
    d.Screenshot("lobby_new_message");
    ASSERT_TRUE(d.Click("AlertOk"));
    EXPECT_EQ(opened, QList<int>{int(LobbyMain::DialogSelect::MyMessage)});
    LobbyMain::dialogOpener = nullptr;
    // The list of pages served shows that the mark came from a real request to the site and not
    // from state left in memory.
    const auto pages = standin->Pages();
    EXPECT_NE(std::find(pages.begin(), pages.end(), "NoteList.aspx"), pages.end());
}

}  // namespace
}  // namespace cardroom
