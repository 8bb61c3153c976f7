// The lobby under a hostile server: thousands of packets with real numbers
// and broken values reach it over the real socket, and afterwards a lobby
// opened on the same channel still lists the rooms.
#include "ChaosPackets.h"
#include "LobbyFixture.h"
#include "ScriptErrors.h"
#include "StandinProcess.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "shell/log/WWWLocated.h"
#include "shell/net/Channels.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "support/RealTime.h"
// moc reads this file; it cannot read the packet rows.
#ifndef Q_MOC_RUN
#include "protocol/protocol.h"
#endif

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace cardroom {
namespace {

class LobbyChaosTest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ASSERT_TRUE(standin.Started()) << standin.Error();
        Channels::Reset();
        // Scene changes and quits are only recorded, so noise that asks for either cannot pull the
        // lobby away or end the test run.
        Channels::Instance().changeScene = [this](int off, bool fade) { scenes.append({off, fade}); };
        Channels::Instance().quit = [this] { ++quits; };
        // The root is shared by the whole process: it is saved before it is replaced, and TearDown
        // puts it back for the tests that follow.
        savedRoot = WWWLocated::root;
        WWWLocated::root = standin.WebRoot();
        WindowPopupImg::opened = true;
    }
    void TearDown() override {
        WWWLocated::root = savedRoot;
        LobbyTest::TearDown();
    }
    // Waits until `done` holds or the time is up. A `done` that is always false makes it a plain
    // wait.
    bool Pump(const std::function<bool()>& done, int ms = 10000) { return test::Pump(d, done, ms); }
    int ArrivedCount(int id) const { return int(test::PacketsOf(standin.Texts(), id).size()); }
    // Closes whatever alert the noise left open, as a player would.
    void CloseAlerts() {
        // Closing one alert may bring up another, hence the loop; it gives up after 20, or when
        // neither button takes the click.
        for (int i = 0; i < 20 && GAlertBox::Instance() && GAlertBox::Instance()->IsOpened(); ++i) {
            if (!d.Click("AlertOk") && !d.Click("ConfirmCancel")) break;
            d.Step(3);
        }
    }

    std::string LastReceived() const {
        const auto all = standin.Received();
        std::string out;
        // The sizes are unsigned, so the test for more than six keeps the start from wrapping
        // round: 10 texts start at 4, and 4 texts start at 0.
        for (std::size_t i = all.size() > 6 ? all.size() - 6 : 0; i < all.size(); ++i)
            out += all[i].dump().substr(0, 300) + "\n";
        return out;
    }
    std::string StandinLog() const {
        QFile f(standin.LogPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll().right(12000).toStdString() : std::string();
    }

    standin::StandinProcess standin;
    QString savedRoot;
};

TEST_F(LobbyChaosTest, ThousandsOfBrokenPacketsLeaveAClientThatStillListsRooms) {
    // The channel stands outside the Loader, so the lobby can be dropped and built again while the
    // connection and its sign-in stay.
    ASSERT_TRUE(LoadScene(R"(
        WebSocketClientMgr {
            objectName: "Net"
            anchors.fill: parent
            clients: [mainChannel]
            WebSocketClient { id: mainChannel; objectName: "MainChannel"; index: 0; GameSlot {} }
        }
        // The lobby comes and goes as the scene switch makes it do.
        Loader {
            objectName: "LobbyLoader"
            anchors.fill: parent
            active: false
            sourceComponent: Component { LobbyMainPanel { objectName: "Lobby"; anchors.fill: parent } }
        })"));
    d.Step();
    auto* mgr = WebSocketClientMgr::Instance.data();
    ASSERT_TRUE(mgr);
    WebSocketClient* channel = mgr->GetWebClient(0);
    // The routine connects while events are pumped, so nothing may be sent before the wait below
    // has seen the connection.
    channel->StartRoutine(channel->ConnectedToServer(standin.WsUrl()));
    ASSERT_TRUE(Pump([&] { return channel->Connected.load(); }));
    mgr->Send(QString::fromStdString(WriteJSONPackets{}.WRITE_PT_USER_LOGIN_REQ("tester", "", "test1234", 0, "")), 0);
    QObject* loader = d.Find("LobbyLoader");
    loader->setProperty("active", true);
    ASSERT_TRUE(Pump([&] { return d.Text("Money") == "1,000,000"; }));

    test::ChaosPackets chaos(20261229);
    for (int i = 0; i < 3000; ++i) {
        const QString text = chaos.Next();
        // The details are put together only on a failure. With the fixed seed, the index leads
        // back to the same text.
        ASSERT_TRUE(standin.Send(text.toStdString()))
            << "text " << i << " " << text.left(200).toStdString() << "\n"
            << StandinLog() << "\nclients: "
            << (standin.Get("/control/clients") ? standin.Get("/control/clients")->body : "stand-in gone")
            << "\nlast received: " << LastReceived();
        // Between these turns 25 texts pile up, so the client meets them in bursts, not one to a
        // frame.
        if (i % 25 == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            d.Step();
        }
    }
    // Let the last texts arrive and every routine they started run out.
    Pump([] { return false; }, 1500);
    d.RunFor(5.0);
    // Expected, not asserted, so that a failure here still lets the second lobby be tried.
    EXPECT_TRUE(channel->Connected.load()) << "the noise closed nothing";
    const QStringList errors = test::ScriptErrors(d.TakeWarnings());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // The lobby opens again, as after a table, and still lists the rooms.
    CloseAlerts();
    loader->setProperty("active", false);
    d.Step(2);
    // The first lobby is gone once its objects are deleted.
    ASSERT_TRUE(Pump([&] {
        // Objects marked for later deletion are not sure to go while a test pumps events itself,
        // so their deletion is forced. A window left from the first lobby could be the one
        // FindFirst returns below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Component::FindAll<WindowHoldem>().isEmpty();
    }));
    loader->setProperty("active", true);
    d.Step(3);
    ASSERT_TRUE(Pump([&] { return d.Find("Money") != nullptr; }));
    d.RunFor(1.0);
    CloseAlerts();
    const int listsBefore = ArrivedCount(27);
    ASSERT_TRUE(d.Click("PokerTab"));
    ASSERT_TRUE(Pump([&] { return ArrivedCount(27) > listsBefore; })) << "the room list is asked for again";
    auto* holdem = Component::FindFirst<WindowHoldem>();
    ASSERT_TRUE(holdem);
    // Rows may exist but be hidden, so one visible row is required. The result is kept so that the
    // screenshot is taken before the assertion ends the test.
    const bool listed = Pump([&] {
        for (QQuickItem* row : holdem->RowOrder())
            if (row->isVisible()) return true;
        return false;
    });
    if (!listed) d.Screenshot("lobby_after_noise_unlisted");
    ASSERT_TRUE(listed) << "rooms are listed";
    d.Screenshot("lobby_after_noise");
    d.TakeWarnings();
}

}  // namespace
}  // namespace cardroom
