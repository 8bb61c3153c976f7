#include "ShellFixture.h"
#include "app/RunProfile.h"
#include "engine/FrameClock.h"
#include "platform/Loopback.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/packs/ResourcePackManager.h"
#include "shell/scene/FadePanel.h"
#include "shell/scene/SceneMgr.h"
#include "support/RealTime.h"
#include "support/SceneDriver.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QQmlIncubationController>
#include <QSet>
#include <QWebSocketServer>

namespace cardroom {
namespace {

class SceneMgrTest : public test::ShellTest {
protected:
    // The pictures the lobby fills its packs with.
    void MakeLobbyPacks() {
        for (const char* pack : {"Avata", "Flag", "Felt", "Cards1", "Cards2", "Cards3", "Cards4", "CardBack"})
            MakePack(pack, {"a", "b"});
    }
};

constexpr const char* kPlacedRoots = R"(
    import QtQuick
    import Cardroom.Shell
    SceneMgr {
        objectName: "Mgr"
        scenes: [s0, s1, s2]
        root3d: table3d
        fadePanel: fade
        Item { id: s0; objectName: "S0" }
        Item { id: s1; objectName: "S1"; visible: false }
        Item { id: s2; objectName: "S2"; visible: false }
        Item { id: table3d; objectName: "Table3d" }
        FadePanel { id: fade; Rectangle { objectName: "Cover"; width: 10; height: 10; visible: false } }
    })";

TEST_F(SceneMgrTest, PlacedRootsSwitchOnlyOnceTheChangeIsStartedAndAfterTheFade) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(kPlacedRoots));
    auto* mgr = qobject_cast<SceneMgr*>(d.Root());
    ASSERT_EQ(SceneMgr::Instance, mgr);
    EXPECT_FALSE(d.Find("Table3d")->isVisible());

    {
        Routine idle = mgr->ChangeScene(1, true);
        d.RunFor(1.5);
        EXPECT_TRUE(d.Find("S0")->isVisible());
        EXPECT_FALSE(d.Find("Cover")->isVisible());
    }

    mgr->StartRoutine(mgr->ChangeScene(2, true));
    d.RunFor(0.5);
    EXPECT_TRUE(d.Find("Cover")->isVisible());
    EXPECT_NEAR(d.Find("Cover")->opacity(), 0.5, 0.05);
    EXPECT_TRUE(d.Find("S0")->isVisible());
    d.RunFor(0.6);
    EXPECT_FALSE(d.Find("S0")->isVisible());
    EXPECT_TRUE(d.Find("S2")->isVisible());
    EXPECT_TRUE(d.Find("Table3d")->isVisible());
    EXPECT_TRUE(d.Find("Cover")->isVisible()) << "the arriving screen removes the cover";

    mgr->FadeOut();
    d.RunFor(0.5);
    EXPECT_NEAR(d.Find("Cover")->opacity(), 0.5, 0.05);
    d.RunFor(0.6);
    EXPECT_FALSE(d.Find("Cover")->isVisible());

    // Without a fade the switch happens in the frame in which it starts.
    mgr->StartRoutine(mgr->ChangeScene(0, false));
    EXPECT_TRUE(d.Find("S0")->isVisible());
    EXPECT_FALSE(d.Find("S2")->isVisible());
    EXPECT_FALSE(d.Find("Table3d")->isVisible());
    EXPECT_FALSE(d.Find("Cover")->isVisible());
}

// The client's own window (Main.qml) against loopback servers: the start
// screen reads its pages and connects its channel, so no alert or error panel
// comes over the screens. Every page answers "0.5": a version the start can
// read, and no count of new messages for the lobby. The connection is the
// local server's, so the lobby shows its developers' buttons.
class ClientWindow {
public:
    ClientWindow() : game_(QStringLiteral("game"), QWebSocketServer::NonSecureMode) {
        pages_.answer = "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n0.5";
        listening_ = game_.listen(QHostAddress::LocalHost, 0);
        const std::string gameAddress = "ws://127.0.0.1:" + std::to_string(game_.serverPort());
        RunProfile::Set(*Profile::Parse(
            R"({"testWWWRoot": ")" + pages_.Url().toStdString() + R"(", "localServerURL": ")" + gameAddress + R"("})",
            nullptr));
        // The connect sequence reads its address from the profile as main() gives it.
        WebSocketClientMgr::FindProfile = [gameAddress] {
            ServerProfile s;
            s.localServerURL = QString::fromStdString(gameAddress);
            s.connection = ConnectWhere::LocalServer;
            return s;
        };
    }

    // Loads the window and waits for the start screen's login.
    void Open() {
        ASSERT_TRUE(listening_);
        ASSERT_TRUE(d.Load(QUrl("qrc:/Cardroom/App/Main.qml")));
        ASSERT_TRUE(d.RunUntil([&] { return d.Find("StartScreen") != nullptr; }));
        // The pages and the socket answer in real time: the start's connect
        // limit counts real seconds here, so a busy machine cannot outrun it.
        ASSERT_TRUE(test::Pump(
            d, [&] { return d.Visible("IdField") && !d.Visible("Cover"); }, 30000, test::Pace::WallClock))
            << "the start screen read its pages, connected and opened the login";
    }

private:
    test::RawHttpServer pages_{test::RawHttpServer::Mode::Answer};
    QWebSocketServer game_;
    bool listening_ = false;
    struct Restore {
        ~Restore() {
            RunProfile::Set(Profile::Defaults());
            WebSocketClientMgr::FindProfile = nullptr;
        }
    } restore_;

public:
    // Declared last: the window closes before the servers and the profile it uses go.
    test::SceneDriver d;
};

TEST_F(SceneMgrTest, AChangeBegunWhileTheCoverFadesOutKeepsTheCover) {
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(kPlacedRoots));
    auto* mgr = qobject_cast<SceneMgr*>(d.Root());
    // A screen fades the cover out as it starts, and its first step is a
    // change (the direct game's start screen): the change's cover stays.
    mgr->FadeOut();
    d.RunFor(0.2);
    mgr->StartRoutine(mgr->ChangeScene(2, true));
    d.RunFor(1.1);
    EXPECT_TRUE(d.Find("S2")->isVisible());
    EXPECT_TRUE(d.Find("Cover")->isVisible());
    EXPECT_GT(d.Find("Cover")->opacity(), 0.9);
}

TEST_F(SceneMgrTest, TheClientsScreensChangeThroughRealClicksBehindTheCover) {
    MakeLobbyPacks();
    ClientWindow client;
    ASSERT_NO_FATAL_FAILURE(client.Open());
    test::SceneDriver& d = client.d;
    EXPECT_FALSE(d.Visible("AlertBox/Panel"));
    d.Screenshot("screen_start");

    // Only a login leads to the lobby; here the scene manager is asked directly.
    SceneMgr::Instance->StartRoutine(SceneMgr::Instance->ChangeScene(SceneMgr::kLobby, true));
    d.RunFor(0.5);
    EXPECT_TRUE(d.Visible("Cover"));
    EXPECT_TRUE(d.Find("StartScreen"));
    ASSERT_TRUE(d.RunUntil([&] { return d.Find("LobbyScreen") != nullptr; }, 1));
    EXPECT_FALSE(d.Find("StartScreen")) << "the leaving screen is unloaded";
    d.RunFor(1.1);
    EXPECT_FALSE(d.Visible("Cover"));
    d.Screenshot("screen_lobby");

    // The lobby offers the resolution chooser.
    ASSERT_TRUE(d.Click("ResolutionButton"));
    QQuickItem* chooser = d.Find("WindowResolution");
    ASSERT_TRUE(chooser);
    auto* panel = chooser->findChild<QQuickItem*>("Panel");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_FALSE(d.Text("Level").isEmpty());
    d.Screenshot("screen_lobby_resolution");
    ASSERT_TRUE(d.Click("Close"));
    EXPECT_FALSE(panel->isVisible());

    // The lobby reaches the table through room entry, which needs a server.
    SceneMgr::Instance->StartRoutine(SceneMgr::Instance->ChangeScene(SceneMgr::kTable, true));
    ASSERT_TRUE(d.RunUntil([&] { return d.Find("TableScreen") != nullptr; }, 2));
    d.RunFor(1.1);
    EXPECT_EQ(SceneMgr::Instance->CurrentScene(), SceneMgr::kTable);
    // This test's asset folder holds only the shell's packs: the table's own pictures and texts are missing.
    for (const QString& w : d.TakeWarnings())
        EXPECT_TRUE(w.contains("Cannot open") || w.contains("Pack folder missing") || w.contains("Avatar list missing"))
            << w.toStdString();
    // Leaving the room is the dealer's; without a server it is asked directly.
    QObject* dealer = d.FindObject("Dealer");
    ASSERT_TRUE(dealer);
    ASSERT_TRUE(QMetaObject::invokeMethod(dealer, "RoomOut"));
    EXPECT_TRUE(d.RunUntil([&] { return d.Find("LobbyScreen") != nullptr; }, 2));
    for (const QString& w : d.TakeWarnings())
        EXPECT_TRUE(w.contains("Cannot open") || w.contains("Pack folder missing") || w.contains("Avatar list missing"))
            << w.toStdString();
}

// Every named item of a screen with whether it is shown, in the order of the
// object tree.
QStringList Shown(const QQuickItem* screen) {
    QStringList shown;
    for (const QQuickItem* item : screen->findChildren<QQuickItem*>())
        if (!item->objectName().isEmpty())
            shown << item->objectName() + (item->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
    return shown;
}

TEST_F(SceneMgrTest, TheLobbyBuiltOverFramesShowsWhatTheLobbyBuiltAtOnceShows) {
    MakeLobbyPacks();
    ClientWindow client;
    ASSERT_NO_FATAL_FAILURE(client.Open());
    test::SceneDriver& d = client.d;
    SceneMgr* mgr = SceneMgr::Instance.data();
    ASSERT_TRUE(mgr);
    // What each lobby shows the moment it is put on the screen, before any
    // answer of the servers can change it.
    QStringList shown;
    QObject::connect(mgr, &SceneMgr::currentSceneChanged, mgr, [&] {
        if (mgr->CurrentScene() == SceneMgr::kLobby) shown = Shown(d.Find("LobbyScreen"));
    });
    const auto load = [&](bool overFrames) {
        mgr->buildAtOnceWhenStepped = !overFrames;
        // A millisecond a frame: the lobby takes many frames to build.
        mgr->buildMsPerFrame = overFrames ? 1 : 4;
        shown.clear();
        int frames = 0;
        mgr->StartRoutine(mgr->ChangeScene(SceneMgr::kLobby, true));
        const bool loaded = d.RunUntil([&] {
            frames += mgr->Building();
            return !shown.isEmpty();
        });
        EXPECT_TRUE(loaded);
        EXPECT_EQ(frames > 2, overFrames) << "built in " << frames << " frames";
        d.RunFor(1.1);
        EXPECT_FALSE(d.Visible("Cover"));
        EXPECT_TRUE(d.Visible("GostopLogButton")) << (overFrames ? "over frames" : "at once");
        return shown;
    };
    // From the start screen, as after a login, then again from the lobby.
    const QStringList overFrames = load(true);
    const QStringList atOnce = load(false);
    d.Screenshot("screen_lobby_built_over_frames");
    // This test's asset folder has no backdrop pictures.
    for (const QString& w : d.TakeWarnings()) EXPECT_TRUE(w.contains("Cannot open")) << w.toStdString();
    ASSERT_GT(atOnce.size(), 100);
    EXPECT_TRUE(atOnce.contains("GostopLogButton shown"));
    EXPECT_TRUE(atOnce.contains("BarButtons shown"));
    ASSERT_EQ(atOnce.size(), overFrames.size());
    for (qsizetype i = 0; i < atOnce.size(); ++i)
        EXPECT_EQ(overFrames[i], atOnce[i]) << "item " << i << " of the lobby";
}

TEST_F(SceneMgrTest, KeptObjectsSurviveLoadsOnceAndTemplatesDoNotPileUp) {
    MakePack("Felt", {"green", "blue"});
    QFile a(QDir(AssetDir()).filePath("A.qml"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            objectName: "SceneA"
            Item { objectName: "Channels"; DontDestroy {} }
            ObjectArray { packName: "WinFx"; objects: [Component { Item {} }] }
            SpriteArray { packName: "Felt"; folder: "Felt" }
        })");
    a.close();
    QFile b(QDir(AssetDir()).filePath("B.qml"));
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("import QtQuick\nItem { objectName: \"SceneB\" }\n");
    b.close();

    const QString urlA = QUrl::fromLocalFile(a.fileName()).toString();
    const QString urlB = QUrl::fromLocalFile(b.fileName()).toString();
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(QStringLiteral(R"(
        import QtQuick
        import Cardroom.Shell
        SceneMgr {
            useLoadedScenes: true
            firstScene: 0
            sceneUrls: ["%1", "%2"]
            keepRoot: kept
            Item { id: kept; objectName: "Kept" }
        })")
                                 .arg(urlA, urlB)
                                 .toUtf8()));
    auto* mgr = SceneMgr::Instance.data();
    auto kept = [&] {
        int n = 0;
        for (QQuickItem* c : d.Find("Kept")->childItems()) n += c->objectName() == "Channels";
        return n;
    };
    for (int off : {0, 1, 0, 1, 0}) {
        // The leaving screen goes in one frame, the arriving one is made in a later one.
        std::uint64_t gone = 0, made = 0;
        QQuickItem* old = mgr->Root(mgr->CurrentScene());
        if (old) QObject::connect(old, &QObject::destroyed, [&] { gone = FrameClock::Instance().FrameCount(); });
        const auto link =
            QObject::connect(mgr, &SceneMgr::currentSceneChanged, [&] { made = FrameClock::Instance().FrameCount(); });
        mgr->StartRoutine(mgr->ChangeScene(off, false));
        ASSERT_TRUE(d.RunUntil([&] { return mgr->CurrentScene() == off; }));
        QObject::disconnect(link);
        if (old) {
            EXPECT_GT(gone, 0u) << "loading " << off;
            EXPECT_GT(made, gone) << "loading " << off;
        }
        d.Step(3);
        EXPECT_EQ(kept(), 1) << "after loading " << off;
    }
    ResourcePack* fx = ResourcePackManager::Instance().GetByName("WinFx");
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->objects.size(), 1);
    EXPECT_TRUE(fx->GetByHandelObject(0));
    EXPECT_EQ(ResourcePackManager::Instance().GetByName("Felt")->GetCountSprite(), 2);
}

// Whether a live component of the fade panel's type goes by `name`: a held
// component is not yet among the live ones.
bool Awake(const QString& name) {
    for (FadePanel* p : Component::FindAll<FadePanel>())
        if (p->objectName() == name) return true;
    return false;
}

TEST_F(SceneMgrTest, UnderTheCoverTheArrivingScreenIsBuiltOverFramesOutOfTheWindowAndWakesOnceWhole) {
    const QString urlA = test::WriteQmlFile(AssetDir(), "A.qml", "import QtQuick\nItem { objectName: \"SceneA\" }\n");
    // Enough objects that a millisecond a frame cannot build them in one.
    const QString urlB = test::WriteQmlFile(AssetDir(), "B.qml", R"(
        import QtQuick
        import Cardroom.Shell
        Item {
            objectName: "SceneB"
            Repeater { model: 3000; Rectangle { width: index % 7; height: width + 1 } }
            FadePanel { objectName: "ScreenPanel" }
        })");
    test::SceneDriver d;
    ASSERT_TRUE(d.LoadSource(QStringLiteral(R"(
        import QtQuick
        import Cardroom.Shell
        SceneMgr {
            useLoadedScenes: true
            firstScene: 0
            sceneUrls: ["%1", "%2"]
            buildMsPerFrame: 1
            buildAtOnceWhenStepped: false
            fadePanel: fade
            FadePanel { id: fade; Rectangle { objectName: "Cover"; visible: false; property int buildFrame } }
        })")
                                 .arg(urlA, urlB)
                                 .toUtf8()));
    auto* mgr = SceneMgr::Instance.data();
    ASSERT_TRUE(d.RunUntil([&] { return mgr->CurrentScene() == 0; }));
    // The engine's own controller, which the build stands in for.
    QQmlIncubationController own;
    QQmlIncubationController* before = d.Engine().incubationController();
    d.Engine().setIncubationController(&own);
    struct Restore {
        QQmlEngine& e;
        QQmlIncubationController* c;
        ~Restore() { e.setIncubationController(c); }
    } restore{d.Engine(), before};
    auto screenB = [&] { return mgr->findChild<QQuickItem*>("SceneB"); };

    mgr->StartRoutine(mgr->ChangeScene(1, true));
    ASSERT_TRUE(d.RunUntil([&] { return mgr->Building(); }, 2));
    EXPECT_TRUE(d.Find("Cover")->isVisible());
    int frames = 0;
    QSet<int> marks;
    std::unique_ptr<QObject> dialog;
    bool stoodIn = false;
    for (; mgr->Building() && frames < 5000; ++frames) {
        if (QQuickItem* b = screenB()) {
            // Neither drawn nor laid out until whole.
            ASSERT_FALSE(b->window()) << "half built, in the window at frame " << frames;
        }
        ASSERT_FALSE(Awake("ScreenPanel")) << "woken before the screen was whole, frame " << frames;
        stoodIn |= d.Engine().incubationController() != &own;
        marks.insert(d.Find("Cover")->property("buildFrame").toInt());
        if (frames == 1) {
            // Made meanwhile by other code: it wakes at once.
            QQmlComponent c(&d.Engine());
            c.setData("import Cardroom.Shell\nFadePanel { objectName: \"Dialog\" }", {});
            dialog.reset(c.create());
            EXPECT_TRUE(Awake("Dialog"));
        }
        d.Step();
    }
    EXPECT_GT(frames, 3) << "built in one go";
    EXPECT_TRUE(stoodIn) << "the manager's controller ran the build";
    EXPECT_EQ(marks.size(), frames) << "the cover's mark steps on every frame of the build";
    EXPECT_EQ(d.Find("Cover")->property("buildFrame").toInt(), 0);
    ASSERT_EQ(mgr->CurrentScene(), 1);
    ASSERT_TRUE(screenB() && screenB()->isVisible());
    EXPECT_EQ(screenB()->window(), d.Window());
    EXPECT_TRUE(Awake("ScreenPanel"));
    EXPECT_GE(screenB()->childItems().size(), 3000);
    EXPECT_EQ(d.Engine().incubationController(), &own);

    // A build given up for a later change is deleted half made, its components never woken.
    mgr->StartRoutine(mgr->ChangeScene(0, false));
    ASSERT_TRUE(d.RunUntil([&] { return mgr->CurrentScene() == 0 && !mgr->Building(); }));
    mgr->StartRoutine(mgr->ChangeScene(1, false));
    ASSERT_TRUE(d.RunUntil([&] { return screenB() != nullptr; }));
    QPointer<QQuickItem> half = screenB();
    d.Step(2);
    ASSERT_TRUE(mgr->Building());
    mgr->StartRoutine(mgr->ChangeScene(0, false));
    ASSERT_TRUE(d.RunUntil([&] { return mgr->CurrentScene() == 0 && !mgr->Building(); }));
    d.Step();
    EXPECT_FALSE(half);
    EXPECT_FALSE(Awake("ScreenPanel"));
    EXPECT_EQ(d.Engine().incubationController(), &own);
}

}  // namespace
}  // namespace cardroom
