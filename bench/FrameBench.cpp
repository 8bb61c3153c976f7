// Frame times and long runs of the client's own window (Main.qml). In real
// time the frame clock is stepped by the 60 Hz ticker exactly as the
// client's is, and each step (packet dispatch, routines, physics,
// animations) is timed as our share; the window's swaps give the frame
// intervals (a window whose scene does not change swaps nothing, so a long
// interval can be a pause of the game; the longest gap between ticks is
// what a stall of the main thread shows). The long runs step the clock by
// hand, 1/60 s a step with no waiting. Run it under Xvfb so that the window
// draws through Mesa.
//
//   frame_bench gostop-deal       the Go-Stop deal of the direct game
//   frame_bench gostop-rest       CPU use of a Go-Stop table waiting for its start
//   frame_bench screen-change     the longest frame of the start screen's change to the table
//   frame_bench gostop-games [N]  N whole Go-Stop games (200) of the direct game on the
//                                 stepped clock: live objects and memory after warm-up and at the end
//   frame_bench lobby-rest        signed in against the stand-in: CPU use of the lobby
//                                 with its notice ticker running
//   frame_bench lobby-table       against the stand-in: the longest frame of the change from
//                                 the start screen to the lobby, the lobby to a cash table and back
//   frame_bench lobby-trips [N] [at-once]
//                                 N trips (100) between the lobby and a cash table on the
//                                 stepped clock: live objects and memory after warm-up and at the end;
//                                 the screens built over frames, or with "at-once" in the step they begin
#include "BenchFrames.h"
#include "StandinProcess.h"
#include "app/Profile.h"
#include "app/Renderer.h"
#include "app/RunProfile.h"
#include "engine/Component.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"
#include "engine/ItemPath.h"
#include "gostop/cards/KCardCtrl.h"
#include "gostop/cards/KDecCtrl.h"
#include "gostop/seat/KPlayerCtrl.h"
#include "gostop/table/KMatgoHost.h"
#include "gostop/table/KTablePostions.h"
#include "lobby/lobby/WindowPopupImg.h"
#include "lobby/login/WindowTopGongji.h"
#include "lobby/rooms/WindowBuyin.h"
#include "lobby/rooms/WindowHoldem.h"
#include "poker/dealer/DealerCtrl.h"
#include "shell/net/WebSocketClient.h"
#include "shell/net/WebSocketClientMgr.h"
#include "shell/scene/GAlertBox.h"
#include "shell/scene/SceneMgr.h"
#include "shell/state/GameSlot.h"

#include <QtQml/qqmlextensionplugin.h>
#include <malloc.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace {

using namespace cardroom;
using namespace cardroom::bench;

// The window as a player drives it: clicks at an item's centre, keys, and
// waits on either clock.
class Player {
public:
    Player(QQuickWindow* window, bool stepped, bool paced) : window_(window), stepped_(stepped), paced_(paced) {}

    QQuickItem* Find(const QString& name) const {
        return qobject_cast<QQuickItem*>(FindByName(window_->contentItem(), name));
    }
    bool Visible(const QString& name) const {
        QQuickItem* item = Find(name);
        return item && item->isVisible() && item->opacity() > 0;
    }
    QString Text(const QString& name) const {
        QQuickItem* item = Find(name);
        return item ? item->property("text").toString() : QString();
    }

    // Until `done` or `ms` of real time. On the stepped clock a wait for the
    // server keeps pace with the real time when `paced_`: the client bounds
    // its waits for an answer in frame time.
    bool Until(const std::function<bool()>& done, int ms) const {
        return stepped_ ? StepUntil(done, 1 << 30, ms, paced_) : RunUntil(done, ms);
    }
    // `seconds` of frame time: a panel's slide, a pause of the game.
    void Pass(double seconds) const {
        if (stepped_)
            StepUntil([] { return false; }, int(seconds * 60));
        else
            RunFor(int(seconds * 1000));
    }

    bool ClickItem(QQuickItem* item, const char* what) const {
        if (!item || !item->isVisible() || !item->isEnabled() || item->width() <= 0) {
            std::fprintf(stderr, "frame_bench: %s is not there to press\n", what);
            return false;
        }
        const QPoint centre = item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
        QTest::mouseMove(window_, centre);
        QTest::mousePress(window_, Qt::LeftButton, {}, centre);
        Pass(1.0 / 60);
        QTest::mouseRelease(window_, Qt::LeftButton, {}, centre);
        Pass(1.0 / 60);
        return true;
    }
    bool Click(const QString& name) const { return ClickItem(Find(name), qPrintable(name)); }
    bool Fill(const QString& name, const QString& text) const {
        if (!Click(name)) return false;
        Find(name)->setProperty("text", QString());
        for (QChar ch : text) QTest::keyClick(window_, ch.toLatin1());
        Pass(1.0 / 60);
        return true;
    }

private:
    QQuickWindow* window_;
    bool stepped_;
    bool paced_;
};

bool Fail(const char* what) {
    std::fprintf(stderr, "frame_bench: %s\n", what);
    return false;
}

// --- the lobby against the stand-in

class Lobby {
public:
    explicit Lobby(Player& p) : p_(p) {}

    bool InLobby() const {
        return SceneMgr::Instance && SceneMgr::Instance->CurrentScene() == SceneMgr::kLobby &&
               p_.Visible(QStringLiteral("Money")) && p_.Text(QStringLiteral("Money")) != QLatin1String("0") &&
               !p_.Visible(QStringLiteral("Cover"));
    }
    bool AtTable() const {
        auto* dealer = Component::FindFirst<DealerCtrl>();
        GameSlot* slot = Slot();
        return SceneMgr::Instance && SceneMgr::Instance->CurrentScene() == SceneMgr::kTable && dealer &&
               dealer->IsLoadDone() && !p_.Visible(QStringLiteral("Cover")) && slot && slot->slot >= 0;
    }

    // `pressed` runs once the login button is pressed.
    bool SignIn(const std::function<void()>& pressed = {}) {
        if (!p_.Until([&] { return p_.Visible(QStringLiteral("LoginButton")) && !p_.Visible(QStringLiteral("Cover")); },
                      20000))
            return Fail("no login window");
        if (!p_.Fill(QStringLiteral("IdField"), QStringLiteral("tester")) ||
            !p_.Fill(QStringLiteral("PassField"), QStringLiteral("test1234")) ||
            !p_.Click(QStringLiteral("LoginButton")))
            return false;
        if (pressed) pressed();
        return p_.Until([&] { return InLobby(); }, 20000) || Fail("not signed in");
    }

    // The poker tab, the first Hold'em room that lets the player in, and its
    // buy-in open at the default stake.
    bool OpenBuyin() {
        if (!p_.Click(QStringLiteral("PokerTab"))) return false;
        auto* holdem = Component::FindFirst<WindowHoldem>();
        if (!holdem) return Fail("no room list");
        auto laidOut = [&] {
            const QList<QQuickItem*> order = holdem->RowOrder();
            return order.size() > 1 && order[0]->isVisible() && order[1]->isVisible() &&
                   order[0]->mapToScene(QPointF(0, 0)).y() != order[1]->mapToScene(QPointF(0, 0)).y();
        };
        if (!p_.Until(laidOut, 15000)) return Fail("the rooms were not listed");
        p_.Pass(0.6);  // the panel's slide
        for (QQuickItem* row : holdem->RowOrder()) {
            auto* enter = qobject_cast<QQuickItem*>(FindByPath(row, u"Enter"));
            const RoomBoard* board = holdem->Board(int(holdem->rows.indexOf(row)));
            if (!row->isVisible() || !enter || !enter->isVisible() || !board || board->GetGameType() != 0) continue;
            if (!p_.ClickItem(enter, "a room's entry")) return false;
            // A press that brought nothing (the list re-laid under it, now and
            // then in a long run) goes on to the next row.
            if (!p_.Until([&] { return BuyinOpen() || AlertShown(); }, 15000)) continue;
            if (BuyinOpen()) break;
            if (!p_.Click(QStringLiteral("AlertOk"))) return false;
            p_.Pass(0.1);
        }
        if (!BuyinOpen()) return Fail("no room let the player in");
        p_.Pass(0.5);  // the panel's slide
        return true;
    }
    bool SitDown() {
        // A press that lands while the panel still settles is lost; a player presses again.
        for (int press = 0; press < 3; ++press) {
            if (!BuyinOpen() && AtTable()) return true;
            if (BuyinOpen() && !p_.Click(QStringLiteral("BuyinOk"))) return false;
            if (p_.Until([&] { return AtTable(); }, 10000)) return true;
        }
        return Fail("not seated at the table");
    }
    // The in-room menu's exit: at once between hands, at the hand's end in one.
    bool Leave() {
        return (p_.Click(QStringLiteral("ButtonExit")) && p_.Until([&] { return InLobby(); }, 60000)) ||
               Fail("not back in the lobby");
    }

private:
    static GameSlot* Slot() {
        WebSocketClient* c = WebSocketClientMgr::Instance ? WebSocketClientMgr::Instance->GetWebClient(0) : nullptr;
        return c ? c->GetGameSlot() : nullptr;
    }
    static bool BuyinOpen() { return Component::FindFirst<WindowBuyin>() && Component::FindFirst<WindowBuyin>()->open; }
    static bool AlertShown() { return GAlertBox::Instance() && GAlertBox::Instance()->IsOpened(); }

    Player& p_;
};

// The client's connection points at the stand-in, as the test server.
void UseStandin(const standin::StandinProcess& standin) {
    const std::string profile = R"({"connection": "TestServer", "testWWWRoot": ")" + standin.WebRoot().toStdString() +
                                R"(", "testServerURL": ")" + standin.WsUrl().toStdString() + "\"}";
    RunProfile::Set(*Profile::Parse(profile, nullptr));
    WebSocketClientMgr::FindProfile = [url = standin.WsUrl()] {
        ServerProfile p;
        p.connection = ConnectWhere::TestServer;
        p.testServerURL = url;
        return p;
    };
    WindowPopupImg::opened = true;  // the lobby's notice picture is not part of the trip
}

// --- the direct game's Go-Stop table

// The first pressable hand card of a seat whose turn it is.
QQuickItem* PlayableCard(KPlayerCtrl* seat) {
    if (!seat || !seat->IsSelecting()) return nullptr;
    for (KCardCtrl* s : seat->HandSlots()) {
        QQuickItem* b = s->Child(u"Button");
        if (s->isVisible() && b && b->isEnabled()) return s;
    }
    return nullptr;
}

// One game from the start button to the table cleared for the next, both
// seats played by clicks on their hands; `plays` counts the cards played.
bool PlayGostopGame(Player& p, int& plays) {
    if (!p.Until([&] { return p.Visible(QStringLiteral("ButtonStart")); }, 30000)) return Fail("no start button");
    if (!p.Click(QStringLiteral("ButtonStart"))) return false;
    auto* host = qobject_cast<KMatgoHost*>(p.Find(QStringLiteral("Engine")));
    auto* layout = qobject_cast<KTablePostions*>(p.Find(QStringLiteral("Layout")));
    if (!host || !layout) return Fail("no Go-Stop table");
    if (!p.Until([&] { return host->engine.IsPlaying(); }, 5000)) return Fail("the game did not start");
    const bool ended = p.Until(
        [&] {
            if (!host->engine.IsPlaying()) return true;
            // A card in flight over the hand would take the click: wait until the table is at rest.
            for (QQuickItem* k : layout->childItems())
                if (qobject_cast<KCardCtrl*>(k)) return false;
            for (const char* name : {"Seat0", "Seat1"}) {
                QQuickItem* card = PlayableCard(qobject_cast<KPlayerCtrl*>(p.Find(QString::fromLatin1(name))));
                if (card && p.ClickItem(card, "a hand card")) ++plays;
            }
            return false;
        },
        120000);
    if (!ended) return Fail("the game did not end");
    // The score sheet closes by itself and ends the game; the table clears for the next.
    return p.Until([&] { return layout->decRoot && layout->decRoot->Count() == 0; }, 30000) ||
           Fail("the table did not clear");
}

int Count(int argc, char** argv, int fallback) {
    return argc > 2 ? std::max(20, std::atoi(argv[2])) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gostop-deal");
    const bool lobby = mode.startsWith(QLatin1String("lobby-"));
    const bool stepped = mode == QLatin1String("lobby-trips") || mode == QLatin1String("gostop-games");
    // The stepped clock runs far ahead of the real time: its frames are drawn
    // as Qt would without the client's pacing, some milliseconds apart.
    if (stepped) qputenv("QT_QPA_UPDATE_IDLE_TIME", "5");
    // The backend as the client chooses it (QT_QUICK_BACKEND still chooses).
    BackendChoice backend;
    backend.Begin(RendererChoice::Auto, argc, argv);
    if (qEnvironmentVariableIsEmpty("CARDROOM_ASSET_DIR")) qputenv("CARDROOM_ASSET_DIR", CARDROOM_BUILD_ASSET_DIR);
    QGuiApplication app(argc, argv);
    backend.Apply();

    // Short pauses at the tables, and a turn left idle is played by the table in a second.
    std::unique_ptr<standin::StandinProcess> standin;
    if (lobby) {
        standin = std::make_unique<standin::StandinProcess>(
            standin::StandinProcess::Setup{.extraArgs = {"--seed", "5", "--quick", "--turn-seconds", "1"}});
        if (!standin->Started()) {
            std::fprintf(stderr, "frame_bench: %s\n", standin->Error().c_str());
            return 1;
        }
        UseStandin(*standin);
    } else {
        RunProfile::Set(*Profile::Parse(R"({"directGoGame": true})", nullptr));
    }

    FrameRecorder rec;
    FrameClock::Instance().RunManual();
    if (!stepped) rec.StartTicker();
    Input::Instance().Attach();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    rec.Watch(window);
    ReportBackend(window, backend.GlRenderer());
    Player player(window, stepped, lobby);

    if (lobby) {
        Lobby room(player);
        // lobby-table times the start screen's change to the lobby as well,
        // from the login's press until the lobby has stood for 2.5 s.
        const bool changes = mode == QLatin1String("lobby-table");
        if (!room.SignIn([&] {
                if (changes) rec.Begin();
            }))
            return 1;
        if (changes) {
            RunFor(2500);
            rec.End();
            rec.Report("start screen to the lobby", 100);
        }
        player.Pass(2);
        if (mode == QLatin1String("lobby-rest")) {
            // Signed in, the lobby as it stands: the notice ticker runs.
            if (!WindowTopGongji::noticeMsg.isEmpty() ||
                player.Until([] { return !WindowTopGongji::noticeMsg.isEmpty(); }, 5000))
                std::printf("lobby: the ticker runs \"%s\"\n", qPrintable(WindowTopGongji::noticeMsg));
            std::printf("lobby: resident memory %.1f MiB\n", ResidentMiB());
            const double cpu = CpuSeconds();
            QElapsedTimer t;
            t.start();
            rec.Begin();
            RunFor(10000);
            rec.End();
            std::printf("lobby with its ticker: %.2f%% of one core over %.1f s (limit 10%%); %zu frames drawn\n",
                        100.0 * (CpuSeconds() - cpu) / (double(t.elapsed()) / 1000.0), double(t.elapsed()) / 1000.0,
                        rec.Frames());
            if (const QByteArray shot = qgetenv("CARDROOM_BENCH_SHOT"); !shot.isEmpty())
                window->grabWindow().save(QString::fromLocal8Bit(shot));
            return 0;
        }
        if (mode == QLatin1String("lobby-table")) {
            // Each change from the press that starts it until the new screen has
            // stood for 2.5 s; the first trip loads the table's pictures, the
            // second finds them loaded.
            for (const char* trip : {"first", "second"}) {
                if (!room.OpenBuyin()) return 1;
                rec.Begin();
                if (!room.SitDown()) return 1;
                RunFor(2500);
                rec.End();
                rec.Report(qPrintable(QStringLiteral("lobby to the poker table, %1 trip").arg(trip)), 100);
                rec.Begin();
                if (!room.Leave()) return 1;
                RunFor(2500);
                rec.End();
                rec.Report(qPrintable(QStringLiteral("poker table to the lobby, %1 trip").arg(trip)), 100);
            }
            return 0;
        }
        if (mode == QLatin1String("lobby-trips")) {
            const int trips = Count(argc, argv, 100);
            // The screens are built over frames under the cover, as in real
            // time, unless "at-once" follows the count.
            const bool atOnce = argc > 3 && argv[3] == std::string_view("at-once");
            SceneMgr::Instance->buildAtOnceWhenStepped = atOnce;
            const int warm = 10;
            Census before;
            ResidentParts partsBefore;
            QElapsedTimer wall;
            wall.start();
            for (int t = 0; t < trips; ++t) {
                if (!room.OpenBuyin() || !room.SitDown()) return 1;
                player.Pass(1);
                if (!room.Leave()) return 1;
                player.Pass(1);
                if (t + 1 == warm) {
                    before = Census::Take(window);
                    partsBefore = ResidentParts::Take();
                }
            }
            const Census after = Census::Take(window);
            const ResidentParts partsAfter = ResidentParts::Take();
            char what[160];
            std::snprintf(what, sizeof what, "%d trips between the lobby and a cash table (screens built %s) in %.0f s",
                          trips, atOnce ? "at once" : "over frames", double(wall.elapsed()) / 1000.0);
            ReportGrowth(what, "the window", before, after, "10 trips");
            std::printf(
                "resident memory by where it lies: main heap %.1f -> %.1f MiB, other anonymous %.1f -> %.1f MiB, "
                "files %.1f -> %.1f MiB\n",
                partsBefore.heap, partsAfter.heap, partsBefore.anonymous, partsAfter.anonymous, partsBefore.files,
                partsAfter.files);
            // What of the growth the JavaScript heap, the component cache and
            // the allocator give back when asked.
            engine.collectGarbage();
            const double collected = ResidentMiB();
            engine.trimComponentCache();
            const double trimmed = ResidentMiB();
            malloc_trim(0);
            std::printf(
                "resident memory after the JavaScript collection %.1f MiB, the component cache trimmed "
                "%.1f MiB, malloc_trim(0) %.1f MiB\n",
                collected, trimmed, ResidentMiB());
            return 0;
        }
    }

    if (mode == QLatin1String("gostop-games")) {
        const int games = Count(argc, argv, 200);
        const int warm = 10;
        Census before;
        QElapsedTimer wall;
        wall.start();
        int plays = 0;
        for (int g = 0; g < games; ++g) {
            if (!PlayGostopGame(player, plays)) {
                std::fprintf(stderr, "frame_bench: in game %d\n", g + 1);
                return 1;
            }
            if (g + 1 == warm) before = Census::Take(window);
        }
        const Census after = Census::Take(window);
        char what[160];
        std::snprintf(what, sizeof what, "%d Go-Stop games (%d cards played) on the stepped clock in %.0f s", games,
                      plays, double(wall.elapsed()) / 1000.0);
        ReportGrowth(what, "the window", before, after, "10 games");
        return 0;
    }

    if (mode == QLatin1String("screen-change")) {
        rec.Begin();
        if (!RunUntil([&] { return player.Find(QStringLiteral("GostopTable")) != nullptr; }, 10000)) return 1;
        RunFor(2500);
        rec.End();
        rec.Report("start screen to the Go-Stop table", 100);
        return 0;
    }

    if (!RunUntil([&] { return player.Find(QStringLiteral("ButtonStart")) != nullptr; }, 10000)) return 1;
    RunFor(2000);
    if (mode == QLatin1String("gostop-rest")) {
        // Both seats sat down, nothing dealt: the table waits for its start.
        const double cpu = CpuSeconds();
        QElapsedTimer t;
        t.start();
        RunFor(10000);
        std::printf("Go-Stop table at rest: %.2f%% of one core over %.1f s\n",
                    100.0 * (CpuSeconds() - cpu) / (double(t.elapsed()) / 1000.0), double(t.elapsed()) / 1000.0);
        return 0;
    }
    if (mode == QLatin1String("gostop-deal")) {
        QQuickItem* start = player.Find(QStringLiteral("ButtonStart"));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          start->mapToScene({start->width() / 2, start->height() / 2}).toPoint());
        rec.Begin();
        RunFor(6000);
        rec.End();
        rec.Report("Go-Stop deal", 16.7);
        return 0;
    }
    std::fprintf(stderr, "frame_bench: unknown mode %s\n", qPrintable(mode));
    return 2;
}
