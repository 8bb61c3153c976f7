// The pages read outside the lobby menu's dialogs, each answered once with
// nothing, garbage, an error page, far too many records or records cut short:
// the start screen's pages, sign-up's duplicate check, the lobby's banners,
// popup and message count, the tournament list and its ranking. No crash and
// no script error, and afterwards the same screen works against the good site.
#include "BrokenReplies.h"
#include "ScriptErrors.h"
#include "WindowScene.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/WindowBanner.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "shell/scene/ItemLook.h"
#include "shell/startup/Intro.h"

#include <QCoreApplication>

namespace cardroom {
namespace {

using test::Broken;
using test::BrokenReplies;

// Where a page is read, and so how the test reaches it and proves the screen still works.
enum class Road {
    Start,    // read before connecting; then a login signs in
    SignUp,   // the sign-up form's id check; then the check answers
    Lobby,    // read as the lobby opens; then a lobby after a new sign-in reads it again
    Popup,    // the same with the popup on; the popup then shows
    Tourna,   // read as the tournament tab opens; then the tab lists again
    Ranking,  // a finished tournament's ranking; then the ranking reads again
};

struct Page {
    const char* page;
    Road road;
};

const Page kPages[] = {
    {"GetUserIP.aspx", Road::Start},        {"Version.aspx", Road::Start},
    {"TcpInfo.aspx", Road::Start},          {"Registeruser.aspx", Road::SignUp},
    {"banner/banner.txt", Road::Lobby},     {"banner/banner1.png", Road::Lobby},
    {"NoteList.aspx", Road::Lobby},         {"popup/popup.txt", Road::Popup},
    {"popup/event.jpg", Road::Popup},       {"TournaReadList.aspx", Road::Tourna},
    {"TournaApplyInfo.aspx", Road::Tourna}, {"TournaTabInfo.aspx", Road::Ranking},
};

class BadPagesWindowTest : public test::WindowScene, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    size_t Asked(const std::string& page) const {
        size_t n = 0;
        for (const std::string& p : standin.Pages()) n += p == page;
        return n;
    }
    // Waits for `page` to be asked for more than `before` times.
    bool AskedAgain(const std::string& page, size_t before, int ms = 15000) {
        return Pump([&] { return Asked(page) > before; }, ms);
    }
    // The login window with no alert over it: alerts that the start put up are closed.
    bool ReachLogin() {
        return Pump([&] {
            if (AlertOpen() && !d.Visible(QStringLiteral("Cover"))) CloseAlerts();
            return !AlertOpen() && d.Visible(QStringLiteral("LoginButton")) && !d.Visible(QStringLiteral("Cover"));
        });
    }
    void SignIn() {
        ASSERT_TRUE(ReachLogin()) << "the login window";
        TypeLogin();
        ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in";
    }
    // Lets the broken reply be read and whatever it started run out.
    void AfterTheFault(const std::string& page, size_t before) {
        EXPECT_TRUE(AskedAgain(page, before)) << "the broken reply was read";
        Wait(800);
        const QStringList errors = test::ScriptErrors(d.TakeWarnings());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        CloseAlerts();
    }
    QQuickItem* TournaRow(const QString& seq, const char* name) const {
        QObject* row = FindByName(d.Find(QStringLiteral("WindowTournament")), seq);
        return row ? qobject_cast<QQuickItem*>(FindByName(row, QString::fromLatin1(name))) : nullptr;
    }
    // Opening the tab hides the rows; a good list shows them again, named by their numbers.
    bool TournaListed() const {
        auto* row = qobject_cast<QQuickItem*>(FindByName(d.Find(QStringLiteral("WindowTournament")), u"1207"));
        return row && row->isVisible();
    }
    void OpenTournaments() {
        ASSERT_TRUE(d.Click(QStringLiteral("TournaTab")));
        Wait(600);  // the panel's slide
    }

    void StartRoad(const Page& page, const Broken& broken);
    void SignUpRoad(const Page& page, const Broken& broken);
    void LobbyRoad(const Page& page, const Broken& broken);
    void TournaRoad(const Page& page, const Broken& broken);
    void RankingRoad(const Page& page, const Broken& broken);
};

void BadPagesWindowTest::StartRoad(const Page& page, const Broken& broken) {
    ASSERT_TRUE(standin.ScriptPage(page.page, broken.body, broken.status));
    ASSERT_TRUE(LoadWindow());
    if (std::string_view(page.page) == "Version.aspx") {
        // A version that cannot be read is no maintenance notice: the server
        // cannot be reached, and OK reads the page again from the good site.
        ASSERT_TRUE(Pump([&] { return AlertText() == QString::fromUtf8(Intro::kVersionUnreachable); }))
            << "the notice that the server cannot be reached";
    }
    AfterTheFault(page.page, 0);
    SignIn();
}

void BadPagesWindowTest::SignUpRoad(const Page& page, const Broken& broken) {
    ASSERT_TRUE(LoadWindow());
    ASSERT_TRUE(ReachLogin());
    ASSERT_TRUE(d.Click(QStringLiteral("RegisterButton")));
    ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("RegId")); }));
    Wait(400);
    d.Fill(QStringLiteral("RegId"), QStringLiteral("fresh%1").arg(QCoreApplication::applicationPid() % 100000));
    const size_t before = Asked(page.page);
    ASSERT_TRUE(standin.ScriptPage(page.page, broken.body, broken.status));
    ASSERT_TRUE(d.Click(QStringLiteral("RegIdCheck")));
    AfterTheFault(page.page, before);

    ASSERT_TRUE(d.Click(QStringLiteral("RegIdCheck")));
    ASSERT_TRUE(Pump([&] { return AlertOpen(); })) << "the check answers";
    EXPECT_EQ(AlertText(), QStringLiteral("사용가능한 아이디 입니다."));
    CloseAlerts();
}

void BadPagesWindowTest::LobbyRoad(const Page& page, const Broken& broken) {
    if (page.road == Road::Popup) WindowPopupImg::opened = false;
    ASSERT_TRUE(standin.ScriptPage(page.page, broken.body, broken.status));
    ASSERT_TRUE(LoadWindow());
    SignIn();
    ASSERT_FALSE(HasFatalFailure());
    AfterTheFault(page.page, 0);

    // A new sign-in opens a new lobby, which reads the good page.
    const size_t before = Asked(page.page);
    CutAndComeBack();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(AskedAgain(page.page, before)) << "the page is read again";
    if (page.road == Road::Popup) {
        ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("PopupPanel")); })) << "the popup shows";
    } else if (std::string_view(page.page).starts_with("banner/")) {
        ASSERT_TRUE(Pump([&] {
            for (WindowBanner* banner : Component::FindAll<WindowBanner>())
                if (banner->bannerTot == 3 && banner->backImg && !Picture(banner->backImg).isEmpty()) return true;
            return false;
        })) << "the banners show";
    }
    const size_t lists = Arrived(27);
    CloseAlerts();
    if (d.Visible(QStringLiteral("PopupClose"))) d.Click(QStringLiteral("PopupClose"));
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    EXPECT_TRUE(Pump([&] { return Arrived(27) > lists; })) << "the rooms are listed";
}

void BadPagesWindowTest::TournaRoad(const Page& page, const Broken& broken) {
    ASSERT_TRUE(LoadWindow());
    SignIn();
    ASSERT_FALSE(HasFatalFailure());
    const size_t before = Asked(page.page);
    ASSERT_TRUE(standin.ScriptPage(page.page, broken.body, broken.status));
    OpenTournaments();
    AfterTheFault(page.page, before);

    // Another tab and back: the list reads again and shows.
    const size_t again = Asked(page.page);
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    Wait(600);
    OpenTournaments();
    ASSERT_TRUE(AskedAgain(page.page, again)) << "the list is read again";
    EXPECT_TRUE(Pump([&] { return TournaListed(); })) << "tournament 1207 is listed";
}

void BadPagesWindowTest::RankingRoad(const Page& page, const Broken& broken) {
    ASSERT_TRUE(LoadWindow());
    SignIn();
    ASSERT_FALSE(HasFatalFailure());
    OpenTournaments();
    // 1206 is finished: selecting it reads its ranking.
    auto select = [&] { return TournaRow(QStringLiteral("1206"), "Select"); };
    ASSERT_TRUE(Pump([&] { return select() && select()->isVisible(); })) << "tournament 1206 is listed";
    const size_t before = Asked(page.page);
    ASSERT_TRUE(standin.ScriptPage(page.page, broken.body, broken.status));
    ASSERT_TRUE(d.ClickItem(select(), QStringLiteral("1206 Select")));
    AfterTheFault(page.page, before);

    const size_t again = Asked(page.page);
    ASSERT_TRUE(d.ClickItem(select(), QStringLiteral("1206 Select")));
    EXPECT_TRUE(AskedAgain(page.page, again)) << "the ranking is read again";
}

TEST_P(BadPagesWindowTest, ABrokenPageLeavesAScreenThatWorksWithTheGoodSite) {
    const Page& page = kPages[std::get<0>(GetParam())];
    const Broken& broken = BrokenReplies()[static_cast<std::size_t>(std::get<1>(GetParam()))];
    SCOPED_TRACE(std::string(page.page) + " / " + broken.name);
    switch (page.road) {
        case Road::Start:
            StartRoad(page, broken);
            break;
        case Road::SignUp:
            SignUpRoad(page, broken);
            break;
        case Road::Lobby:
        case Road::Popup:
            LobbyRoad(page, broken);
            break;
        case Road::Tourna:
            TournaRoad(page, broken);
            break;
        case Road::Ranking:
            RankingRoad(page, broken);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageEveryFault, BadPagesWindowTest,
                         ::testing::Combine(::testing::Range(0, int(std::size(kPages))),
                                            ::testing::Range(0, int(BrokenReplies().size()))));

}  // namespace
}  // namespace cardroom
