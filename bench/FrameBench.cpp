// Frame times of the client's own window in real time: the frame clock is
// stepped by this program's 60 Hz ticker exactly as the client's is, and each
// step (packet dispatch, routines, physics, animations) is timed as our
// share; the window's swaps give the frame intervals (a window whose scene
// does not change swaps nothing, so a long interval can be a pause of the
// game; the longest gap between ticks is what a stall of the main thread
// shows). Run it under Xvfb so that the window draws through Mesa.
//
//   frame_bench gostop-deal    the Go-Stop deal of the direct game
//   frame_bench gostop-rest    CPU use of a Go-Stop table waiting for its start
//   frame_bench screen-change  the longest frame of the start screen's change to the table
#include "app/Profile.h"
#include "app/RunProfile.h"
#include "engine/FrameClock.h"
#include "engine/Input.h"

#include <QtQml/qqmlextensionplugin.h>
#include <sys/resource.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

Q_IMPORT_QML_PLUGIN(Cardroom_EnginePlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_UiPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_LobbyPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Cardroom_AppPlugin)

namespace {

using namespace cardroom;

struct Recorder {
    QElapsedTimer wall;
    std::vector<double> steps;      // ms of each frame-clock step
    std::vector<double> intervals;  // ms between swaps
    double longestTick = 0;         // ms between two ticks: a stall of the main thread
    qint64 lastSwap = -1;
    bool recording = false;
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QQuickItem* Find(QObject* root, const QString& name) {
    return root ? root->findChild<QQuickItem*>(name) : nullptr;
}

// Runs the event loop, which sleeps between events as the client's does,
// until `done` (looked at every 10 ms) or `ms` pass.
bool RunUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() > ms) loop.quit();
    });
    poll.start(10);
    if (!done()) loop.exec();
    return done();
}

void RunFor(int ms) {
    RunUntil([] { return false; }, ms);
}

void Report(const char* what, const Recorder& r, double limitMs) {
    const double within = r.intervals.empty() ? 0
                                              : 100.0 *
                                                    double(std::count_if(r.intervals.begin(), r.intervals.end(),
                                                                         [&](double v) { return v <= limitMs; })) /
                                                    double(r.intervals.size());
    std::printf(
        "%s: %zu frames; interval p50 %.1f ms, p99 %.1f ms, max %.1f ms; %.1f%% within %.1f ms; "
        "our share p50 %.2f ms, p99 %.2f ms, max %.2f ms; longest gap between ticks %.1f ms\n",
        what, r.intervals.size(), Percentile(r.intervals, 0.5), Percentile(r.intervals, 0.99),
        Percentile(r.intervals, 1.0), within, limitMs, Percentile(r.steps, 0.5), Percentile(r.steps, 0.99),
        Percentile(r.steps, 1.0), r.longestTick);
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gostop-deal");
    qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("CARDROOM_ASSET_DIR")) qputenv("CARDROOM_ASSET_DIR", CARDROOM_BUILD_ASSET_DIR);
    QString error;
    RunProfile::Set(*Profile::Parse(R"({"directGoGame": true})", &error));
    QGuiApplication app(argc, argv);

    Recorder rec;
    rec.wall.start();
    // The client's own ticker: one step of the clock per 16 ms tick.
    FrameClock& clock = FrameClock::Instance();
    clock.RunManual();
    qint64 lastTick = rec.wall.nsecsElapsed();
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = rec.wall.nsecsElapsed();
        const double dt = double(now - lastTick) / 1e9;
        lastTick = now;
        if (rec.recording) rec.longestTick = std::max(rec.longestTick, dt * 1000);
        QElapsedTimer step;
        step.start();
        clock.Step(std::min(dt, 0.1));
        if (rec.recording) rec.steps.push_back(double(step.nsecsElapsed()) / 1e6);
    });
    ticker.start(16);
    Input::Instance().Attach();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Cardroom/App/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        const qint64 now = rec.wall.nsecsElapsed();
        if (rec.recording && rec.lastSwap >= 0) rec.intervals.push_back(double(now - rec.lastSwap) / 1e6);
        rec.lastSwap = now;
    });

    if (mode == QLatin1String("screen-change")) {
        rec.recording = true;
        if (!RunUntil([&] { return Find(window, QStringLiteral("GostopTable")) != nullptr; }, 10000)) return 1;
        RunFor(2500);
        rec.recording = false;
        Report("start screen to the Go-Stop table", rec, 200);
        return 0;
    }

    if (!RunUntil([&] { return Find(window, QStringLiteral("ButtonStart")) != nullptr; }, 10000)) return 1;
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
    QQuickItem* start = Find(window, QStringLiteral("ButtonStart"));
    QTest::mouseClick(window, Qt::LeftButton, {},
                      start->mapToScene({start->width() / 2, start->height() / 2}).toPoint());
    if (mode == QLatin1String("gostop-deal")) {
        rec.recording = true;
        rec.lastSwap = -1;
        RunFor(6000);
        rec.recording = false;
        Report("Go-Stop deal", rec, 16.7);
        return 0;
    }
    std::fprintf(stderr, "frame_bench: unknown mode %s\n", qPrintable(mode));
    return 2;
}
