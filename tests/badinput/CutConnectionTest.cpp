// The client's own window against the stand-in, with the connection cut by
// the server at each step of signing in and entering a room: each time the
// lost-connection panel shows, and its button leads to a good sign-in and a
// working lobby.
#include "ScriptErrors.h"
#include "StandinProcess.h"
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "engine/Component.h"
#include "engine/ItemPath.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace cardroom {
namespace {

class CutConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(standin.Started()) << standin.Error();
        const std::string profile = R"({"connection": "LocalServer", "testWWWRoot": ")" +
                                    standin.WebRoot().toStdString() + R"(", "localServerURL": "127.0.0.1:)" +
                                    std::to_string(standin.WsPort()) + "\"}";
        RunProfile::Set(*Profile::Parse(profile, nullptr));
        WebSocketClientMgr::FindProfile = [this] {
            ServerProfile p;
            p.connection = ConnectWhere::LocalServer;
            p.localServerURL = QStringLiteral("127.0.0.1:%1").arg(standin.WsPort());
            return p;
        };
        WebSocketClientMgr::Error = false;
        WindowPopupImg::opened = true;
    }
    void TearDown() override {
        const QStringList errors = test::ScriptErrors(d.TakeWarnings());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        RunProfile::Set(Profile::Defaults());
        WebSocketClientMgr::FindProfile = nullptr;
    }

    // Frames in real time, as the window runs them, until `done`: the
    // connect and answer time limits count real seconds here.
    bool Pump(const std::function<bool()>& done, int ms = 15000) {
        return test::Pump(d, done, ms, test::Pace::WallClock);
    }
    size_t Arrived(int id) const { return size_t(test::PacketsOf(standin.Texts(), id).size()); }
    bool InLobby() const {
        return SceneMgr::Instance && SceneMgr::Instance->CurrentScene() == SceneMgr::kLobby &&
               d.Text(QStringLiteral("Money")) == QLatin1String("1,000,000") && !d.Visible(QStringLiteral("Cover"));
    }
    // The login window of the start screen, filled and sent by clicks.
    void TypeLogin() {
        const bool shown =
            Pump([&] { return d.Visible(QStringLiteral("LoginButton")) && !d.Visible(QStringLiteral("Cover")); });
        if (!shown) d.Screenshot("cut_no_login_window");
        ASSERT_TRUE(shown) << "the login window";
        d.Fill(QStringLiteral("IdField"), QStringLiteral("tester"));
        d.Fill(QStringLiteral("PassField"), QStringLiteral("test1234"));
        ASSERT_TRUE(d.Click(QStringLiteral("LoginButton")));
    }
    // The server goes away; the panel's button starts again and signs in.
    void CutAndComeBack() {
        ASSERT_TRUE(standin.Close());
        ASSERT_TRUE(Pump([&] { return d.Visible(QStringLiteral("NetErrorPanel")); })) << "the panel shows";
        // A screen change's fade may still be running; a player waits for it.
        ASSERT_TRUE(Pump([&] { return !d.Visible(QStringLiteral("Cover")); }));
        ASSERT_TRUE(d.Click(QStringLiteral("NetErrorReLogin")));
        TypeLogin();
        ASSERT_TRUE(Pump([&] { return InLobby(); })) << "signed in again";
    }

    standin::StandinProcess standin;
    test::SceneDriver d;
};

TEST_F(CutConnectionTest, EachCutOfSignInAndRoomEntryEndsInAGoodSignInAgain) {
    ASSERT_TRUE(d.Load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml"))));

    // Cut while the login request waits for its answer.
    ASSERT_TRUE(standin.ScriptReply(11, ""));
    TypeLogin();
    ASSERT_TRUE(Pump([&] { return Arrived(11) == 1; }));
    CutAndComeBack();

    // Cut in the lobby, while its first requests are answered.
    d.Screenshot("cut_lobby_before");
    CutAndComeBack();

    // Cut while a room's join waits for its answer; the lobbies before this one are gone first.
    ASSERT_TRUE(Pump([] { return Component::FindAll<WindowHoldem>().size() == 1; }));
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    auto* holdem = Component::FindFirst<WindowHoldem>();
    ASSERT_TRUE(holdem);
    ASSERT_TRUE(Pump([&] { return !holdem->RowOrder().isEmpty() && holdem->RowOrder().first()->isVisible(); }));
    // The first room in the list's order that lets the player in (a full one says so in an alert).
    auto buyinOpen = [] { return Component::FindFirst<WindowBuyin>() && Component::FindFirst<WindowBuyin>()->open; };
    for (QQuickItem* row : holdem->RowOrder()) {
        auto* enter = qobject_cast<QQuickItem*>(FindByPath(row, u"Enter"));
        if (!row->isVisible() || !enter || !holdem->isVisible()) continue;
        ASSERT_TRUE(d.ClickItem(enter));
        ASSERT_TRUE(Pump([&] { return buyinOpen() || (GAlertBox::Instance() && GAlertBox::Instance()->IsOpened()); }));
        if (buyinOpen()) break;
        ASSERT_TRUE(d.Click(QStringLiteral("AlertOk")));
        d.Step(3);
    }
    ASSERT_TRUE(buyinOpen());
    d.Step(3);
    ASSERT_TRUE(standin.ScriptReply(25, ""));
    const size_t joins = Arrived(25);
    ASSERT_TRUE(d.Click(QStringLiteral("BuyinOk")));
    ASSERT_TRUE(Pump([&] { return Arrived(25) > joins; })) << "the join went out";
    CutAndComeBack();

    // The lobby after all that still lists the rooms.
    const size_t lists = Arrived(27);
    ASSERT_TRUE(d.Click(QStringLiteral("PokerTab")));
    ASSERT_TRUE(Pump([&] { return Arrived(27) > lists; }));
    d.Screenshot("cut_lobby_after");
}

}  // namespace
}  // namespace cardroom
